// The player's tables on the chosen server as the title leaves them: the server's folder, the tables only the
// device writes (the party, the read marks), the move out of the layout that knew one server, and the resets of the
// download stamps after which the next pass fetches everything again.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace hm {

class Files;
class KeyFiles;
class LocalDb;
class TableCalls;
struct Session;

// The tables the device alone writes, with the columns they are made with.
enum class DeviceTable { parties, advChecks, tutoChecks, eventChecks };
std::string_view deviceTableName(DeviceTable table);
std::string deviceTableCreate(DeviceTable table);

// The old layout is there when its table folder holds a party table and no server has a folder yet.
bool oldLayoutPresent(const std::vector<std::string>& documents, const std::vector<std::string>& oldTables);

// Every row the old marks tables hold goes to server 1 (as the old app did), the old app-wide key files to the
// chosen server's names. The old files stay. Does nothing when the old layout is not there.
Result<> migrateOldLayout(Files& files, KeyFiles& keys, int serverNo);
inline constexpr int kMigratedRows = 99999;

Result<> ensureServerFolder(Files& files, int serverNo);

// Opens the party and mark tables of the chosen server, making them where missing; the party gets its first row.
Result<> openDeviceTables(LocalDb& db, int aid);

// Drops the tables a moved account brings anew from the server.
void dropMovedTables(LocalDb& db);

enum class StampReset {
  newAccount,  // the picture stamps only when nothing was ever fetched; the masters always
  transfer,    // the masters
  cacheReset,  // everything
};
void resetStamps(KeyFiles& keys, StampReset reset);

}  // namespace hm
