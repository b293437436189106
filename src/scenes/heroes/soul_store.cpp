/*
 * Reads held souls and their master rows from the device's tables and draws the gauge whose
 * figures come from piecesGauge. A failed read gives the same result as finding no rows.
 */
#include "scenes/heroes/soul_store.h"

#include "base/json.h"
#include "core/store/table_calls.h"
#include "core/ui/gauges.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"

namespace hm {

std::vector<HeldSoul> readHeldSouls(const TableCalls& db) {
  std::vector<HeldSoul> held;
  const Result<std::vector<Json>> rows =
      db.getDBdataSQLite({.table = "dragonSouls", .columns = {"no", "lv", "qty"}, .limit = 9999});
  if (!rows) return held;
  for (const Json& row : *rows)
    held.push_back({.no = row["no"].integer(0), .lv = row["lv"].integer(0), .qty = row["qty"].integer(0)});
  return held;
}

std::optional<SoulNaming> soulNaming(const TableCalls& db, int no, int level) {
  // Number and level must both match. Nothing found makes listHeldSouls leave the soul out.
  const Result<std::optional<Json>> row = db.selectOne({.table = "dragonSoulMasters",
                                                        .columns = {"name", "usetype"},
                                                        .where = {{"no = ?", {Json(no)}}, {"lv = ?", {Json(level)}}}});
  if (!row || !*row) return std::nullopt;
  return SoulNaming{.name = (**row)["name"].text(""), .usetype = (**row)["usetype"].integer(0)};
}

void drawPiecesGauge(Toolkit& kit, Node parent, Point at, double width, double height, double textSize,
                     const HeldSoul& soul) {
  const PiecesGauge pieces = piecesGauge(soul);
  Node group = kit.display.group();
  parent.insert(group);
  group.at(at.x, at.y);
  Gauge gauge = makeImgGauge(kit, group, width, height);
  // At the top level piecesGauge gives 1 of 1, so the bar is full whatever pieces are held.
  updateImgGauge(gauge, pieces.value, pieces.max);
  const Color red{240, 60, 50, 255};
  // The text sits under the bar: height 8 and size 10 put it 4 + 6 = 10 below the centre.
  drawText(kit, group, pieces.text,
           {.size = textSize, .color = pieces.atTop ? red : color::white, .outline = Outline::full})
      .at(0, height / 2 + textSize * 0.6);
}

}  // namespace hm
