// Whether an equipment item is at hand for a hero, or can be made from what the player holds by walking down its
// recipes. Gold is not considered.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "base/ids.h"
#include "base/result.h"

namespace hm {

class ItemCatalog;
class TableCalls;

enum class CraftCheck {
  equip,            // held
  equipLevelShort,  // held, and the hero is below its level
  craft,            // can be made from what is held
  craftLevelShort,
  none,  // cannot be made
};

// "equip", "equip-lvshort", "craft", "craft-lvshort", "none".
std::string_view craftCheckWord(CraftCheck check);

// `held` is what the player owns by item number; the check reserves pieces in a copy of its own as it goes, so two
// branches of a recipe never count the same pieces twice. An item held short is made in full, its own pieces left
// alone. `heroLevel` 0 or none never makes a level-short answer. A recipe that needs its own item, however far down,
// can never be made.
CraftCheck compositionCheck(ItemId item, std::optional<int> heroLevel, const ItemCatalog& catalog,
                            std::map<int, std::int64_t> held);
// The same over what the items table holds now.
Result<CraftCheck> compositionCheck(ItemId item, std::optional<int> heroLevel, const ItemCatalog& catalog,
                                    const TableCalls& db);

}  // namespace hm
