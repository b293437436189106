// Whether the device and the server agree on the account after a fault: the player's figures and the rows of the
// tables both keep.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <optional>

#include "app/app.h"
#include "core/game.h"
#include "core/player.h"
#include "core/store/table_calls.h"
#include "tools/faults/faults.h"

namespace hm::faults {
namespace {

using Rows = std::map<std::int64_t, std::map<std::string, std::int64_t>>;

// The client's copy of an owned table, keyed by `no`, or nothing when the device keeps none.
std::optional<Rows> clientRows(Game& game, const std::string& table) {
  // No table and an empty table are different answers: disagreements() reports the first in one
  // line, while the second is compared row by row.
  if (!game.db.isOpen(table)) return std::nullopt;
  const Result<std::vector<Json>> rows = game.db.getDBdataSQLite({.table = table, .limit = 1'000'000});
  if (!rows) return std::nullopt;
  Rows keyed;
  for (const Json& row : *rows) {
    // Rows that share a `no` fall into one entry, where the later row's values overwrite the
    // earlier's.
    auto& columns = keyed[row["no"].int64(0)];
    for (const Json::Member& member : row.members()) {
      // `id` is left out here, and as compareRows() looks only at columns found on both sides, it
      // is never compared.
      if (member.key != "id") columns[member.key] = member.value.int64(0);
    }
  }
  return keyed;
}

Rows serverRows(SQLite::Database& db, const std::string& table, int mid) {
  // An SQL parameter cannot stand for a table name, so the name is joined into the query; the
  // callers' names come from the fixed list in disagreements().
  SQLite::Statement query(db, "SELECT * FROM " + table + " WHERE mid = ?");
  query.bind(1, mid);
  Rows keyed;
  while (query.executeStep()) {
    std::map<std::string, std::int64_t> columns;
    // SQLite turns a text column that does not start with a number into 0 here, so such columns
    // carry no useful value to compare.
    for (int c = 0; c < query.getColumnCount(); ++c) columns[query.getColumnName(c)] = query.getColumn(c).getInt64();
    // The key is read before the map is moved: std::move is only a cast, and the move itself
    // happens inside the assignment.
    keyed[columns["no"]] = std::move(columns);
  }
  return keyed;
}

// Rows differ on a column both sides keep; for items a row of nothing held is the same as none.
void compareRows(const std::string& what, const Rows& device, const Rows& server, bool zeroIsNone,
                 std::vector<std::string>& out) {
  // Gives the row under `no`, or null when the side holds none. With `zeroIsNone`, a server row of
  // item 12 with `qty` 0 and no such row on the device both give null, and nothing is reported.
  // The pointer leads into the map passed in.
  const auto held = [&](const Rows& rows, std::int64_t no) -> const std::map<std::string, std::int64_t>* {
    const auto found = rows.find(no);
    if (found == rows.end()) return nullptr;
    if (zeroIsNone && found->second.contains("qty") && found->second.at("qty") == 0) return nullptr;
    return &found->second;
  };
  std::vector<std::int64_t> numbers;
  for (const auto& [no, row] : device) numbers.push_back(no);
  for (const auto& [no, row] : server) numbers.push_back(no);
  // std::unique drops only neighbours that are equal, so the joined list must be sorted first.
  // Numbers 3, 5 on the device and 5, 8 on the server become 3, 5, 8, each looked at once.
  std::sort(numbers.begin(), numbers.end());
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  for (const std::int64_t no : numbers) {
    const auto* mine = held(device, no);
    const auto* theirs = held(server, no);
    if (!mine && !theirs) continue;
    if (!mine || !theirs) {
      out.push_back(fmt::format("{} {}: {}", what, no, mine ? "on the device only" : "on the server only"));
      continue;
    }
    for (const auto& [column, value] : *mine) {
      const auto other = theirs->find(column);
      if (other != theirs->end() && other->second != value)
        out.push_back(
            fmt::format("{} {} {}: {} on the device, {} on the server", what, no, column, value, other->second));
    }
  }
}

}  // namespace

// Gives one line for each difference, and an empty list when the two sides agree. The server's
// side is read straight from its database file, not asked for by a request, so the check itself
// adds no traffic.
std::vector<std::string> disagreements(App& app) {
  Game& game = app.game();
  const Player& player = game.player;
  if (player.aid == 0) return {"the device knows no account"};
  const std::string state = app.platform().files.folder(Folder::documents) + "/local_server/state.sqlite";
  std::vector<std::string> out;
  try {
    // Opened for reading only, a missing file is not created but throws, and the catch below turns
    // that into a line.
    SQLite::Database db(state, SQLite::OPEN_READONLY);
    // The column numbers used below follow the order of this SELECT and count from 0, while bind()
    // counts from 1.
    SQLite::Statement query(db, "SELECT name, lv, money, gem, stamina, vipLevel FROM players WHERE mid = ?");
    query.bind(1, player.aid);
    if (!query.executeStep()) return {fmt::format("the server has no player {}", player.aid)};
    const auto differs = [&](std::string_view what, const auto& device, const auto& server) {
      // Takes any pair fmt can print, so the calls below widen the device's int figures to match
      // the server's 64-bit ones. Level 12 against 11 gives "level: 12 on the device, 11 on the
      // server".
      if (device != server) out.push_back(fmt::format("{}: {} on the device, {} on the server", what, device, server));
    };
    differs("name", player.name, query.getColumn(0).getString());
    differs("level", static_cast<std::int64_t>(player.level), query.getColumn(1).getInt64());
    differs("money", player.wallet.money, query.getColumn(2).getInt64());
    differs("gems", player.wallet.gem, query.getColumn(3).getInt64());
    differs("stamina", static_cast<std::int64_t>(player.wallet.stamina), query.getColumn(4).getInt64());
    differs("VIP level", static_cast<std::int64_t>(player.vipLv), query.getColumn(5).getInt64());
    const struct {
      const char* device;
      const char* server;
      bool zeroIsNone;
    } tables[] = {{"items", "items", true}, {"heroes", "heroes", false}, {"dragonSouls", "dragon_souls", true}};
    for (const auto& table : tables) {
      const Rows server = serverRows(db, table.server, player.aid);
      const std::optional<Rows> device = clientRows(game, table.device);
      if (!device) {
        // A table the device does not keep matters only when the server has rows for this player.
        if (!server.empty()) out.push_back(fmt::format("the device keeps no {} table", table.device));
        continue;
      }
      compareRows(table.device, *device, server, table.zeroIsNone, out);
    }
  } catch (const std::exception& error) {
    // Differences found before the error stay in the list, with this line after them.
    out.push_back(fmt::format("the server's state could not be read: {}", error.what()));
  }
  return out;
}

}  // namespace hm::faults
