// The challenge stages as the screen reads and judges them: the replies read leniently, the rating's stars, the
// medals, the level locks and the hand-off with its way back, where each figure of a window stands, and a winner's
// party places.
#include <gtest/gtest.h>

#include "core/navigation.h"
#include "core/routes/campaign.h"
#include "core/routes/events.h"
#include "scenes/events/challenge_rules.h"

namespace hm {
namespace {

TEST(ChallengeRules, RepliesAreReadLeniently) {
  const auto textOnly = readChallengeList(R"({"title": "T", "text": ["one", "two"], "sort": ["a", "b"]})");
  ASSERT_TRUE(textOnly);
  // A missing list is told apart from an empty one, and the text beside it is still read.
  EXPECT_FALSE(textOnly->list);
  EXPECT_EQ(textOnly->text, (std::vector<std::string>{"one", "two"}));

  const auto list = readChallengeList(
      R"({"list": {"2": {"no": "4", "name": "B", "thum": "x", "star": "13"}, "1": {"no": 1, "star": 0}},
          "sort": ["a", "b", "c"], "nowsort": "2"})");
  ASSERT_TRUE(list && list->list);
  EXPECT_EQ(list->title, "");
  ASSERT_EQ(list->list->size(), 2u);
  // The list comes as an object with key "2" sent before "1". The entry of key "2" lands at index
  // 1, so the keys set the order.
  EXPECT_EQ((*list->list)[1].no, 4);
  EXPECT_EQ((*list->list)[1].star, 13);
  EXPECT_EQ(list->nowsort, 2);

  const auto stage = readChallengeStage(
      R"({"no": 12, "name": "N", "info": "", "list": [{"no": 12, "difficulty": "2", "lv": "30", "rules": 4}],
          "winStar": {"1": 3, "2": "1"}})");
  ASSERT_TRUE(stage);
  EXPECT_FALSE(stage->viewUnit);
  EXPECT_EQ(stage->list.at(0).lv, 30);
  EXPECT_EQ(stage->winStar, (std::map<int, int>{{1, 3}, {2, 1}}));

  const auto board = readWinMembers(
      R"({"no": 1, "diff": 2, "btn": 3, "text": "alone", "list": [{"mid": 9, "winStar": 2, "winCnt": "4"}],
          "pc": {"9": {"name": "P", "avatar": "10002", "lv": "40", "vip": "1"}}})");
  ASSERT_TRUE(board && board->list);
  // A text sent as one string becomes a list of one line, the same shape as an array of lines.
  EXPECT_EQ(board->text, (std::vector<std::string>{"alone"}));
  // The account arrives as the number 9 but is kept as text, the form of the keys in pc, so that a
  // member can be looked up there.
  EXPECT_EQ(board->list->at(0).mid, "9");
  EXPECT_EQ(board->list->at(0).winCnt, 4);
  EXPECT_EQ(board->pc.at("9").avatar, 10002);
  EXPECT_TRUE(board->pc.at("9").vip);

  // "[1]" and "7" are valid JSON but not objects, so parsing alone is not enough to accept a
  // reply.
  for (const char* bad : {"error", "", "[1]", "7"}) {
    EXPECT_FALSE(readChallengeList(bad)) << bad;
    EXPECT_FALSE(readChallengeStage(bad)) << bad;
    EXPECT_FALSE(readWinMembers(bad)) << bad;
  }
}

TEST(ChallengeRules, RequestsNameTheTabAndTheDifficulty) {
  EXPECT_EQ((ChallengeListAsk{.aid = 5}.payload()), "t@check&mid@5");
  // The sort part is written only when it is set. The extra parentheses keep the preprocessor from
  // splitting the macro's arguments at the commas inside the braces.
  EXPECT_EQ((ChallengeListAsk{.aid = 5, .sort = 3}.payload()), "t@check&mid@5&sort@3");
  EXPECT_EQ((ChallengeSelectAsk{.aid = 5, .no = 7}.payload()), "t@select&mid@5&no@7");
  EXPECT_EQ((WinMemberAsk{.aid = 5, .no = 12, .difficulty = 3}.payload()), "t@winmember&mid@5&cid@12-3");
}

TEST(ChallengeRules, StarsStandTenToALineAndStopAtTwenty) {
  // A place is a column and a line, both from 0. Star 13 is the third on the second line, {2, 1};
  // 25 stars are cut to 20, so the last is {9, 1}.
  const struct {
    int star;
    std::size_t shown;
    StarPlace last;
  } cases[] = {{1, 1, {0, 0}}, {10, 10, {9, 0}}, {13, 13, {2, 1}}, {25, 20, {9, 1}}};
  for (const auto& [star, shown, last] : cases) {
    const std::vector<StarPlace> places = starPlaces(star);
    // The size is asserted before back() is called, since back() on an empty vector is undefined.
    ASSERT_EQ(places.size(), shown) << star;
    EXPECT_EQ(places.back(), last) << star;
  }
  EXPECT_TRUE(starPlaces(0).empty());
  EXPECT_TRUE(starPlaces(-3).empty());
}

TEST(ChallengeRules, MedalsAndTheirRays) {
  // The value runs against the medal's rank: 3 gives "1st" and 1 gives "3rd". Anything outside 1
  // to 3 has no medal.
  EXPECT_EQ(medalWord(3), "1st");
  EXPECT_EQ(medalWord(2), "2nd");
  EXPECT_EQ(medalWord(1), "3rd");
  EXPECT_FALSE(medalWord(0));
  EXPECT_FALSE(medalWord(4));
  EXPECT_EQ(medalPicture("1st"), "image/ui/ranking/1st_mark.png");
  EXPECT_EQ(medalRays("1st"), MedalRays::turning);
  EXPECT_EQ(medalRays("2nd"), MedalRays::swelling);
  EXPECT_EQ(medalRays("3rd"), MedalRays::none);
}

TEST(ChallengeRules, AnOpenDifficultyGoesToTheStageScreenAndTheWayBackReopensIt) {
  const ChallengeDifficulty levels[] = {{12, 1, 10, 0}, {12, 2, 30, 4}, {12, 3, 50, 0}};
  EXPECT_FALSE(difficultyLocked(levels[0], 30));
  // The required level of 30 equals the player's, and that is enough: only a higher requirement
  // locks.
  EXPECT_FALSE(difficultyLocked(levels[1], 30));
  EXPECT_TRUE(difficultyLocked(levels[2], 30));
  // The stage text joins number and difficulty as "12-2", while listStage keeps the plain 12 so
  // that the way back can reopen that stage's window.
  EXPECT_EQ(preparePostFor(levels[1]),
            (PrepareRequest{.kind = "challenge", .stage = "12-2", .rules = 4, .listStage = 12}));

  Navigation navigation;
  rememberStage(navigation, 12);  // no stack: nothing to remember in
  EXPECT_FALSE(navigation.backStack);
  navigation.backStack = std::vector<Visit>{{routes::mode_challenge, NoPost{}}, {routes::mode_home, NoPost{}}};
  rememberStage(navigation, 12);
  // Only the front entry, the visit now on screen, receives the stage; the home entry behind it
  // stays as it was.
  EXPECT_EQ(navigation.backStack->front().post, Post(ChallengePost{.viewStage = 12}));
  EXPECT_EQ(navigation.backStack->at(1).post, Post(NoPost{}));
  // Only this screen's own entry is written.
  navigation.backStack = std::vector<Visit>{{routes::mode_map, NoPost{}}};
  rememberStage(navigation, 12);
  EXPECT_EQ(navigation.backStack->front().post, Post(NoPost{}));
}

TEST(ChallengeRules, FiguresStandOnTheBoxLineFacingThePlayersSide) {
  // Entries are split at "*" and their fields at "_": number, scale in percent, x and y shift,
  // motion. "x_50" has no readable number and is dropped, so four entries leave three figures.
  const std::vector<PreviewFigure> figures = readFigures("20501_80_0_10_attack*20500*x_50*20502_-60_-5");
  ASSERT_EQ(figures.size(), 3u);
  EXPECT_EQ(figures[0], (PreviewFigure{.no = 20501, .scale = 0.8, .dx = 0, .dy = 10, .motion = "attack"}));
  EXPECT_EQ(figures[1], (PreviewFigure{.no = 20500}));

  const Point box = previewBoxCentre();
  EXPECT_DOUBLE_EQ(box.x, 240);
  EXPECT_DOUBLE_EQ(box.y, 134.4);
  const FigurePlacement knight = placeFigure(figures[0], box);
  // A figure stands 7 points right of the box centre, plus its own shift: 240 + 7 + 0 here, and
  // 240 + 7 - 5 = 242 for the third one.
  EXPECT_DOUBLE_EQ(knight.x, 247);
  EXPECT_NEAR(knight.y, 188.6, 1e-9);  // 10 points above the others' line
  EXPECT_DOUBLE_EQ(knight.xScale, -0.8);
  EXPECT_DOUBLE_EQ(knight.yScale, 0.8);
  // The shadow is 1.1 wide for this figure, and its height is 0.33 of that width, which flattens
  // it.
  EXPECT_NEAR(knight.shadowXScale, 1.1, 1e-9);
  EXPECT_NEAR(knight.shadowYScale, 1.1 * 0.33, 1e-9);
  const FigurePlacement plain = placeFigure(figures[1], box);
  EXPECT_NEAR(plain.y, 198.6, 1e-9);
  // A bare number takes a scale of 0.5, and a positive scale is mirrored in x.
  EXPECT_DOUBLE_EQ(plain.xScale, -0.5);
  const FigurePlacement turned = placeFigure(figures[2], box);
  EXPECT_DOUBLE_EQ(turned.x, 242);
  // The scale of -60 turns the figure the other way: its sign cancels the mirroring in x, and the
  // height uses the size alone, so it never stands on its head.
  EXPECT_DOUBLE_EQ(turned.xScale, 0.6);
  EXPECT_DOUBLE_EQ(turned.yScale, 0.6);
}

TEST(ChallengeRules, APartyFillsFivePlaces) {
  // The unreadable entry leaves no gap, so 10002 moves up to the second place. Its missing rank
  // and colour become 1, and the places after the third hero stay empty.
  const auto slots = partySlots("10001_40_3_5*bad*10002_38*10003_20_1_2");
  ASSERT_EQ(slots.size(), 5u);
  EXPECT_EQ(slots[0], (HeroSummary{.no = 10001, .lv = 40, .rank = 3, .color = 5}));
  EXPECT_EQ(slots[1], (HeroSummary{.no = 10002, .lv = 38, .rank = 1, .color = 1}));
  EXPECT_TRUE(slots[2]);
  EXPECT_FALSE(slots[3]);
  EXPECT_FALSE(slots[4]);
  EXPECT_EQ(partySlots("").size(), 5u);
  EXPECT_FALSE(partySlots("")[0]);
}

}  // namespace
}  // namespace hm
