// The decisions of a battle's end: stars, the experience count, the row of heroes, the hints and the way out.
#include <gtest/gtest.h>

#include "base/random.h"
#include "battle/view/defeat_screen.h"
#include "battle/view/results_rules.h"
#include "core/routes/battle.h"
#include "core/routes/campaign.h"
#include "core/routes/events.h"

namespace hm {
namespace {

TEST(ResultRules, StarsFillBetweenNoneAndThree) {
  for (const auto& [count, filled] : {std::pair{-2, 0}, {0, 0}, {1, 1}, {3, 3}, {5, 3}})
    EXPECT_EQ(starsFilled(count, false), filled);
  // A clear the server took fills one star even when every hero fell.
  for (const auto& [count, filled] : {std::pair{-2, 1}, {0, 1}, {2, 2}, {5, 3}})
    EXPECT_EQ(starsFilled(count, true), filled);
}

TEST(ResultRules, ExperienceCountsInThirtiethsAndStartsAgainAtALevelUp) {
  // 95 points: 23 ticks of 4, then 3.
  const std::vector<ExpTick> plain = expCountUp({.bexp = 10, .bmax = 500, .amax = 600, .getexp = 95});
  ASSERT_EQ(plain.size(), 24u);
  EXPECT_EQ(plain[22].shown, 10 + 23 * 4);
  EXPECT_EQ(plain.back().shown, 105);
  EXPECT_FALSE(plain.back().levelUp);
  // Exactly what the level needs: the level rises on the last tick and the gauge starts from 0 against the next.
  const std::vector<ExpTick> exact = expCountUp({.bexp = 70, .bmax = 100, .amax = 200, .getexp = 30});
  ASSERT_FALSE(exact.empty());
  EXPECT_TRUE(exact.back().levelUp);
  EXPECT_EQ(exact.back().shown, 0);
  EXPECT_EQ(exact.back().need, 200);
  EXPECT_EQ(std::count_if(exact.begin(), exact.end(), [](const ExpTick& t) { return t.levelUp; }), 1);
  EXPECT_TRUE(expCountUp({.bexp = 5, .bmax = 10, .getexp = 0}).empty());
}

TEST(ResultRules, CountsAndRowsAreCentred) {
  EXPECT_EQ(countUp(95).size(), 24u);
  EXPECT_EQ(countUp(95).back(), 95);
  EXPECT_TRUE(countUp(0).empty());
  EXPECT_EQ(rowCentres(1), std::vector<double>{160});
  const std::vector<double> four = rowCentres(4);
  EXPECT_DOUBLE_EQ(four.front() + four.back(), 320);
  EXPECT_DOUBLE_EQ(four[1] - four[0], 160.0 / 3);
}

TEST(ResultRules, TheTwoHintsDifferAndEachHasItsTexts) {
  Random random(11);
  for (int i = 0; i < 200; ++i) {
    const auto [first, second] = pickHints(random);
    EXPECT_NE(first, second);
    EXPECT_GE(std::min(first, second), 1);
    EXPECT_LE(std::max(first, second), 3);
  }
  EXPECT_NE(hintTexts(1).title, hintTexts(3).title);
}

TEST(ResultRules, TheWayOut) {
  const BattleEndPost fromStage{.replayMode = routes::mode_battle_prepare, .replayKind = "campaign", .replayStage = 4};
  const struct {
    WayOutState state;
    LeaveReason reason;
    Route route;
    Post post;
  } cases[] = {
      // An empty end post enters the end scene with none.
      {{.endScene = routes::mode_map}, LeaveReason::end, routes::mode_map, NoPost{}},
      {{.endScene = routes::mode_cave, .endPost = {.view = "atk"}},
       LeaveReason::end,
       routes::mode_cave,
       BattleEndPost{.view = "atk"}},
      // Without a stage screen to return to, the repeat button leads where the next button does.
      {{.endScene = routes::mode_map}, LeaveReason::replay, routes::mode_map, NoPost{}},
      // The repeat button reopens the stage it came from; the next button keeps the end scene and its post.
      {{.endScene = routes::mode_map, .endPost = fromStage},
       LeaveReason::replay,
       routes::mode_battle_prepare,
       PrepareRequest{.kind = "campaign", .stage = "4"}},
      {{.endScene = routes::mode_map, .endPost = fromStage}, LeaveReason::end, routes::mode_map, fromStage},
      // The grand arena's series end is carried in the post.
      {{.endScene = routes::mode_grandArena, .endPost = {.result = "lose"}},
       LeaveReason::withdraw,
       routes::mode_grandArena,
       BattleEndPost{.result = "lose"}},
  };
  for (const auto& c : cases) {
    const WayOut out = wayOut(c.state, c.reason);
    EXPECT_EQ(out.route, c.route);
    EXPECT_EQ(out.post, c.post) << routeName(c.route);
  }
  // The grand arena's next team fights whatever the button, against the same opponent with its own team number.
  const WayOutState grand{
      .endScene = routes::mode_grandArena, .endPost = {.result = "x"}, .nextGrandWave = 2, .cid = "900009"};
  for (LeaveReason reason : {LeaveReason::end, LeaveReason::replay}) {
    const WayOut out = wayOut(grand, reason);
    EXPECT_EQ(out.route, routes::mode_battle);
    EXPECT_EQ(out.post, Post(BattleRequest{.mode = "grandArena",
                                           .cid = "900009",
                                           .endScene = routes::mode_grandArena,
                                           .referencePt = "garena",
                                           .wave = 2}));
  }
}

}  // namespace
}  // namespace hm
