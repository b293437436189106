// The dragon-soul list: which held souls it shows under a use filter, their order, and each row's pieces gauge.
#include <gtest/gtest.h>

#include <map>

#include "scenes/heroes/soul_list_rules.h"

namespace hm {
namespace {

// Masters of three souls: 30001 fire at levels 1 to 5, 30002 water at levels 1 to 3, 30003 wind at level 1 only.
SoulMasterLookup masters() {
  return [](int no, int level) -> std::optional<SoulNaming> {
    const std::map<int, std::pair<int, int>> top{{30001, {5, 1}}, {30002, {3, 2}}, {30003, {1, 3}}};
    const auto soul = top.find(no);
    if (soul == top.end() || level < 1 || level > soul->second.first) return std::nullopt;
    return SoulNaming{.name = "soul " + std::to_string(no), .usetype = soul->second.second};
  };
}

std::vector<int> numbers(const std::vector<SoulListEntry>& entries) {
  std::vector<int> out;
  for (const SoulListEntry& entry : entries) out.push_back(entry.soul.no * 100 + entry.soul.qty);
  return out;
}

TEST(SoulList, OrdersByLevelThenPiecesAndLeavesOutSoulsWithoutTheirRow) {
  const std::vector<HeldSoul> held{{30002, 3, 12}, {30001, 0, 7}, {30002, 3, 25}, {30001, 4, 1},
                                   {30003, 2, 9},  {30009, 1, 5}, {30003, 0, 3}};
  // 30003 at level 2 has no row; 30009 has none at all. Pieces-only souls are named by their level-1 row.
  EXPECT_EQ(numbers(listHeldSouls(held, 0, masters())),
            (std::vector<int>{3000101, 3000225, 3000212, 3000107, 3000303}));
  EXPECT_EQ(numbers(listHeldSouls(held, 2, masters())), (std::vector<int>{3000225, 3000212}));
  EXPECT_EQ(numbers(listHeldSouls(held, 3, masters())), (std::vector<int>{3000303}));
  EXPECT_TRUE(listHeldSouls(held, 6, masters()).empty());
  EXPECT_TRUE(listHeldSouls({}, 0, masters()).empty());
}

TEST(SoulList, GaugeCountsPiecesAgainstTheNextLevelAndShowsMaxAtTheTop) {
  struct Case {
    HeldSoul soul;
    double value, max;
    const char* text;
    bool top;
  };
  for (const Case& c : {Case{{30001, 0, 7}, 7, 10, "7/10", false}, Case{{30001, -1, 3}, 3, 10, "3/10", false},
                        Case{{30001, 1, 4}, 4, 20, "4/20", false}, Case{{30001, 4, 60}, 60, 50, "60/50", false},
                        Case{{30001, 5, 9}, 1, 1, "MAX", true}, Case{{30001, 6, 0}, 1, 1, "MAX", true}}) {
    const PiecesGauge gauge = piecesGauge(c.soul);
    EXPECT_EQ(gauge.text, c.text) << c.soul.lv;
    EXPECT_EQ(gauge.value, c.value) << c.soul.lv;
    EXPECT_EQ(gauge.max, c.max) << c.soul.lv;
    EXPECT_EQ(gauge.atTop, c.top) << c.soul.lv;
  }
}

}  // namespace
}  // namespace hm
