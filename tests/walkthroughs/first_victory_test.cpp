// The end of the first campaign battle played on the real game against its own server: the victory is reported,
// the reply reaches the wallet and the tables and is still there after a restart; and a report that fails five times
// leads to the title with nothing granted.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "base/file_io.h"
#include "base/strings.h"
#include "core/player_fields.h"
#include "core/route.h"
#include "core/scene_calls.h"
#include "core/store/table_calls.h"
#include "core/ui/toolkit_base.h"
#include "core/wallet.h"
#include "tools/drive/new_player.h"
#include "walkthroughs/game_run.h"

namespace hm::drive {
namespace {

constexpr std::string_view kReportScript = "campaign_main.php";
constexpr int kMostFrames = 30000;

// "t@clear&mid@2&cid@1&edata@{...}" read back into its pairs.
std::map<std::string, std::string> pairsOf(std::string_view payload) {
  std::map<std::string, std::string> pairs;
  for (const std::string& piece : split(payload, "&")) {
    const std::size_t at = piece.find('@');
    if (at != std::string::npos) pairs[piece.substr(0, at)] = piece.substr(at + 1);
  }
  return pairs;
}

class FirstVictoryTest : public ::testing::Test, protected GameRun {
 protected:
  void launch() {
    GameRun::launch({.dataDir = device_.path(), .seed = 1});
    app_->http().recording = true;
  }
  void play(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) ASSERT_TRUE(run(line)["ok"].flag()) << line;
  }

  // A new player through the opening, the demo and the naming into the first campaign battle, past its story and
  // its lesson: the first box closed with a touch, AUTO on, and in the second wave the glowing face's skill fired.
  void intoTheFirstBattle() {
    play(newPlayerOpening({"tap 290 20", "until scene mode_battle", "until scene mode_title_name", "until idle",
                           "step 200", "tap 290 20", "until idle", "step 120", "tap 160 176", "step 5", "type Rio",
                           "tap text OK", "until scene mode_battle", "until idle"}));
    ASSERT_EQ(scene(), "mode_battle");
    itemsBefore_ = items();
    play({"step 120", "tap 290 20", "step 300", "tap 160 340", "step 30", "tap 254 20", "until text WAVE 2/3",
          "step 400", "tap image skill_max.png"});
  }
  // The game again from its start, on the same device, through the title's start: the files are already there, so
  // nothing is asked.
  void restart() {
    launch();
    play({"until scene mode_title_message", "tap 160 240", "until scene mode_title", "until idle", "step 300",
          "tap 160 300", "until idle"});
  }

  std::string scene() {
    const std::optional<Route> route = app_->game().scenes.currentRoute();
    return route ? std::string(routeName(*route)) : "";
  }
  // Steps until `done` holds, keeping every report the battle sent with its reply.
  bool stepUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < kMostFrames; ++frame) {
      // A request is taken from the record once it has its reply.
      if (app_->http().pending() == 0) {
        for (WatchedRequest& request : app_->http().takeRecord()) {
          if (request.script == kReportScript && request.payload.starts_with("t@clear")) reports_.push_back(request);
        }
      }
      if (done()) return true;
      app_->step();
    }
    return false;
  }
  bool showing(std::string_view image) {
    const Json state = run("state");
    for (const Json& node : state["nodes"].items()) {
      if (node["image"].text("") == image) return true;
    }
    return false;
  }
  // The player's items table: number to count.
  std::map<int, int> items() {
    std::map<int, int> counts;
    const auto rows = app_->game().db.getDBdataSQLite({.table = "items", .limit = 1000});
    if (rows) {
      for (const Json& row : *rows) counts[row["no"].integer(0)] += row["qty"].integer(0);
    }
    return counts;
  }

  TemporaryFolder device_;
  std::vector<WatchedRequest> reports_;
  std::map<int, int> itemsBefore_;
};

TEST_F(FirstVictoryTest, TheVictoryIsReportedAppliedAndKeptAfterARestart) {
  launch();
  intoTheFirstBattle();
  const std::int64_t moneyBefore = playerWallet(app_->game()).money;
  ASSERT_TRUE(stepUntil([&] { return showing("image/ui/result/next.png"); }));

  ASSERT_EQ(reports_.size(), 1u);
  ASSERT_TRUE(reports_[0].reply);
  std::map<std::string, std::string> sent = pairsOf(reports_[0].payload);
  EXPECT_EQ(sent["cid"], "1");
  EXPECT_EQ(sent["mid"], std::to_string(playerAid(app_->game())));
  // Every kill goes under an enemy's own number.
  const Result<Json> kills = Json::parse(sent["edata"]);
  ASSERT_TRUE(kills && kills->isObject()) << sent["edata"];
  EXPECT_FALSE(kills->members().empty());
  for (const Json::Member& kill : kills->members()) EXPECT_GE(Json(kill.key).integer(0), 20000) << sent["edata"];

  // The reply's wallet is the player's, and every chest the battle sent is in the items table.
  const Result<Json> reply = Json::parse(*reports_[0].reply);
  ASSERT_TRUE(reply && reply->isObject()) << *reports_[0].reply;
  const std::int64_t money = (*reply)["money"].int64(0);
  const int stamina = (*reply)["stamina"].integer(0);
  EXPECT_GT(money, moneyBefore);
  EXPECT_EQ(playerWallet(app_->game()).money, money);
  EXPECT_EQ(playerWallet(app_->game()).stamina, stamina);
  const Result<Json> chests = Json::parse(sent["idata"]);
  ASSERT_TRUE(chests && chests->isObject()) << sent["idata"];
  EXPECT_FALSE(chests->members().empty());
  std::map<int, int> expected = itemsBefore_;
  for (const Json::Member& chest : chests->members()) expected[Json(chest.key).integer(0)] += chest.value.integer(0);
  const std::map<int, int> after = items();
  EXPECT_EQ(after, expected);

  // Back from the start: the server kept it all.
  restart();
  EXPECT_EQ(playerWallet(app_->game()).money, money);
  EXPECT_EQ(playerWallet(app_->game()).stamina, stamina);
  EXPECT_EQ(items(), after);
}

TEST_F(FirstVictoryTest, FiveFailedReportsLeadToTheTitleWithNothingGranted) {
  launch();
  intoTheFirstBattle();
  const std::int64_t moneyBefore = playerWallet(app_->game()).money;
  const int staminaBefore = playerWallet(app_->game()).stamina;
  for (int failure = 0; failure < 5; ++failure) {
    run(Command{.verb = Verb::reply, .text = "MISS", .script = std::string(kReportScript)});
  }
  for (int failure = 1; failure <= 5; ++failure) {
    SCOPED_TRACE(failure);
    // Each failure stands as a notice; closing it sends again, and the fifth's leads to the title.
    ASSERT_TRUE(stepUntil([&] { return app_->game().kit.messageOpen(); }));
    EXPECT_EQ(reports_.size(), static_cast<std::size_t>(failure));
    play({"step 30", "tap 160 240", "step 30"});
  }
  ASSERT_TRUE(stepUntil([&] { return scene() == "mode_title"; }));
  EXPECT_EQ(reports_.size(), 5u);
  for (const WatchedRequest& report : reports_) EXPECT_EQ(report.reply.value_or(""), "MISS");
  EXPECT_EQ(playerWallet(app_->game()).money, moneyBefore);
  EXPECT_EQ(items(), itemsBefore_);

  restart();
  EXPECT_EQ(playerWallet(app_->game()).money, moneyBefore);
  EXPECT_EQ(playerWallet(app_->game()).stamina, staminaBefore);
}

}  // namespace
}  // namespace hm::drive
