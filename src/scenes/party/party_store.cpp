/*
 * Keeps each battle kind's party in row 1 of the `parties` table and checks the server's answer to
 * a save. A kind owns two columns, one under its own name for the heroes and one with `DS`
 * appended for the souls. Reading adds the columns that are lacking, and a write relies on them
 * being there.
 */
#include "scenes/party/party_store.h"

#include "base/json.h"
#include "base/strings.h"
#include "core/store/table_calls.h"

namespace hm {
namespace {

std::optional<std::string> columnValue(const TableCalls& db, const std::string& column) {
  const Result<std::optional<Json>> row =
      db.selectOne(Query{.table = "parties", .columns = {column}, .where = {{"id = ?", {Json(1)}}}});
  if (!row || !*row) return std::nullopt;
  return (**row)[column].text();
}

// A column that exists makes the statement fail, which is as good as made.
void addColumn(TableCalls& db, const std::string& column) {
  (void)db.execute("parties", "ALTER TABLE parties ADD " + column + " TEXT;");
}

}  // namespace

SavedParty PartyRow::read(TableCalls& db, const std::string& column) {
  // A column name cannot be bound like a value and is joined into the SQL, so only an identifier
  // gets that far.
  if (!isIdentifier(column)) return {};
  SavedParty saved{.heroes = columnValue(db, column), .souls = columnValue(db, column + "DS")};
  // A missing column and one without text both read as none, so either leads to the attempt to add
  // both.
  if (!saved.heroes || !saved.souls) {
    addColumn(db, column);
    addColumn(db, column + "DS");
  }
  return saved;
}

Result<> PartyRow::write(TableCalls& db, const std::string& column, const std::string& heroes,
                         const std::string& souls) {
  if (!isIdentifier(column)) return Failure{"no such party column: " + column};
  return db.execute("parties", "UPDATE parties SET " + column + " = ?, " + column + "DS = ? WHERE id = 1",
                    {Json(heroes), Json(souls)});
}

std::optional<bool> readPartySave(std::string_view reply) {
  const Result<Json> parsed = Json::parse(reply);
  if (!parsed || !parsed->isObject() || (*parsed)["result"].text("") != "ok") return std::nullopt;
  return true;
}

}  // namespace hm
