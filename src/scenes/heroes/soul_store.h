// The held dragon souls and their master rows, as the soul list and the compounding read them from the tables, and
// the pieces gauge both draw in their rows.
#pragma once

#include <optional>
#include <vector>

#include "platform/display.h"
#include "scenes/heroes/soul_list_rules.h"

namespace hm {

struct Toolkit;

class TableCalls;

// Every row of `dragonSouls`, in the table's order; none when it cannot be read.
std::vector<HeldSoul> readHeldSouls(const TableCalls& db);
// The soul's name and use at `level`; none when the masters have no such row.
std::optional<SoulNaming> soulNaming(const TableCalls& db, int no, int level);

// A soul's pieces against its next level under a small gauge at `at`, "MAX" in red at the top level.
void drawPiecesGauge(Toolkit& kit, Node parent, Point at, double width, double height, double textSize,
                     const HeldSoul& soul);

}  // namespace hm
