// The player's tables on one server and the downloaded master databases: one SQLite file per table, held open by
// name for the run. What the screens ask of them stands in table_calls.h; this is the files behind it, for the game
// that owns them and the few that open, close and check them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/language.h"
#include "base/result.h"
#include "core/store/table_calls.h"

namespace hm {

class Files;
struct Session;

// Where the tables lie in the documents folder.
enum class TableHome {
  server,  // server_<N>/dbdata/<table>
  master,  // localdb/<table>
};

// Whether the file is a damaged database: no database, or one failing SQLite's quick check. A missing file is not.
bool damagedDatabase(const std::string& path);

class LocalDb final : public TableCalls {
 public:
  LocalDb(Files& files, const Session& session, Language language);
  ~LocalDb();

  // Opens (creating when missing) the table's file under `name`; reopening closes the old handle first. A server
  // table keeps a write-ahead log beside its file ("<file>-wal"), so its commits make the caller wait for no disk;
  // one whose file is damaged (no database, or failing its check) is moved aside to "<file>.damaged" and made
  // anew, empty, and its name is kept for `takeDamaged`.
  Result<> open(std::string_view name, TableHome home);
  // A master database under another name than its file's (a language copy).
  Result<> openFile(std::string_view name, const std::string& relativePath);
  void close(std::string_view name);
  void closeAll();
  bool isOpen(std::string_view name) const override;
  // The names of the tables made anew since the last call, in the order they were found damaged.
  std::vector<std::string> takeDamaged();
  // The names held open, in name order.
  std::vector<std::string> openNames() const;
  // The relative path of a table's file, or a failure for a name that is no plain word or a server table before
  // server choice.
  Result<std::string> pathOf(std::string_view name, TableHome home) const;

  Result<std::vector<Json>> getDBdataSQLite(const Query& query) const override;
  Result<std::optional<Json>> selectOne(Query query) const override;
  Result<std::vector<WholeRow>> selectWhole(const Query& query, const std::vector<std::string>& columns) const override;
  std::string readName(std::string_view table) const override;

  // Writes to the table no longer wait for the disk to hold them; a crash of the system may lose the latest or
  // damage the file, which `open` then sets aside. For a table that is only a copy of the server's.
  Result<> skipDiskWaits(std::string_view table);
  Result<> execute(std::string_view table, const std::string& sql, const std::vector<Json>& values = {}) override;
  Result<> transaction(std::string_view table,
                       const std::vector<std::pair<std::string, std::vector<Json>>>& steps) override;

  class Impl;

 private:
  // Writes to a table of the player's go to its write-ahead log and wait for the disk only when it is folded back.
  Result<> keepLog(std::string_view name);
  std::unique_ptr<Impl> impl_;
};

}  // namespace hm
