// What the screens and rules ask of the player's tables and the masters: reads by query and statements with bound
// values. The files behind them, their opening, logs and damage checks, stand apart (local_db.h), so that machinery
// can change without rebuilding every file that reads a table.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/json.h"
#include "base/result.h"

namespace hm {

// One condition of a query, written by the caller as fixed text with "?" where its values go: {"no = ?", {no}}.
struct Clause {
  std::string sql;
  std::vector<Json> values;
};

struct Query {
  std::string table;
  std::vector<std::string> columns{"*"};
  // Joined by AND.
  std::vector<Clause> where;
  // Columns, each with ASC or DESC: "lv DESC, no ASC".
  std::string order;
  int limit = 1;
};

// Values are always bound, and table and column names must be plain words; a master table is read from its language
// copy when the settings row names one and it is open.
class TableCalls {
 public:
  TableCalls() = default;
  TableCalls(const TableCalls&) = delete;
  TableCalls& operator=(const TableCalls&) = delete;

  virtual bool isOpen(std::string_view name) const = 0;

  // The rows in the order the query gives them; integers come as numbers and texts as texts.
  virtual Result<std::vector<Json>> getDBdataSQLite(const Query& query) const = 0;
  // The first row, or none.
  virtual Result<std::optional<Json>> selectOne(Query query) const = 0;
  // The named columns of each row as whole numbers, in the order named, read as `getDBdataSQLite` would give them: a
  // cell that holds no whole number, and a column the table lacks, are empty. For reads of many rows, where building a
  // JSON object for each costs more than the reading.
  using WholeRow = std::vector<std::optional<std::int64_t>>;
  virtual Result<std::vector<WholeRow>> selectWhole(const Query& query,
                                                    const std::vector<std::string>& columns) const = 0;
  // The name a read of `table` uses: its open language copy, else itself.
  virtual std::string readName(std::string_view table) const = 0;

  // A statement with bound values ("UPDATE items SET qty = ? WHERE id = ?"), for the routines that change tables.
  virtual Result<> execute(std::string_view table, const std::string& sql, const std::vector<Json>& values = {}) = 0;
  // The statements run in one transaction: all are written or none.
  virtual Result<> transaction(std::string_view table,
                               const std::vector<std::pair<std::string, std::vector<Json>>>& steps) = 0;

 protected:
  ~TableCalls() = default;
};

}  // namespace hm
