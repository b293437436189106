// The soul stones of a rank-up and the pieces of a soul's level.
#include "rules/costs.h"

#include <gtest/gtest.h>

namespace hm {
namespace {

// Ranks 1 to 4 have a price. The top rank, those beyond it, zero and negative ranks give
// kNoRankUp, which callers must not take for a number of stones.
TEST(HeroRankUpSoul, EachRankBelowTheTopHasItsCostAndEveryOtherRankCannotRise) {
  const std::vector<std::pair<int, int>> cases{{1, 20},        {2, 50},        {3, 100},       {4, 150},
                                               {5, kNoRankUp}, {6, kNoRankUp}, {0, kNoRankUp}, {-1, kNoRankUp}};
  for (const auto& [rank, stones] : cases) EXPECT_EQ(_heroRankUpSoul(rank), stones) << "rank " << rank;
}

// The price is ten for each level reached: from 4 to 5 costs 50. Outside 0 to 4 the answer is
// empty, not zero.
TEST(DragonSoulLvUpNum, LevelsZeroToFourCostTenToFiftyAndTheTopNothing) {
  const std::vector<std::pair<int, std::optional<int>>> cases{{0, 10}, {1, 20},           {2, 30},           {3, 40},
                                                              {4, 50}, {5, std::nullopt}, {-1, std::nullopt}};
  for (const auto& [level, pieces] : cases) EXPECT_EQ(dragonSoulLvUpNum(level), pieces) << "level " << level;
}

}  // namespace
}  // namespace hm
