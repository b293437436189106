#include "core/store/local_db.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <system_error>
#include <utility>

#include "base/numbers.h"
#include "base/strings.h"
#include "core/session.h"
#include "platform/files.h"

namespace hm {
namespace {

// "lv DESC, no" and the like: columns that are plain words, each with an optional direction.
bool isOrdering(std::string_view order) {
  for (const std::string& part : split(order, ",")) {
    const std::vector<std::string> pieces = words(part);
    if (pieces.empty() || pieces.size() > 2 || !isIdentifier(pieces[0])) return false;
    if (pieces.size() == 2 && pieces[1] != "ASC" && pieces[1] != "DESC") return false;
  }
  return true;
}

void bindValue(SQLite::Statement& statement, int place, const Json& value) {
  switch (value.kind()) {
    case Json::Kind::null: statement.bind(place); return;
    case Json::Kind::boolean: statement.bind(place, value.flag() ? 1 : 0); return;
    case Json::Kind::number:
      if (const std::optional<std::int64_t> whole = wholeNumber(*value.number())) {
        statement.bind(place, static_cast<std::int64_t>(*whole));
      } else {
        statement.bind(place, *value.number());
      }
      return;
    case Json::Kind::text: statement.bind(place, *value.text()); return;
    case Json::Kind::array:
    case Json::Kind::object: statement.bind(place, value.dump()); return;
  }
}

// A language copy's file may hold its table under the copy's name or under the master's.
std::string tableInside(SQLite::Database& database, const std::string& name, const std::string& master) {
  return database.tableExists(name) || !database.tableExists(master) ? name : master;
}

// Whether the file is a database that passes SQLite's quick check. A file that is no database opens and fails at
// its first read.
bool whole(SQLite::Database& database) {
  try {
    return database.execAndGet("PRAGMA quick_check").getString() == "ok";
  } catch (const SQLite::Exception& failure) {
    const int code = failure.getErrorCode() & 0xff;
    return code != SQLITE_CORRUPT && code != SQLITE_NOTADB;
  }
}

Json columnValue(const SQLite::Column& column) {
  if (column.isInteger()) return Json(static_cast<double>(column.getInt64()));
  if (column.isFloat()) return Json(column.getDouble());
  if (column.isNull()) return Json();
  return Json(column.getString());
}

}  // namespace

bool damagedDatabase(const std::string& path) {
  std::error_code missing;
  if (!std::filesystem::exists(path, missing)) return false;
  try {
    SQLite::Database database(path, SQLite::OPEN_READONLY);
    return !whole(database);
  } catch (const SQLite::Exception& failure) {
    const int code = failure.getErrorCode() & 0xff;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
  }
}

class LocalDb::Impl {
 public:
  Files& files;
  const Session& session;
  Language language;
  std::map<std::string, std::unique_ptr<SQLite::Database>, std::less<>> open;
  std::vector<std::string> damaged;

  SQLite::Database* find(std::string_view name) const {
    const auto found = open.find(name);
    return found == open.end() ? nullptr : found->second.get();
  }
};

LocalDb::LocalDb(Files& files, const Session& session, Language language)
    : impl_(std::make_unique<Impl>(Impl{files, session, language, {}, {}})) {}

LocalDb::~LocalDb() = default;

Result<std::string> LocalDb::pathOf(std::string_view name, TableHome home) const {
  if (!isIdentifier(name)) return Failure{fmt::format("\"{}\" is no table name", name)};
  if (home == TableHome::master) return fmt::format("localdb/{}", name);
  if (!impl_->session.serverNo) return Failure{fmt::format("the table {} needs a chosen server", name)};
  return fmt::format("server_{}/dbdata/{}", *impl_->session.serverNo, name);
}

Result<> LocalDb::open(std::string_view name, TableHome home) {
  const Result<std::string> relative = pathOf(name, home);
  if (!relative) return relative.failure();
  if (Result<> opened = openFile(name, *relative); !opened || home == TableHome::master) return opened;
  if (whole(*impl_->find(name))) return keepLog(name);
  // What the player owns comes back from the server at the title and the rest is the device's own marks, so a
  // damaged file is set aside, never deleted, and the table begins again rather than stopping every start.
  close(name);
  const Result<std::string> full = impl_->files.path(Folder::documents, *relative);
  if (!full) return full.failure();
  std::error_code ignored;
  std::filesystem::rename(*full, *full + ".damaged", ignored);
  std::filesystem::rename(*full + "-journal", *full + ".damaged-journal", ignored);
  // A log left beside the damaged file belongs to it: the new file must not take its pages in.
  std::filesystem::rename(*full + "-wal", *full + ".damaged-wal", ignored);
  std::filesystem::remove(*full + "-shm", ignored);
  if (std::filesystem::exists(*full, ignored)) {
    return Failure{fmt::format("the table {} is damaged and cannot be set aside", name)};
  }
  impl_->damaged.emplace_back(name);
  if (Result<> opened = openFile(name, *relative); !opened) return opened;
  return keepLog(name);
}

Result<> LocalDb::keepLog(std::string_view name) {
  SQLite::Database* database = impl_->find(name);
  if (!database) return Failure{fmt::format("the table {} is not open", name)};
  // A commit is appended to the table's log and the frame goes on without waiting for the disk: a killed game
  // loses nothing written (the system holds it), and only a power cut may lose the latest commits, never the
  // file's wholeness. The log is folded back into the file when it grows past a thousand pages and when the
  // table is closed (at the title), and only that waits for the disk.
  try {
    // A file made just now has nothing to keep while it turns to the log; one from before waits, that once.
    if (database->execAndGet("PRAGMA page_count").getInt() == 0) database->exec("PRAGMA synchronous=OFF");
    try {
      database->exec("PRAGMA journal_mode=WAL");
    } catch (const SQLite::Exception&) {
      // Held by another opening just now: the table keeps its journal this time and works as before.
    }
    const bool logged = database->execAndGet("PRAGMA journal_mode").getString() == "wal";
    database->exec(logged ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL");
  } catch (const SQLite::Exception& failure) {
    return Failure{fmt::format("the table {} cannot be opened: {}", name, failure.what())};
  }
  return {};
}

std::vector<std::string> LocalDb::takeDamaged() { return std::exchange(impl_->damaged, {}); }

Result<> LocalDb::openFile(std::string_view name, const std::string& relativePath) {
  if (!isIdentifier(name)) return Failure{fmt::format("\"{}\" is no table name", name)};
  const Result<std::string> full = impl_->files.path(Folder::documents, relativePath);
  if (!full) return full.failure();
  const std::size_t slash = relativePath.rfind('/');
  if (slash != std::string::npos) {
    if (Result<> made = impl_->files.makeFolder(Folder::documents, relativePath.substr(0, slash)); !made) return made;
  }
  close(name);
  try {
    impl_->open.emplace(std::string(name),
                        std::make_unique<SQLite::Database>(*full, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE));
  } catch (const SQLite::Exception& failure) {
    return Failure{fmt::format("the table {} cannot be opened: {}", name, failure.what())};
  }
  return {};
}

void LocalDb::close(std::string_view name) {
  if (const auto found = impl_->open.find(name); found != impl_->open.end()) impl_->open.erase(found);
}

void LocalDb::closeAll() { impl_->open.clear(); }

bool LocalDb::isOpen(std::string_view name) const { return impl_->find(name) != nullptr; }

std::vector<std::string> LocalDb::openNames() const {
  std::vector<std::string> names;
  for (const auto& entry : impl_->open) names.push_back(entry.first);
  return names;
}

std::string LocalDb::readName(std::string_view table) const {
  const Session& session = impl_->session;
  if (impl_->language == Language::ja || !session.appMasters) return std::string(table);
  const Json langLDB = (*session.appMasters)["langLDB"].decoded();
  const std::string langLDBname = (*session.appMasters)["langLDBname"].text("");
  if (langLDBname.empty() || !isIdentifier(langLDBname)) return std::string(table);
  bool listed = false;
  for (const Json& name : langLDB.items()) listed = listed || name.text("") == table;
  if (!listed) return std::string(table);
  // One settings row serves both Chinese languages, so a copy may carry the language's code after the suffix.
  for (const std::string& name : {fmt::format("{}{}{}", table, langLDBname, languageCode(impl_->language)),
                                  fmt::format("{}{}", table, langLDBname)}) {
    if (isOpen(name)) return name;
  }
  return std::string(table);
}

namespace {

// Runs a read and hands each row's statement to `row`; the checks and the statement are `select`'s.
Result<> eachRow(const LocalDb& db, const LocalDb::Impl& impl, const Query& query,
                 const std::function<void(SQLite::Statement&)>& row) {
  const std::string name = db.readName(query.table);
  SQLite::Database* database = impl.find(name);
  if (!database) return Failure{fmt::format("the table {} is not open", query.table)};
  for (const std::string& column : query.columns)
    if (column != "*" && !isIdentifier(column)) return Failure{fmt::format("\"{}\" is no column", column)};
  if (!query.order.empty() && !isOrdering(query.order)) return Failure{fmt::format("\"{}\" is no order", query.order)};
  if (query.limit < 1) return Failure{"a query needs a limit of one row or more"};

  try {
    std::string sql =
        fmt::format("SELECT {} FROM {}", join(query.columns, ", "), tableInside(*database, name, query.table));
    for (std::size_t at = 0; at < query.where.size(); ++at)
      sql += fmt::format("{}({})", at == 0 ? " WHERE " : " AND ", query.where[at].sql);
    if (!query.order.empty()) sql += " ORDER BY " + query.order;
    sql += fmt::format(" LIMIT {}", query.limit);

    SQLite::Statement statement(*database, sql);
    int place = 0;
    for (const Clause& clause : query.where)
      for (const Json& value : clause.values) bindValue(statement, ++place, value);
    while (statement.executeStep()) row(statement);
  } catch (const SQLite::Exception& failure) {
    return Failure{fmt::format("reading {}: {}", query.table, failure.what())};
  }
  return {};
}

}  // namespace

Result<std::vector<Json>> LocalDb::getDBdataSQLite(const Query& query) const {
  std::vector<Json> rows;
  const Result<> read = eachRow(*this, *impl_, query, [&](SQLite::Statement& statement) {
    Json row = Json::object();
    for (int column = 0; column < statement.getColumnCount(); ++column)
      row.set(statement.getColumnName(column), columnValue(statement.getColumn(column)));
    rows.push_back(std::move(row));
  });
  if (!read) return read.failure();
  return rows;
}

Result<std::vector<LocalDb::WholeRow>> LocalDb::selectWhole(const Query& query,
                                                            const std::vector<std::string>& columns) const {
  std::vector<WholeRow> rows;
  // Where each named column lies in the statement, found at its first row; the last of a repeated name is the one
  // a JSON row keeps.
  std::vector<std::optional<int>> places(columns.size());
  bool placed = false;
  const Result<> read = eachRow(*this, *impl_, query, [&](SQLite::Statement& statement) {
    if (!placed) {
      placed = true;
      for (int column = 0; column < statement.getColumnCount(); ++column) {
        const std::string_view name = statement.getColumnName(column);
        for (std::size_t at = 0; at < columns.size(); ++at)
          if (columns[at] == name) places[at] = column;
      }
    }
    WholeRow row(columns.size());
    for (std::size_t at = 0; at < columns.size(); ++at)
      if (places[at]) row[at] = columnValue(statement.getColumn(*places[at])).int64();
    rows.push_back(std::move(row));
  });
  if (!read) return read.failure();
  return rows;
}

Result<std::optional<Json>> LocalDb::selectOne(Query query) const {
  query.limit = 1;
  Result<std::vector<Json>> rows = getDBdataSQLite(query);
  if (!rows) return rows.failure();
  if (rows->empty()) return std::optional<Json>();
  return std::optional<Json>(std::move(rows->front()));
}

Result<> LocalDb::skipDiskWaits(std::string_view table) {
  SQLite::Database* database = impl_->find(table);
  if (!database) return Failure{fmt::format("the table {} is not open", table)};
  try {
    database->exec("PRAGMA synchronous=OFF");
  } catch (const SQLite::Exception& failure) {
    return Failure{fmt::format("writing {}: {}", table, failure.what())};
  }
  return {};
}

Result<> LocalDb::execute(std::string_view table, const std::string& sql, const std::vector<Json>& values) {
  return transaction(table, {{sql, values}});
}

Result<> LocalDb::transaction(std::string_view table,
                              const std::vector<std::pair<std::string, std::vector<Json>>>& steps) {
  SQLite::Database* database = impl_->find(table);
  if (!database) return Failure{fmt::format("the table {} is not open", table)};
  try {
    SQLite::Transaction transaction(*database);
    for (const auto& [sql, values] : steps) {
      SQLite::Statement statement(*database, sql);
      for (std::size_t at = 0; at < values.size(); ++at) bindValue(statement, static_cast<int>(at + 1), values[at]);
      statement.exec();
    }
    transaction.commit();
  } catch (const SQLite::Exception& failure) {
    return Failure{fmt::format("writing {}: {}", table, failure.what())};
  }
  return {};
}

}  // namespace hm
