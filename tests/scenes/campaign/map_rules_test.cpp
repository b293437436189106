// The map's decisions: how nodes look, how far the strip and the lists scroll, how names are cut and shown.
#include "scenes/campaign/map_rules.h"

#include <gtest/gtest.h>

namespace hm {
namespace {

TEST(MapRules, ANodeLooksAndAnswersByItsOpenAndFlag) {
  struct Case {
    int open, flag;
    NodeLook look;
  };
  // Open 1 with flag 0 is new and tappable, with 2 played and still tappable, with -1 played but
  // closed to taps. When open is not 1 nothing is tappable, and only the flag -1 keeps such a node
  // from turning grey.
  for (const Case& c : {Case{1, 0, {.played = false, .grey = false, .tappable = true}},
                        Case{1, 2, {.played = true, .grey = false, .tappable = true}},
                        Case{1, -1, {.played = true, .grey = false, .tappable = false}},
                        Case{0, -1, {.played = false, .grey = false, .tappable = false}},
                        Case{0, 0, {.played = false, .grey = true, .tappable = false}},
                        Case{2, 3, {.played = false, .grey = true, .tappable = false}}}) {
    const NodeLook look = nodeLook(c.open, c.flag);
    EXPECT_EQ(look.played, c.look.played) << c.open << " " << c.flag;
    EXPECT_EQ(look.grey, c.look.grey) << c.open << " " << c.flag;
    EXPECT_EQ(look.tappable, c.look.tappable) << c.open << " " << c.flag;
  }
}

TEST(MapRules, TheStripScrollsToJustPastTheFarthestNodeAndNeverPastItsLastPicture) {
  EXPECT_EQ(scrollLimit(200, 3), 0);  // the point still lies on the first screen
  // Offsets are zero or negative because the strip moves left. The figures fit 60 points of room
  // past the node on a screen 320 wide: 500 + 60 - 320 = 240. For 900 the same sum gives 640,
  // which is also where the third picture ends.
  EXPECT_EQ(scrollLimit(500, 3), -240);
  EXPECT_EQ(scrollLimit(900, 3), -640);  // 960 is not less than 960
  EXPECT_EQ(scrollLimit(0, 0), 0);
  EXPECT_EQ(centreOffset(70), 0);
  // 160 - 535 = -375 puts the point in the middle of a 320-point screen. A point at 70 would need
  // a positive offset and is held at 0, and a far one is held at -960.
  EXPECT_EQ(centreOffset(535), -375);
  EXPECT_EQ(centreOffset(5000), -960);
}

TEST(MapRules, AReleasedDragGlidesSlowerEachFrameAndStaysInsideTheLimit) {
  Glide g{.offset = -100, .scl_delta = -10};
  g = glide(g, -240, true);
  // The offset moves by the whole speed first, -100 - 10, and only then does the speed lose a
  // tenth, from -10 to -9.
  EXPECT_DOUBLE_EQ(g.offset, -110);
  EXPECT_DOUBLE_EQ(g.scl_delta, -9);
  // A held finger moves nothing by itself; the offset is still held inside.
  EXPECT_DOUBLE_EQ(glide({.offset = -300, .scl_delta = -5}, -240, false).offset, -240);
  EXPECT_DOUBLE_EQ(glide({.offset = 20, .scl_delta = 0}, -240, true).offset, 0);
  // Under the rest speed the glide stops; 0.2 itself still moves.
  EXPECT_DOUBLE_EQ(glide({.offset = -50, .scl_delta = 0.19}, -240, true).scl_delta, 0);
  EXPECT_DOUBLE_EQ(glide({.offset = -50, .scl_delta = 0.2}, -240, true).offset, -49.8);
  Glide long_{.offset = 0, .scl_delta = -30};
  // Losing a tenth per frame, a speed of 30 would carry the strip about 300 points, beyond the
  // limit of 240, and falls under 0.2 after some 48 frames. So 200 frames cover both the stop and
  // the bound.
  for (int frame = 0; frame < 200; ++frame) long_ = glide(long_, -240, true);
  EXPECT_EQ(long_.scl_delta, 0);
  EXPECT_GE(long_.offset, -240);
}

TEST(MapRules, ListsScrollOnlyBeyondWhatTheirViewShows) {
  EXPECT_EQ(stageListScroll(4), 0);
  // From 5 rows to 10 the scroll grows by 325, which is 65 a row. Five rows take 325 points, 15
  // more than a view of 310, while four take 260 and fit.
  EXPECT_EQ(stageListScroll(5), 15);
  EXPECT_EQ(stageListScroll(10), 340);
  EXPECT_EQ(chapterListScroll(5), 0);
  EXPECT_EQ(chapterListScroll(6), 55);
  EXPECT_EQ(spinoffListScroll(6), 0);
  EXPECT_EQ(spinoffListScroll(7), 15);
}

TEST(MapRules, TheSideStoryWindowGrowsWithItsRowsUpToTheFullList) {
  // The tested heights fit 100 points plus 45 a row: 190 for two rows and 370 for six. No rows
  // would give 100 and is raised to 180; beyond six the height stays at 370, and the list scrolls
  // instead.
  EXPECT_EQ(spinoffWindowHeight(0), 180);
  EXPECT_EQ(spinoffWindowHeight(2), 190);
  EXPECT_EQ(spinoffWindowHeight(6), 370);
  EXPECT_EQ(spinoffWindowHeight(20), 370);
}

TEST(MapRules, StageRowsTakeTheBarOfTheirKind) {
  EXPECT_EQ(rowBar(1), "image/ui/map/hardbar.png");
  EXPECT_EQ(rowBar(50), "image/ui/map/wantedbar.png");
  // The sign does not matter for 50, but other kinds, such as 2, fall back to the plain bar.
  EXPECT_EQ(rowBar(-50), "image/ui/map/wantedbar.png");
  EXPECT_EQ(rowBar(0), "image/ui/map/bar.png");
  EXPECT_EQ(rowBar(2), "image/ui/map/bar.png");
}

TEST(MapRules, TheChapterListShowsTheFirstWordOfTheTitle) {
  EXPECT_EQ(chapterTitleWord("第1章： 灯の湖", "："), "灯の湖");
  // The space inside the name ends the word, so the rest of the title is dropped.
  EXPECT_EQ(chapterTitleWord("第2章： 霧の 森", "："), "霧の");
  // Names without the separator or without a word after its space show whole.
  EXPECT_EQ(chapterTitleWord("灯の湖", "："), "灯の湖");
  EXPECT_EQ(chapterTitleWord("第3章：", "："), "第3章：");
  EXPECT_EQ(titleLines("第1章 灯の湖"), (std::vector<std::string>{"第1章", "灯の湖"}));
  // Leading, trailing and doubled spaces make no empty lines.
  EXPECT_EQ(titleLines(" a  b "), (std::vector<std::string>{"a", "b"}));
}

TEST(MapRules, ChaptersAreListedHighestFirst) {
  // The input is neither ascending nor descending, so returning it unchanged or merely reversed
  // would fail.
  const std::vector<ChapterEntry> sorted = newestFirst({{.chapter = 1}, {.chapter = 3}, {.chapter = 2}});
  ASSERT_EQ(sorted.size(), 3U);
  EXPECT_EQ(sorted[0].chapter, 3);
  EXPECT_EQ(sorted[1].chapter, 2);
  EXPECT_EQ(sorted[2].chapter, 1);
}

TEST(MapRules, HitAreasThumbnailsAndWalksStandWhereTheMapDrawsThem) {
  // A normal node of 72 points: its circle of 25 over the lower part.
  const Point hit = hitCentre({57, 135}, 36, 25);
  EXPECT_DOUBLE_EQ(hit.x, 57);
  EXPECT_NEAR(hit.y, 139.52, 1e-9);
  // Places count from 1 and stand 25 points apart around the centre: with three, the first is at
  // 100 - 25 and the third at 100 + 25, while a single one stays at 100.
  EXPECT_EQ(rewardX(100, 1, 3), 75);
  EXPECT_EQ(rewardX(100, 3, 3), 125);
  EXPECT_EQ(rewardX(100, 1, 1), 100);
  EXPECT_FALSE(walksLeft({10, 0}, {20, 0}));
  EXPECT_TRUE(walksLeft({20, 0}, {10, 0}));
}

TEST(MapRules, OnlyTheUnlockStoriesOpenAFacility) {
  const std::optional<Unlock> gacha = unlockFor(1041);
  ASSERT_TRUE(gacha);
  EXPECT_EQ(gacha->mark, 800);
  EXPECT_EQ(gacha->cases, "gacha");
  EXPECT_EQ(unlockFor(1124)->mark, 700);
  EXPECT_FALSE(unlockFor(1003));
}

TEST(MapRules, TheChapterButtonPointsOnOnlyFromAChapterWithNothingLeftToPlay) {
  struct Case {
    std::vector<int> nextPos;
    std::map<int, std::vector<int>> unplayed;
    int chapter, newest;
    bool arrow;
  };
  // An entry with an empty list, {3, {}}, counts as nothing left to play. The other cases each
  // break one condition: the newest chapter itself, a next position still waiting, or an unplayed
  // stage.
  for (const Case& c : {Case{{}, {}, 1, 6, true}, Case{{}, {{3, {}}}, 2, 3, true}, Case{{}, {}, 6, 6, false},
                        Case{{4}, {}, 1, 6, false}, Case{{}, {{3, {12}}}, 1, 6, false}}) {
    // Designated initializers must follow the order in which ChapterMap declares its fields, so
    // reordering that struct stops this from compiling.
    const ChapterMap map{.chapter = c.chapter, .miPlay = c.unplayed, .nextPos = c.nextPos, .newChapNo = c.newest};
    EXPECT_EQ(pointsOnToNextChapter(map), c.arrow) << c.chapter << " of " << c.newest;
  }
}

}  // namespace
}  // namespace hm
