// The inventory's list, kinds, trades and potions, the improvement and compounding gauges, and the replies of their
// requests, each decided as a plain function.
#include <gtest/gtest.h>

#include "base/json.h"
#include "scenes/heroes/gauge_rules.h"
#include "scenes/heroes/inventory_rules.h"
#include "scenes/heroes/item_requests.h"

namespace hm {
namespace {

// need(L) = 100 L, up to level 10.
std::optional<std::int64_t> hundreds(int level) {
  // No value means that there is no further level, which the walking functions have to tell apart
  // from a need of 0.
  if (level < 1 || level > 10) return std::nullopt;
  return 100 * level;
}

TEST(Inventory, KeepsTheTableOrderAndLeavesOutEmptyRowsSoulsAndUnknownItems) {
  // Three rows must go: 30001, 1101 with a count of 0, and 999, for which the lookup finds
  // nothing. Item 1101 comes twice, so an empty row does not shut out a later one with the same
  // number.
  const std::vector<HeldItem> rows{{5001, 3}, {30001, 2}, {1101, 0}, {4001, 7},
                                   {999, 1},  {70031, 4}, {1101, 1}, {110031, 2}};
  const std::vector<InventoryEntry> list = buildInventory(rows, [](int no) -> std::optional<ItemFacts> {
    if (no == 999) return std::nullopt;
    // The lookup does return facts for 30001, with type 1, so its absence from the list has to
    // come from its number and not from a failed lookup.
    const int type = no == 5001 ? 3 : no == 4001 ? 2 : no == 70031 ? 7 : no == 110031 ? 11 : 1;
    return ItemFacts{.type = type, .name = std::to_string(no), .price = 7, .soul = 100};
  });
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(list[0].no, 5001);
  EXPECT_EQ(list[1].no, 4001);
  EXPECT_EQ(list[1].exp, 100);
  EXPECT_FALSE(list[1].exno);  // serves any hero
  EXPECT_EQ(list[3].no, 1101);
  // Numbering runs over the entries that are kept and starts at 1: the seventh row becomes entry
  // 4.
  EXPECT_EQ(list[3].index, 4);
  // A hero's own potion serves that hero alone.
  EXPECT_EQ(list[4].exp, 100);
  // The hero is the item number less 100000: 110031 gives 10031.
  EXPECT_EQ(list[4].exno, 10031);
  // A filtered grid keeps the relative order.
  EXPECT_EQ(entriesOfKind(list, ItemKind::item), (std::vector<std::size_t>{0, 1, 4}));
  EXPECT_EQ(entriesOfKind(list, ItemKind::info), (std::vector<std::size_t>{2}));
  // Half the price, rounded down: 7 / 2 gives 3.
  EXPECT_EQ(salePrice(list[0].price), 3);
}

TEST(Inventory, KindsAndButtonsByMasterType) {
  struct Case {
    int type;
    ItemKind kind;
    bool infoview, use;
  };
  // Kind and buttons are separate answers. Types 3 and 11 share a kind, but 11 has both buttons
  // and 3 has none, and types 7 and 42 share a kind although 42 alone has the info button.
  for (const Case& c : {Case{1, ItemKind::equip, true, false}, Case{2, ItemKind::item, false, true},
                        Case{3, ItemKind::item, false, false}, Case{4, ItemKind::equip, true, false},
                        Case{5, ItemKind::item, false, false}, Case{6, ItemKind::item, false, false},
                        Case{7, ItemKind::info, false, false}, Case{10, ItemKind::item, false, false},
                        Case{11, ItemKind::item, true, true}, Case{42, ItemKind::info, true, false}}) {
    const KindRule rule = kindOf(c.type);
    EXPECT_EQ(rule.kind, c.kind) << c.type;
    EXPECT_EQ(rule.infoview, c.infoview) << c.type;
    EXPECT_EQ(rule.use, c.use) << c.type;
  }
}

TEST(Inventory, TheGridScrollsPastThreeRowsOnly) {
  EXPECT_EQ(gridScrollExtent(12), 0);
  // Four cells make a row, so 12 fill three rows and the 13th opens a fourth, which adds 60.
  EXPECT_EQ(gridScrollExtent(13), 60);
  EXPECT_EQ(gridScrollExtent(0), 0);
}

TEST(Inventory, OnlyStonesOfAFiveStarHeroExchangeAndOnlyWhileTheExchangeIsOpen) {
  InventoryEntry stone{.no = 70031, .price = 7, .kind = kindOf(7)};
  // All three conditions must hold. The calls that follow break one at a time: four stars, no star
  // count at all, and a closed exchange.
  EXPECT_EQ(tradeModeOf(stone, true, 5), TradeMode::exchange);
  EXPECT_EQ(tradeModeOf(stone, true, 4), TradeMode::sell);
  EXPECT_EQ(tradeModeOf(stone, true, std::nullopt), TradeMode::sell);
  EXPECT_EQ(tradeModeOf(stone, false, 5), TradeMode::sell);
  // An exchange pays a fixed 100 and ignores the price in the entry, while a sale pays half of
  // that price.
  EXPECT_EQ(unitPrice(stone, TradeMode::exchange), 100);
  EXPECT_EQ(unitPrice(stone, TradeMode::sell), 3);
  // The count is held between 1 and the number held, so a request for 0 still becomes 1.
  EXPECT_EQ(clampCount(2, 1), 1);
  EXPECT_EQ(clampCount(0, 5), 1);
}

TEST(Inventory, WhatTheServerTookLeavesTheListAndTheRestAreNumberedAgain) {
  std::vector<InventoryEntry> list{
      {.no = 1, .qty = 3, .index = 1}, {.no = 2, .qty = 2, .index = 2}, {.no = 3, .qty = 1, .index = 3}};
  // The result says whether the entry is gone: taking 1 of 3 leaves it in place, and taking 2 of 2
  // removes it. The position counts from 0.
  EXPECT_FALSE(takeFromList(list, 0, 1));
  EXPECT_EQ(list[0].qty, 2);
  EXPECT_TRUE(takeFromList(list, 1, 2));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1].no, 3);
  // Item 3 moves from 3 to 2, so any position remembered from before the removal no longer fits.
  EXPECT_EQ(list[1].index, 2);
}

TEST(Potions, ThePreviewCountsNoExperiencePastTheCap) {
  // need(1) = 100, need(2) = 200; a hero at 1 with 50, potions of 100, the cap at 3.
  EXPECT_EQ(previewPotion(1, 50, 100, 1, 3, hundreds).level, 2);
  EXPECT_EQ(previewPotion(1, 50, 100, 1, 3, hundreds).gain, 100);
  // Three potions bring 300, but the way to the cap is 50 + 200 = 250, so the last 50 are not
  // counted as gain.
  const PotionPreview three = previewPotion(1, 50, 100, 3, 3, hundreds);
  EXPECT_EQ(three.level, 3);
  EXPECT_EQ(three.gain, 250);
  EXPECT_TRUE(three.capped);
  const PotionPreview atCap = previewPotion(3, 0, 100, 1, 3, hundreds);
  EXPECT_EQ(atCap.gain, 0);
  EXPECT_TRUE(atCap.capped);
}

TEST(Potions, AHoldStepsOnTheFirstFrameThe23rdAndEveryThirdAfter) {
  std::vector<int> frames;
  int last = 0;
  for (int frame = 1; frame <= 60; ++frame) {
    // holdStep gives the steps made up to a frame, so a step falls where the value differs from
    // that of the frame before. One at frame 1 and thirteen from 23 to 59 make 14.
    if (holdStep(frame) != last) frames.push_back(frame);
    last = holdStep(frame);
  }
  EXPECT_EQ(frames.size(), 14u);
  EXPECT_EQ(frames[0], 1);
  EXPECT_EQ(frames[1], 23);
  EXPECT_EQ(frames[2], 26);
  EXPECT_EQ(frames.back(), 59);
  EXPECT_EQ(potionListScroll(5), 0);
  EXPECT_EQ(potionListScroll(7), 116);
}

TEST(Potions, TheGaugeRunsByTheGainInTicks) {
  // The need is far above any gain used here, so no level is crossed and the shown values can be
  // subtracted directly.
  const ExpNeed big = [](int) { return std::optional<std::int64_t>(1'000'000); };
  const std::vector<GaugeTick> small = gaugeRun(1, 0, 1000, 99, big);
  ASSERT_EQ(small.size(), 20u);
  EXPECT_EQ(small.back().shown, 1000);
  // Nineteen ticks of 51 make 969, and the twentieth takes the remaining 31, so the run ends
  // exactly on the gain.
  EXPECT_EQ(small[18].shown - small[17].shown, 51);
  const std::vector<GaugeTick> large = gaugeRun(1, 0, 20000, 99, big);
  EXPECT_EQ(large.size(), 328u);
  // A larger gain runs in larger ticks: 327 of 61 make 19947, and the last one adds the 53 left
  // over.
  EXPECT_EQ(large.back().shown - large[326].shown, 53);
  // Crossing a level the shown value starts again.
  EXPECT_EQ(gaugeRun(1, 90, 30, 5, hundreds).back().level, 2);
}

TEST(ItemInformation, ARecipeUsesAnItemOnlyAsAnIngredient) {
  // The recipe is JSON text inside the row and has to be parsed a second time. Searching the raw
  // text would wrongly find 10000, which is the cost, and 100, which is part of 1001.
  const Json row = *Json::parse(R"({"no": 1101, "recipe": "{\"recipe\":[{\"no\":1001,\"qty\":1}],\"cost\":10000}"})");
  EXPECT_TRUE(recipeUses(row, 1001));
  EXPECT_FALSE(recipeUses(row, 10000));
  EXPECT_FALSE(recipeUses(row, 100));
}

TEST(Gauges, TheTotalComesFromTheCountsSoTenTenthsMakeOne) {
  const UseList use{{30002, 10}};
  // The total is count times value: 10 * 0.1 is exactly 1 in doubles, while adding 0.1 ten times
  // falls just short. With 9 already there, that reaches the first need of 10.
  const double points = accumulated(use, [](int) { return 0.1; });
  const GaugeView soul = walkGauge({.level = 0, .progress = 9, .needs = soulNeeds()}, points);
  EXPECT_EQ(soul.level, 1);
  EXPECT_EQ(soulGaugeText(soul), "0/20");
  // Stepping on and back again never falls below the start.
  double stepped = 0;
  // Rounding can leave a tiny remainder on either side of zero, and a negative one must not take
  // the level below where it started.
  for (int k = 0; k < 10; ++k) stepped += 0.1;
  for (int k = 0; k < 10; ++k) stepped -= 0.1;
  EXPECT_EQ(walkGauge({.level = 0, .progress = 0, .needs = soulNeeds()}, stepped).level, 0);
  // The soul gauge keeps its fraction, unlike the slot gauge, which prints whole points.
  EXPECT_EQ(soulGaugeText(walkGauge({.level = 1, .progress = 7.5, .needs = soulNeeds()}, 0)), "7.5/20");
  // The text lists the items by number, whatever order they were written in.
  EXPECT_EQ(useListText({{40002, 3}, {40001, 1}}), "40001*1-40002*3");
  EXPECT_EQ(unitsOf({{40002, 3}, {40001, 1}}), 4);
}

TEST(Gauges, AGainWorthSeveralLevelsWalksThemAllAndTheTopIsMax) {
  const GaugeStart slot{.level = 1, .progress = 4, .needs = {10, 20, 30}};
  // Level 1 reads the second need, 20: 4 + 30 = 34 leaves 14 at level 2, where 30 are needed. A
  // gain of 46 makes 50, exactly 20 + 30, and reaches the top at level 3.
  EXPECT_EQ(slotGaugeText(walkGauge(slot, 30)), "14/30");
  const GaugeView top = walkGauge(slot, 46);
  EXPECT_EQ(top.level, 3);
  EXPECT_TRUE(top.max);
  EXPECT_EQ(slotGaugeText(top), "MAX");
  EXPECT_EQ(slotGaugeText(walkGauge(slot, 10.7)), "14/20");
  EXPECT_TRUE(walkGauge({.level = 5, .needs = soulNeeds()}, 0).max);
  const StarChange up = starChange(1, 3);
  // The star one starts from is not listed as gained, and going down from 3 to 2 loses just the
  // third.
  EXPECT_EQ(up.gained, (std::vector<int>{2, 3}));
  EXPECT_EQ(starChange(3, 2).lost, (std::vector<int>{3}));
}

TEST(ItemReplies, ReadLenientlyAndRefuseWhatTheyCannotUse) {
  const auto sold = SellAsk::parse(R"({"qty": "2", "money": 500})");
  ASSERT_TRUE(sold);
  EXPECT_EQ(sold->qty, 2);
  EXPECT_EQ(sold->money, 500);
  // The money alone is not enough for an exchange reply, so the result is empty, just as for text
  // that is not JSON.
  EXPECT_FALSE(ExchangeAsk::parse(R"({"money": 5})"));
  EXPECT_FALSE(ExchangeAsk::parse("error"));
  const auto used = PotionAsk::parse(
      R"({"herolv": {"10031": {"bLv": 3, "aLv": "5", "aexp": 20, "power": 900}}, "item": {"no": 4001, "qty": 4}})");
  ASSERT_TRUE(used);
  ASSERT_EQ(used->heroes.size(), 1u);
  EXPECT_EQ(used->heroes[0].aLv, 5);
  EXPECT_EQ(used->qty, 4);
  // The keys of the slots count from 1 and the array from 0, so slot "1" lands in slots[0]. The
  // second slot has no item number and must stay unset. The experience tables may come as objects
  // keyed by colour or as lists, and gold is a list here.
  const auto choice = ImproveChoiceAsk::parse(
      R"({"no": 10031, "lv": 9, "rank": 2, "color": 3, "slot": {"1": {"no": 1101, "lv": 1, "exp": 4, "color": 2,
          "gem": 20}, "2": {"lv": 0, "color": 0}}, "exp": {"table": {"2": [10, 20, 30]}, "gold": [0, 100],
          "up": {"2": 2}, "color": {"2": 5}, "type": {"10": {"2": 10}}}})");
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->slots[0].no, 1101);
  EXPECT_FALSE(choice->slots[1].no);
  EXPECT_EQ(choice->exp.table.at(2).size(), 3u);
  EXPECT_EQ(choice->exp.gold.at(2), 100);  // a list counts from colour 1
  EXPECT_EQ(choice->exp.type10.at(2), 10);
  // An empty object is a valid answer here and reads as 0, not as a failed parse.
  EXPECT_EQ(CompoundCheckAsk::parse("{}"), 0.0);
}

}  // namespace
}  // namespace hm
