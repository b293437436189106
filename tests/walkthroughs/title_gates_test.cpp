// The title's gates played on the real game: a settings row that asks for a newer version or closes the game, the
// cache reset, the stamina reminders as the key file switches them, and an account carried to a second device by
// its code, which serves once.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <set>

#include "app/app.h"
#include "base/file_io.h"
#include "core/net/request_layer.h"
#include "core/net/table_service.h"
#include "core/player_fields.h"
#include "core/route.h"
#include "core/scene_calls.h"
#include "core/session.h"
#include "core/store/key_files.h"
#include "server/local_server.h"
#include "text/ids.h"
#include "walkthroughs/game_run.h"

namespace hm::drive {
namespace {

class TitleGatesTest : public ::testing::Test, protected GameRun {
 protected:
  // A fresh start of the game on the device whose data folder is given; the game's own local server, unless the
  // settings name another.
  void launch(const std::string& dataDir, const std::string& settingsFile = "") {
    GameRun::launch({.language = Language::ja, .dataDir = dataDir, .settingsFile = settingsFile, .seed = 1});
  }
  std::string says(TextId id) { return app_->game().text(id); }
  std::string scene() {
    const std::optional<Route> route = app_->game().scenes.currentRoute();
    return route ? std::string(routeName(*route)) : "";
  }

  // From the logo to the title at rest. `onSettings` is called once the account is found, before the settings row
  // is asked for, so that a scripted reply meets that row.
  void reachTitle(const std::function<void()>& onSettings = {}) {
    bool asked = false;
    for (int frame = 0; frame < 20000; ++frame) {
      app_->step();
      if (onSettings && !asked) {
        for (const WatchedRequest& request : app_->http().takeRecord()) {
          if (request.payload.find("table@ids") != std::string::npos) asked = true;
        }
        if (asked) onSettings();
      }
      if (!app_->platform().alerts.topmost() && scene() == "mode_title_message") {
        run("tap 160 240");
      }
      if (scene() == "mode_title") break;
    }
    ASSERT_EQ(scene(), "mode_title");
    settle();
  }
  void settle() {
    ASSERT_TRUE(run("until idle")["ok"].flag());
    run("step 60");
    // A tap puts the falling title in place; the next meets the gate.
    run("tap 160 240");
    ASSERT_TRUE(run("until text TOUCH TO START")["ok"].flag());
  }

  // The settings row the server sends, with some fields changed.
  std::string settingsRow(const Json& changes) {
    Json row = settings_;
    row.merge(changes);
    return row.dump();
  }
  void serveSettings(const Json& changes) {
    run(Command{.verb = Verb::reply, .text = settingsRow(changes), .script = "dbio.php"});
  }
  Json alert() { return run("state")["alert"]; }
  // The downloads have run and the sounds are offered: the gate let the player on.
  bool offersSounds() {
    const Json shown = alert();
    return shown.isObject() && shown["buttons"].items().size() == 2 &&
           shown["message"].text("") != says(text::pleaseUpdate) && shown["message"].text("") != "Back at six.";
  }

  TemporaryFolder device_;
  Json settings_;
};

// The row as the local server sends it, read from the first pass's record.
Json settingsFrom(std::vector<WatchedRequest> record) {
  for (const WatchedRequest& request : record) {
    if (request.payload.find("appMasters") == std::string::npos || !request.reply) continue;
    Result<Json> row = Json::parse(*request.reply);
    if (row && row->isObject()) return *row;
  }
  return Json();
}

TEST_F(TitleGatesTest, ANewerVersionStopsEveryTapAndAClosedGameLetsOnlyListedAccountsOn) {
  launch(device_.path());
  app_->http().recording = true;
  reachTitle();
  settings_ = settingsFrom(app_->http().takeRecord());
  ASSERT_TRUE(settings_.isObject());
  const int aid = playerAid(app_->game());
  ASSERT_GT(aid, 0);

  // Asked for version 9.5 with no store page: the shipped words, and each tap meets the gate again.
  launch(device_.path());
  app_->http().recording = true;
  reachTitle([&] { serveSettings(Json::object({{"vertester", "9.5"}})); });
  for (int tap = 0; tap < 2; ++tap) {
    run("tap 160 300");
    ASSERT_TRUE(run("until alert")["ok"].flag());
    const Json shown = alert();
    EXPECT_EQ(shown["title"].text(""), says(text::versionAlertTitle));
    EXPECT_EQ(shown["message"].text(""), says(text::pleaseUpdate));
    EXPECT_EQ(shown["buttons"].dump(), Json::arrayOf(std::vector<std::string>{says(text::versionAlertButton)}).dump());
    run("answer 1");
    run("step 30");
    EXPECT_EQ(scene(), "mode_title");
  }

  // A version no newer than the game's own lets it on to its downloads.
  launch(device_.path());
  reachTitle([&] { serveSettings(Json::object({{"vertester", "1.00"}})); });
  run("tap 160 300");
  // The first downloads run before the sounds are offered; however many files there are, an alert ends the wait.
  run("until alert");
  EXPECT_TRUE(offersSounds()) << alert().dump();

  struct Closed {
    std::string masterAID;
    bool passes;
  };
  const std::vector<Closed> closings{
      {R"({"tester": ["1", ")" + std::to_string(aid) + R"("]})", true},
      {R"({"Google": [")" + std::to_string(aid) + R"("]})", false},
      {R"({"tester": [)" + std::to_string(aid + 1) + "]}", false},
  };
  for (const Closed& closing : closings) {
    SCOPED_TRACE(closing.masterAID);
    launch(device_.path());
    Json changes =
        Json::object({{"opentester", "0"}, {"closeMessagetester", "Back at six."}, {"masterAID", closing.masterAID}});
    reachTitle([&] { serveSettings(changes); });
    run("tap 160 300");
    run("until alert");
    const Json shown = alert();
    if (closing.passes) {
      // A listed account goes on through the downloads to the sounds' offer.
      EXPECT_TRUE(offersSounds()) << shown.dump();
      continue;
    }
    ASSERT_TRUE(shown.isObject());
    EXPECT_EQ(shown["title"].text(""), says(text::versionAlertTitle));
    EXPECT_EQ(shown["message"].text(""), "Back at six.");
    run("answer 1");
    // The button starts the title over: the account is asked for again.
    app_->http().recording = true;
    (void)app_->http().takeRecord();
    ASSERT_TRUE(run("until idle")["ok"].flag());
    bool askedAgain = false;
    for (const WatchedRequest& request : app_->http().takeRecord())
      askedAgain |= request.payload.find("ids") != std::string::npos;
    EXPECT_TRUE(askedAgain);
    EXPECT_EQ(playerAid(app_->game()), aid);
  }
}

TEST_F(TitleGatesTest, TheRemindersRingAtTheSwitchedOnHoursForAWeekFromNow) {
  struct Case {
    std::string flags;  // "" as on a device that never opened the options
    int hourNow;
    std::vector<int> hours;
    std::size_t count;
  };
  const std::vector<Case> cases{
      {"", 9, {12, 18, 21}, 21},  {"", 15, {12, 18, 21}, 20},  {"1,1,1", 19, {12, 18, 21}, 19},
      {"", 22, {12, 18, 21}, 18}, {"1,0,1", 19, {12, 21}, 13}, {"0,0,0", 9, {}, 0},
      {"0,1,0", 9, {18}, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.flags + "\" at " + std::to_string(c.hourNow) + ":30");
    launch(device_.path());
    // Half past the hour, local time, on the server's standing clock.
    const std::time_t start = app_->localServer()->now();
    std::tm local{};
    localtime_r(&start, &local);
    const std::int64_t intoDay = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    app_->localServer()->advanceClock(((c.hourNow * 3600 + 1800 - intoDay) % 86400 + 86400) % 86400);
    ASSERT_TRUE(app_->game().keys.dataSaveSys("notification", c.flags));
    reachTitle();

    EXPECT_EQ(app_->game().keys.dataLoadSys("notification").value_or(""), c.flags.empty() ? "1,1,1" : c.flags);
    const std::vector<LocalNotification>& rung = app_->platform().notifications.scheduled();
    EXPECT_EQ(rung.size(), c.count);
    std::set<std::pair<int, int>> days;
    for (const LocalNotification& reminder : rung) {
      const std::time_t at = static_cast<std::time_t>(reminder.fireAt);
      std::tm when{};
      localtime_r(&at, &when);
      EXPECT_TRUE(std::find(c.hours.begin(), c.hours.end(), when.tm_hour) != c.hours.end()) << when.tm_hour;
      EXPECT_EQ(when.tm_min, 0);
      EXPECT_NE(reminder.alert.find(std::to_string(when.tm_hour)), std::string::npos) << reminder.alert;
      EXPECT_EQ(reminder.badge, 1);
      EXPECT_GT(reminder.fireAt, static_cast<double>(app_->game().session.timeMaster) - 60);
      EXPECT_LT(reminder.fireAt, static_cast<double>(app_->game().session.timeMaster) + 7 * 86400);
      // One a day for each hour: the same hour never rings twice on a day.
      EXPECT_TRUE(days.insert({when.tm_yday, when.tm_hour}).second);
    }
    // Each pass replaces what the last one scheduled, so the map names every reminder once.
    std::size_t named = 0;
    for (const auto& [hour, ids] : app_->game().session.staminaReminders) named += ids.size();
    EXPECT_EQ(named, c.count);
  }
}

TEST_F(TitleGatesTest, TheCacheResetFetchesEveryFileAgainEachTime) {
  launch(device_.path());
  reachTitle();
  app_->http().recording = true;
  std::vector<std::size_t> fetched;
  for (int reset = 0; reset < 2; ++reset) {
    (void)app_->http().takeRecord();
    ASSERT_TRUE(run("tap text " + says(text::resetCacheButton))["ok"].flag());
    run("step 30");
    run("tap 100 320");
    // The downloads run on the title and end in a fresh title pass, which asks for the account again.
    std::size_t files = 0;
    bool passedAgain = false;
    for (int round = 0; round < 2000 && !passedAgain; ++round) {
      if (app_->platform().alerts.topmost()) run("answer 1");
      run("step 10");
      for (const WatchedRequest& request : app_->http().takeRecord()) {
        files += request.script == "download";
        passedAgain |= request.payload.find("ids") != std::string::npos;
      }
    }
    ASSERT_TRUE(passedAgain);
    fetched.push_back(files);
    settle();
  }
  EXPECT_GT(fetched[0], 0u);
  EXPECT_EQ(fetched[1], fetched[0]);
}

// What a pass fetched stays recorded: the next start lists the same files and fetches none of them again.
TEST_F(TitleGatesTest, ASecondStartFetchesNoFileTheFirstBrought) {
  std::vector<std::size_t> fetched;
  for (int start = 0; start < 2; ++start) {
    launch(device_.path());
    reachTitle();
    app_->http().recording = true;
    run("tap 160 300");
    // The sounds are offered once the file sets are in.
    ASSERT_TRUE(run("until alert")["ok"].flag());
    std::size_t files = 0;
    for (const WatchedRequest& request : app_->http().takeRecord()) files += request.script == "download";
    fetched.push_back(files);
  }
  EXPECT_GT(fetched[0], 0u);
  EXPECT_EQ(fetched[1], 0u);
}

// Two devices and then a third, one after another, against one server's state: the first makes a code, the second
// enters it and plays the first's account, and the third, with the same code, is refused and keeps its own.
TEST_F(TitleGatesTest, AnAccountMovesToASecondDeviceWithItsCodeOnce) {
  TemporaryFolder serverState;
  // Each device's data folder names the one server state, as devices on one network name one server.
  auto device = [&](const std::string& folder) {
    std::filesystem::create_directories(folder);
    std::filesystem::create_directory_symlink(serverState.path(), folder + "/local_server");
  };
  device(device_.path());
  launch(device_.path());
  reachTitle();
  const int first = playerAid(app_->game());
  ASSERT_GT(first, 0);
  // The player menu is where a player makes the code; its request is the same.
  const std::string code = "02468";
  bool made = false;
  app_->game().tables.saveDB("ids", Json::object({{"id", first}}), Json::object({{"pass", code}}),
                             [&made](const ReplyEvent& event) { made = !event.isError; });
  ASSERT_TRUE(run("until idle")["ok"].flag());
  ASSERT_TRUE(made);

  auto enterCode = [&] {
    ASSERT_TRUE(run("tap text " + says(text::transferButton))["ok"].flag());
    run("step 30");
    run("tap 100 320");
    run("step 30");
    run("tap 160 146");
    ASSERT_TRUE(run("type " + std::to_string(first))["ok"].flag());
    run("tap 160 246");
    ASSERT_TRUE(run("type " + code)["ok"].flag());
    run("step 5");
    ASSERT_TRUE(run("tap text " + says(text::transferConfirm))["ok"].flag());
    ASSERT_TRUE(run("until alert")["ok"].flag());
  };

  TemporaryFolder second;
  device(second.path());
  launch(second.path());
  reachTitle();
  const int own = playerAid(app_->game());
  ASSERT_GT(own, 0);
  ASSERT_NE(own, first);
  enterCode();
  EXPECT_EQ(alert()["message"].text(""), says(text::transferDone));
  run("answer 1");
  ASSERT_TRUE(run("until idle")["ok"].flag());
  run("step 60");
  EXPECT_EQ(playerAid(app_->game()), first);
  // It stays so on the next start.
  launch(second.path());
  reachTitle();
  EXPECT_EQ(playerAid(app_->game()), first);

  TemporaryFolder third;
  device(third.path());
  launch(third.path());
  reachTitle();
  const int thirds = playerAid(app_->game());
  ASSERT_NE(thirds, first);
  enterCode();
  EXPECT_EQ(alert()["title"].text(""), says(text::networkErrorTitle));
  run("answer 1");
  ASSERT_TRUE(run("until idle")["ok"].flag());
  run("step 60");
  EXPECT_EQ(playerAid(app_->game()), thirds);
}

}  // namespace
}  // namespace hm::drive
