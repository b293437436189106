// Developing a hero decided as plain functions: a recipe's rows, the path, the stages a list names, the stone sources,
// skill caps, costs and refusals, the countdown and the balloon's numbers.
#include "scenes/heroes/develop_rules.h"

#include <gtest/gtest.h>

#include "base/json.h"
#include "core/store/masters.h"
#include "panels/skill_balloon.h"

namespace hm {
namespace {

// The recipe and the drop list go into the row as JSON text inside a string, not as nested JSON,
// and an empty string stands for having none.
Json item(int no, std::string recipe = "", std::string drop = "") {
  return Json::object({{"no", no}, {"type", 1}, {"recipe", recipe}, {"drop", drop}});
}

TEST(Recipe, RowsCountWhatIsHeldAndSayWhatATapOpensLeavingUnknownIngredientsOut) {
  Masters masters;
  // The four ingredients cover the cases in turn: 1101 has a recipe of its own, 5003 has a drop
  // list, 9999 is left without a row, and 5009 has a row with neither recipe nor drops.
  masters.setItem(
      1201,
      item(
          1201,
          R"({"recipe":[{"no":1101,"qty":1},{"no":5003,"qty":3},{"no":9999,"qty":1},{"no":5009,"qty":1}],"cost":400})"));
  masters.setItem(1101, item(1101, R"({"recipe":[{"no":1001,"qty":1}],"cost":100})"));
  masters.setItem(5003, item(5003, "", R"([{"chapter":3,"stage":1}])"));
  masters.setItem(5009, item(5009));
  const ItemCatalog catalog(masters);
  // The map holds what the player has by item number. The rows keep the recipe's order, so once
  // 9999 is left out, 5009 moves up to index 2.
  const std::vector<IngredientRow> rows = recipeRows(*catalog.find(ItemId{1201}), catalog, {{1101, 1}, {5003, 2}});
  ASSERT_EQ(rows.size(), 3U);  // 9999 has no master row
  EXPECT_EQ(rows[0].tap, IngredientTap::recipe);
  EXPECT_EQ(rows[1].tap, IngredientTap::dropSources);
  EXPECT_EQ(rows[2].tap, IngredientTap::nothing);
  EXPECT_EQ(rows[1].held, 2);
  EXPECT_FALSE(rows[1].enough());  // 2/3 in bright red
  EXPECT_EQ(catalog.find(ItemId{1201})->recipeCost, 400);

  std::vector<IngredientRow> full = rows;
  // A craft needs both every row filled and the money. With the rows raised to what they need, 400
  // gold against a cost of 400 is enough and 399 is not; with 5003 still at 2 of 3, even 10000
  // gold does not help.
  for (IngredientRow& row : full) row.held = row.needed;
  EXPECT_TRUE(craftPossible(full, 400, 400));
  EXPECT_FALSE(craftPossible(full, 399, 400));
  EXPECT_FALSE(craftPossible(rows, 10000, 400));
}

TEST(Recipe, TheFirstStepOfAPathCutsItToOneAndAStepBeyondItChangesNothing) {
  const std::vector<PathStep> path{{ItemId{1301}}, {ItemId{1201}}, {ItemId{5004}, PanelKind::dropSources}};
  // The step at the given index is kept and what follows it goes. Index 2 is the last of three
  // steps, so nothing is cut there, and index 7 must leave the path whole instead of reading past
  // its end.
  EXPECT_EQ(cutPathAfter(path, 0), (std::vector<PathStep>{{ItemId{1301}}}));
  EXPECT_EQ(cutPathAfter(path, 2), path);
  EXPECT_EQ(cutPathAfter(path, 7), path);
}

TEST(Sources, ADropListNamesStagesByTheirNumberInTheChapterAndStoneSourcesByTheirCampaignNumber) {
  const std::vector<CampaignStage> stages{
      {.no = 14, .chapter = 2, .stage = 4}, {.no = 22, .chapter = 3, .stage = 2}, {.no = 2, .chapter = 1, .stage = 2}};
  // The third entry writes its numbers as text and must still be read. Chapter 9 has no stage in
  // the list, so that entry is dropped later, when the references are matched to stages.
  const std::vector<StageRef> drops =
      readDropList(R"([{"chapter":3,"stage":2},{"chapter":9,"stage":9},{"chapter":"2","stage":"4"}])");
  const std::vector<CampaignStage> dropped = dropStages(drops, stages);
  // The result follows the order of the drop list, not that of the stages: 22 comes before 14
  // although 14 stands first in the stage list.
  ASSERT_EQ(dropped.size(), 2U);
  EXPECT_EQ(dropped[0].no, 22);  // chapter 3, stage 2 is campaign stage 22, not 2
  EXPECT_EQ(dropped[1].no, 14);
  // The second number of each pair is matched against the stage's campaign number. So {2, 14}
  // finds stage 14, while {2, 4} finds nothing, even though chapter 2 does have a stage 4.
  const std::vector<CampaignStage> stones = stoneStages({{2, 14}, {2, 4}}, stages);
  ASSERT_EQ(stones.size(), 1U);
  EXPECT_EQ(stones[0].no, 14);
  EXPECT_TRUE(readDropList("").empty());
}

TEST(Sources, KeywordsAreTriedInOrderSoAGrandArenaIsAnArenaAndAnUnknownOneHasNoLabel) {
  struct Case {
    std::string_view keyword;
    std::optional<TextId> label;
  };
  // The keyword "grandarena" contains both "grand" and "arena", so the test for "arena" has to
  // come before the one for "grand", or it would get the wrong label. "crusadeShop" shows that a
  // keyword may carry more than the part that is recognised.
  for (const Case& c : {Case{"login", text::stoneSourceLogin}, Case{"gacha", text::stoneSourceSummon},
                        Case{"grandarena", text::stoneSourceArena}, Case{"grand", text::stoneSourceGrand},
                        Case{"crusadeShop", text::stoneSourceCrusade}, Case{"raffle", std::nullopt}}) {
    EXPECT_EQ(stoneSource(c.keyword).label, c.label) << c.keyword;
  }
  EXPECT_TRUE(stoneSource("raffle").icon.empty());
  EXPECT_EQ(stoneKeywords("login,gacha"), (std::vector<std::string>{"login", "gacha"}));
  EXPECT_TRUE(stoneKeywords("").empty());
}

TEST(Lists, AListScrollsOnlyWhenItHoldsMoreRowsThanShow) {
  // The numbers fit (rows - shown) * third argument - fourth: 1 * 45 - 15 = 30 here and 8 * 75 -
  // 60 = 540 below. With two rows of two the same sum would be -15, so the result is held at 0.
  EXPECT_EQ(listReach(3, 2, 45, 15), 30);  // three drop stages scroll 30 points to the third
  EXPECT_EQ(listReach(2, 2, 45, 15), 0);
  EXPECT_EQ(listReach(9, 1, 75, 60), 540);
}

TEST(Skills, CapsCostsAndRefusalsFollowTheHeroLevelAndTheEffectiveLevel) {
  // Skill 2 counts 20 levels above the level shown and skill 3 counts 40, so a hero of level 30
  // caps skill 2 at 30 - 20 = 10. For skill 3 at hero level 15 the sum is negative and the cap
  // stays at 1.
  EXPECT_EQ(shownCap(2, 30), 10);
  EXPECT_EQ(shownCap(3, 15), 1);  // not -25
  EXPECT_TRUE(atCap(2, 10, 30));
  EXPECT_FALSE(atCap(1, 29, 30));
  EXPECT_TRUE(atCap(3, 1, 15));

  KeyedRows costs;
  // Each row costs a hundred times its level, so a price tells which row was read. Skill 2 at
  // level 3 must read row 3 + 20 = 23.
  for (int lv = 1; lv <= 30; ++lv) costs.push_back({{"lv", std::to_string(lv)}, {"money", std::to_string(lv * 100)}});
  EXPECT_EQ(skillCost(costs, 2, 3), 2300);  // row 23
  EXPECT_EQ(skillCost(costs, 2, 4), 2400);
  EXPECT_FALSE(skillCost(costs, 3, 5));  // row 45, past the table

  // These facts pass every check: level 5 of skill 2 counts as 25, below the hero's 30, and the
  // gold and points suffice. Each case below changes this base.
  const SkillUpFacts ready{.color = 2,
                           .skill = 2,
                           .level = 5,
                           .heroLevel = 30,
                           .money = 5000,
                           .cost = 2500,
                           .points = 3,
                           .playerLevel = 10,
                           .openLevel = 7};
  struct Case {
    SkillUpFacts facts;
    std::optional<SkillRefusal> refusal;
  };
  // The lambda works on a copy, so a change made for one case does not carry over into the next.
  auto with = [ready](auto change) {
    SkillUpFacts f = ready;
    change(f);
    return f;
  };
  // Most cases break two conditions at once to pin the order of the checks: quality comes before
  // gold, gold before points, and points before the cap. A gold of 2499 is one short of the cost
  // of 2500, and level 10 is exactly the cap of skill 2 at hero level 30.
  for (const Case& c : {
           Case{ready, std::nullopt},
           Case{with([](SkillUpFacts& f) { f.color = 1, f.money = 0; }), SkillRefusal::quality},
           Case{with([](SkillUpFacts& f) { f.money = 2499, f.points = 0; }), SkillRefusal::gold},
           Case{with([](SkillUpFacts& f) { f.points = 0, f.level = 10; }), SkillRefusal::points},
           Case{with([](SkillUpFacts& f) { f.level = 10; }), SkillRefusal::cap},
       }) {
    EXPECT_EQ(skillUpRefusal(c.facts), c.refusal);
    EXPECT_EQ(skillUpGrey(c.facts), c.refusal.has_value());
  }
  // The player's level gate greys the button and is left to the server.
  EXPECT_TRUE(skillUpGrey(with([](SkillUpFacts& f) { f.playerLevel = 6; })));
  EXPECT_FALSE(skillUpRefusal(with([](SkillUpFacts& f) { f.playerLevel = 6; })));
}

TEST(Skills, TheCountdownRunsOnTheDeviceClockModuloTheRefillStep) {
  // The result is the first time minus the second, modulo 300 and brought back above zero. 1000 -
  // 1299 = -299 gives 1, and 1000 - 1301 = -301 gives 299. A plain C++ remainder would stay
  // negative here.
  EXPECT_EQ(skillCountdownSeconds(1000, 1299), 1);
  EXPECT_EQ(skillCountdownSeconds(1000, 1301), 299);
  // A difference of exactly one step, 300, gives 0 and not 300.
  EXPECT_EQ(skillCountdownSeconds(1300, 1000), 0);
  EXPECT_EQ(skillCountdownSeconds(1250, 1000), 250);
}

TEST(Skills, TheSkillsShownEndBeforeTheFirstMissingName) {
  // Counting starts at skill1name and stops at the gap, so skill4name is not counted although it
  // is there.
  EXPECT_EQ(skillCount({{"skill1name", "a"}, {"skill2name", "b"}, {"skill4name", "d"}}), 2);
  EXPECT_EQ(skillCount({}), 0);
}

TEST(SkillBalloon, PlaceholdersTakeTheGrowthTimesTheLevelBelowInTheirShortestForm) {
  // At level 5 the growth counts four times: 10 * 4 = 40 and 0.5 * 4 = 2, printed without a
  // decimal point. The 100 and the 2 of the first list do not enter the values.
  EXPECT_EQ(skillEffectText("(1) damage, (2)s, at Lv (Lv)", "100/2", "10/0.5", 5), "40 damage, 2s, at Lv 5");
  EXPECT_EQ(skillEffectText("(1) and (2)", "1", "1.5/7", 3), "3 and (2)");  // one def value: only (1) is filled
  EXPECT_EQ(skillEffectText("(1)%", "5", "0.25", 19), "4.5%");
}

}  // namespace
}  // namespace hm
