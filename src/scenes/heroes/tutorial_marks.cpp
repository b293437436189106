/*
 * Keeps tutorial marks as rows of tutoChecks, found by their number.
 */
#include "scenes/heroes/tutorial_marks.h"

#include "base/json.h"
#include "core/store/table_calls.h"

namespace hm {

std::optional<int> markFlag(const TableCalls& db, int mark) {
  const Result<std::optional<Json>> row =
      db.selectOne({.table = "tutoChecks", .columns = {"flag"}, .where = {{"no = ?", {Json(mark)}}}});
  if (!row || !*row) return std::nullopt;
  return (**row)["flag"].integer(0);
}

void addMark(TableCalls& db, int mark, int flag) {
  // The test is for a row, not for its value: a flag of 0 also stops the insert.
  if (markFlag(db, mark)) return;
  (void)db.execute("tutoChecks", "INSERT INTO tutoChecks (no, flag) VALUES (?, ?)", {Json(mark), Json(flag)});
}

// An update alone: a mark without a row stays without one.
void setMark(TableCalls& db, int mark, int flag) {
  (void)db.execute("tutoChecks", "UPDATE tutoChecks SET flag = ? WHERE no = ?", {Json(flag), Json(mark)});
}

}  // namespace hm
