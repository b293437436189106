/*
 * Checks the numbers a battle draws, live and replayed. A live draw records each value; the
 * record's text, parsed again, feeds a replay that takes one entry per draw. Entries are matched
 * by position, so every draw must use up exactly one, whether or not it fits.
 */
#include "battle/sim/battle_draw.h"

#include <gtest/gtest.h>

namespace hm {
namespace {

// Both bounds are rounded up, so 0.2 to 2.7 becomes 1 to 3. The index counts from 1 and points at
// the next draw, hence 201 after 200 draws.
TEST(BattleDraw, RaisesFractionalBoundsAndRecordsEveryValue) {
  BattleDraw draw(7);
  for (int i = 0; i < 200; ++i) {
    const auto value = draw.draw(0.2, 2.7);
    ASSERT_GE(value, 1);
    ASSERT_LE(value, 3);
  }
  EXPECT_EQ(draw.drawnRandoms().size(), 200u);
  EXPECT_EQ(draw.drawIndex(), 201);
}

// In the last case entry 1 lies outside 2 to 20: a fresh value replaces it, but the entry is used
// up, so the third draw still gets 7.
TEST(BattleDraw, ReplayTakesFittingEntriesAndSkipsMisfitsByPosition) {
  struct Case {
    std::vector<std::pair<double, double>> bounds;
    std::vector<std::optional<std::int64_t>> expected;  // Nothing: a fresh value.
    std::int64_t fresh;
  };
  const Case cases[] = {
      {{{1, 100}, {1, 20}, {1, 100}}, {5, 1, 7}, 0},
      // The rule, not the old example: 1 lies within 0..1 and is taken.
      {{{1, 100}, {0, 1}, {1, 100}}, {5, 1, 7}, 0},
      {{{1, 100}, {2, 20}, {1, 100}}, {5, std::nullopt, 7}, 1},
  };
  for (const Case& c : cases) {
    BattleDraw replay = BattleDraw::replaying(BattleDraw::parseRecord("5,1,7"), 99);
    for (std::size_t i = 0; i < c.bounds.size(); ++i) {
      const auto value = replay.draw(c.bounds[i].first, c.bounds[i].second);
      if (c.expected[i]) {
        EXPECT_EQ(value, *c.expected[i]);
      }
    }
    EXPECT_EQ(replay.freshDraws(), c.fresh);
    EXPECT_TRUE(replay.drawnRandoms().empty());
  }
}

// Even the empty range 5 to 2 records its 5. Otherwise the replay's second draw would read the
// wrong entry.
TEST(BattleDraw, AnEmptyRangeGivesItsLowerBoundAndKeepsTheRecordAligned) {
  BattleDraw live(3);
  EXPECT_EQ(live.draw(5, 2), 5);
  live.draw(1, 100);
  BattleDraw replay = BattleDraw::replaying(BattleDraw::parseRecord(live.recordText()), 4);
  EXPECT_EQ(replay.draw(5, 2), 5);
  EXPECT_EQ(replay.draw(1, 100), live.drawnRandoms()[1]);
  EXPECT_EQ(replay.freshDraws(), 0);
}

// The blank and the x each keep a position, so 4 stays the fourth entry and two draws are fresh.
TEST(BattleDraw, AnUnreadableEntryIsAMisfit) {
  BattleDraw replay = BattleDraw::replaying(BattleDraw::parseRecord("3,,x,4"), 1);
  EXPECT_EQ(replay.draw(1, 10), 3);
  replay.draw(1, 10);
  replay.draw(1, 10);
  EXPECT_EQ(replay.draw(1, 10), 4);
  EXPECT_EQ(replay.freshDraws(), 2);
}

}  // namespace
}  // namespace hm
