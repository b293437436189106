/*
 * Keeps the grand arena in the database: a ladder of places, one row of lasting state per player,
 * the running score of each match and the rank change tied to a record. The ladder fills itself on
 * first use, and a player who is asked about joins it, so even a lookup can write. A match must be
 * opened before its waves are scored, and a win moves the ladder only through a call to `climb`.
 * Coins are worked out from two moments and a rate, without touching the database.
 */
#include "server/rules/grand_ladder.h"

#include <SQLiteCpp/Statement.h>

#include <algorithm>

namespace hm::server {
namespace {

// Called ahead of the queries on these tables, so no function depends on another having run first.
// Each statement does nothing when its table or index exists.
void makeTables(SQLite::Database& db) {
  db.exec("CREATE TABLE IF NOT EXISTS grand_ladder (mid INTEGER PRIMARY KEY, place INTEGER NOT NULL)");
  // The ladder is read by places: the foot, and the places above or below a player.
  db.exec("CREATE INDEX IF NOT EXISTS grand_ladder_by_place ON grand_ladder (place)");
  db.exec(
      "CREATE TABLE IF NOT EXISTS grand_keep (mid INTEGER PRIMARY KEY, cool_until INTEGER NOT NULL, "
      "coin_from INTEGER NOT NULL, replay_new INTEGER NOT NULL, wins INTEGER NOT NULL)");
  db.exec(
      "CREATE TABLE IF NOT EXISTS grand_matches (mid INTEGER NOT NULL, opponent INTEGER NOT NULL, "
      "won INTEGER NOT NULL, lost INTEGER NOT NULL, PRIMARY KEY (mid, opponent))");
  db.exec("CREATE TABLE IF NOT EXISTS grand_rank_changes (record INTEGER PRIMARY KEY, change INTEGER NOT NULL)");
}

// Numbers the players who have an arena or grand arena team, by level and then by lower `mid`,
// which makes places run from 1 without gaps. One row on the ladder is enough to stop it from
// running again; otherwise places would be handed out twice.
void seedLadder(SQLite::Database& db) {
  SQLite::Statement any(db, "SELECT 1 FROM grand_ladder LIMIT 1");
  if (any.executeStep()) return;
  db.exec(
      "INSERT INTO grand_ladder (mid, place) SELECT p.mid, ROW_NUMBER() OVER (ORDER BY p.lv DESC, p.mid) FROM players "
      "p "
      "WHERE EXISTS (SELECT 1 FROM parties t WHERE t.mid = p.mid AND t.kind IN ('arena', 'garena') AND t.heroes <> "
      "'')");
}

}  // namespace

int ladderPlace(Exchange& exchange, int mid) {
  makeTables(exchange.db);
  seedLadder(exchange.db);
  SQLite::Statement query(exchange.db, "SELECT place FROM grand_ladder WHERE mid = ?");
  query.bind(1, mid);
  if (query.executeStep()) return query.getColumn(0).getInt();
  // An empty ladder has no highest place, so COALESCE turns the missing value into 0 and the first
  // player to join gets place 1.
  SQLite::Statement foot(exchange.db, "SELECT COALESCE(MAX(place), 0) + 1 FROM grand_ladder");
  foot.executeStep();
  const int place = foot.getColumn(0).getInt();
  SQLite::Statement join(exchange.db, "INSERT INTO grand_ladder (mid, place) VALUES (?, ?)");
  join.bind(1, mid);
  join.bind(2, place);
  join.exec();
  return place;
}

std::vector<int> ladderFrom(Exchange& exchange, int first, int limit) {
  makeTables(exchange.db);
  seedLadder(exchange.db);
  SQLite::Statement query(exchange.db, "SELECT mid FROM grand_ladder WHERE place >= ? ORDER BY place LIMIT ?");
  query.bind(1, first);
  query.bind(2, limit);
  std::vector<int> mids;
  while (query.executeStep()) mids.push_back(query.getColumn(0).getInt());
  return mids;
}

int climb(Exchange& exchange, int winner, int loser) {
  // The winner is looked up first, so when neither player is on the ladder the winner joins ahead
  // of the loser and nothing needs to move.
  const int from = ladderPlace(exchange, winner);
  const int to = ladderPlace(exchange, loser);
  // A smaller place is the better one. A winner already above the loser gains nothing, and neither
  // does a player matched with himself.
  if (to >= from) return 0;
  // Shifts the loser and everyone down to just above the winner, whose old place closes the gap.
  // If 7 beats 4, places 4, 5 and 6 become 5, 6 and 7, the winner takes 4, and 3 is returned. The
  // range must stop short of the winner's place, and his own row is set afterwards; set first, it
  // would be pushed down with the others.
  SQLite::Statement down(exchange.db, "UPDATE grand_ladder SET place = place + 1 WHERE place >= ? AND place < ?");
  down.bind(1, to);
  down.bind(2, from);
  down.exec();
  SQLite::Statement up(exchange.db, "UPDATE grand_ladder SET place = ? WHERE mid = ?");
  up.bind(1, to);
  up.bind(2, winner);
  up.exec();
  return from - to;
}

GrandKeep grandKeep(Exchange& exchange, int mid) {
  makeTables(exchange.db);
  SQLite::Statement query(exchange.db, "SELECT cool_until, coin_from, replay_new, wins FROM grand_keep WHERE mid = ?");
  query.bind(1, mid);
  if (!query.executeStep()) {
    // Coins accrue from the first look at the front.
    const GrandKeep fresh{.coinFrom = exchange.now};
    // Stored at once, since otherwise the starting moment would move forward with each call and no
    // coins would build up.
    saveGrandKeep(exchange, mid, fresh);
    return fresh;
  }
  return GrandKeep{.coolUntil = query.getColumn(0).getInt64(),
                   .coinFrom = query.getColumn(1).getInt64(),
                   .replayNew = query.getColumn(2).getInt() != 0,
                   .wins = query.getColumn(3).getInt()};
}

// Writes the whole row, so a caller changing one field should start from what `grandKeep` returned
// or the other fields fall back to their defaults.
void saveGrandKeep(Exchange& exchange, int mid, const GrandKeep& keep) {
  makeTables(exchange.db);
  SQLite::Statement write(exchange.db,
                          "INSERT OR REPLACE INTO grand_keep (mid, cool_until, coin_from, replay_new, wins) "
                          "VALUES (?, ?, ?, ?, ?)");
  write.bind(1, mid);
  write.bind(2, keep.coolUntil);
  write.bind(3, keep.coinFrom);
  write.bind(4, keep.replayNew ? 1 : 0);
  write.bind(5, keep.wins);
  write.exec();
}

std::int64_t accruedCoins(std::int64_t from, std::int64_t now, std::int64_t perHour, std::int64_t hours) {
  if (perHour <= 0 || now <= from) return 0;
  // The time is capped rather than the coins, and negative `hours` count as 0. At 100 per hour
  // held to 12 hours, 15 hours count as 43200 seconds and give 1200.
  const std::int64_t seconds = std::min(now - from, std::max<std::int64_t>(0, hours) * 3600);
  // Multiplying before dividing pays for parts of an hour: 1800 seconds at 100 give 50. Fractions
  // of a coin are dropped.
  return seconds * perHour / 3600;
}

// Sets the score against this opponent back to 0 and 0, replacing what an earlier match left.
// Matches against other opponents have rows of their own.
void openMatch(Exchange& exchange, int mid, std::int64_t opponent) {
  makeTables(exchange.db);
  SQLite::Statement write(exchange.db,
                          "INSERT OR REPLACE INTO grand_matches (mid, opponent, won, lost) VALUES (?, ?, 0, 0)");
  write.bind(1, mid);
  write.bind(2, opponent);
  write.exec();
}

MatchScore scoreWave(Exchange& exchange, int mid, std::int64_t opponent, bool won) {
  makeTables(exchange.db);
  // An update alone creates no row, so a wave scored without `openMatch` is not recorded and the
  // answer below is 0 won and 0 lost.
  SQLite::Statement add(exchange.db, won ? "UPDATE grand_matches SET won = won + 1 WHERE mid = ? AND opponent = ?"
                                         : "UPDATE grand_matches SET lost = lost + 1 WHERE mid = ? AND opponent = ?");
  add.bind(1, mid);
  add.bind(2, opponent);
  add.exec();
  SQLite::Statement query(exchange.db, "SELECT won, lost FROM grand_matches WHERE mid = ? AND opponent = ?");
  query.bind(1, mid);
  query.bind(2, opponent);
  if (!query.executeStep()) return {};
  return {.won = query.getColumn(0).getInt(), .lost = query.getColumn(1).getInt()};
}

// Marking the same record again replaces its change, so the last call counts.
void markRankChange(Exchange& exchange, std::int64_t record, int change) {
  makeTables(exchange.db);
  SQLite::Statement write(exchange.db, "INSERT OR REPLACE INTO grand_rank_changes (record, change) VALUES (?, ?)");
  write.bind(1, record);
  write.bind(2, change);
  write.exec();
}

// A record that was never marked reads as 0, the same as one marked with no change.
int rankChangeOf(Exchange& exchange, std::int64_t record) {
  makeTables(exchange.db);
  SQLite::Statement query(exchange.db, "SELECT change FROM grand_rank_changes WHERE record = ?");
  query.bind(1, record);
  return query.executeStep() ? query.getColumn(0).getInt() : 0;
}

}  // namespace hm::server
