// The late-game account's quality up, from the hero window to the list of the items it gave back: the list's title
// wraps inside its window with nothing of it drawn beyond, and once the list is closed the window's arrow goes on to
// the next hero at its first tap; and what the step brought scrolls inside its window when it reaches below it.
#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "scenes/heroes/veteran_hero_window.h"
#include "tools/drive/state.h"
#include "walkthroughs/game_run.h"

namespace hm::drive {
namespace {

class QualityUpTest : public ::testing::Test, protected GameRun {
 protected:
  // The eighth hero's window, seven arrows on from the first: she wears all six and her quality-up prompt is open.
  // The Japanese names are waited for; in another language the window is given time instead.
  void openPrompt(Language language = Language::ja) {
    const bool ja = language == Language::ja;
    launch({.language = language, .dataDir = device_.path(), .veteran = true, .seed = 1});
    ASSERT_TRUE(driver_->reachHome());
    std::vector<std::string> lines(std::begin(kOpenVeteranHeroWindow), std::end(kOpenVeteranHeroWindow));
    lines.emplace_back(ja ? "until text 昇星の魂石" : "until idle");
    for (int arrow = 0; arrow < 7; ++arrow) {
      lines.emplace_back("tap 296 221");
      lines.emplace_back("step 30");
    }
    lines.emplace_back(ja ? "until text エルザ" : "until idle");
    for (const char* line : {"step 30", "tap 265 404", "step 40"}) lines.emplace_back(line);
    for (const std::string& line : lines) ASSERT_TRUE(run(line)["ok"].flag()) << line;
  }
  void play(std::initializer_list<const char*> lines) {
    for (const char* line : lines) ASSERT_TRUE(run(line)["ok"].flag()) << line;
  }
  // The lowest on screen: the gains also float up over the hero, higher than the list.
  std::optional<VisibleNode> lowestEndingWith(const std::string& end) {
    std::optional<VisibleNode> lowest;
    for (const VisibleNode& node : visibleNodes(app_->platform().display)) {
      if (node.kind != VisibleNode::Kind::text || !node.name.ends_with(end)) continue;
      if (!lowest || node.bounds.centre().y > lowest->bounds.centre().y) lowest = node;
    }
    return lowest;
  }
  TemporaryFolder device_;
};

TEST_F(QualityUpTest, TheItemsGivenBackAreListedInsideTheirWindowAndTheArrowThenMovesOn) {
  openPrompt();
  play({"tap 100 267", "until text 能力上昇", "step 60", "tap text 閉じる", "step 60", "until text 湖の砂 x2",
        "step 30"});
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

  play({"tap text OK", "step 30", "tap 296 221", "step 30"});
  EXPECT_TRUE(findVisible(app_->platform().display, VisibleNode::Kind::text, "ドルフ"));
  EXPECT_FALSE(findVisible(app_->platform().display, VisibleNode::Kind::text, "エルザ"));
}

TEST_F(QualityUpTest, GainsReachingBelowTheirWindowScrollIntoIt) {
  openPrompt();
  // A server that names ten gains: the last lies below the window of 100 points until the list is dragged up.
  ASSERT_TRUE(run("reply heropage.php {\"power\":2500,\"upparam\":[[\"maxhp\",1],[\"atk\",2],[\"matk\",3],"
                  "[\"def\",4],[\"mr\",5],[\"eva\",6],[\"atkCritical\",7],[\"magicCritical\",8],[\"hpRecover\",9],"
                  "[\"energyRecover\",10]]}")["ok"]
                  .flag());
  play({"tap 100 267", "until text 能力上昇", "step 60"});
  const std::optional<VisibleNode> before = lowestEndingWith(" +10");
  ASSERT_TRUE(before);
  EXPECT_GT(before->bounds.centre().y, 370);
  play({"drag 160 350 160 250 20", "step 90"});
  const std::optional<VisibleNode> after = lowestEndingWith(" +10");
  ASSERT_TRUE(after);
  EXPECT_LT(after->bounds.centre().y, 370);
  EXPECT_GT(after->bounds.centre().y, 270);
}

// The title's lettering is the player's own: simplified Chinese reads 品质, not the traditional 品質.
TEST_F(QualityUpTest, TheResultIsTitledInThePlayersLanguage) {
  openPrompt(Language::zHs);
  play({"tap 100 267", "until image rankup/rankup_star.png", "step 30"});
  EXPECT_TRUE(findVisible(app_->platform().display, VisibleNode::Kind::image, "rankup/qualityup_zHs.png"));
}

}  // namespace
}  // namespace hm::drive
