/*
 * Checks how the app picks its language and how it answers events from the device. The choices are
 * plain functions, tested with tables of inputs and expected results. The event tests send keys
 * and system events through the platform of the GameTest fixture and then look at the scenes,
 * alerts, session and tables they change. Scene changes and server replies are not finished when
 * the event returns, so those tests call settle() before they check the result.
 */
#include "core/app_events.h"

#include <gtest/gtest.h>

#include "core/frame/game_fixture.h"
#include "core/loading_indicator.h"
#include "core/navigation.h"
#include "core/routes/campaign.h"
#include "core/session.h"
#include "core/store/local_db.h"
#include "motion/model/chara_library.h"
#include "platform/platform.h"
#include "text/ids.h"

namespace hm::test {
namespace {

TEST(LanguageChoice, FollowsTheInterfaceLanguage) {
  struct Case {
    std::string_view preference, country;
    bool simulator, autoTraditional;
    Language game;
    std::string_view master;
    bool isJapan;
  };
  // The master language keeps the preference as it was given, even where the game falls back to
  // another. "中文" does not say which script is meant, so the country decides: CN gives simplified
  // and HK traditional. "en" with US is played in Japanese, yet isJapan stays false.
  const Case cases[] = {
      {"ja", "JP", false, false, Language::ja, "ja", true},
      {"日本語", "", false, false, Language::ja, "ja", true},
      {"zh-Hans", "CN", false, false, Language::zHs, "zh-Hans", false},
      {"zh-Hant", "TW", false, false, Language::zHt, "zh-Hant", false},
      {"中文", "CN", false, false, Language::zHs, "中文", false},
      {"中文", "HK", false, false, Language::zHt, "中文", false},
      {"en-JP", "", false, false, Language::ja, "en-JP", true},
      {"en", "US", false, false, Language::ja, "en", false},
      {"1041", "", false, false, Language::ja, "1041", true},
      // The simulator plays Japanese whatever it is told, and the traditional build overrides both.
      {"zh-Hans", "CN", true, false, Language::ja, "zh-Hans", false},
      {"ja", "JP", false, true, Language::zHt, "ja", false},
  };
  // The preference is added to the trace because a failed check would otherwise not tell which row
  // it came from.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.preference));
    const LanguageChoice choice = chooseLanguage(c.preference, c.country, c.simulator, c.autoTraditional);
    EXPECT_EQ(choice.LangMaster, c.game);
    EXPECT_EQ(choice.LangMasterMaster, c.master);
    EXPECT_EQ(choice.isJapan, c.isJapan);
  }
}

TEST(LanguageChoice, TheServerIsAskedForTheLanguageShown) {
  struct Case {
    std::string_view preference;
    std::optional<Language> commandLine;
    Language game;
    bool isJapan;
  };
  // After settling, isJapan follows the language that is played. "en" therefore ends as true here,
  // although chooseLanguage alone gives false for it. A language from the command line wins over
  // the preference, in either direction.
  const Case cases[] = {
      {"en", std::nullopt, Language::ja, true},  // a device language the game lacks falls back to Japanese
      {"en-JP", std::nullopt, Language::ja, true},     {"ja", std::nullopt, Language::ja, true},
      {"zh-Hans", std::nullopt, Language::zHs, false}, {"ja", Language::zHs, Language::zHs, false},
      {"zh-Hant", Language::ja, Language::ja, true},   {"en", Language::zHt, Language::zHt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.preference));
    // The country is empty and both flags are off, so only the preference and the command line
    // differ between rows.
    const LanguageChoice choice = settleLanguage(chooseLanguage(c.preference, "", false, false), c.commandLine);
    EXPECT_EQ(choice.LangMaster, c.game);
    EXPECT_EQ(choice.isJapan, c.isJapan);
  }
}

TEST(BackKey, DecidesByFlagStackScreenAndChange) {
  struct Case {
    bool active;
    std::optional<std::vector<Visit>> stack;
    std::string_view buttonCase;
    bool cover, changing;
    BackKeyAction action;
  };
  const std::vector<Visit> one{Visit{routes::mode_map, NoPost{}}};
  // An inactive key, a cover or a running change each lead to nothing. Otherwise a stack leads
  // home whatever the screen is, and without a stack the title asks to quit, home asks to return
  // to the title, and the hero screen does nothing.
  const Case cases[] = {
      {false, std::nullopt, "title", false, false, BackKeyAction::nothing},
      {true, std::nullopt, "title", false, false, BackKeyAction::askQuit},
      {true, std::nullopt, "home", false, false, BackKeyAction::askReturnToTitle},
      {true, std::nullopt, "hero", false, false, BackKeyAction::nothing},
      {true, one, "hero", false, false, BackKeyAction::goHome},
      // An empty stack is still a way back.
      {true, std::vector<Visit>{}, "home", false, false, BackKeyAction::goHome},
      {true, one, "hero", true, false, BackKeyAction::nothing},
      {true, one, "hero", false, true, BackKeyAction::nothing},
  };
  for (const Case& c : cases) {
    Navigation navigation{.buttonCase = std::string(c.buttonCase), .backStack = c.stack, .backKeyActive = c.active};
    EXPECT_EQ(backKeyAction(navigation, c.cover, c.changing), c.action) << c.buttonCase;
  }
}

class AppEventsTest : public GameTest {
 protected:
  // One press is a down and an up event, as a device sends them, and the tests count both together
  // as one press.
  void pressBack() {
    platform->key({.keyName = "back", .phase = KeyPhase::down});
    platform->key({.keyName = "back", .phase = KeyPhase::up});
  }
};

TEST_F(AppEventsTest, BackKeyGoesHomeFromAScreenWithAWayBack) {
  enter(routes::mode_map);
  game->navigation.backKeyActive = true;
  game->navigation.backStack = std::vector<Visit>{Visit{routes::mode_map, NoPost{}}};
  // While the loading indicator plays, a press starts no scene change. The same press works once
  // the indicator has stopped.
  game->scenes.loading().playFunc();
  pressBack();
  EXPECT_FALSE(game->scenes.pending());
  game->scenes.loading().stopFunc();
  pressBack();
  // The stack is gone as soon as the key is handled, but the home scene is entered only while the
  // game settles.
  EXPECT_FALSE(game->navigation.backStack.has_value());
  settle();
  EXPECT_TRUE(log.has("init mode_home"));
}

TEST_F(AppEventsTest, HomePromptLeadsToTheTitleAndClosesWithEitherAnswer) {
  enter(routes::mode_home);
  game->navigation.backKeyActive = true;
  game->navigation.buttonCase = "home";
  pressBack();
  pressBack();
  // One prompt, however often the key is pressed.
  ASSERT_EQ(platform->alerts.openCount(), 1);
  EXPECT_EQ(platform->alerts.topmost()->message, game->text(text::askReturnToTitle));
  // Answer 1 closes the prompt and leaves the button case at "home", so the next press can ask
  // again. Answer 2 clears it and moves on to the title.
  platform->alerts.answer(1);
  EXPECT_EQ(platform->alerts.openCount(), 0);
  EXPECT_EQ(game->navigation.buttonCase, "home");
  pressBack();
  platform->alerts.answer(2);
  EXPECT_EQ(platform->alerts.openCount(), 0);
  EXPECT_EQ(game->navigation.buttonCase, "");
  settle();
  EXPECT_TRUE(log.has("init mode_title"));
}

TEST_F(AppEventsTest, SuspendCoversOnceAndResumeReadsTheClock) {
  // Only the address ending in dbio.php is answered with a time, and other requests get a plain
  // OK.
  http->answer = [](const HttpRequest& request) {
    return ScriptedHttp::reply(request.url.ends_with("dbio.php") ? "1800000123" : "OK");
  };
  const int before = platform->display.stage().childCount();
  platform->system(SystemEvent::applicationSuspend);
  // The second suspend adds no second cover, so the stage has grown by exactly one child.
  platform->system(SystemEvent::applicationSuspend);
  EXPECT_EQ(platform->display.stage().childCount(), before + 1);
  EXPECT_TRUE(game->events.suspended());
  platform->system(SystemEvent::applicationResume);
  EXPECT_FALSE(game->events.suspended());
  // The clock is set from the server's reply, which arrives here and not during the resume event.
  http->settle();
  EXPECT_EQ(game->session.timeMaster, 1800000123);

  // A clock reply that is no number leaves the clock alone.
  http->answer = [](const HttpRequest&) { return ScriptedHttp::reply("error"); };
  platform->system(SystemEvent::applicationSuspend);
  platform->system(SystemEvent::applicationResume);
  http->settle();
  EXPECT_EQ(game->session.timeMaster, 1800000123);
}

TEST_F(AppEventsTest, ExitClosesEveryTableAndTellsTheLogOfEach) {
  std::vector<std::string> lines;
  // Takes the place of the log output, so the lines can be compared.
  game->events.print = [&](std::string_view line) { lines.emplace_back(line); };
  game->session.serverNo = 1;
  ASSERT_TRUE(game->dbFiles.open("items", TableHome::server));
  ASSERT_TRUE(game->dbFiles.open("heroMasters", TableHome::master));
  platform->system(SystemEvent::applicationExit);
  // The order is part of what is checked: heroMasters is closed first although it was opened
  // second.
  EXPECT_EQ(lines, (std::vector<std::string>{"db [heroMasters] close!", "db [items] close!"}));
  EXPECT_TRUE(game->dbFiles.openNames().empty());
  EXPECT_EQ(languageLogLine("en-JP", true), "country:en-JP / isJP:1");
}

TEST_F(AppEventsTest, TheMemoryMonitorShowsTheRenderersTextureBytes) {
  game->events.textureBytes = [] { return std::size_t{12'345'678}; };
  game->events.monitorMem();
  game->events.monitorMem();  // each frame replaces the last frame's lines
  std::vector<std::string> found;
  // A std::function and not a plain lambda, because it has to call itself to walk down the tree of
  // nodes.
  const std::function<void(Node)> collect = [&](Node node) {
    if (node.kind() == NodeKind::text && node.text().starts_with("TexMem:")) found.push_back(node.text());
    for (Node child : node.children()) collect(child);
  };
  collect(platform->display.stage());
  ASSERT_EQ(found.size(), 1u);
  // The bytes are divided by a million and rounded to two places: 12345678 gives 12.35, where 1024
  // times 1024 would give 11.77.
  EXPECT_TRUE(found[0].starts_with("TexMem:   12.35 _ ")) << found[0];
}

// The characters' sheets ship beside the other resources, so a screen can build any of the cast without the sources.
TEST_F(AppEventsTest, TheGameLoadsItsCastFromTheShippedData) {
  for (const int no : {10031, 10032, 20001, 13}) EXPECT_TRUE(game->charas.load(HeroId(no))) << no;
  // An unknown number must fail to load, which shows that the successes above mean something.
  EXPECT_FALSE(game->charas.load(HeroId(99999)));
}

}  // namespace
}  // namespace hm::test
