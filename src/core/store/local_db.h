// The player's tables on one server and the downloaded master databases: one SQLite file per table, held open by
// name for the run. Reads go through `getDBdataSQLite`, whose values are always bound and whose names must be plain
// words; a master table is read from its language copy when the settings row names one and it is open.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "base/language.h"
#include "base/result.h"

namespace hm {

class Files;
struct Session;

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

// Where the tables lie in the documents folder.
enum class TableHome {
  server,  // server_<N>/dbdata/<table>
  master,  // localdb/<table>
};

// Whether the file is a damaged database: no database, or one failing SQLite's quick check. A missing file is not.
bool damagedDatabase(const std::string& path);

class LocalDb {
 public:
  LocalDb(Files& files, const Session& session, Language language);
  ~LocalDb();
  LocalDb(const LocalDb&) = delete;
  LocalDb& operator=(const LocalDb&) = delete;

  // Opens (creating when missing) the table's file under `name`; reopening closes the old handle first. A server
  // table keeps a write-ahead log beside its file ("<file>-wal"), so its commits make the caller wait for no disk;
  // one whose file is damaged (no database, or failing its check) is moved aside to "<file>.damaged" and made
  // anew, empty, and its name is kept for `takeDamaged`.
  Result<> open(std::string_view name, TableHome home);
  // A master database under another name than its file's (a language copy).
  Result<> openFile(std::string_view name, const std::string& relativePath);
  void close(std::string_view name);
  void closeAll();
  bool isOpen(std::string_view name) const;
  // The names of the tables made anew since the last call, in the order they were found damaged.
  std::vector<std::string> takeDamaged();
  // The names held open, in name order.
  std::vector<std::string> openNames() const;
  // The relative path of a table's file, or a failure for a name that is no plain word or a server table before
  // server choice.
  Result<std::string> pathOf(std::string_view name, TableHome home) const;

  // The rows in the order the query gives them; integers come as numbers and texts as texts.
  Result<std::vector<Json>> getDBdataSQLite(const Query& query) const;
  // The first row, or none.
  Result<std::optional<Json>> selectOne(Query query) const;
  // The named columns of each row as whole numbers, in the order named, read as `getDBdataSQLite` would give them: a
  // cell that holds no whole number, and a column the table lacks, are empty. For reads of many rows, where building a
  // JSON object for each costs more than the reading.
  using WholeRow = std::vector<std::optional<std::int64_t>>;
  Result<std::vector<WholeRow>> selectWhole(const Query& query, const std::vector<std::string>& columns) const;
  // The name a read of `table` uses: its open language copy, else itself.
  std::string readName(std::string_view table) const;

  // Writes to the table no longer wait for the disk to hold them; a crash of the system may lose the latest or
  // damage the file, which `open` then sets aside. For a table that is only a copy of the server's.
  Result<> skipDiskWaits(std::string_view table);
  // A statement with bound values ("UPDATE items SET qty = ? WHERE id = ?"), for the routines that change tables.
  Result<> execute(std::string_view table, const std::string& sql, const std::vector<Json>& values = {});
  // The statements run in one transaction: all are written or none.
  Result<> transaction(std::string_view table, const std::vector<std::pair<std::string, std::vector<Json>>>& steps);

  class Impl;

 private:
  // Writes to a table of the player's go to its write-ahead log and wait for the disk only when it is folded back.
  Result<> keepLog(std::string_view name);
  std::unique_ptr<Impl> impl_;
};

}  // namespace hm
