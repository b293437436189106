/*
 * Writes developed heroes to the heroes table and returns a failure to the caller as a Result.
 */
#include "scenes/heroes/develop_store.h"

#include <fmt/core.h>

#include "base/json.h"
#include "core/store/table_calls.h"

namespace hm {

Result<> writeSkillLevel(TableCalls& db, int heroNo, int skill, int level, std::optional<std::int64_t> power) {
  // The number becomes part of a column name, which a placeholder cannot stand for, so it is
  // checked before the SQL is built.
  if (skill < 1 || skill > 5) return Failure{"no such skill"};
  std::vector<std::pair<std::string, std::vector<Json>>> steps;
  steps.push_back({fmt::format("UPDATE heroes SET skill{}lv = ? WHERE no = ?", skill), {Json(level), Json(heroNo)}});
  if (power) steps.push_back({"UPDATE heroes SET power = ? WHERE no = ?", {Json(*power), Json(heroNo)}});
  // Level and power go in one transaction, so that one is not stored without the other.
  return db.transaction("heroes", steps);
}

Result<bool> insertSummonedHero(TableCalls& db, int aid, const HeroGrant& grant) {
  const Result<std::optional<Json>> row =
      db.selectOne({.table = "heroes", .columns = {"id"}, .where = {{"no = ?", {grant.no}}}});
  if (!row) return row.failure();
  // A hero already held is left as it is, so a repeated grant does not reset its level.
  if (*row) return false;
  if (auto written = db.execute(
          "heroes", "INSERT INTO heroes (mid, no, lv, rank, color, power, skill1lv) VALUES (?, ?, 1, ?, ?, ?, 1)",
          {Json(aid), Json(grant.no), Json(grant.rank), Json(grant.color), Json(grant.power)});
      !written) {
    return written.failure();
  }
  return true;
}

}  // namespace hm
