/*
 * Works out the inventory's figures from plain values, with master rows and level needs reached
 * through callbacks. buildInventory gives each entry its kind and number. entriesOfKind then picks
 * places in that list, which hold only until takeFromList removes an entry and numbers the rest
 * again. tradeModeOf picks the mode by which unitPrice values one piece. previewPotion finds the
 * level a gain leads to, and gaugeRun lists the ticks of such a climb.
 */
#include "scenes/heroes/inventory_rules.h"

#include <algorithm>
#include <cmath>

#include "base/json.h"
#include "rules/item_master.h"

namespace hm {
namespace {

constexpr int kFirstSoul = 30000, kLastSoul = 39999;
constexpr int kFirstStone = 70000, kLastStone = 79999;
constexpr int kExchangeRank = 5;

}  // namespace

bool recipeUses(const Json& masterRow, int itemNo) {
  const ItemMaster item = itemMasterFrom(masterRow);
  return std::any_of(item.recipe.begin(), item.recipe.end(),
                     [itemNo](const Material& m) { return m.no.value == itemNo; });
}

KindRule kindOf(int masterType) {
  switch (static_cast<ItemType>(masterType)) {
    case ItemType::equipment:
    case ItemType::recipe: return {ItemKind::equip, true, false};
    case ItemType::experiencePotion: return {ItemKind::item, false, true};
    case ItemType::ownPotion: return {ItemKind::item, true, true};
    case ItemType::material:
    case ItemType::treasure:
    case ItemType::raidTicket:
    case ItemType::soulFragment: return {ItemKind::item, false, false};
    case ItemType::soulStone: return {ItemKind::info, false, false};
  }
  return {ItemKind::info, true, false};
}

std::vector<InventoryEntry> buildInventory(const std::vector<HeldItem>& rows,
                                           const std::function<std::optional<ItemFacts>(int no)>& master) {
  std::vector<InventoryEntry> list;
  for (const HeldItem& row : rows) {
    if (row.qty <= 0 || (row.no >= kFirstSoul && row.no <= kLastSoul)) continue;
    const std::optional<ItemFacts> item = master(row.no);
    if (!item) continue;
    // The index is counted from the list, not from the rows, so skipped rows leave no gap;
    // set_detail relies on index - 1 being the entry's place.
    InventoryEntry entry{.no = row.no,
                         .qty = row.qty,
                         .index = static_cast<int>(list.size()) + 1,
                         .name = item->name,
                         .comment = item->description,
                         .price = item->price,
                         .rank = item->color,
                         .kind = kindOf(item->type)};
    if (entry.kind.use) {
      entry.exp = static_cast<std::int64_t>(item->soul);
      if (item->type == static_cast<int>(ItemType::ownPotion)) entry.exno = row.no - kOwnPotionOffset;
    }
    list.push_back(std::move(entry));
  }
  return list;
}

std::vector<std::size_t> entriesOfKind(const std::vector<InventoryEntry>& list, ItemKind kind) {
  std::vector<std::size_t> places;
  for (std::size_t at = 0; at < list.size(); ++at) {
    if (kind == ItemKind::all || list[at].kind.kind == kind) places.push_back(at);
  }
  return places;
}

double gridScrollExtent(std::size_t cells) {
  // Rounds up to whole rows: 13 cells give (13 + 3) / 4 = 4 rows and a scroll of 60, 12 cells give
  // 3 and none. The comparison guards the subtraction, which is unsigned and would wrap.
  const std::size_t rows = (cells + kGridColumns - 1) / kGridColumns;
  return rows > static_cast<std::size_t>(kGridVisibleRows)
             ? static_cast<double>(rows - kGridVisibleRows) * kGridRowHeight
             : 0;
}

TradeMode tradeModeOf(const InventoryEntry& entry, bool exchangeOpen, std::optional<int> heroRank) {
  const bool stone = entry.no >= kFirstStone && entry.no <= kLastStone;
  if (exchangeOpen && entry.kind.kind == ItemKind::info && stone && heroRank && *heroRank >= kExchangeRank)
    return TradeMode::exchange;
  return TradeMode::sell;
}

std::int64_t unitPrice(const InventoryEntry& entry, TradeMode mode) {
  return mode == TradeMode::exchange ? kCoinsPerStone : salePrice(entry.price);
}

std::int64_t clampCount(std::int64_t count, std::int64_t held) {
  // The lower bound is applied last and wins: with 10 held, 12 becomes 10 and 0 becomes 1, but
  // with 0 held the answer is still 1.
  return std::max<std::int64_t>(1, std::min(count, held));
}

bool takeFromList(std::vector<InventoryEntry>& list, std::size_t place, std::int64_t taken) {
  if (place >= list.size()) return false;
  list[place].qty -= taken;
  if (list[place].qty > 0) return false;
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(place));
  for (std::size_t at = 0; at < list.size(); ++at) list[at].index = static_cast<int>(at) + 1;
  return true;
}

PotionPreview previewPotion(int level, std::int64_t exp, std::int64_t perPotion, std::int64_t count, int cap,
                            const ExpNeed& need) {
  PotionPreview preview{.gain = count * perPotion, .level = level};
  std::int64_t pool = exp + preview.gain;
  std::optional<std::int64_t> n = need(level);
  while (n) {
    // From level 1 with 0 experience, 3 potions of 50 against a need of 100 reach level 2 with 50
    // over. With a cap of 2 that surplus is taken off, and the gain becomes 150 - 50 = 100.
    if (pool >= *n) {
      ++preview.level;
      pool -= *n;
      n = need(preview.level);
      if (!n) break;
      if (preview.level >= cap) {
        preview.gain -= pool;
        preview.capped = true;
        break;
      }
    } else {
      // Only a hero who began at the cap or above gets here with this true, since a rise to the
      // cap leaves the loop above.
      if (preview.level >= cap) {
        preview.gain = 0;
        preview.capped = true;
      }
      break;
    }
  }
  return preview;
}

int holdStep(int frame) { return frame <= 20 ? 1 : (frame - 20) / 3 + 1; }

double potionListScroll(int place) { return place > 5 ? (place - 5) * 64.0 - 12 : 0; }

std::int64_t gaugeRunStep(std::int64_t gain) {
  // A gain of 110 gives 5.5, rounded up to 6, plus 1 = 7. The step must stay above 0, or
  // gaugeRun's loop would not end.
  const double rate = gain >= 15000 ? 0.003 : gain >= 7500 ? 0.006 : gain >= 1500 ? 0.03 : 0.05;
  return static_cast<std::int64_t>(std::ceil(static_cast<double>(gain) * rate)) + 1;
}

std::vector<GaugeTick> gaugeRun(int level, std::int64_t exp, std::int64_t gain, int cap, const ExpNeed& need) {
  std::vector<GaugeTick> ticks;
  std::int64_t step = gaugeRunStep(gain);
  std::int64_t shown = exp, remaining = gain;
  std::int64_t n = need(level).value_or(0);
  while (remaining > 0) {
    remaining -= step;
    // The last step is cut to what remains, so the steps add up to the gain: with 110 in steps of
    // 7, the sixteenth is 5.
    if (remaining < 0) step += remaining;
    shown += step;
    if (n > 0 && shown >= n) {
      ++level;
      shown = level >= cap ? 0 : shown - n;
      n = need(level).value_or(0);
    }
    ticks.push_back({level, shown, n});
  }
  return ticks;
}

}  // namespace hm
