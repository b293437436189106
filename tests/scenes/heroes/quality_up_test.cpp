// The late-game account's quality up, from the hero window to the list of the items it gave back: the list's title
// wraps inside its window with nothing of it drawn beyond, and once the list is closed the window's arrow goes on to
// the next hero at its first tap.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "scenes/heroes/veteran_hero_window.h"
#include "tools/drive/state.h"
#include "walkthroughs/game_run.h"

namespace hm::drive {
namespace {

class QualityUpTest : public ::testing::Test, protected GameRun {
 protected:
  TemporaryFolder device_;
};

TEST_F(QualityUpTest, TheItemsGivenBackAreListedInsideTheirWindowAndTheArrowThenMovesOn) {
  launch({.dataDir = device_.path(), .veteran = true, .seed = 1});
  ASSERT_TRUE(driver_->reachHome());
  // Seven arrows on from the first hero to the eighth, who wears all six.
  std::vector<std::string> lines(std::begin(kOpenVeteranHeroWindow), std::end(kOpenVeteranHeroWindow));
  lines.emplace_back("until text 昇星の魂石");
  for (int arrow = 0; arrow < 7; ++arrow) {
    lines.emplace_back("tap 296 221");
    lines.emplace_back("step 30");
  }
  for (const char* line :
       {"until text エルザ", "step 30", "tap 265 404", "step 40", "tap 100 267", "until text 能力上昇", "step 60",
        "tap text 閉じる", "step 60", "until text 湖の砂 x2", "step 30"})
    lines.emplace_back(line);
  for (const std::string& line : lines) ASSERT_TRUE(run(line)["ok"].flag()) << line;

  // Every copy of the title, its outline's too, lies inside the list's window of 260 points.
  const std::string title = "品質アップで以下のアイテムを獲得しました";
  int copies = 0;
  for (const VisibleNode& node : visibleNodes(app_->platform().display)) {
    if (node.kind != VisibleNode::Kind::text || node.name != title) continue;
    ++copies;
    EXPECT_GE(node.bounds.xMin, 30) << node.bounds.xMin;
    EXPECT_LE(node.bounds.xMax, 290) << node.bounds.xMax;
  }
  EXPECT_GE(copies, 1);

  for (const char* line : {"tap text OK", "step 30", "tap 296 221", "step 30"})
    ASSERT_TRUE(run(line)["ok"].flag()) << line;
  EXPECT_TRUE(findVisible(app_->platform().display, VisibleNode::Kind::text, "ドルフ"));
  EXPECT_FALSE(findVisible(app_->platform().display, VisibleNode::Kind::text, "エルザ"));
}

}  // namespace
}  // namespace hm::drive
