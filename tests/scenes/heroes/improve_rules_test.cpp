// What the equipment improvement decides: which materials it offers in what order, what a unit adds and costs, when
// its buttons are live, and the chosen slot's stat lines.
#include <gtest/gtest.h>

#include "scenes/heroes/improve_rules.h"

namespace hm {
namespace {

// The keys are colours. table holds the experience for each level, so its length is the top level:
// 3 for colour 2 and 2 for colour 4. gold is the price per point of experience, up the bonus per
// level, color what a material is worth, and type10 what a material of type 10 is worth. The
// values differ enough that reading the wrong table shows in the result.
ExpTables tables() {
  ExpTables t;
  t.table = {{2, {10, 20, 30}}, {4, {30, 60}}};
  t.gold = {{2, 100}, {4, 300}};
  t.up = {{2, 2}, {4, 6}};
  t.color = {{1, 2}, {2, 5}, {3, 10}};
  t.type10 = {{1, 4}, {2, 10}};
  return t;
}

std::vector<int> numbers(const std::vector<MaterialFacts>& list) {
  std::vector<int> out;
  for (const MaterialFacts& m : list) out.push_back(m.no);
  return out;
}

TEST(ImproveMaterials, OwnPotionsFirstThenByColourAndMostHeldAndNeverFragmentsOrOtherItems) {
  const std::vector<MaterialFacts> held{
      {.no = 40003, .qty = 2, .color = 3},
      {.no = 40001, .qty = 5, .color = 1},
      {.no = 11001, .qty = 9, .color = 1, .name = "灯の竜魂のかけら"},  // a fragment
      {.no = 10500, .qty = 9, .color = 1},
      {.no = 100031, .qty = 1, .color = 2, .type = 10},
      {.no = 100032, .qty = 4, .color = 1, .type = 10},
      {.no = 40002, .qty = 0, .color = 1},   // none held
      {.no = 5001, .qty = 30, .color = 1},   // outside the material ranges
      {.no = 110031, .qty = 3, .color = 1},  // past the potions' range
  };
  // The two of type 10 lead, although others are held in greater number. Then colour 1 comes
  // before colour 3, and within colour 1 the 9 of 10500 come before the 5 of 40001. Fragments are
  // recognised by the text passed in, which ends the name of 11001.
  EXPECT_EQ(numbers(improveMaterials(held, "のかけら")), (std::vector<int>{100032, 100031, 10500, 40001, 40003}));
}

TEST(ImproveMaterials, TypeTenAddsItsOwnExpButIsPricedByItsColour) {
  const ExpTables t = tables();
  const MaterialFacts stone{.no = 40002, .color = 2}, potion{.no = 100031, .color = 2, .type = 10},
      unknown{.no = 40009, .color = 9};
  // Both materials have colour 2, but the stone reads 5 from color and the potion 10 from type10.
  // A colour missing from the table is worth 0 and does not throw.
  EXPECT_EQ(materialExp(t, stone), 5);
  EXPECT_EQ(materialExp(t, potion), 10);
  EXPECT_EQ(materialExp(t, unknown), 0);
  const std::vector<MaterialFacts> all{stone, potion};
  // The pointer returned points into the vector above, which therefore has to outlive the lookup.
  auto find = [&all](int no) -> const MaterialFacts* {
    for (const MaterialFacts& m : all)
      if (m.no == no) return &m;
    return nullptr;
  };
  // Slot colour 4: 300 gold for each exp of the material's colour, 5 for colour 2, whatever the type.
  EXPECT_EQ(improvePrice(t, 4, {{40002, 2}, {100031, 1}}, find), 300 * 5 * 3);
  EXPECT_EQ(improvePrice(t, 4, {}, find), 0);
}

TEST(ImproveButtons, LiveOnlyWithUnitsAndALevelLeftAndGemsOnlyShortOfTheTop) {
  const ExpTables t = tables();
  struct Case {
    const char* what;
    SlotEntry slot;
    UseList use;
    bool max;
    ImproveButtons expected;
  };
  // Colour 2 has three levels. The last two cases both pass max as true and have units chosen, but
  // the slot itself stands at 2 in one and 3 in the other. So improve depends on the slot's own
  // level, and the gems on whether the chosen units already reach the top.
  const Case cases[] = {
      {"nothing chosen", {.no = 1301, .lv = 0, .color = 2}, {}, false, {.improve = false, .gems = true}},
      {"units chosen", {.no = 1301, .lv = 0, .color = 2}, {{40001, 1}}, false, {.improve = true, .gems = true}},
      {"units reach the top", {.no = 1301, .lv = 2, .color = 2}, {{40003, 3}}, true, {.improve = true, .gems = false}},
      {"already at the top", {.no = 1301, .lv = 3, .color = 2}, {{40003, 1}}, true, {.improve = false, .gems = false}},
  };
  for (const Case& c : cases) {
    const ImproveButtons live = improveButtons(t, c.slot, c.use, c.max);
    EXPECT_EQ(live.improve, c.expected.improve) << c.what;
    EXPECT_EQ(live.gems, c.expected.gems) << c.what;
  }
}

TEST(ImproveSlots, OnlyFilledSlotsAboveTheLowestColourAndTheGaugeStartsWhereTheSlotStands) {
  // This slot has a colour but no item number, and that alone rules it out.
  EXPECT_FALSE(improvable({.color = 3}));
  EXPECT_FALSE(improvable({.no = 1001, .color = 1}));
  EXPECT_TRUE(improvable({.no = 1101, .color = 2}));
  const ExpTables t = tables();
  // Colour 4 has two levels, so level 2 is the top before any point is added.
  const GaugeView top = walkGauge(slotGaugeStart(t, {.no = 1301, .lv = 2, .exp = 0, .color = 4}), 0);
  EXPECT_TRUE(top.max);
  EXPECT_EQ(slotGaugeText(top), "MAX");
  // Level 1 needs 20: 15 + 5.5 = 20.5 passes it and leaves 0.5, which the text shows as 0 because
  // it prints whole points.
  const GaugeView mid = walkGauge(slotGaugeStart(t, {.no = 1101, .lv = 1, .exp = 15, .color = 2}), 5.5);
  EXPECT_EQ(mid.level, 2);
  EXPECT_EQ(slotGaugeText(mid), "0/30");
}

TEST(ImproveSlots, StatLinesInTheFixedOrderWithTheLevelsBonus) {
  const ExpTables t = tables();
  // The negative and the zero values check that stats which add nothing get no line, so two lines
  // remain.
  auto stat = [](std::string_view key) { return key == "atk" ? 60.0 : key == "STR" ? 4.0 : key == "def" ? -1.0 : 0.0; };
  const std::vector<SlotStatLine> plain = slotStatLines(stat, t, {.no = 1101, .lv = 0, .color = 2});
  ASSERT_EQ(plain.size(), 2u);
  // STR stands before atk because of the fixed order, not because of the values, as 4 is less than
  // 60.
  EXPECT_EQ(plain[0].key, "STR");
  EXPECT_EQ(plain[1].key, "atk");
  EXPECT_FALSE(plain[1].bonus);
  const std::vector<SlotStatLine> raised = slotStatLines(stat, t, {.no = 1101, .lv = 3, .color = 2});
  // The bonus of 6 fits the 2 that up holds for colour 2 times level 3. At level 0 the bonus is
  // unset, not 0.
  EXPECT_EQ(raised[1].bonus, std::optional<double>(6));
}

TEST(ImproveHeroes, HighestLevelFirstAndTiesByNumber) {
  const std::vector<ListedHero> order =
      improveHeroOrder({{.no = 10032, .lv = 5}, {.no = 10001, .lv = 9}, {.no = 10031, .lv = 5}});
  // The heroes at level 5 were given with 10032 first, so the order of the input does not settle
  // the tie.
  EXPECT_EQ(order[0].no, 10001);
  EXPECT_EQ(order[1].no, 10031);
  EXPECT_EQ(order[2].no, 10032);
}

}  // namespace
}  // namespace hm
