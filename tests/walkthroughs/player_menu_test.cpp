// The player menu on the real game: the transfer code it makes carries the account to a second device on the same
// server, and the options' switches are still set after a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>

#include "base/file_io.h"
#include "base/json.h"
#include "core/audio/bgm_player.h"
#include "core/audio/se_player.h"
#include "core/home_status.h"
#include "core/navigation.h"
#include "core/player_fields.h"
#include "core/session.h"
#include "core/store/key_files.h"
#include "text/ids.h"
#include "walkthroughs/game_run.h"

namespace hm::drive {
namespace {

class PlayerMenuTest : public ::testing::Test, protected GameRun {
 protected:
  void launch(const std::string& dataDir) {
    GameRun::launch({.language = Language::ja, .dataDir = dataDir, .seed = 1});
  }
  std::string says(TextId id) { return app_->game().text(id); }
  void ok(const std::string& line) { ASSERT_TRUE(run(line)["ok"].flag()) << line; }

  // Each device's data folder names the one server state, as devices on one network name one server.
  void device(const std::string& folder) {
    std::filesystem::create_directories(folder);
    std::filesystem::create_directory_symlink(server_.path(), folder + "/local_server");
  }
  void reachTitle() {
    for (const char* line :
         {"until scene mode_title_message", "tap 160 240", "until scene mode_title", "until idle", "step 300"}) {
      ok(line);
    }
  }
  void reachHome() {
    reachTitle();
    for (const char* line : {"tap 160 300", "until alert", "answer 2", "until idle", "step 120", "enter mode_home",
                             "until scene mode_home", "until idle", "step 30"}) {
      ok(line);
    }
    // The day's news may pop up first, with its way back home; it is closed.
    if (app_->game().navigation.backStack) {
      ok("tap 296 62");
      ok("step 30");
    }
  }
  // The menu's window, opened from the header, and one of its buttons.
  void openFromMenu(TextId button) {
    ok("tap 295 60");
    ok("until idle");
    ok("step 30");
    ok("tap text " + says(button));
    ok("until idle");
    // The window grows in before it takes taps.
    ok("step 30");
  }
  // The text on screen that matches, or empty.
  std::string textMatching(const std::regex& pattern) {
    const Json state = run("state");
    for (const Json& node : state["nodes"].items()) {
      const std::string words = node["text"].text("");
      if (std::regex_search(words, pattern)) return words;
    }
    return {};
  }

  TemporaryFolder server_;
};

TEST_F(PlayerMenuTest, ATransferCodeMadeInTheMenuOpensTheAccountOnASecondDevice) {
  TemporaryFolder first;
  device(first.path());
  launch(first.path());
  reachHome();
  const int owner = playerAid(app_->game());
  ASSERT_GT(owner, 0);
  openFromMenu(text::menuTransfer);
  ok("tap text " + says(text::transferIssue));
  ok("until idle");
  ok("step 60");
  std::smatch digits;
  const std::string shown = textMatching(std::regex("[0-9]{5}"));
  const std::regex five("([0-9]{5})");
  ASSERT_TRUE(std::regex_search(shown, digits, five)) << shown;
  const std::string code = digits[1];

  TemporaryFolder second;
  device(second.path());
  launch(second.path());
  reachTitle();
  ASSERT_NE(playerAid(app_->game()), owner);
  ok("tap text " + says(text::transferButton));
  run("step 30");
  run("tap 100 320");
  run("step 30");
  run("tap 160 146");
  ok("type " + std::to_string(owner));
  run("tap 160 246");
  ok("type " + code);
  run("step 5");
  ok("tap text " + says(text::transferConfirm));
  ok("until alert");
  EXPECT_EQ(run("state")["alert"]["message"].text(""), says(text::transferDone));
  run("answer 1");
  ok("until idle");
  run("step 60");
  EXPECT_EQ(playerAid(app_->game()), owner);
}

TEST_F(PlayerMenuTest, TheOptionsSwitchesHoldAfterARestart) {
  TemporaryFolder phone;
  device(phone.path());
  launch(phone.path());
  reachHome();
  openFromMenu(text::menuOptions);
  // Music, sound, and the 18:00 reminder are switched off.
  for (const char* line : {"tap 225 130", "step 10", "tap 225 170", "step 10", "tap 225 286", "step 10"}) ok(line);
  EXPECT_EQ(app_->game().keys.dataLoadSys("notification"), "1,0,1");
  EXPECT_TRUE(app_->game().session.staminaReminders["stamina18"].empty());

  launch(phone.path());
  reachTitle();
  EXPECT_EQ(app_->game().bgm.volume, 0);
  EXPECT_EQ(app_->game().sound.volume, 0);
  EXPECT_EQ(app_->game().keys.dataLoadSys("notification"), "1,0,1");
  EXPECT_FALSE(app_->game().session.staminaReminders.contains("stamina18"));
}

// The support page was titled with a word of the code's, the same English in every language.
TEST_F(PlayerMenuTest, TheSupportPageIsTitledInThePlayersLanguage) {
  TemporaryFolder phone;
  device(phone.path());
  launch(phone.path());
  reachHome();
  // The local world keeps no support desk; a server that has one gives its address.
  app_->game().session.appMasters = *Json::parse(R"({"supurl": "https://support.test/desk"})");
  openFromMenu(text::menuSupport);
  const WebView& view = app_->game().platform.webView;
  ASSERT_TRUE(view.isOpen());
  EXPECT_EQ(view.title(), says(text::menuSupport));
}

// With no address the button says there is no such page here, rather than doing nothing.
TEST_F(PlayerMenuTest, SupportWithoutAnAddressSaysSoAndOpensNoPage) {
  TemporaryFolder phone;
  device(phone.path());
  launch(phone.path());
  reachHome();
  openFromMenu(text::menuSupport);
  ok("until text " + says(text::pageAbsent));
  EXPECT_FALSE(app_->game().platform.webView.isOpen());
}

// The home status's web links stand two to a row, each further one on the next row, none left out.
TEST_F(PlayerMenuTest, EveryLinkOfTheHomeStatusGetsItsButton) {
  TemporaryFolder phone;
  device(phone.path());
  launch(phone.path());
  reachHome();
  ASSERT_TRUE(app_->game().navigation.homeCache);
  app_->game().navigation.homeCache->status.links = {
      {.type = "open", .url = "https://example.invalid/1", .name = "LinkOne"},
      {.type = "view", .url = "https://example.invalid/2", .name = "LinkTwo"},
      {.type = "open", .url = "https://example.invalid/3", .name = "LinkThree"}};
  ok("tap 295 60");
  ok("until idle");
  ok("step 30");
  std::map<std::string, std::pair<double, double>> at;
  const Json state = run("state");
  for (const Json& node : state["nodes"].items()) {
    const std::string words = node["text"].text("");
    if (words.starts_with("Link")) at[words] = {node["x"].number(0), node["y"].number(0)};
  }
  ASSERT_EQ(at.size(), 3u);
  EXPECT_LT(at["LinkOne"].first, at["LinkTwo"].first);
  EXPECT_DOUBLE_EQ(at["LinkThree"].first, at["LinkOne"].first);
  EXPECT_NEAR(at["LinkThree"].second - at["LinkOne"].second, 25, 0.5);
}

}  // namespace
}  // namespace hm::drive
