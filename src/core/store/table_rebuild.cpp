/*
 * Turns the server's list into rows and swaps them for a local table's content. localDBreload
 * picks the script and verb, sends the request under the cover, and in the reply's callback runs
 * rebuildRows and then replaceRows. The whole reply is parsed before the database is touched, so a
 * malformed list leaves the table as it was.
 */
#include "core/store/table_rebuild.h"

#include <fmt/core.h>

#include "base/strings.h"
#include "core/net/loading_cover.h"
#include "core/net/payload.h"
#include "core/net/reply_words.h"
#include "core/net/request_layer.h"
#include "core/store/table_calls.h"

namespace hm {
namespace {

// SQLite limits how many values one statement may bind, and an INSERT here binds this number times
// the column count, so a table that gains columns binds more.
constexpr std::size_t kRowsPerInsert = 200;

struct ListRequest {
  std::string_view script;
  std::string_view verb;
};

ListRequest listRequest(OwnedTable table) {
  switch (table) {
    case OwnedTable::items: return {"item.php", "allqty"};
    case OwnedTable::heroes: return {"heropage.php", "allhero"};
    // Leaves the switch for the return below it, which also covers a value outside the named
    // cases.
    case OwnedTable::dragonSouls: break;
  }
  return {"item.php", "ds"};
}

}  // namespace

std::optional<std::vector<std::vector<Json>>> rebuildRows(OwnedTable table, std::string_view reply) {
  const Result<Json> list = Json::parse(trim(reply));
  // An empty list is a result with no rows, not a failure: replaceRows then leaves the table
  // empty.
  if (!list || !(list->isArray() || list->isNull())) return std::nullopt;
  std::vector<std::vector<Json>> rows;
  for (const Json& record : list->items()) {
    // One entry that is no object rejects the whole list, so a partial list never replaces the
    // table.
    if (!record.isObject()) return std::nullopt;
    std::vector<Json>& row = rows.emplace_back();
    // Each column adds exactly one value, null if need be, so a row's length matches the
    // placeholders in replaceRows.
    for (const Column& column : columnsOf(table)) {
      const std::optional<std::int64_t> value = record[column.name].int64();
      if (value) {
        row.emplace_back(*value);
      } else if (column.fallback) {
        row.emplace_back(*column.fallback);
      } else {
        row.emplace_back(nullptr);
      }
    }
  }
  return rows;
}

Result<> replaceRows(TableCalls& db, OwnedTable table, const std::vector<std::vector<Json>>& rows) {
  const std::string_view name = tableName(table);
  const std::vector<Column>& columns = columnsOf(table);
  std::vector<std::string> names;
  for (const Column& column : columns) names.push_back(column.name);
  // With three columns this is "(?, ?, ?)", repeated once for each row of a statement.
  const std::string place = "(" + join(std::vector<std::string>(columns.size(), "?"), ", ") + ")";

  std::vector<std::pair<std::string, std::vector<Json>>> steps;
  steps.push_back({fmt::format("DROP TABLE IF EXISTS {}", name), {}});
  steps.push_back({createStatement(table), {}});
  // 450 rows make three INSERTs, of 200, 200 and 50.
  for (std::size_t first = 0; first < rows.size(); first += kRowsPerInsert) {
    const std::size_t count = std::min(kRowsPerInsert, rows.size() - first);
    std::string sql = fmt::format("INSERT INTO {} ({}) VALUES {}", name, join(names, ", "),
                                  join(std::vector<std::string>(count, place), ", "));
    std::vector<Json> values;
    values.reserve(count * columns.size());
    for (std::size_t row = first; row < first + count; ++row)
      values.insert(values.end(), rows[row].begin(), rows[row].end());
    steps.push_back({std::move(sql), std::move(values)});
  }
  return db.transaction(name, steps);
}

void TableRebuild::localDBreload(OwnedTable table, int aid, std::function<void(bool)> done, LifetimeId lifetime) {
  const ListRequest list = listRequest(table);
  cover_.noimgPlayFunc();
  requests_.getDBdata(requests_.scriptUrl(list.script), payload({{"proc", list.verb}, {"mid", std::to_string(aid)}}),
                      [this, table, done = std::move(done), lifetime](const ReplyEvent& event) {
                        // Stays false for a failed request, an error reply, an unreadable list and
                        // a failed transaction alike, so `done` cannot tell them apart.
                        bool replaced = false;
                        if (event.arrived() && !replySays(event.response, "error")) {
                          if (const auto rows = rebuildRows(table, event.response)) {
                            replaced = static_cast<bool>(replaceRows(db_, table, *rows));
                          }
                        }
                        if (done && requests_.lifetimes().alive(lifetime)) done(replaced);
                        cover_.stopFunc();
                      });
}

}  // namespace hm
