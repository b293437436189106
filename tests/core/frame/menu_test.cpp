/*
 * Checks the way back through visited screens and the menu around a screen: wallet figures,
 * stamina countdown, reward badges, tabs and return button. The fixture answers requests from
 * strings and a clock that a test can change before it asks for a refresh. A test usually enters a
 * screen, makes the menu, lets the network settle and only then looks at nodes or presses them.
 * Screen changes and timers move only as frames are stepped, so the step counts decide which
 * moment a check sees.
 */
#include "core/menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/back_stack.h"
#include "core/frame/game_fixture.h"
#include "core/navigation.h"
#include "core/player.h"
#include "core/routes/campaign.h"
#include "core/routes/heroes.h"
#include "core/session.h"
#include "core/top_bar.h"
#include "core/ui/toolkit_base.h"
#include "platform/platform.h"

namespace hm::test {
namespace {

// `skip` lets a test give one visit a post unlike the others, to show that the post travels with
// its route.
Visit at(Route route, bool skip = false) { return Visit{route, ServerChoicePost{.skip = skip}}; }

// The newest entry is the screen being left and the next is the one to return to. Both come off,
// because a screen pushes itself again as it opens: from {c, b, a} the answer is b, and {a} is
// left.
TEST(BackStack, ReturnLeadsToTheScreenBeforeAndTakesTwoOff) {
  struct Case {
    std::vector<Visit> stack;  // newest first
    std::optional<Visit> back;
    std::vector<Visit> left;
  };
  const Visit c = at(routes::mode_hero), b = at(routes::mode_map, true), a = at(routes::mode_home);
  const Case cases[] = {
      {{c, b, a}, b, {a}},
      {{b, a}, a, {}},
      // At the start of the way the caller takes its fixed screen, and the stack stays.
      {{c}, std::nullopt, {c}},
      {{}, std::nullopt, {}},
      // A screen that pushed itself twice is returned to first.
      {{c, c, b}, c, {b}},
  };
  for (const Case& test : cases) {
    std::optional<std::vector<Visit>> stack = test.stack;
    EXPECT_EQ(popBack(stack), test.back);
    // An optional without a value does not equal an empty vector, so {b, a} must leave an empty
    // stack behind, not the absence of one.
    EXPECT_EQ(stack, test.left);
  }
  // Pushing onto a stack that does not exist yet creates it.
  std::optional<std::vector<Visit>> none;
  pushVisit(none, a);
  EXPECT_EQ(none, std::vector<Visit>{a});
}

class MenuTest : public GameTest {
 protected:
  // The clock is told by its address, the other requests by the procedure named in their body.
  // Whatever is not known gets an empty list, which puts no badge on a tab. The values are read
  // through `this`, so a test may change them between requests.
  MenuTest() {
    http->answer = [this](const HttpRequest& request) {
      if (request.url.ends_with("dbio.php")) return ScriptedHttp::reply(std::to_string(serverClock));
      const std::string body = percentBody(request);
      if (body.find("proc@mainStatus") != std::string::npos) return ScriptedHttp::reply(mainStatus);
      if (body.find("proc@stamina") != std::string::npos) return ScriptedHttp::reply(staminaReply);
      return ScriptedHttp::reply("[]");
    };
  }
  // Undoes percent escapes so that procedure names can be searched for: "%40" is read as hex 40,
  // which is 64, the "@" sign. A "%" without two characters after it is copied as it is, and a "+"
  // stays a plus.
  static std::string percentBody(const HttpRequest& request) {
    std::string out;
    const std::string& text = request.body;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '%' && i + 2 < text.size()) {
        out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
        i += 2;
      } else {
        out += text[i];
      }
    }
    return out;
  }
  // Counts from the start of the test, so callers compare with an earlier count.
  int staminaRequests() const {
    int count = 0;
    for (const HttpRequest& request : http->sent)
      count += percentBody(request).find("proc@stamina") != std::string::npos;
    return count;
  }
  void press(Node button) { pressAt(button.contentBounds().centre()); }
  void pressAt(Point centre) {
    // Start and current position are the same, so the touch is a tap without a drag. Each press
    // takes a new id, which keeps it apart from the touch before.
    const TouchEvent began{.phase = TouchPhase::began,
                           .x = centre.x,
                           .y = centre.y,
                           .xStart = centre.x,
                           .yStart = centre.y,
                           .time = platform->clock.now(),
                           .id = ++touchId_};
    platform->touch(began);
    // One frame passes between press and release, so the release carries a later time. The ten
    // frames after it must stay short of a screen swap, since the tab test looks at the tint just
    // before that swap.
    step();
    TouchEvent ended = began;
    ended.phase = TouchPhase::ended;
    ended.time = platform->clock.now();
    platform->touch(ended);
    step(10);
  }

  std::int64_t serverClock = 1'800'000'000;
  // With the clock above, the last recovery lies 100 seconds back, which leaves 360 - 100 = 260
  // seconds, shown as 04:20. Amounts come both as texts and as plain numbers, and the wallet has
  // to read either.
  std::string mainStatus = R"({"money":"1200","gem":30,"stamina":"5","staminaMax":"20","staminaTime":"1799999900"})";
  std::string staminaReply = R"({"stamina":6,"staminaTime":1800000000,"status":"recover"})";
  std::int64_t touchId_ = 0;
};

// A point of stamina takes 360 seconds. At 359 one second is left and nothing is due; at exactly
// 360 it is due. At 500 the countdown stays at 00:00 instead of going negative.
TEST_F(MenuTest, StaminaCountdownAndTheDueRule) {
  struct Case {
    std::int64_t sinceRecovery;
    bool due;
    std::string shown;
  };
  const Case cases[] = {
      {100, false, "あと04:20"}, {359, false, "あと00:01"}, {360, true, "あと00:00"},
      {500, true, "あと00:00"},  {0, false, "あと06:00"},
  };
  for (const Case& c : cases) {
    const std::int64_t since = 1'800'000'000;
    EXPECT_EQ(staminaDue(since, since + c.sinceRecovery), c.due) << c.sinceRecovery;
    EXPECT_EQ(staminaCountdown(game->kit, since, since + c.sinceRecovery), c.shown);
  }
}

TEST_F(MenuTest, ATickAsksForStaminaWhenDueEvenAtTheCap) {
  enter(routes::mode_home);
  Wallet& wallet = game->player.wallet;
  TopBar& bar = game->menu.topBar();
  game->menu.setTopValue(false, true);
  http->settle();
  ASSERT_TRUE(bar.timerRunning());
  // Counted after the refresh has settled, so its own requests are not mistaken for those of the
  // tick.
  const int asked = staminaRequests();
  const std::size_t clockReads = sentTo("dbio.php").size();
  game->session.timeMaster = 1'800'000'000;
  // Full stamina, last recovered exactly 360 seconds ago: the tick must ask although the cap is
  // reached.
  wallet = {.stamina = 20, .staminaMax = 20, .staminaTime = 1'800'000'000 - 360};
  bar.TimeFnction();
  EXPECT_EQ(staminaRequests(), asked + 1);
  http->settle();
  // The reply is kept, and the clock read again after it.
  EXPECT_EQ(wallet.stamina, 6);
  EXPECT_EQ(wallet.staminaTime, 1'800'000'000);
  EXPECT_EQ(sentTo("dbio.php").size(), clockReads + 1);
  // Not yet due: no request.
  game->session.timeMaster = 1'800'000'000 + 359;
  // The reply moved the last recovery to 1,800,000,000, so 359 seconds later is one second too
  // early.
  bar.TimeFnction();
  EXPECT_EQ(staminaRequests(), asked + 1);
}

TEST_F(MenuTest, TheBarShowsTheWalletAndTheCountdownOnlyBelowTheCap) {
  enter(routes::mode_home);
  game->session.timeMaster = 1'800'000'000;
  game->menu.makeMenu(*game->scenes.current(), MenuMode::set, {kAllBadges.begin(), kAllBadges.end()});
  http->settle();
  TopBar& bar = game->menu.topBar();
  EXPECT_EQ(game->player.wallet.money, 1200);
  EXPECT_TRUE(bar.timerRunning());
  ASSERT_TRUE(bar.staminaText().live());
  // The bar's texts are groups of outline copies with the text on top.
  const auto words = [](Node text) { return text.child(text.childCount() - 1).text(); };
  EXPECT_EQ(words(bar.moneyText()), "1200");
  EXPECT_EQ(words(bar.staminaText()), "5/20");
  ASSERT_TRUE(bar.countdownText().live());
  EXPECT_EQ(words(bar.countdownText()), "あと04:20");
  EXPECT_NEAR(bar.countdownText().contentBounds().xMax, 310, 1);
  // Written on a plate of its own, under it and wide enough for it.
  Node barLayer = bar.countdownText().parent();
  // Gives a node's place among its siblings; a later one is drawn over an earlier one.
  const auto placeOf = [&barLayer](Node child) {
    const std::vector<Node> shown = barLayer.children();
    return std::find(shown.begin(), shown.end(), child) - shown.begin();
  };
  ASSERT_TRUE(bar.countdownPlate().live());
  EXPECT_TRUE(bar.countdownPlate().visible());
  EXPECT_LT(placeOf(bar.countdownPlate()), placeOf(bar.countdownText()));
  EXPECT_LE(bar.countdownPlate().contentBounds().xMin, bar.countdownText().contentBounds().xMin);
  // What opens over the bar later stays over the countdown as it ticks on.
  Node cover = game->kit.display.rect(0, 0, 320, 480);
  barLayer.insert(cover);
  // About a second of frames, enough for the timer to redraw the countdown. The redrawn text must
  // go back under the cover, not on top of the layer.
  step(60);
  EXPECT_TRUE(bar.countdownText().live());
  EXPECT_EQ(barLayer.child(barLayer.childCount() - 1), cover);
  cover.remove();

  game->player.wallet.stamina = 20;
  step(60);
  EXPECT_FALSE(bar.countdownText().live());
  EXPECT_FALSE(bar.countdownPlate().visible());

  // A second refresh leaves one timer; removing the menu stops it.
  game->menu.setTopValue(true, false);
  http->settle();
  const std::size_t before = http->sent.size();
  game->menu.makeMenu(*game->scenes.current(), MenuMode::del);
  EXPECT_FALSE(bar.timerRunning());
  // Makes recovery long overdue, so a timer still running would send a request within the next 180
  // frames. An unchanged count shows that it stopped.
  game->player.wallet.staminaTime = 0;
  step(180);
  EXPECT_EQ(http->sent.size(), before);
}

TEST_F(MenuTest, ARedrawnValueStaysUnderWhatOpenedOverTheBar) {
  enter(routes::mode_home);
  game->menu.makeMenu(*game->scenes.current(), MenuMode::set, {kAllBadges.begin(), kAllBadges.end()});
  http->settle();
  Node layer = game->scenes.layers().front_ui;
  // A presentation opened over the bar before the wallet's answer came.
  Node cover = game->kit.display.group();
  layer.insert(cover);
  // A new amount, so that the gold figure has to be redrawn while the cover is already in place.
  mainStatus = R"({"money":"1500","gem":30,"stamina":"5","staminaMax":"20","staminaTime":"1799999900"})";
  game->menu.setTopValue(true, false);
  http->settle();
  ASSERT_TRUE(game->menu.topBar().moneyText().live());
  EXPECT_EQ(layer.child(layer.childCount() - 1), cover);
}

TEST_F(MenuTest, APulsingFigureGrowsAwayFromItsIcon) {
  enter(routes::mode_home);
  game->menu.makeMenu(*game->scenes.current(), MenuMode::set);
  http->settle();
  mainStatus = R"({"money":"2988000","gem":24940,"stamina":"5","staminaMax":"20","staminaTime":"1799999900"})";
  game->menu.setTopValue(true, false);
  http->settle();
  const TopBar& bar = game->menu.topBar();
  // The coin stands right of the gold figure, from 117.5 on.
  const Bounds still = bar.moneyText().contentBounds();
  double widest = 0;
  for (int frame = 0; frame < 40; ++frame) {
    const Bounds money = bar.moneyText().contentBounds();
    widest = std::max(widest, money.xMax - money.xMin);
    EXPECT_LE(money.xMax, 118) << frame;
    step(1);
  }
  EXPECT_GT(widest, 1.2 * (still.xMax - still.xMin));  // it did pulse
}

TEST_F(MenuTest, RemovingTheMenuInTheMiddleOfASlideLeavesItAndItsTimer) {
  enter(routes::mode_home);
  game->menu.makeMenu(*game->scenes.current(), MenuMode::set);
  http->settle();
  // A handle to this very text, so the checks below tell whether it survived, not whether another
  // was drawn in its place.
  const Node gold = game->menu.topBar().moneyText();
  ASSERT_TRUE(gold.live());
  ASSERT_TRUE(game->scenes.setView(routes::mode_map, std::nullopt, Slide::left));
  // Each half of a slide takes 300 ms, about 18 frames, so frame 20 falls in the second half, when
  // the new scene is current but the change still runs.
  step(20);  // past the swap, before the slide back ends
  ASSERT_TRUE(game->scenes.changing());
  game->menu.makeMenu(*game->scenes.current(), MenuMode::del);
  EXPECT_TRUE(gold.live());
  EXPECT_EQ(game->menu.tabs().size(), 5u);
  EXPECT_TRUE(game->menu.topBar().timerRunning());
  settle();
  game->menu.makeMenu(*game->scenes.current(), MenuMode::del);
  EXPECT_FALSE(gold.live());
  EXPECT_FALSE(game->menu.topBar().timerRunning());
}

// A flag counts as a number or as a text, in a list of entries or in an object of named entries. A
// flag directly on the outer object does not count, and a reply that is not JSON means no reward.
TEST_F(MenuTest, BadgesMarkTabsWhoseRewardsWait) {
  EXPECT_TRUE(rewardWaiting(R"([{"flag":0},{"flag":"1"}])"));
  EXPECT_FALSE(rewardWaiting(R"([{"flag":0}])"));
  EXPECT_FALSE(rewardWaiting(R"({"flag":1})"));
  EXPECT_TRUE(rewardWaiting(R"({"campClear":{"flag":0},"arenaCnt":{"flag":1}})"));
  EXPECT_FALSE(rewardWaiting("error"));
  http->answer = [this](const HttpRequest& request) {
    if (request.url.ends_with("dailyevent.php")) return ScriptedHttp::reply(R"([{"flag":1}])");
    if (request.url.ends_with("quest.php")) return ScriptedHttp::reply("error");
    return ScriptedHttp::reply(mainStatus);
  };
  enter(routes::mode_home);
  game->menu.makeMenu(*game->scenes.current(), MenuMode::set, {Badge::daily, Badge::quest});
  http->settle();
  EXPECT_TRUE(game->menu.badge(Badge::daily).live());
  EXPECT_FALSE(game->menu.badge(Badge::quest).live());
}

TEST_F(MenuTest, AfterABattleLeftNoScreenKeyTheHomeTabStillGoesHome) {
  enter(routes::mode_hero);
  // What a battle leaves: a key that names no tab, which the next menu keeps.
  game->navigation.buttonCase = std::string();
  game->menu.makeMenu(*game->scenes.current(), MenuMode::set);
  http->settle();
  EXPECT_EQ(game->navigation.buttonCase, "");
  // The tab's word under its picture is the tab too.
  pressAt({38, kCanvasHeight - 27.5 + 20});
  settle();
  EXPECT_TRUE(log.has("init mode_home"));
  // Never set at all, the key is taken for home's.
  game->navigation.buttonCase.reset();
  game->menu.makeMenu(*game->scenes.current(), MenuMode::set);
  EXPECT_EQ(game->navigation.buttonCase, "home");
}

TEST_F(MenuTest, TabsEnterTheirScreensAndTheCurrentOneIsTintedAfterTheFade) {
  enter(routes::mode_home);
  game->menu.makeMenu(*game->scenes.current(), MenuMode::set);
  http->settle();
  const auto& tabs = game->menu.tabs();
  ASSERT_EQ(tabs.size(), 5u);
  press(tabs.at("hero"));
  // The key changes with the press, ahead of the screen itself.
  EXPECT_EQ(game->navigation.buttonCase, "hero");
  // Not before the swap: the tint comes with the new screen.
  EXPECT_EQ(tabs.at("hero").effect().kind, Effect::none);
  settle();
  EXPECT_TRUE(log.has("init mode_hero"));
  EXPECT_EQ(tabs.at("hero").effect(), tabTint(true));
  // Makes sure the tint is a real effect; the comparison above would also pass if both were none.
  EXPECT_NE(tabs.at("hero").effect().kind, Effect::none);
  for (std::string_view key : {"home", "inventory", "quest", "daily"}) {
    EXPECT_EQ(tabs.at(std::string(key)).effect().kind, Effect::none) << key;
  }
  // The current screen's tab does nothing more.
  log.events.clear();
  press(tabs.at("hero"));
  EXPECT_FALSE(game->scenes.pending());
  // A tab pressed during a change does nothing either.
  ASSERT_TRUE(game->scenes.setView(routes::mode_map));
  // The step gets the change running, so the press on the quest tab must leave the key at "hero".
  step();
  press(tabs.at("quest"));
  EXPECT_EQ(game->navigation.buttonCase, "hero");
}

TEST_F(MenuTest, ReturnButtonWalksBackAlongTheStackWithThePosts) {
  // home -> map (with a post) -> hero, each pushing itself as it opens.
  const auto open = [&](Route route, Post post) {
    ASSERT_TRUE(game->scenes.setView(route, post));
    settle();
    game->menu.makeMenu(*game->scenes.current(), MenuMode::set);
    game->menu.setupBackKey(*game->scenes.current(), BackButtonMode::set, routes::mode_home);
  };
  open(routes::mode_home, NoPost{});
  open(routes::mode_map, ServerChoicePost{.skip = true});
  open(routes::mode_hero, NoPost{});
  ASSERT_EQ(game->navigation.backStack->size(), 3u);
  // Drops the posts of the way out, so the last one below comes from the return.
  log.posts.clear();
  press(game->menu.backButton());
  settle();
  EXPECT_TRUE(log.has("init mode_map"));
  EXPECT_EQ(log.posts.back(), Post(ServerChoicePost{.skip = true}));
  // Hero and map were both taken off. Map is not back on the stack because this test does not call
  // setupBackKey after the return.
  EXPECT_EQ(*game->navigation.backStack, (std::vector<Visit>{Visit{routes::mode_home, NoPost{}}}));

  // "del" after the menu's own "del" still clears the stack.
  game->menu.makeMenu(*game->scenes.current(), MenuMode::del);
  game->menu.setupBackKey(*game->scenes.current(), BackButtonMode::del);
  // The stack is gone altogether, not merely empty.
  EXPECT_FALSE(game->navigation.backStack.has_value());
}

}  // namespace
}  // namespace hm::test
