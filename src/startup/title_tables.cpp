/*
 * Looks after what the title keeps on the device: per-server folders, the tables of parties and
 * story marks, and the stamps of the downloads. Data from the older single-folder layout is moved
 * once, before the server's folder is made, because the presence of such a folder marks the move
 * as done. The tables are then opened and created where absent, and parties gets its first row.
 * Most steps hand back the first failure they meet, so the caller can stop; dropping tables and
 * resetting stamps carry on regardless.
 */
#include "startup/title_tables.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/strings.h"
#include "core/session.h"
#include "core/store/key_files.h"
#include "core/store/local_db.h"
#include "core/store/local_tables.h"
#include "platform/files.h"
#include "startup/first_party.h"

namespace hm {
namespace {

// Parties is not copied: it only helps to recognise the old layout, and openDeviceTables() gives
// the new table its first row.
constexpr DeviceTable kMigrated[] = {DeviceTable::advChecks, DeviceTable::eventChecks, DeviceTable::tutoChecks};
constexpr std::string_view kMovedKeys[] = {"bspd", "chatlog", "dragonSoulNum", "gvglog", "lastChap", "lastRaid"};
constexpr int kPictureTypes[] = {5, 6, 7, 8};
constexpr int kMasterType = 12;

// oldLayoutPresent() searches for the "server_" prefix, so the two must change together.
std::string serverFolder(int serverNo) { return fmt::format("server_{}", serverNo); }

bool anyContains(const std::vector<std::string>& names, std::string_view part) {
  return std::ranges::any_of(names, [&](const std::string& name) { return contains(name, part); });
}

// An empty check is what resetStamps() reads as never fetched.
void resetStamp(KeyFiles& keys, int type) {
  (void)keys.dataSaveSys(fmt::format("loadfilesCheck{}", type), "");
  (void)keys.dataSaveSys(fmt::format("loadfilesTime{}", type), "0");
}

// Copies one marks table row by row, each with the columns it holds.
Result<> copyTable(Files& files, DeviceTable table) {
  const std::string name(deviceTableName(table));
  // Both files are opened by explicit paths, so the session can stay empty. Two LocalDb objects
  // are used because the table goes by the same name in both.
  Session none;
  LocalDb from(files, none, Language::ja);
  LocalDb to(files, none, Language::ja);
  if (Result<> opened = from.openFile(name, "localdb/" + name); !opened) return opened;
  // The marks go to server 1 whichever server is chosen now.
  if (Result<> opened = to.openFile(name, serverFolder(1) + "/dbdata/" + name); !opened) return opened;
  if (Result<> made = to.execute(name, deviceTableCreate(table)); !made) return made;
  const Result<std::vector<Json>> rows = from.getDBdataSQLite({.table = name, .order = "", .limit = kMigratedRows});
  // An old file without the table has nothing to move.
  if (!rows) return {};
  std::vector<std::pair<std::string, std::vector<Json>>> inserts;
  for (const Json& row : *rows) {
    std::vector<std::string> columns;
    std::vector<std::string> places;
    std::vector<Json> values;
    for (const auto& [column, value] : row.members()) {
      // Column names become part of the SQL text, so anything but a plain identifier is left out,
      // while values are bound to places. A row with id, no and flag gives "(id, no, flag) VALUES
      // (?, ?, ?)".
      if (!isIdentifier(column)) continue;
      columns.push_back(column);
      places.emplace_back("?");
      values.push_back(value);
    }
    if (columns.empty()) continue;
    inserts.emplace_back(
        fmt::format("INSERT OR REPLACE INTO {} ({}) VALUES ({})", name, join(columns, ", "), join(places, ", ")),
        std::move(values));
  }
  if (inserts.empty()) return {};
  // One transaction for all rows; a row whose id is already there is replaced.
  return to.transaction(name, inserts);
}

}  // namespace

std::string_view deviceTableName(DeviceTable table) {
  switch (table) {
    case DeviceTable::parties: return "parties";
    case DeviceTable::advChecks: return "advChecks";
    case DeviceTable::tutoChecks: return "tutoChecks";
    case DeviceTable::eventChecks: return "eventChecks";
  }
  return "";
}

// Each statement says IF NOT EXISTS, so it can run at every opening without touching the rows.
std::string deviceTableCreate(DeviceTable table) {
  switch (table) {
    case DeviceTable::parties:
      return "CREATE TABLE IF NOT EXISTS parties (id INTEGER PRIMARY KEY UNIQUE, mid INTEGER, campaign TEXT, "
             "campaignDS TEXT, arena TEXT, arenaDS TEXT, arenaDefense TEXT, arenaDefenseDS TEXT, crusade TEXT, "
             "crusadeDS TEXT, trial1 TEXT, trial1DS TEXT, trial2 TEXT, trial2DS TEXT, trial3 TEXT, trial3DS TEXT)";
    case DeviceTable::advChecks:
    case DeviceTable::tutoChecks:
      return fmt::format("CREATE TABLE IF NOT EXISTS {} (id INTEGER PRIMARY KEY UNIQUE, no INTEGER, flag INTEGER)",
                         deviceTableName(table));
    case DeviceTable::eventChecks:
      return "CREATE TABLE IF NOT EXISTS eventChecks (id INTEGER PRIMARY KEY UNIQUE, no INTEGER DEFAULT 0, "
             "flag INTEGER DEFAULT 0)";
  }
  return "";
}

// The names are matched by part. Documents holding "localdb" and no "server_1", with "parties"
// among the old tables, count as old; any "server_" entry ends that.
bool oldLayoutPresent(const std::vector<std::string>& documents, const std::vector<std::string>& oldTables) {
  return anyContains(documents, "localdb") && !anyContains(documents, "server_") && anyContains(oldTables, "parties");
}

Result<> migrateOldLayout(Files& files, KeyFiles& keys, int serverNo) {
  if (!oldLayoutPresent(files.list(Folder::documents), files.list(Folder::documents, "localdb"))) return {};
  if (Result<> made = ensureServerFolder(files, 1); !made) return made;
  for (DeviceTable table : kMigrated) {
    if (Result<> copied = copyTable(files, table); !copied) return copied;
  }
  // A session of its own points the writer at the given server, while the old values are read
  // through the caller's keys.
  Session chosen;
  chosen.serverNo = serverNo;
  KeyFiles target(files, chosen);
  for (std::string_view key : kMovedKeys) {
    // Keys that were never written are passed over, so the new layout gets no empty copies.
    if (!files.doesFileExist(Folder::documents, key)) continue;
    const std::optional<std::string> value = keys.dataLoadSys(key);
    if (!value) continue;
    if (Result<> saved = target.dataSaveSys(key, *value, KeyScope::perServer); !saved) return saved;
  }
  return {};
}

// Tests for the inner dbdata folder, so an outer folder alone does not count as ready. The outer
// one is made first, as the inner one lies within it.
Result<> ensureServerFolder(Files& files, int serverNo) {
  const std::string folder = serverFolder(serverNo);
  if (files.isFolder(Folder::documents, folder + "/dbdata")) return {};
  if (Result<> made = files.makeFolder(Folder::documents, folder); !made) return made;
  return files.makeFolder(Folder::documents, folder + "/dbdata");
}

Result<> openDeviceTables(LocalDb& db, int aid) {
  for (DeviceTable table :
       {DeviceTable::parties, DeviceTable::advChecks, DeviceTable::tutoChecks, DeviceTable::eventChecks}) {
    const std::string_view name = deviceTableName(table);
    if (Result<> opened = db.open(name, TableHome::server); !opened) return opened;
    if (Result<> made = db.execute(name, deviceTableCreate(table)); !made) return made;
  }
  // Runs after the loop, since parties must exist by now. A row is added only to an empty table,
  // so saved parties are kept. SQLite assigns its id, and the columns not named stay null.
  const Result<std::optional<Json>> first = db.selectOne({.table = "parties", .columns = {"id"}});
  if (!first) return first.failure();
  if (*first) return {};
  return db.execute("parties", "INSERT INTO parties (mid, campaign) VALUES (?, ?)",
                    {Json(aid), Json(std::string(kFirstCampaignParty))});
}

void dropMovedTables(LocalDb& db) {
  for (std::string_view table : {"items", "heroes", "dragonSouls", "parties"}) {
    // A move settled as a title pass begins finds the tables closed; the old account's rows must go all the same.
    const bool wasOpen = db.isOpen(table);
    // A table that cannot be opened is skipped, and the others are still dropped.
    if (!wasOpen && !db.open(table, TableHome::server)) continue;
    (void)db.execute(table, fmt::format("DROP TABLE IF EXISTS {}", table));
    // Closes only what was opened here, leaving the other tables as the caller had them.
    if (!wasOpen) db.close(table);
  }
}

// The type 5 check is read before any stamp is blanked, since it decides whether a new account
// clears the pictures. If it holds text, newAccount keeps types 5 to 8; cacheReset clears them
// either way. Type 12 and lastChap are reset for every reason.
void resetStamps(KeyFiles& keys, StampReset reset) {
  const std::optional<std::string> fetched = keys.dataLoadSys("loadfilesCheck5");
  const bool pictures =
      reset == StampReset::cacheReset || (reset == StampReset::newAccount && (!fetched || fetched->empty()));
  if (pictures) {
    for (int type : kPictureTypes) resetStamp(keys, type);
  }
  resetStamp(keys, kMasterType);
  (void)keys.dataSaveSys("lastChap", "", KeyScope::perServer);
}

}  // namespace hm
