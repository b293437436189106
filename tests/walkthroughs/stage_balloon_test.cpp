// The stage screen's enemy row on the real game: a finger held on a monster's thumbnail shows its balloon, named
// from the monster's master row, and a short name keeps a box of its own width rather than the full wrap.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/app.h"
#include "base/file_io.h"
#include "platform/frame_loop.h"
#include "tools/drive/new_player.h"
#include "walkthroughs/game_run.h"

namespace hm::drive {
namespace {

const std::vector<std::string> kToStage =
    newPlayerOpening({"tap 290 20", "until scene mode_title_name", "step 60", "enter mode_battle_prepare campaign 6",
                      "until text 必要レベル : 2", "step 30"});

class StageBalloonTest : public ::testing::Test, protected GameRun {
 protected:
  void SetUp() override {
    GameRun::launch({.dataDir = data_.path(), .seed = 1});
    for (const std::string& line : kToStage) ASSERT_TRUE(run(line)["ok"].flag()) << line;
  }
  // The visible text that begins with `start`, from the driver's account of the screen.
  std::optional<Json> textStarting(const std::string& start) {
    const Json state = run("state");
    for (const Json& node : state["nodes"].items()) {
      if (node["text"].text("").starts_with(start)) return node;
    }
    return std::nullopt;
  }
  TemporaryFolder data_;
};

TEST_F(StageBalloonTest, AHeldMonsterShowsItsNameLevelAndTalentInABoxOfItsOwnWidth) {
  // The stage's first enemy is its goblin, the leftmost of five thumbnails.
  EXPECT_FALSE(textStarting("ゴブリン Lv:"));
  Platform& platform = app_->platform();
  Finger finger;
  platform.touch(finger.press(80, 256, platform.clock.now()));
  ASSERT_TRUE(run("step 2")["ok"].flag());
  const std::optional<Json> balloon = textStarting("ゴブリン Lv:");
  ASSERT_TRUE(balloon);
  EXPECT_EQ((*balloon)["text"].text(""), "ゴブリン Lv:5\n草原の魔物");
  EXPECT_LT((*balloon)["w"].number(0), 100);
  platform.touch(finger.release(80, 256, platform.clock.now()));
  ASSERT_TRUE(run("step 2")["ok"].flag());
  EXPECT_FALSE(textStarting("ゴブリン Lv:"));
}

}  // namespace
}  // namespace hm::drive
