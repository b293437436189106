// The hero tab's badge: a summon, a slot to fill or a star to rise, and the mark the footer shows.
#include "rules/hero_badge.h"

#include <gtest/gtest.h>

#include "core/ui/ui_fixture.h"
#include "rules/holdings.h"
#include "rules_fixture.h"
#include "tables_fixture.h"

namespace hm {
namespace {

using test::equipment;
using test::recipeOf;

// Tests when the hero tab's badge is due, what the footer is told and how the mark is placed. The
// rule cases run on masters, a slot book and holdings built in memory, so that each differs only
// in its items and in the one hero owned. The table test passes the same masters to
// equipCheckFunc, which takes the rest from the database, and the mark test places nodes on a UI
// stage.
constexpr int kOwned = 10001;
constexpr int kUnowned = 10002;
constexpr int kMonster = 20001;

Masters badgeMasters() {
  Masters masters;
  for (int hero : {kOwned, kUnowned, kMonster}) {
    masters.setHero(hero, Json::object({{"no", hero}}));
    // Each of the three, the monster included, has a stone item at its own number plus the offset.
    // That leaves the monster's kind as the reason its 99 stones summon nothing.
    masters.setItem(hero + kSoulStoneOffset,
                    Json::object({{"no", hero + kSoulStoneOffset}, {"type", 7}, {"soul", 30}}));
  }
  // 1001 needs hero level 10 and has no recipe. 1101 has no level to meet and can be made from two
  // of 5002.
  masters.setItem(1001, equipment(1001, "", 10));
  masters.setItem(1101, equipment(1101, recipeOf({{5002, 2}})));
  return masters;
}

struct BadgeCase {
  const char* what;
  std::map<int, std::int64_t> items;
  std::optional<OwnedHeroRow> owned;
  bool shown;
};

// Left out, the slots are all zero, which means empty.
OwnedHeroRow hero(int lv, int rank, std::array<ItemId, 6> slots = {}) {
  return {.no = HeroId{kOwned}, .lv = lv, .rank = rank, .color = 1, .slots = slots};
}

TEST(HeroTabBadge, ShowsForTheFirstHeroThatCanBeSummonedEquippedOrRaised) {
  const int ownedStones = kOwned + kSoulStoneOffset;
  const int unownedStones = kUnowned + kSoulStoneOffset;
  // A slot with any item other than 0 is filled, so the number 1 needs no master.
  const std::array<ItemId, 6> full{ItemId{1}, ItemId{1}, ItemId{1}, ItemId{1}, ItemId{1}, ItemId{1}};
  const std::array<ItemId, 6> sixthEmpty{ItemId{1}, ItemId{1}, ItemId{1}, ItemId{1}, ItemId{1}, ItemId{0}};
  // Limits are tested from both sides: 30 stones summon and 29 do not, 150 raise rank 4 and 149 do
  // not. The slot cases use rank 5, which can never rise, so only the slots can light the badge
  // there.
  const std::vector<BadgeCase> cases{
      {"nothing held", {}, std::nullopt, false},
      {"exactly the stones that summon", {{unownedStones, 30}}, std::nullopt, true},
      {"a stone short of a summon", {{unownedStones, 29}}, std::nullopt, false},
      {"a monster's stones summon nothing", {{kMonster + kSoulStoneOffset, 99}}, std::nullopt, false},
      {"rank 4 with exactly 150 stones", {{ownedStones, 150}}, hero(1, 4, full), true},
      {"rank 4 a stone short", {{ownedStones, 149}}, hero(1, 4, full), false},
      {"rank 1 with 20 stones", {{ownedStones, 20}}, hero(1, 1, full), true},
      {"the top rank never rises", {{ownedStones, 1'000'000}}, hero(1, 5, full), false},
      {"an owned hero's stones are no summon", {{ownedStones, 30}}, hero(1, 3, full), false},
      {"an empty slot whose item is held", {{1001, 1}}, hero(10, 5), true},
      {"the empty slot is the sixth", {{1101, 1}}, hero(10, 5, sixthEmpty), true},
      {"an empty slot whose item can be made", {{5002, 2}}, hero(10, 5, sixthEmpty), true},
      {"the item of a filled slot", {{1001, 1}}, hero(10, 5, full), false},
      {"the hero is below the item's level", {{1001, 1}}, hero(9, 5), false},
  };
  const Masters masters = badgeMasters();
  const ItemCatalog catalog(masters);
  SlotBook slots;
  // Only the sixth slot takes 1101, so a hero with just that slot empty shows whether the check
  // gets as far as the last one.
  slots.set(HeroId{kOwned}, 1, {ItemId{1001}, ItemId{1001}, ItemId{1001}, ItemId{1001}, ItemId{1001}, ItemId{1101}});
  for (const BadgeCase& each : cases) {
    Holdings holdings{.items = each.items};
    if (each.owned) holdings.heroes[kOwned] = *each.owned;
    EXPECT_EQ(heroTabBadgeDue(masters, catalog, slots, holdings), each.shown) << each.what;
  }
}

TEST(HeroTabBadge, AHeroOfAGradeWithoutSlotMastersCanStillRise) {
  const Masters masters = badgeMasters();
  const ItemCatalog catalog(masters);
  SlotBook slots;
  slots.set(HeroId{kOwned}, 1, {ItemId{1001}, ItemId{1001}, ItemId{1001}, ItemId{1001}, ItemId{1001}, ItemId{1001}});
  Holdings holdings{.items = {{1001, 1}}};
  // Slot masters exist for color 1 only. With color 3 the held 1001 fits nowhere, yet the hero
  // must still reach the check for a rise, which 50 stones at rank 2 then pass.
  holdings.heroes[kOwned] = {.no = HeroId{kOwned}, .lv = 50, .rank = 2, .color = 3};
  EXPECT_FALSE(heroTabBadgeDue(masters, catalog, slots, holdings));
  holdings.items[kOwned + kSoulStoneOffset] = 50;
  EXPECT_TRUE(heroTabBadgeDue(masters, catalog, slots, holdings));
}

class HeroTabBadgeTables : public test::TablesTest {};

TEST_F(HeroTabBadgeTables, TheFooterHearsWhatTheTablesSay) {
  const Masters masters = badgeMasters();
  std::vector<bool> heard;
  const HeroTabBadge badge = [&](bool shown) { heard.push_back(shown); };
  own(kOwned, 10, 5, 1);
  slotsOf(kOwned, 1, {1001, 1001, 1001, 1001, 1001, 1001});
  equipCheckFunc(db, masters, badge);
  hold(1001, 1);
  equipCheckFunc(db, masters, badge);
  // With the heroes table closed the footer is still told, and told false, so an earlier badge
  // does not stay up.
  db.close("heroes");
  equipCheckFunc(db, masters, badge);
  EXPECT_EQ(heard, (std::vector<bool>{false, true, false}));
}

class HeroTabBadgeMark : public test::UiTest {};

TEST_F(HeroTabBadgeMark, SitsOverTheHeroTabAndReplacesTheEarlierOne) {
  resources.pixels["image/ui/general/notice.png"] = {40, 40};
  Node layer = display.stage().insert(display.group()).child(0);
  Node first = placeHeroTabBadge(kit, layer, {}, true);
  Node second = placeHeroTabBadge(kit, layer, first, true);
  // The earlier mark is taken off the layer, so a caller must keep the returned node for the next
  // call.
  EXPECT_FALSE(first.live());
  ASSERT_EQ(layer.childCount(), 1);
  EXPECT_EQ(layer.child(0), second);
  EXPECT_DOUBLE_EQ(second.x(), 117);
  EXPECT_DOUBLE_EQ(second.y(), 434.5);
  // The 40 pixel picture is drawn 20 wide.
  EXPECT_DOUBLE_EQ(second.contentBounds().width(), 20);
  // With nothing to show, the earlier mark is removed and the returned node is not live.
  EXPECT_FALSE(placeHeroTabBadge(kit, layer, second, false).live());
  EXPECT_EQ(layer.childCount(), 0);
}

}  // namespace
}  // namespace hm
