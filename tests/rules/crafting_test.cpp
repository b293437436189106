// The crafting check: what is held, what can be made down the recipes, and what can never be made.
#include "rules/crafting.h"

#include <gtest/gtest.h>

#include "rules_fixture.h"
#include "tables_fixture.h"

namespace hm {
namespace {

using test::equipment;
using test::recipeOf;

// Fills the masters with small recipe trees, one for each rule of the check. Their item numbers
// are used again in the case table, so a changed recipe changes the expected answers there.
class CraftingTest : public ::testing::Test {
 protected:
  CraftingTest() {
    // A level-10 piece without a recipe, and one made from it.
    masters.setItem(1001, equipment(1001, "", 10));
    masters.setItem(1101, equipment(1101, recipeOf({{1001, 1}, {5002, 2}}), 20));
    masters.setItem(5002, Json::object({{"no", 5002}, {"type", 3}}));
    // Two branches that each need two of one material, which itself is made from another.
    masters.setItem(2001, equipment(2001, recipeOf({{2101, 1}, {2102, 1}})));
    // Both branches draw on 5003, so one 2001 needs four of it in all, held or made from 5004.
    masters.setItem(2101, equipment(2101, recipeOf({{5003, 2}})));
    masters.setItem(2102, equipment(2102, recipeOf({{5003, 2}})));
    masters.setItem(5003, equipment(5003, recipeOf({{5004, 1}})));
    // Two of a piece that is made from one material each.
    masters.setItem(3001, equipment(3001, recipeOf({{3101, 2}})));
    masters.setItem(3101, equipment(3101, recipeOf({{5005, 1}})));
    // Recipes that need themselves, at once or further down.
    masters.setItem(4001, equipment(4001, recipeOf({{4001, 1}})));
    masters.setItem(4101, equipment(4101, recipeOf({{4102, 1}})));
    masters.setItem(4102, equipment(4102, recipeOf({{5002, 1}, {4101, 1}})));
    // The loop sits below the item asked for: 4201 itself is not repeated, but its material 4202
    // needs 4202.
    masters.setItem(4201, equipment(4201, recipeOf({{5002, 1}, {4202, 1}})));
    masters.setItem(4202, equipment(4202, recipeOf({{4202, 2}})));
    // A diamond: one material reached by two branches is no loop.
    masters.setItem(4301, equipment(4301, recipeOf({{4302, 1}, {4303, 1}})));
    masters.setItem(4302, equipment(4302, recipeOf({{4304, 1}})));
    masters.setItem(4303, equipment(4303, recipeOf({{4304, 1}})));
    masters.setItem(4304, equipment(4304, recipeOf({{5006, 1}})));
    // The recipe as the masters may also carry it: an object, not a text.
    masters.setItem(
        4401, Json::object(
                  {{"no", 4401},
                   {"type", 1},
                   {"recipe", Json::object({{"recipe", Json::array({Json::object({{"no", 5002}, {"qty", "3"}})})}})}}));
  }

  Masters masters;
};

struct Case {
  const char* what;
  int item;
  // Empty means that no hero level is considered, and the cases expect 0 to act the same.
  std::optional<int> level;
  // Item number to quantity. A row with quantity 0 counts as not held.
  std::map<int, std::int64_t> held;
  CraftCheck expected;
};

TEST_F(CraftingTest, AnswersFromWhatIsHeldAndWhatTheRecipesMake) {
  // A held item answers at once, before its recipe is looked at, so 4001 can be equipped although
  // its recipe loops. A material is taken from stock only if the whole quantity is there;
  // otherwise all of it is made. With three 5003, the first branch of 2001 takes two; the one left
  // does not cover the second branch, which then needs two 5004, so one 5004 gives none.
  const std::vector<Case> cases{
      {"held", 1001, std::nullopt, {{1001, 1}}, CraftCheck::equip},
      {"held, level 0 is no level", 1001, 0, {{1001, 1}}, CraftCheck::equip},
      {"held, hero below the level", 1001, 9, {{1001, 1}}, CraftCheck::equipLevelShort},
      {"held, hero at the level", 1001, 10, {{1001, 1}}, CraftCheck::equip},
      {"held as a 0 row", 1001, std::nullopt, {{1001, 0}}, CraftCheck::none},
      {"not held and no recipe", 1001, std::nullopt, {}, CraftCheck::none},
      {"no master row", 9999, std::nullopt, {}, CraftCheck::none},
      {"made from held pieces", 1101, std::nullopt, {{1001, 1}, {5002, 2}}, CraftCheck::craft},
      {"made, hero below the level", 1101, 19, {{1001, 1}, {5002, 2}}, CraftCheck::craftLevelShort},
      {"made, level 0 is no level", 1101, 0, {{1001, 1}, {5002, 2}}, CraftCheck::craft},
      {"a material short without a recipe", 1101, std::nullopt, {{1001, 1}, {5002, 1}}, CraftCheck::none},
      {"the recipe as an object, quantities as text", 4401, std::nullopt, {{5002, 3}}, CraftCheck::craft},
      {"the first branch takes 2 of 3, the second makes its 2",
       2001,
       std::nullopt,
       {{5003, 3}, {5004, 2}},
       CraftCheck::craft},
      {"the second branch cannot reuse the first's pieces",
       2001,
       std::nullopt,
       {{5003, 3}, {5004, 1}},
       CraftCheck::none},
      {"two needed, one held: both are made", 3001, std::nullopt, {{3101, 1}, {5005, 2}}, CraftCheck::craft},
      {"two needed, one held: the held one does not count",
       3001,
       std::nullopt,
       {{3101, 1}, {5005, 1}},
       CraftCheck::none},
      {"a recipe that needs itself", 4001, std::nullopt, {{5002, 9}}, CraftCheck::none},
      {"a recipe that needs itself, but one is held", 4001, std::nullopt, {{4001, 1}}, CraftCheck::equip},
      {"two recipes that need each other", 4101, std::nullopt, {{5002, 9}}, CraftCheck::none},
      {"a loop further down", 4201, std::nullopt, {{5002, 9}}, CraftCheck::none},
      {"a material reached twice is no loop", 4301, std::nullopt, {{5006, 2}}, CraftCheck::craft},
  };
  const ItemCatalog catalog(masters);
  for (const Case& each : cases) {
    // Compared as words, so that a failure prints readable answers.
    EXPECT_EQ(craftCheckWord(compositionCheck(ItemId{each.item}, each.level, catalog, each.held)),
              craftCheckWord(each.expected))
        << each.what;
  }
}

class CraftingTables : public test::TablesTest {};

// The overload that takes the database reads quantities at each call, so the same catalog gives a
// new answer once the table changes. Level 30 is above the piece's 20, which keeps the level out
// of the result.
TEST_F(CraftingTables, ChecksWhatTheItemsTableHoldsNow) {
  Masters masters;
  // Material 5002 has no master row here; holding enough of it is sufficient.
  masters.setItem(1101, equipment(1101, recipeOf({{5002, 2}}), 20));
  const ItemCatalog catalog(masters);
  hold(5002, 1);
  // One held of the two needed, and no recipe to make the rest.
  EXPECT_EQ(*compositionCheck(ItemId{1101}, 30, catalog, db), CraftCheck::none);
  // Asserted, because the next check means nothing unless the quantity really changed.
  ASSERT_TRUE(db.execute("items", "UPDATE items SET qty = 2"));
  EXPECT_EQ(*compositionCheck(ItemId{1101}, 30, catalog, db), CraftCheck::craft);
  db.close("items");
  // An unreadable table gives a failed result, kept apart from the valid answer none. The result
  // must therefore be tested before it is dereferenced.
  EXPECT_FALSE(compositionCheck(ItemId{1101}, 30, catalog, db));
}

}  // namespace
}  // namespace hm
