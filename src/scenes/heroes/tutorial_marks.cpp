#include "scenes/heroes/tutorial_marks.h"

#include "base/json.h"
#include "core/store/local_db.h"

namespace hm {

std::optional<int> markFlag(const LocalDb& db, int mark) {
  const Result<std::optional<Json>> row =
      db.selectOne({.table = "tutoChecks", .columns = {"flag"}, .where = {{"no = ?", {Json(mark)}}}});
  if (!row || !*row) return std::nullopt;
  return (**row)["flag"].integer(0);
}

void addMark(LocalDb& db, int mark, int flag) {
  if (markFlag(db, mark)) return;
  (void)db.execute("tutoChecks", "INSERT INTO tutoChecks (no, flag) VALUES (?, ?)", {Json(mark), Json(flag)});
}

void setMark(LocalDb& db, int mark, int flag) {
  (void)db.execute("tutoChecks", "UPDATE tutoChecks SET flag = ? WHERE no = ?", {Json(flag), Json(mark)});
}

}  // namespace hm
