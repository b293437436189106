#include "scenes/heroes/soul_store.h"

#include "base/json.h"
#include "core/store/local_db.h"

namespace hm {

std::vector<HeldSoul> readHeldSouls(const LocalDb& db) {
  std::vector<HeldSoul> held;
  const Result<std::vector<Json>> rows =
      db.select({.table = "dragonSouls", .columns = {"no", "lv", "qty"}, .limit = 9999});
  if (!rows) return held;
  for (const Json& row : *rows)
    held.push_back({.no = row["no"].integer(0), .lv = row["lv"].integer(0), .qty = row["qty"].integer(0)});
  return held;
}

std::optional<SoulNaming> soulNaming(const LocalDb& db, int no, int level) {
  const Result<std::optional<Json>> row =
      db.selectOne({.table = "dragonSoulMasters",
                    .columns = {"name", "usetype"},
                    .where = {{"no = ?", {Json(no)}}, {"lv = ?", {Json(level)}}}});
  if (!row || !*row) return std::nullopt;
  return SoulNaming{.name = (**row)["name"].text(""), .usetype = (**row)["usetype"].integer(0)};
}

}  // namespace hm
