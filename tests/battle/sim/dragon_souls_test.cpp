// Dragon souls change the entries they fit: factors up to 2, amounts beyond, cycles by colour tier.
#include "battle/sim/dragon_souls.h"

#include <gtest/gtest.h>

namespace hm {
namespace {

// A hero's entry whose STR, AGI and INT are 0, so that the expected values follow from the fields
// set here. A field in `extra` replaces the one of the same name.
UnitEntry entry(std::initializer_list<Json::Member> extra = {}) {
  Json r = Json::object({{"no", 10031},
                         {"STR", 0},
                         {"AGI", 0},
                         {"INT", 0},
                         {"maxhp", 1000},
                         {"hpRecover", 0},
                         {"ac", 3},
                         {"def", 0},
                         {"atk", 905},
                         {"atb", 3}});
  for (const auto& member : extra) r.set(member.key, member.value);
  return *makeUnitEntry(r);
}

// applySouls changes the list in place, so the entry goes in as a list of one and is handed back
// from it.
UnitEntry souled(UnitEntry e, Json slot) {
  std::vector<UnitEntry> list{std::move(e)};
  applySouls({readSoulSlot(slot)}, list);
  return list.front();
}

TEST(DragonSouls, FactorsAmountsAndTheirFloors) {
  struct Case {
    const char* what;
    Json slot;
    Stat stat;
    double expected;
  };
  // The entry's atb is 3, so usetype 3 fits it and 2 does not; a slot without a usetype fits as
  // well. 905 * 1.1 = 995.5 becomes 996. An ac of 2 would double other stats, but here 3 + 2 = 5,
  // not 6.
  const Case cases[] = {
      {"a factor rounds up", Json::object({{"usetype", 3}, {"atk", 1.1}}), Stat::atk, 996},
      {"another attribute is left alone", Json::object({{"usetype", 2}, {"atk", 1.1}}), Stat::atk, 905},
      {"an amount adds", Json::object({{"maxhp", 300}}), Stat::maxhp, 1300},
      {"ac is always an amount", Json::object({{"ac", 2}}), Stat::ac, 5},
      {"the attack interval stops at 50", Json::object({{"atkInterval", 0.3}}), Stat::maxatkInterval, 50},
      {"a value that is no number is ignored", Json::object({{"atk", "strong"}}), Stat::atk, 905},
      {"one hero's soul", Json::object({{"usetype", 10031}, {"def", 40}}), Stat::def, 40},
      {"another hero's soul", Json::object({{"usetype", 10032}, {"def", 40}}), Stat::def, 0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(souled(entry(), c.slot).stat(c.stat), c.expected) << c.what;
  const UnitEntry bigger = souled(entry({{"hp_par", 80}}), Json::object({{"maxhp", 1.5}}));
  EXPECT_DOUBLE_EQ(bigger.stat(Stat::maxhp), 1500);
  // hp_par is taken of the raised maximum: 80% of 1500 is 1200, where the old maximum would give
  // 800.
  EXPECT_DOUBLE_EQ(bigger.hp, 1200);
}

TEST(DragonSouls, CyclesFollowTheColourTier) {
  // The slashes part one cycle per tier, lowest first: colour 2 takes the first, 5 the second and
  // 8 the third.
  const Json slot = Json::object({{"startCycle", "[0]/[2, 0]/[3, 0, 2]"}});
  struct Case {
    int color;
    std::vector<int> cycle;
  } const cases[] = {{2, {0}}, {5, {2, 0}}, {8, {3, 0, 2}}};
  for (const Case& c : cases) EXPECT_EQ(souled(entry({{"color", c.color}}), slot).startCycle, c.cycle) << c.color;
}

TEST(DragonSouls, KeepTheEntryAsItWasForClones) {
  const UnitEntry changed = souled(entry(), Json::object({{"atk", 100}}));
  ASSERT_TRUE(changed.beforeSouls);
  // The changed entry carries its former self, with the attack still 905. A soul that does not
  // fit, such as usetype 1 against atb 3, leaves nothing to keep, and beforeSouls stays empty.
  EXPECT_DOUBLE_EQ(changed.beforeSouls->stat(Stat::atk), 905);
  EXPECT_FALSE(souled(entry(), Json::object({{"usetype", 1}, {"atk", 100}})).beforeSouls);
}

}  // namespace
}  // namespace hm
