// The held dragon souls and their master rows, as the soul list and the compounding read them from the tables.
#pragma once

#include <optional>
#include <vector>

#include "scenes/heroes/soul_list_rules.h"

namespace hm {

class LocalDb;

// Every row of `dragonSouls`, in the table's order; none when it cannot be read.
std::vector<HeldSoul> readHeldSouls(const LocalDb& db);
// The soul's name and use at `level`; none when the masters have no such row.
std::optional<SoulNaming> soulNaming(const LocalDb& db, int no, int level);

}  // namespace hm
