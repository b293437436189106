// Screens of the late-game account that once drew one thing over another: the master's member list, whose row
// buttons stand beside each card; the potion cave, whose finished work shows its collect button alone; the crusade's
// enemy, whose fight button speaks the player's language; the grand arena's coins, named inside their plate; the
// shop's holding, written clear of its window's corners; the guild's announcement, inside its frame; and a skill's
// level after a level-up, whose outline once kept the level before; the skill-point line, whose countdown once
// waited a second behind the server's answer; the mercenary warning's words, inside its window; the challenge
// windows' close buttons, below the top bar; the coin shop's names, one size and one line each, and its prices on their
// tags; the rankings' frame, above the footer; and the bars, back on the screen after a map left while it hid them;
// the arena opponents' hero levels, once too small to read; the guild's disband and hand-over, whose acts once wore
// the harmless green; the sweep results' tap to close.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "core/game.h"
#include "text/ids.h"
#include "tools/drive/state.h"
#include "walkthroughs/game_run.h"

namespace hm::drive {
namespace {

class VeteranScreensTest : public ::testing::Test, protected GameRun {
 protected:
  // From home, past the dragon-soul hint, to the skill tab of Aoi, the second hero of the list.
  ::testing::AssertionResult openAoisSkills() {
    return play({"tap 99 452", "until scene mode_hero", "until idle", "step 90", "tap 300 204",
                 "until scene mode_dragonsoul", "until idle", "tap 99 452", "until scene mode_hero", "until idle",
                 "step 60", "tap 40 135", "until idle", "step 60", "tap 160 223", "until idle"});
  }

  TemporaryFolder device_;
};

bool overlap(const Bounds& a, const Bounds& b) {
  return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

TEST_F(VeteranScreensTest, TheMemberListsButtonsStandBesideTheMembersCards) {
  for (const Language language : {Language::ja, Language::zHt}) {
    launch({.language = language, .dataDir = device_.path(), .veteran = true, .seed = 1});
    ASSERT_TRUE(driver_->reachHome());
    ASSERT_TRUE(play({"enter mode_guild", "until scene mode_guild", "until idle", "tap 258 98", "step 30", "until idle",
                      "tap 225 154", "step 30", "until idle", "step 30"}));
    // What the list drew, above the guild home it covers: from its member count on.
    const std::vector<VisibleNode> nodes = visibleNodes(app_->platform().display);
    const auto count = std::find_if(nodes.begin(), nodes.end(), [](const VisibleNode& node) {
      return node.kind == VisibleNode::Kind::text && node.name.find(" / 30") != std::string::npos;
    });
    ASSERT_NE(count, nodes.end());
    std::vector<Bounds> cards, buttons;
    for (auto node = count; node != nodes.end(); ++node) {
      if (node->name.ends_with("base_6.png")) cards.push_back(node->bounds);
      if (node->name.ends_with("button_123x55.png") || node->name.ends_with("close_button_red.png"))
        buttons.push_back(node->bounds);
    }
    // The master's row and at least two members' rows, each member's with both its buttons.
    EXPECT_GE(cards.size(), 3u);
    EXPECT_GE(buttons.size(), 4u);
    for (const Bounds& button : buttons)
      for (const Bounds& card : cards)
        EXPECT_FALSE(overlap(button, card)) << button.centre().x << " " << card.centre().x;
  }
}

TEST_F(VeteranScreensTest, TheGuildsNameAndEmblemStandInsideItsCardApart) {
  for (const Language language : {Language::ja, Language::zHt}) {
    launch({.language = language, .dataDir = device_.path(), .veteran = true, .seed = 1});
    ASSERT_TRUE(driver_->reachHome());
    ASSERT_TRUE(play({"enter mode_guild", "until scene mode_guild", "until idle", "step 30"}));
    const std::vector<VisibleNode> nodes = visibleNodes(app_->platform().display);
    const auto card = std::find_if(nodes.begin(), nodes.end(),
                                   [](const VisibleNode& node) { return node.name.ends_with("dis_base.png"); });
    ASSERT_NE(card, nodes.end());
    // The card's rim is four and a half points wide; the name's line box and the emblem keep inside it.
    constexpr double kRim = 4;
    const Bounds inner{card->bounds.xMin + kRim, card->bounds.yMin + kRim, card->bounds.xMax - kRim,
                       card->bounds.yMax - kRim};
    const auto name = std::find_if(card, nodes.end(), [](const VisibleNode& node) {
      return node.kind == VisibleNode::Kind::text && node.name.find("\xe6\xb9\x96\xe5\x85\x89") != std::string::npos;
    });
    const auto logo = std::find_if(
        card, nodes.end(), [](const VisibleNode& node) { return node.name.find("skill_thum/") != std::string::npos; });
    ASSERT_NE(name, nodes.end());
    ASSERT_NE(logo, nodes.end());
    for (const Bounds& part : {name->bounds, logo->bounds}) {
      EXPECT_GE(part.xMin, inner.xMin);
      EXPECT_GE(part.yMin, inner.yMin);
      EXPECT_LE(part.xMax, inner.xMax);
      EXPECT_LE(part.yMax, inner.yMax);
    }
    EXPECT_FALSE(overlap(name->bounds, logo->bounds));
  }
}

TEST_F(VeteranScreensTest, TheCavesFinishedWorkNoLongerCountsDownOverItsCollectButton) {
  launch({.dataDir = device_.path(), .veteran = true, .seed = 1});
  ASSERT_TRUE(driver_->reachHome());
  // An hour's work, and the clock an hour on while the game stands in the cave: the countdown runs out there.
  ASSERT_TRUE(play({"enter mode_cave", "until scene mode_cave", "until idle", "tap 65 172", "step 30", "until idle",
                    "until text 作業中　のこり", "clock 3700", "step 120", "until idle",
                    "until text 薬ができあがりました！", "step 180"}));
  const Display& display = app_->platform().display;
  EXPECT_TRUE(findVisible(display, VisibleNode::Kind::text, "受け取る"));
  EXPECT_FALSE(findVisible(display, VisibleNode::Kind::text, "00:00"));
}

TEST_F(VeteranScreensTest, TheCrusadesFightButtonIsDrawnInThePlayersLanguage) {
  launch({.language = Language::zHt, .dataDir = device_.path(), .veteran = true, .seed = 1});
  ASSERT_TRUE(driver_->reachHome());
  ASSERT_TRUE(
      play({"enter mode_crusade", "until scene mode_crusade", "until idle", "tap 90 260", "until idle", "step 30"}));
  EXPECT_TRUE(findVisible(app_->platform().display, VisibleNode::Kind::image, "qe_startbutton_zHt.png"));
}

TEST_F(VeteranScreensTest, TheGrandArenasCoinsAreNamedInsideTheirPlate) {
  launch({.dataDir = device_.path(), .veteran = true, .seed = 1});
  ASSERT_TRUE(driver_->reachHome());
  ASSERT_TRUE(
      play({"enter mode_grandArena", "until scene mode_grandArena", "until idle", "clock 3600", "enter mode_home",
            "until scene mode_home", "until idle", "enter mode_grandArena", "until scene mode_grandArena", "until idle",
            "step 30", "tap text 受け取る", "until text コイン獲得", "step 30"}));
  const Display& display = app_->platform().display;
  const auto plate = findVisible(display, VisibleNode::Kind::image, "coin_base.png");
  const auto name = findVisible(display, VisibleNode::Kind::text, "大闘技場コイン");
  ASSERT_TRUE(plate && name);
  // The plate's ends are pointed ornaments some twenty points long.
  EXPECT_GE(name->bounds.xMin, plate->bounds.xMin + 20);
}

// The stage window and its winners' board once reached up under the top bar, which covered half their close buttons.
TEST_F(VeteranScreensTest, TheChallengeWindowsCloseButtonsStandBelowTheTopBar) {
  launch({.dataDir = device_.path(), .veteran = true, .seed = 1});
  ASSERT_TRUE(driver_->reachHome());
  const Display& display = app_->platform().display;
  const auto closeBelowBar = [&display](const char* window) {
    const auto bar = findVisible(display, VisibleNode::Kind::image, "top_menu/header.png");
    const auto close = findVisible(display, VisibleNode::Kind::image, "general/close_button.png");
    ASSERT_TRUE(bar && close) << window;
    EXPECT_GE(close->bounds.yMin, bar->bounds.yMax) << window;
  };
  ASSERT_TRUE(play({"enter mode_challenge", "until scene mode_challenge", "until idle", "step 30",
                    "tap image avatar_20501.png", "step 40", "until idle", "step 40"}));
  closeBelowBar("stage");
  ASSERT_TRUE(play({"tap 245 230", "step 40", "until idle", "step 40"}));
  closeBelowBar("winners");
}

// The map hides the top bar and the footer while its chapter card and its production play; left before they ended,
// it took them from every screen after it.
TEST_F(VeteranScreensTest, TheBarsComeBackWhenTheMapIsLeftWhileItHidesThem) {
  launch({.dataDir = device_.path(), .veteran = true, .seed = 1});
  ASSERT_TRUE(driver_->reachHome());
  ASSERT_TRUE(play({"enter mode_map", "until scene mode_map", "step 40"}));
  const Display& display = app_->platform().display;
  ASSERT_FALSE(findVisible(display, VisibleNode::Kind::image, "top_menu/header.png"));
  ASSERT_TRUE(play({"enter mode_mailbox", "until scene mode_mailbox", "until idle", "step 30"}));
  EXPECT_TRUE(findVisible(display, VisibleNode::Kind::image, "top_menu/header.png"));
  EXPECT_TRUE(findVisible(display, VisibleNode::Kind::image, "bottom_menu/footer.png"));
}

TEST_F(VeteranScreensTest, TheShopsHoldingBeginsPastItsWindowsCorners) {
  launch({.dataDir = device_.path(), .veteran = true, .seed = 1});
  ASSERT_TRUE(driver_->reachHome());
  ASSERT_TRUE(play({"enter mode_shop", "until scene mode_shop", "until idle", "until text 所持ゴールド：3000000"}));
  const Display& display = app_->platform().display;
  const auto held = findVisible(display, VisibleNode::Kind::text, "所持ゴールド：3000000");
  ASSERT_TRUE(held);
  // The window is as low as its corners are tall; each corner's ornament stands at its centre, which the text's
  // left end must be past.
  int corners = 0;
  for (const VisibleNode& node : visibleNodes(display)) {
    const Point c = node.bounds.centre();
    if (!node.name.starts_with("image/ui/window/corner_") || std::abs(c.y - held->bounds.centre().y) > 20 ||
        c.x > held->bounds.centre().x)
      continue;
    ++corners;
    EXPECT_GE(held->bounds.xMin, c.x);
  }
  EXPECT_GE(corners, 1);
}

// The goods' names once came in two sizes in one grid, the longest broken over two lines beside ones squeezed small.
TEST_F(VeteranScreensTest, TheCoinShopsNamesShareOneSizeAndOneLine) {
  launch({.dataDir = device_.path(), .veteran = true, .seed = 1});
  ASSERT_TRUE(driver_->reachHome());
  ASSERT_TRUE(play({"enter mode_grandArena", "until scene mode_grandArena", "until idle", "tap 276 86", "until idle",
                    "until scene mode_shop", "until idle", "step 30"}));
  const Display& display = app_->platform().display;
  std::vector<double> heights;
  for (const char* name : {"湖光の杖", "湖光の竜魂のかけら", "大きな経験の薬", "掃討券"}) {
    const auto line = findVisible(display, VisibleNode::Kind::text, name);
    ASSERT_TRUE(line) << name;
    heights.push_back(line->bounds.yMax - line->bounds.yMin);
  }
  for (const double height : heights) EXPECT_NEAR(height, heights.front(), 0.5);
}

// A coin's price once wrote the coin's name out, twice as long as the tag it hung on.
TEST_F(VeteranScreensTest, TheCoinShopsPricesStandOnTheirTags) {
  launch({.language = Language::zHs, .dataDir = device_.path(), .veteran = true, .seed = 1});
  ASSERT_TRUE(driver_->reachHome());
  ASSERT_TRUE(play({"enter mode_grandArena", "until scene mode_grandArena", "until idle", "tap 276 86", "until idle",
                    "until scene mode_shop", "until idle", "step 30"}));
  const std::vector<VisibleNode> nodes = visibleNodes(app_->platform().display);
  int tags = 0;
  for (const VisibleNode& tag : nodes) {
    if (!tag.name.ends_with("price_tag.png")) continue;
    ++tags;
    int prices = 0;
    for (const VisibleNode& node : nodes) {
      if (node.kind != VisibleNode::Kind::text || !tag.bounds.contains(node.bounds.centre())) continue;
      ++prices;
      EXPECT_GE(node.bounds.xMin, tag.bounds.xMin) << node.name;
      EXPECT_LE(node.bounds.xMax, tag.bounds.xMax) << node.name;
    }
    EXPECT_GE(prices, 1);
  }
  EXPECT_EQ(tags, 6);
}

// The rankings' frame once ran on under the footer, and the list's last row showed cut in the open below its rim.
TEST_F(VeteranScreensTest, TheRankingsFrameEndsAboveTheFooter) {
  launch({.dataDir = device_.path(), .veteran = true, .seed = 1});
  ASSERT_TRUE(driver_->reachHome());
  ASSERT_TRUE(play({"enter mode_ranking", "until scene mode_ranking", "until idle", "step 30"}));
  const Display& display = app_->platform().display;
  const auto frame = findVisible(display, VisibleNode::Kind::image, "ranking/frame.png");
  const auto footer = findVisible(display, VisibleNode::Kind::image, "bottom_menu/footer.png");
  ASSERT_TRUE(frame && footer);
  EXPECT_LE(frame->bounds.yMax, footer->bounds.yMin);
  // The list is clipped 415 points down; the rim's eight points hold that edge.
  EXPECT_GE(frame->bounds.yMax, 415);
  EXPECT_LE(frame->bounds.yMax, 425);
}

TEST_F(VeteranScreensTest, TheGuildsAnnouncementStandsInsideItsFrame) {
  launch({.dataDir = device_.path(), .veteran = true, .seed = 1});
  ASSERT_TRUE(driver_->reachHome());
  ASSERT_TRUE(play({"enter mode_guild", "until scene mode_guild", "until idle", "until text 湖光の旅団"}));
  const Display& display = app_->platform().display;
  const auto frame = findVisible(display, VisibleNode::Kind::image, "intro_base.png");
  const auto words = findVisible(display, VisibleNode::Kind::text, "団長より：大闘技場の季節です。灯を高く！");
  ASSERT_TRUE(frame && words);
  EXPECT_GE(words->bounds.xMin, frame->bounds.xMin + 8);
  EXPECT_LE(words->bounds.xMax, frame->bounds.xMax - 8);
}

TEST_F(VeteranScreensTest, ASkillsLevelIsRewrittenWithItsOutlineAfterALevelUp) {
  launch({.dataDir = device_.path(), .veteran = true, .seed = 1});
  ASSERT_TRUE(driver_->reachHome());
  // Aoi's skill tab: the day's last purchase of points, then one level-up of the first skill, 48 to 49.
  ASSERT_TRUE(openAoisSkills());
  ASSERT_TRUE(play({"until text スキルポイント:0", "step 30", "tap image plus_button.png", "until text キャンセル",
                    "step 20", "tap 100 285", "until idle", "until text スキルポイント:10", "step 20", "tap 272 301",
                    "until idle", "step 60"}));
  const Display& display = app_->platform().display;
  EXPECT_TRUE(findVisible(display, VisibleNode::Kind::text, "Lv:49"));
  EXPECT_FALSE(findVisible(display, VisibleNode::Kind::text, "Lv:48"));
}

TEST_F(VeteranScreensTest, TheSkillPointLineShowsTheWaitTheCheckStartsAtOnce) {
  launch({.dataDir = device_.path(), .veteran = true, .seed = 1});
  ASSERT_TRUE(driver_->reachHome());
  // Aoi's skill tab, its points bought up to the stock's top, where none is on its way; then a level-up spends one,
  // and the check after it starts the wait for the next: the line shows that wait at once, not a second later.
  ASSERT_TRUE(openAoisSkills());
  ASSERT_TRUE(play({"step 30", "tap image plus_button.png", "step 10", "until idle", "step 20", "tap 100 285",
                    "step 10", "until idle", "step 20", "tap 272 301", "step 10", "until idle", "step 10"}));
  const std::string label = app_->game().text(text::skillPointsLabel) + ":";
  const std::vector<VisibleNode> nodes = visibleNodes(app_->platform().display);
  const auto line = std::find_if(nodes.begin(), nodes.end(), [&](const VisibleNode& node) {
    return node.kind == VisibleNode::Kind::text && node.name.starts_with(label);
  });
  ASSERT_NE(line, nodes.end());
  EXPECT_TRUE(line->name.starts_with(label + "9(")) << line->name;
}

TEST_F(VeteranScreensTest, TheMercenaryWarningKeepsItsWordsInsideItsWindow) {
  launch({.dataDir = device_.path(), .veteran = true, .seed = 1});
  ASSERT_TRUE(driver_->reachHome());
  // A mercenary hired for the crusade's first enemy, and the battle's withdrawal asked for.
  ASSERT_TRUE(play({"until scene mode_home",
                    "until idle",
                    "drag 60 300 300 300 30",
                    "step 90",
                    "tap text 遠征",
                    "until scene mode_crusade",
                    "until idle",
                    "until text 残りリセット",
                    "tap 90 260",
                    "until idle",
                    "step 30",
                    "tap 270 236",
                    "until scene mode_set_party",
                    "until idle",
                    "step 30",
                    "tap 125 385",
                    "step 60",
                    "tap 53 383",
                    "step 30",
                    "tap 37 72",
                    "step 20",
                    "tap 92 72",
                    "step 20",
                    "tap 147 72",
                    "step 20",
                    "tap 202 72",
                    "step 20",
                    "tap 276 212",
                    "step 30",
                    "until idle",
                    "step 30",
                    "tap 37 72",
                    "step 30",
                    "tap 268 383",
                    "until text 傭兵を雇う",
                    "step 30",
                    "until idle",
                    "tap 105 335",
                    "until scene mode_battle",
                    "step 120",
                    "until text AUTOボタンを押すと、\\nスキルを自動で発動します",
                    "step 30",
                    "tap 254 20",
                    "step 20",
                    "tap 296 20",
                    "step 10",
                    "tap image button_withdraw.png",
                    "until text 傭兵を雇っています",
                    "until text 撤退すると、雇った傭兵の代金は\\n戻りません。それでも撤退しますか？"}));
  // The window is 280 points wide about the middle; every copy of its words stands inside it.
  int copies = 0;
  for (const VisibleNode& node : visibleNodes(app_->platform().display)) {
    if (node.kind != VisibleNode::Kind::text || !node.name.starts_with("撤退すると")) continue;
    ++copies;
    EXPECT_GE(node.bounds.xMin, 20);
    EXPECT_LE(node.bounds.xMax, 300);
  }
  EXPECT_GE(copies, 1);
}

// The opponents' teams are small thumbnails; their levels shrank with them to some six points, past reading.
TEST_F(VeteranScreensTest, TheArenaOpponentsHeroLevelsAreDrawnAtAReadableSize) {
  launch({.dataDir = device_.path(), .veteran = true, .seed = 1});
  ASSERT_TRUE(driver_->reachHome());
  ASSERT_TRUE(play({"enter mode_arena", "until scene mode_arena", "until idle", "step 30"}));
  int levels = 0;
  for (const VisibleNode& node : visibleNodes(app_->platform().display)) {
    if (node.kind != VisibleNode::Kind::image || node.name.find("font/lv") == std::string::npos) continue;
    ++levels;
    EXPECT_GE(node.bounds.height(), 9) << node.name << " at " << node.bounds.centre().y;
  }
  // Three opponents of five heroes each.
  EXPECT_GE(levels, 15);
}

// The disband and the hand-over once asked with the act in the green of every harmless yes.
TEST_F(VeteranScreensTest, TheGuildsActsThatCannotBeUndoneAreNeverGreen) {
  launch({.dataDir = device_.path(), .veteran = true, .seed = 1});
  ASSERT_TRUE(driver_->reachHome());
  const Display& display = app_->platform().display;
  const auto asksInWarningRed = [&display](const char* question) {
    EXPECT_TRUE(findVisible(display, VisibleNode::Kind::image, "button_warn_120x40.png")) << question;
    EXPECT_FALSE(findVisible(display, VisibleNode::Kind::image, "button_ok_120x40.png")) << question;
  };
  // The management menu's hand-over and disband entries.
  ASSERT_TRUE(play(
      {"enter mode_guild", "until scene mode_guild", "until idle", "tap 258 98", "step 30", "tap 95 280", "step 40"}));
  asksInWarningRed("hand-over");
  ASSERT_TRUE(play({"tap 110 290", "step 40"}));
  asksInWarningRed("hand-over again");
  ASSERT_TRUE(play(
      {"enter mode_guild", "until scene mode_guild", "until idle", "tap 258 98", "step 30", "tap 225 280", "step 40"}));
  asksInWarningRed("disband");
}

// The sweep's results close on a tap once the last run is in, and said so nowhere.
TEST_F(VeteranScreensTest, TheSweepResultsSayThatATapClosesThemOnceTheyMay) {
  launch({.dataDir = device_.path(), .veteran = true, .seed = 1});
  ASSERT_TRUE(driver_->reachHome());
  const Display& display = app_->platform().display;
  ASSERT_TRUE(play({"enter mode_battle_prepare campaign 1", "until idle", "step 30", "tap 42 397", "step 10"}));
  EXPECT_FALSE(findVisible(display, VisibleNode::Kind::text, "タップして閉じる"));
  ASSERT_TRUE(play({"until idle", "step 60"}));
  EXPECT_TRUE(findVisible(display, VisibleNode::Kind::text, "タップして閉じる"));
  ASSERT_TRUE(play({"tap 160 240", "step 30"}));
  EXPECT_FALSE(findVisible(display, VisibleNode::Kind::text, "タップして閉じる"));
}

}  // namespace
}  // namespace hm::drive
