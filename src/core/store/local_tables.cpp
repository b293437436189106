#include "core/store/local_tables.h"

#include <fmt/core.h>

#include "core/store/local_db.h"

namespace hm {
namespace {

std::vector<Column> heroColumns() {
  std::vector<Column> columns{{"mid", {}},  {"no", {}},    {"lv", {}},   {"exp", 0},
                              {"rank", {}}, {"color", {}}, {"power", 0}, {"state", 0}};
  for (int slot = 1; slot <= 6; ++slot)
    for (const char* part : {"no", "lv", "exp"}) columns.push_back({fmt::format("slot{}{}", slot, part), 0});
  for (int skill = 1; skill <= 5; ++skill) columns.push_back({fmt::format("skill{}lv", skill), skill == 1 ? 1 : 0});
  columns.push_back({"merGuild", 0});
  columns.push_back({"merTime", 0});
  return columns;
}

}  // namespace

std::string_view tableName(OwnedTable table) {
  switch (table) {
    case OwnedTable::items: return "items";
    case OwnedTable::heroes: return "heroes";
    case OwnedTable::dragonSouls: return "dragonSouls";
  }
  return {};
}

const std::vector<Column>& columnsOf(OwnedTable table) {
  // The layout of one row of each table.
  static const std::vector<Column> ItemRow{{"mid", {}}, {"no", {}}, {"qty", {}}};
  static const std::vector<Column> HeroRow = heroColumns();
  static const std::vector<Column> DragonSoulRow{{"mid", {}}, {"no", {}}, {"lv", {}}, {"qty", {}}};
  switch (table) {
    case OwnedTable::items: return ItemRow;
    case OwnedTable::heroes: return HeroRow;
    case OwnedTable::dragonSouls: break;
  }
  return DragonSoulRow;
}

std::string createStatement(OwnedTable table) {
  std::string sql = fmt::format("CREATE TABLE {} (id INTEGER PRIMARY KEY UNIQUE", tableName(table));
  for (const Column& column : columnsOf(table)) {
    sql += fmt::format(", {} INTEGER", column.name);
    if (column.fallback) sql += fmt::format(" DEFAULT {}", *column.fallback);
  }
  return sql + ")";
}

Result<> openOwnedTable(LocalDb& db, OwnedTable table) {
  const std::string_view name = tableName(table);
  if (Result<> opened = db.open(name, TableHome::server); !opened) return opened;
  // The table is the server's list kept on the device and is made anew from it at every rebuild, which the screens
  // do as they open: a write that a crash of the system loses is asked for again, so nothing waits for the disk.
  // Waiting for it held the frame that opened the soul compound for 929 ms once, on a machine busy writing.
  if (Result<> unsynced = db.skipDiskWaits(name); !unsynced) return unsynced;
  const std::string create = createStatement(table);
  const std::string ifMissing = "CREATE TABLE IF NOT EXISTS" + create.substr(std::string_view("CREATE TABLE").size());
  return db.execute(name, ifMissing);
}

Result<ItemCount> controllLocalItems(TableCalls& db, int aid, int no, std::int64_t delta) {
  const Result<std::optional<Json>> held = db.selectOne({.table = "items", .where = {{"no = ?", {no}}}});
  if (!held) return held.failure();
  if (!*held) {
    // Spending what has no row has nothing to take from; the quantity stays nothing held.
    if (delta < 0) return ItemCount{no, 0};
    if (Result<> added = db.execute("items", "INSERT INTO items (mid, no, qty) VALUES (?, ?, ?)", {aid, no, delta});
        !added)
      return added.failure();
    return ItemCount{no, delta};
  }
  const std::int64_t after = (**held)["qty"].int64(0) + delta;
  if (Result<> changed = db.execute("items", "UPDATE items SET qty = ? WHERE id = ?", {after, (**held)["id"].int64(0)});
      !changed)
    return changed.failure();
  return ItemCount{no, after};
}

}  // namespace hm
