// The description texts that item and dragon-soul windows show: an item's by its kind, a dragon soul's effects at
// the level the player holds it.
#pragma once

#include <string>

#include "base/result.h"

namespace hm {

class TableCalls;
class TextTable;
struct ItemMaster;
struct SoulMaster;

// The empty text for a kind that has no description.
std::string makeDescription(const ItemMaster& item, const TextTable& texts);

// One line per effect. `level` is the player's level of the soul, 0 or less when it is not held; `master` is the
// soul's row at that level, or at level 1 when it is not held. A soul made for one hero has no description.
std::string makeDSdescription(const SoulMaster& master, int level, const TextTable& texts);
// The same from the tables: the held level from dragonSouls, the row from dragonSoulMasters. Empty without a row.
Result<std::string> makeDSdescription(const TableCalls& db, int soulNo, const TextTable& texts);

}  // namespace hm
