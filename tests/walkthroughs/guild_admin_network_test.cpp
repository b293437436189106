// A guild change that never reached the server is not told as done: the master's disband, rename and exile with a
// dead network leave the player in his guild under its name, with no notice of success.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/file_io.h"
#include "core/player.h"
#include "core/player_fields.h"
#include "walkthroughs/game_run.h"

namespace hm::drive {
namespace {

constexpr std::string_view kGuildName = "湖光の旅団";

class GuildAdminNetworkTest : public ::testing::Test, protected GameRun {
 protected:
  void openMenu() {
    launch({.dataDir = device_.path(), .veteran = true, .seed = 1});
    const Result<> home = driver_->reachHome();
    ASSERT_TRUE(home) << home.error();
    for (const std::string line :
         {"enter mode_guild", "until idle", "until text 湖光の旅団", "tap 258 98", "step 30"}) {
      ASSERT_TRUE(run(line)["ok"].flag()) << line;
    }
  }
  bool shows(const Json& state, std::string_view words) {
    for (const Json& node : state["nodes"].items()) {
      if (node["text"].text("") == words) return true;
    }
    return false;
  }

  TemporaryFolder device_;
};

struct DeadChange {
  std::string name;
  std::vector<std::string> steps;  // from the open menu to the tap that sends
  std::string doneNotice;
};

TEST_F(GuildAdminNetworkTest, AChangeThatNeverArrivedLeavesThePlayerInHisGuild) {
  const std::vector<DeadChange> changes{
      {"disband", {"tap 225 280", "step 30"}, "ギルドを解散しました"},
      {"rename",
       {"tap 225 238", "step 30", "tap 160 214", "step 5", "type 新しい名前", "step 5"},
       "ギルド名を変更しました"},
      {"exile", {"tap 225 154", "step 30", "until idle", "step 40", "tap 284 226", "step 30"}, "追放しました"},
  };
  const std::vector<std::string> sends{"tap 110 290", "tap 160 266", "tap 100 280"};
  for (std::size_t i = 0; i < changes.size(); ++i) {
    const DeadChange& change = changes[i];
    SCOPED_TRACE(change.name);
    openMenu();
    for (const std::string& line : change.steps) ASSERT_TRUE(run(line)["ok"].flag()) << line;
    ASSERT_TRUE(run("fail guild_control.php 20")["ok"].flag());
    ASSERT_TRUE(run(sends[i])["ok"].flag());
    ASSERT_TRUE(run("until alert")["ok"].flag());
    const Json state = run("state");
    EXPECT_FALSE(shows(state, change.doneNotice));
    EXPECT_EQ(playerGuildId(app_->game()), 5);
    EXPECT_EQ(app_->game().player.guildName, kGuildName);
  }
}

}  // namespace
}  // namespace hm::drive
