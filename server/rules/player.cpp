/*
 * Loads and stores the player's record and decides which account a request may act on. boundPlayer
 * is the way in for requests: it checks the account number, then the device binding, and only then
 * loads the player with stamina settled up to now, or creates the starting state if there is no
 * row. Reading and writing list the same stored columns, and the fields follow them by position.
 */
#include "server/rules/player.h"

#include <SQLiteCpp/Statement.h>

#include "server/rules/grants.h"
#include "server/rules/stamina.h"
#include "server/world.h"

namespace hm::server {

// Compiles the query for this one read; a caller going through many players should keep a
// PlayerLookup.
std::optional<Player> loadPlayer(SQLite::Database& db, int mid) { return PlayerLookup(db).find(mid); }

PlayerLookup::PlayerLookup(SQLite::Database& db)
    : query_(db,
             "SELECT name, lv, exp, avatar, money, gem, stamina, staminaTime, vipLevel, vipExp, campState,"
             " dsNum, guildId, invite, initDone, country FROM players WHERE mid = ?") {}

std::optional<Player> PlayerLookup::find(int mid) {
  // Must come before the bind, since the last find can leave the statement on its row and SQLite
  // does not rebind one that is still running.
  query_.reset();
  query_.bind(1, mid);
  if (!query_.executeStep()) return std::nullopt;
  // mid is not among the selected columns; it comes from the argument.
  Player player{.mid = mid};
  player.name = query_.getColumn(0).getString();
  player.lv = query_.getColumn(1).getInt();
  player.exp = query_.getColumn(2).getInt64();
  player.avatar = query_.getColumn(3).getInt();
  player.money = query_.getColumn(4).getInt64();
  player.gem = query_.getColumn(5).getInt64();
  player.stamina = query_.getColumn(6).getInt();
  player.staminaTime = query_.getColumn(7).getInt64();
  player.vipLevel = query_.getColumn(8).getInt();
  player.vipExp = query_.getColumn(9).getInt64();
  player.campState = query_.getColumn(10).getInt();
  player.dsNum = query_.getColumn(11).getInt();
  player.guildId = query_.getColumn(12).getInt();
  player.invite = query_.getColumn(13).getString();
  player.initDone = query_.getColumn(14).getInt() != 0;
  player.country = query_.getColumn(15).getInt();
  return player;
}

void savePlayer(SQLite::Database& db, const Player& player) {
  // REPLACE drops the old row and inserts a new one, so a stored column left out of this list
  // would fall back to its default. staminaRecovered is left out on purpose, as it only describes
  // the current read.
  SQLite::Statement write(
      db,
      "INSERT OR REPLACE INTO players (mid, name, lv, exp, avatar, money, gem, stamina, staminaTime,"
      " vipLevel, vipExp, campState, dsNum, guildId, invite, initDone, country)"
      " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  int i = 0;
  write.bind(++i, player.mid);
  write.bind(++i, player.name);
  write.bind(++i, player.lv);
  write.bind(++i, player.exp);
  write.bind(++i, player.avatar);
  write.bind(++i, player.money);
  write.bind(++i, player.gem);
  write.bind(++i, player.stamina);
  write.bind(++i, player.staminaTime);
  write.bind(++i, player.vipLevel);
  write.bind(++i, player.vipExp);
  write.bind(++i, player.campState);
  write.bind(++i, player.dsNum);
  write.bind(++i, player.guildId);
  write.bind(++i, player.invite);
  write.bind(++i, player.initDone ? 1 : 0);
  write.bind(++i, player.country);
  write.exec();
}

bool isBound(SQLite::Database& db, int mid, std::string_view device) {
  // A request without a device never matches, whatever the ids table holds.
  if (device.empty()) return false;
  SQLite::Statement query(db, "SELECT 1 FROM ids WHERE id = ? AND oudid = ?");
  query.bind(1, mid);
  query.bind(2, std::string(device));
  return query.executeStep();
}

namespace {

Player startingPlayer(Exchange& exchange, int mid) {
  const Json& start = exchange.world.settings()["start"];
  Player player{.mid = mid};
  player.money = start["money"].int64(0);
  player.gem = start["gem"].int64(0);
  // The level is still the default 1 here, so the account starts with the full stamina of that
  // level, and its clock starts now.
  player.stamina = staminaCap(exchange.world, player.lv);
  player.staminaTime = exchange.now;
  // Saved ahead of the grants, so the account's row exists before its heroes and items are added.
  savePlayer(exchange.db, player);
  for (const Json& hero : start["heroes"].items()) grantHero(exchange, player, hero.integer(0));
  for (const Json& item : start["items"].items())
    addItem(exchange.db, mid, item["no"].integer(0), item["qty"].integer(0));
  // IGNORE leaves a campaign party that is already stored as it is.
  SQLite::Statement party(exchange.db, "INSERT OR IGNORE INTO parties (mid, kind, heroes) VALUES (?, 'campaign', ?)");
  party.bind(1, mid);
  party.bind(2, start["party"].text(""));
  party.exec();
  return player;
}

}  // namespace

Result<Player> boundPlayer(Exchange& exchange) {
  const auto mid = exchange.request.number("mid");
  // Checked at full width before the casts below, so 2147483648 is refused instead of wrapping to
  // another account.
  if (!mid || *mid <= 0 || *mid > INT32_MAX) return refused("no account named");
  // Comes before loading and creating, so a refused device neither changes the account nor brings
  // one into being.
  if (!isBound(exchange.db, static_cast<int>(*mid), exchange.request.device())) return refused("not this device's");
  if (auto player = loadPlayer(exchange.db, static_cast<int>(*mid))) {
    const std::int64_t before = player->staminaTime;
    player->staminaRecovered = settleStamina(exchange.world, *player, exchange.now);
    // Written back only when settling moved the stamina clock; other requests cost no write here.
    if (player->staminaTime != before) savePlayer(exchange.db, *player);
    return std::move(*player);
  }
  return startingPlayer(exchange, static_cast<int>(*mid));
}

}  // namespace hm::server
