/*
 * Answers whether an item can be worn or made by acting out the making: a recursive walk takes
 * pieces from a scratch copy of the holdings and counts how often something had to be made. No
 * makings means the item itself was held, and one piece that can be neither found nor made ends
 * the walk. The hero's level plays no part in the walk; it only picks between the two forms of a
 * positive answer.
 */
#include "rules/crafting.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "rules/holdings.h"
#include "rules/item_master.h"

namespace hm {
namespace {

// One check's walk down the recipes.
struct Walk {
  const ItemCatalog& catalog;
  // Spent as the walk goes and not put back when a branch fails, so a Walk serves one check only.
  std::map<int, std::int64_t> scratch;
  int crafts = 0;
  bool impossible = false;
  // The items being made on the way down to the current one: meeting one again would recurse without end.
  std::vector<int> making;
};

// Counts deep chains grow by products; past this no player holds them anyway.
std::int64_t timesSaturated(std::int64_t qty, std::int64_t count) {
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max() / 2;
  if (qty <= 0 || count <= 0) return 0;
  // Dividing first finds the overflow before it happens; signed overflow would be undefined.
  if (qty > kMost / count) return kMost;
  return qty * count;
}

void need(Walk& walk, ItemId item, std::int64_t count) {
  if (walk.impossible) return;
  const auto held = walk.scratch.find(item.value);
  if (held != walk.scratch.end() && held->second >= count) {
    held->second -= count;
    return;
  }
  // Counted before it is known whether the making succeeds; the caller looks at `impossible` first
  // and then only at zero or not.
  ++walk.crafts;
  const ItemMaster* master = walk.catalog.find(item);
  if (!master || master->recipe.empty() || std::ranges::count(walk.making, item.value) > 0) {
    walk.impossible = true;
    return;
  }
  walk.making.push_back(item.value);
  for (const Material& material : master->recipe) {
    // For 3 of an item whose recipe takes 2 of a part, 6 of the part are needed.
    need(walk, material.no, timesSaturated(material.qty, count));
    if (walk.impossible) break;
  }
  // Only the path down to the current item is kept, so two branches may use the same part without
  // looking like a loop.
  walk.making.pop_back();
}

}  // namespace

std::string_view craftCheckWord(CraftCheck check) {
  switch (check) {
    case CraftCheck::equip: return "equip";
    case CraftCheck::equipLevelShort: return "equip-lvshort";
    case CraftCheck::craft: return "craft";
    case CraftCheck::craftLevelShort: return "craft-lvshort";
    case CraftCheck::none: break;
  }
  return "none";
}

CraftCheck compositionCheck(ItemId item, std::optional<int> heroLevel, const ItemCatalog& catalog,
                            std::map<int, std::int64_t> held) {
  Walk walk{.catalog = catalog, .scratch = std::move(held)};
  need(walk, item, 1);
  if (walk.impossible) return CraftCheck::none;
  const ItemMaster* master = catalog.find(item);
  const int equipLevel = master ? master->equipLevel : 0;
  const bool levelShort = heroLevel && *heroLevel > 0 && *heroLevel < equipLevel;
  if (walk.crafts == 0) return levelShort ? CraftCheck::equipLevelShort : CraftCheck::equip;
  return levelShort ? CraftCheck::craftLevelShort : CraftCheck::craft;
}

Result<CraftCheck> compositionCheck(ItemId item, std::optional<int> heroLevel, const ItemCatalog& catalog,
                                    const TableCalls& db) {
  Result<std::map<int, std::int64_t>> held = readItemCounts(db);
  // A failed read stays a failure and is not passed off as `none`.
  if (!held) return held.failure();
  return compositionCheck(item, heroLevel, catalog, std::move(*held));
}

}  // namespace hm
