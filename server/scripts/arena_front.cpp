// The arena's front: the player's place and wins, the parties he attacks and defends with, and three opponents
// ranked just above him (below him at the top). The log lists the settled fights of a kind that keeps records,
// each with its record's id for the replay.
#include <SQLiteCpp/Statement.h>

#include <algorithm>

#include "server/scripts/battle_rooms.h"
#include "server/scripts/event_fronts.h"
#include "server/scripts/rival_attacks.h"
#include "server/scripts/scripts.h"
#include "server/scripts/standings.h"

namespace hm::server::scripts {
namespace {

constexpr std::size_t kOpponents = 3;
constexpr int kLogLength = 20;

// The table is first made when a battle room needs it. Preparing a query on a missing table
// throws, so the functions below that read the records ask this first and answer as if there were
// no fights.
bool haveRecords(Exchange& exchange) {
  SQLite::Statement exists(exchange.db, "SELECT 1 FROM sqlite_master WHERE name = 'battle_records'");
  return exists.executeStep();
}

// No saved row gives an empty text, which the front sends on as it is.
std::string savedParty(Exchange& exchange, int mid, std::string_view kind) {
  SQLite::Statement query(exchange.db, "SELECT heroes FROM parties WHERE mid = ? AND kind = ?");
  query.bind(1, mid);
  query.bind(2, std::string(kind));
  return query.executeStep() ? query.getColumn(0).getString() : std::string();
}

// The places of the opponents offered to the player at `own` (from 0; none when he is not ranked).
std::vector<std::size_t> opponentPlaces(std::size_t count, std::optional<std::size_t> own) {
  // Places count from 0 at the top and the result is in rising order. A player at place 5 is
  // offered 2, 3 and 4; one at place 1 gets 0 and then 2 and 3 from below. With few ranked players
  // the list is shorter than three.
  std::vector<std::size_t> places;
  if (!own) {
    // An unranked player meets the last three: 7, 8 and 9 of 10. The comparison comes before the
    // subtraction because the numbers are unsigned and 2 - 3 would wrap to a huge start.
    for (std::size_t i = count > kOpponents ? count - kOpponents : 0; i < count; ++i) places.push_back(i);
    return places;
  }
  // Walks upwards from the own place and inserts in front, which keeps the order rising. Testing i
  // > 0 and using i - 1 reaches place 0 without stepping below it.
  for (std::size_t i = *own; i > 0 && places.size() < kOpponents; --i) places.insert(places.begin(), i - 1);
  for (std::size_t i = *own + 1; i < count && places.size() < kOpponents; ++i) places.push_back(i);
  return places;
}

}  // namespace

// Counts wins in attack and defence alike, as only the winner is compared. A fight not yet settled
// has a null winner and so matches nobody.
std::int64_t arenaWins(Exchange& exchange, int mid) {
  if (!haveRecords(exchange)) return 0;
  SQLite::Statement count(exchange.db, "SELECT COUNT(*) FROM battle_records WHERE type = 0 AND winner = ?");
  count.bind(1, mid);
  count.executeStep();
  return count.getColumn(0).getInt64();
}

Json battleLog(Exchange& exchange, const Player& player, int type) {
  Json list = Json::array();
  if (!haveRecords(exchange)) return list;
  // The join is there for the time, which only the battle row holds; a record shares its battle's
  // id. Both `draws` and `data` must be present, so an open fight stays out of the list. The
  // newest come first, cut off at kLogLength.
  SQLite::Statement query(
      exchange.db,
      "SELECT r.id, r.mid, r.opponent, r.winner, b.at FROM battle_records r JOIN battles b ON b.id = r.id"
      " WHERE r.type = ? AND (r.mid = ?2 OR r.opponent = ?2) AND r.draws IS NOT NULL"
      " AND r.data IS NOT NULL ORDER BY r.id DESC LIMIT ?3");
  query.bind(1, type);
  query.bind(2, player.mid);
  query.bind(3, kLogLength);
  while (query.executeStep()) {
    const bool attacked = query.getColumn(1).getInt64() == player.mid;
    // The other side is whichever of the two columns is not the player: the opponent when he
    // attacked, the attacker when he defended.
    const int other = static_cast<int>(query.getColumn(attacked ? 2 : 1).getInt64());
    // A rival who can't be loaded keeps his line in the log, with no name, level 1 and avatar 0.
    const std::optional<Player> rival = loadPlayer(exchange.db, other);
    list.push(Json::object({{"id", query.getColumn(0).getInt64()},
                            {"attack", attacked ? 1 : 0},
                            {"eid", other},
                            {"name", rival ? rival->name : std::string()},
                            {"lv", rival ? rival->lv : 1},
                            {"avatar", rival ? rival->avatar : 0},
                            {"win", query.getColumn(3).getInt64() == player.mid ? 1 : 0},
                            {"at", query.getColumn(4).getInt64()}}));
  }
  return list;
}

// Pays gems for each place gained over the best one reached so far; 1 is the top, so a smaller
// number is better. The gems go into the passed `player` alone: no player row is written here, so
// the caller has to save it.
std::optional<Json> arenaNewBest(Exchange& exchange, Player& player) {
  const std::optional<int> own = rankedPlace(exchange, Ranking::arena, player.mid);
  if (!own) return std::nullopt;
  const std::int64_t place = *own;
  exchange.db.exec("CREATE TABLE IF NOT EXISTS arena_best (mid INTEGER PRIMARY KEY, place INTEGER NOT NULL)");
  SQLite::Statement query(exchange.db, "SELECT place FROM arena_best WHERE mid = ?");
  query.bind(1, player.mid);
  // Without a stored best the climb counts from the end of the ranking: the first time at place 90
  // of 100 gains 10 places, which at 2 gems a place pays 20.
  const std::int64_t before =
      query.executeStep() ? query.getColumn(0).getInt64() : rankedCount(exchange, Ranking::arena);
  // An equal or worse place pays nothing and leaves the stored best alone, so falling back and
  // climbing again over the same places is not paid twice.
  if (place >= before) return std::nullopt;
  SQLite::Statement write(exchange.db, "INSERT OR REPLACE INTO arena_best (mid, place) VALUES (?, ?)");
  write.bind(1, player.mid);
  write.bind(2, place);
  write.exec();
  const std::int64_t gems = (before - place) * opponentKind(exchange.world, "arena")["bestGemsPerPlace"].int64(0);
  player.gem += gems;
  return Json::object({{"brank", before}, {"arank", place}, {"up", before - place}, {"getGem", gems}});
}

Reply arenaFront(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  // Runs before any place, win or party is read, so that whatever it changes already shows in this
  // reply.
  rivalsAttack(exchange, *player, AttackedFront::arena);
  const std::optional<int> place = rankedPlace(exchange, Ranking::arena, player->mid);
  // Ranks count from 1, while opponentPlaces counts from 0; an unranked player stays without a
  // value and is sent as rank 0 below.
  const std::optional<std::size_t> own =
      place ? std::optional<std::size_t>(static_cast<std::size_t>(*place - 1)) : std::nullopt;
  Json list = Json::array();
  for (const std::size_t at : opponentPlaces(static_cast<std::size_t>(rankedCount(exchange, Ranking::arena)), own)) {
    const std::optional<ArenaStanding> rival = arenaStandingAt(exchange, static_cast<int>(at) + 1);
    // A place without a standing is passed over, so the list can hold fewer than the places
    // chosen.
    if (!rival) continue;
    list.push(Json::object({{"mid", rival->player.mid},
                            {"vip", rival->player.vipLevel > 0 ? 1 : 0},
                            {"win", arenaWins(exchange, rival->player.mid)},
                            {"name", rival->player.name},
                            {"lv", rival->player.lv},
                            {"avatar", rival->player.avatar},
                            {"rank", static_cast<int>(at) + 1},
                            {"power", rival->power},
                            {"heros", Json::arrayOf(rival->team, heroSummary)}}));
  }
  const std::int64_t wins = arenaWins(exchange, player->mid);
  return Json::object({{"myrank", own ? static_cast<int>(*own) + 1 : 0},
                       {"arenaWin", wins},
                       {"power", rankedPower(exchange, Ranking::arena, player->mid)},
                       {"arena", savedParty(exchange, player->mid, "arena")},
                       {"arenaDefense", savedParty(exchange, player->mid, "arenaDefense")},
                       {"list", list}})
      .dump();
}

// Tells whether a settled attack on this player is newer than the last one he has seen. His own
// attacks never count, as only the opponent column is compared.
bool arenaLogNews(Exchange& exchange, int mid) {
  if (!haveRecords(exchange)) return false;
  // The query below reads this table too, so it must exist even for a player who never opened the
  // log.
  exchange.db.exec("CREATE TABLE IF NOT EXISTS arena_seen (mid INTEGER PRIMARY KEY, last INTEGER NOT NULL)");
  // A player without a row there counts as having seen up to id 0, which makes each settled
  // defence news.
  SQLite::Statement query(
      exchange.db,
      "SELECT 1 FROM battle_records WHERE type = 0 AND opponent = ?1 AND draws IS NOT NULL"
      " AND data IS NOT NULL AND id > COALESCE((SELECT last FROM arena_seen WHERE mid = ?1), 0) LIMIT 1");
  query.bind(1, mid);
  return query.executeStep();
}

Reply arenaLog(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  rivalsAttack(exchange, *player, AttackedFront::arena);
  const Json log = battleLog(exchange, *player, 0);
  // Reading the log takes the news of the defences fought so far.
  if (haveRecords(exchange)) {
    exchange.db.exec("CREATE TABLE IF NOT EXISTS arena_seen (mid INTEGER PRIMARY KEY, last INTEGER NOT NULL)");
    // Moves the mark to the newest defence. For a player never attacked MAX gives null, which the
    // NOT NULL column would not take, so 0 is stored.
    SQLite::Statement seen(exchange.db,
                           "INSERT OR REPLACE INTO arena_seen (mid, last) SELECT ?1, COALESCE(MAX(id), 0)"
                           " FROM battle_records WHERE type = 0 AND opponent = ?1");
    seen.bind(1, player->mid);
    seen.exec();
  }
  return Json::object({{"list", log}}).dump();
}

}  // namespace hm::server::scripts
