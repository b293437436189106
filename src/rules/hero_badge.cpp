/*
 * Decides whether the hero tab gets its badge, reports that through the hook and draws the mark.
 * One reading of the holdings serves the whole check: a hero not owned is tested for summoning, an
 * owned one for an empty slot and then for a star. Nothing is reserved between tests, so two
 * heroes may count on the same pieces; that is enough for a yes or no.
 */
#include "rules/hero_badge.h"

#include "core/store/masters.h"
#include "core/ui/pictures.h"
#include "rules/costs.h"
#include "rules/crafting.h"
#include "rules/holdings.h"

namespace hm {
namespace {

bool canSummon(HeroId hero, const ItemCatalog& catalog, const Holdings& holdings) {
  const std::optional<std::int64_t> stones = holdings.held(soulStonesOf(hero));
  const ItemMaster* master = catalog.find(soulStonesOf(hero));
  // Stones not held, an item without a master or a master without a cost all mean no; holding
  // exactly the cost is enough.
  return stones && master && master->soul && *master->soul <= static_cast<double>(*stones);
}

bool canFillASlot(const OwnedHeroRow& hero, const ItemCatalog& catalog, const SlotBook& slots,
                  const Holdings& holdings) {
  const std::optional<std::array<ItemId, 6>> items = slots.find(hero.no, hero.color);
  if (!items) return false;
  for (std::size_t slot = 0; slot < hero.slots.size(); ++slot) {
    // Item number 0 marks an empty slot; filled ones are passed over.
    if (hero.slots[slot].value != 0) continue;
    // The check takes the holdings by value and spends its own copy, so every slot is judged
    // against the full amounts.
    const CraftCheck check = compositionCheck((*items)[slot], hero.lv, catalog, holdings.items);
    // The level-short answers do not count, since the hero could not wear the item yet.
    if (check == CraftCheck::equip || check == CraftCheck::craft) return true;
  }
  return false;
}

bool canRankUp(const OwnedHeroRow& hero, const Holdings& holdings) {
  // Without this test a top-rank hero would be measured against kNoRankUp, which is only a large
  // number.
  if (hero.rank >= kTopRank) return false;
  const std::optional<std::int64_t> stones = holdings.held(soulStonesOf(hero.no));
  return stones && _heroRankUpSoul(hero.rank) <= *stones;
}

}  // namespace

bool heroTabBadgeDue(const Masters& masters, const ItemCatalog& catalog, const SlotBook& slots,
                     const Holdings& holdings) {
  for (const auto& [no, row] : masters.playableHeroes()) {
    const auto owned = holdings.heroes.find(no);
    if (owned == holdings.heroes.end()) {
      if (canSummon(HeroId{no}, catalog, holdings)) return true;
      continue;
    }
    if (canFillASlot(owned->second, catalog, slots, holdings) || canRankUp(owned->second, holdings)) return true;
  }
  return false;
}

void equipCheckFunc(const TableCalls& db, const Masters& masters, const HeroTabBadge& badge) {
  if (!badge) return;
  const Result<Holdings> holdings = readHoldings(db);
  if (!holdings) return badge(false);
  // Without the slot masters no slot can be checked, but summons and stars still can.
  Result<SlotBook> slots = readSlotBook(db);
  const ItemCatalog catalog(masters);
  badge(heroTabBadgeDue(masters, catalog, slots ? *slots : SlotBook{}, *holdings));
}

Node placeHeroTabBadge(Toolkit& kit, Node layer, Node earlier, bool shown) {
  // Removed before `shown` is looked at, so hiding works and repeated calls never stack badges.
  earlier.remove();
  if (!shown) return {};
  Node badge = setImage(kit, "image/ui/general/notice.png");
  badge.scale(0.5).at(117, 434.5);
  layer.insert(badge);
  return badge;
}

}  // namespace hm
