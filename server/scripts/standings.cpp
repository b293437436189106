/*
 * Keeps the arena and grand arena power of the accounts in a table, so a ranking does not recount
 * all teams when asked. SQL triggers mark accounts whose heroes, parties or level changed;
 * refreshStandings recounts the marked ones, writes their rows and updates the server's in-memory
 * order where there is one. Counts, places and lists are read from such an order, a single
 * account's power from the table, and both refresh first. makeStandings has to run before all
 * this, since it creates the tables and triggers.
 */
#include "server/scripts/standings.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <algorithm>
#include <array>
#include <string>

#include "base/numbers.h"
#include "base/strings.h"
#include "server/rules/ranking_order.h"
#include "server/world.h"

namespace hm::server::scripts {
namespace {

// The columns of a ranking in the standings table.
struct Columns {
  const char* ranked;  // 1 for a ranked account
  const char* power;
};

// The rankings by level use the same columns as those by power, because they differ in sort order
// and not in what is counted.
Columns columnsOf(Ranking ranking) {
  if (ranking == Ranking::grand || ranking == Ranking::grandByLevel) return {"grand_ranked", "grand_power"};
  return {"arena_ranked", "arena_power"};
}

// Turns a comma-separated list of hero numbers into the heroes the account owns. Pieces that are
// no number and heroes not found are skipped, so the result may be shorter than the list or empty.
std::vector<HeroRow> teamOf(HeroLookup& heroes, int mid, std::string_view numbers) {
  std::vector<HeroRow> team;
  for (const std::string& no : split(numbers, ",")) {
    const std::optional<int> number = toInt(trim(no));
    if (!number) continue;
    if (std::optional<HeroRow> hero = heroes.find(mid, *number)) team.push_back(*hero);
  }
  return team;
}

// The arena ranks the team that defends, saved apart from the one that attacks; the grand arena's teams are three
// parts joined by "/", and a player who never set them fights with the arena's.
std::vector<std::vector<HeroRow>> teamsOf(SQLite::Database& db, HeroLookup& heroes, int mid, bool grand) {
  SQLite::Statement query(
      db, "SELECT kind, heroes FROM parties WHERE mid = ? AND kind IN ('arena', 'arenaDefense', 'garena')");
  query.bind(1, mid);
  std::string arena, defence, garena;
  while (query.executeStep()) {
    const std::string kind = query.getColumn(0).getString();
    (kind == "arena" ? arena : kind == "garena" ? garena : defence) = query.getColumn(1).getString();
  }
  // Must come before the grand arena's fallback below, so that a player without grand arena teams
  // is given the defending team where one is saved.
  if (!trim(defence).empty()) arena = defence;
  std::vector<std::vector<HeroRow>> teams;
  // The arena gives at most one team. A team without heroes is left out, and countMarked reads an
  // empty result as an account that is not ranked.
  if (!grand) {
    if (std::vector<HeroRow> team = teamOf(heroes, mid, arena); !team.empty()) teams.push_back(std::move(team));
    return teams;
  }
  if (trim(garena).empty()) garena = arena;
  // A team taken over from the arena has no slash and makes a single part. Parts without an owned
  // hero are dropped, so there may be fewer than three teams.
  for (const std::string& part : split(garena, "/")) {
    if (std::vector<HeroRow> team = teamOf(heroes, mid, part); !team.empty()) teams.push_back(std::move(team));
  }
  return teams;
}

int powerOf(const World& world, const std::vector<std::vector<HeroRow>>& teams) {
  int power = 0;
  for (const auto& team : teams) {
    for (const HeroRow& hero : team) power += heroPower(world, hero);
  }
  return power;
}

// Declared ahead because makeStandings calls it, while its body stands further down beside the
// functions for the order.
void countMarked(SQLite::Database& db, const World& world, RankingOrder* order);

}  // namespace

void makeStandings(SQLite::Database& db, const World& world) {
  // Asked before the table is created, since afterwards the answer would be yes in all cases. It
  // decides whether the first full count is needed.
  const bool fresh = !SQLite::Statement(db, "SELECT 1 FROM sqlite_master WHERE name = 'standings'").executeStep();
  // Can run at each start, as the statements skip what exists. Updates mark both the old and the
  // new account, so a row that moves between accounts recounts both. A player update marks when
  // the level really changes, which spares a recount for changes of gold or gems. Marks are unique
  // per account, however many changes it had.
  db.exec(R"sql(
CREATE TABLE IF NOT EXISTS standings (
  mid INTEGER PRIMARY KEY, lv INTEGER NOT NULL,
  arena_ranked INTEGER NOT NULL, arena_power INTEGER NOT NULL,
  grand_ranked INTEGER NOT NULL, grand_power INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS standings_arena ON standings (arena_ranked, arena_power DESC, mid);
CREATE INDEX IF NOT EXISTS standings_arena_level ON standings (arena_ranked, lv DESC, arena_power DESC, mid);
CREATE INDEX IF NOT EXISTS standings_grand ON standings (grand_ranked, grand_power DESC, mid);
CREATE INDEX IF NOT EXISTS standings_grand_level ON standings (grand_ranked, lv DESC, grand_power DESC, mid);
CREATE TABLE IF NOT EXISTS standings_stale (mid INTEGER PRIMARY KEY);
CREATE TRIGGER IF NOT EXISTS standings_hero_added AFTER INSERT ON heroes
  BEGIN INSERT OR IGNORE INTO standings_stale (mid) VALUES (NEW.mid); END;
CREATE TRIGGER IF NOT EXISTS standings_hero_changed AFTER UPDATE ON heroes BEGIN
  INSERT OR IGNORE INTO standings_stale (mid) VALUES (NEW.mid);
  INSERT OR IGNORE INTO standings_stale (mid) VALUES (OLD.mid); END;
CREATE TRIGGER IF NOT EXISTS standings_hero_gone AFTER DELETE ON heroes
  BEGIN INSERT OR IGNORE INTO standings_stale (mid) VALUES (OLD.mid); END;
CREATE TRIGGER IF NOT EXISTS standings_party_added AFTER INSERT ON parties
  BEGIN INSERT OR IGNORE INTO standings_stale (mid) VALUES (NEW.mid); END;
CREATE TRIGGER IF NOT EXISTS standings_party_changed AFTER UPDATE ON parties BEGIN
  INSERT OR IGNORE INTO standings_stale (mid) VALUES (NEW.mid);
  INSERT OR IGNORE INTO standings_stale (mid) VALUES (OLD.mid); END;
CREATE TRIGGER IF NOT EXISTS standings_party_gone AFTER DELETE ON parties
  BEGIN INSERT OR IGNORE INTO standings_stale (mid) VALUES (OLD.mid); END;
CREATE TRIGGER IF NOT EXISTS standings_player_added AFTER INSERT ON players
  BEGIN INSERT OR IGNORE INTO standings_stale (mid) VALUES (NEW.mid); END;
CREATE TRIGGER IF NOT EXISTS standings_player_level AFTER UPDATE OF lv ON players
  WHEN NEW.lv IS NOT OLD.lv BEGIN INSERT OR IGNORE INTO standings_stale (mid) VALUES (NEW.mid); END;
CREATE TRIGGER IF NOT EXISTS standings_player_gone AFTER DELETE ON players
  BEGIN INSERT OR IGNORE INTO standings_stale (mid) VALUES (OLD.mid); END;
)sql");
  if (!fresh) return;
  SQLite::Transaction counting(db);
  // Existing players were there before the triggers, so they are marked by hand for the first
  // count.
  db.exec("INSERT OR IGNORE INTO standings_stale (mid) SELECT mid FROM players");
  countMarked(db, world, nullptr);
  counting.commit();
}

namespace {

// The positions must match the numbers that indexOf gives the rankings: the two of the arena, then
// the two of the grand arena. Both of a pair get the same key, which holds level and power; an
// unranked account gets an empty one.
std::array<std::optional<RankKey>, kRankings> keysOf(int lv, bool arenaRanked, int arenaPower, bool grandRanked,
                                                     int grandPower) {
  const auto key = [lv](bool ranked, int power) {
    return ranked ? std::optional<RankKey>(RankKey{.lv = lv, .power = power}) : std::nullopt;
  };
  return {key(arenaRanked, arenaPower), key(arenaRanked, arenaPower), key(grandRanked, grandPower),
          key(grandRanked, grandPower)};
}

// Fills the order from the whole table. It reads rows as they stand and looks at no marks, so the
// marked accounts have to be counted first.
void loadOrder(SQLite::Database& db, RankingOrder& order) {
  order.beginLoad();
  SQLite::Statement query(db, "SELECT mid, lv, arena_ranked, arena_power, grand_ranked, grand_power FROM standings");
  while (query.executeStep()) {
    const int mid = query.getColumn(0).getInt();
    const auto keys = keysOf(query.getColumn(1).getInt(), query.getColumn(2).getInt() != 0, query.getColumn(3).getInt(),
                             query.getColumn(4).getInt() != 0, query.getColumn(5).getInt());
    for (std::size_t r = 0; r < kRankings; ++r) order.set(r, mid, keys[r]);
  }
  order.endLoad();
}

// Counts the marked accounts again, each put in place in `order` where it is loaded.
void countMarked(SQLite::Database& db, const World& world, RankingOrder* order) {
  std::vector<int> stale;
  {
    // The marks are copied out and the query closed by the end of this block, before the loop
    // writes and the marks are deleted.
    SQLite::Statement query(db, "SELECT mid FROM standings_stale");
    while (query.executeStep()) stale.push_back(query.getColumn(0).getInt());
  }
  if (!stale.empty()) {
    HeroLookup heroes(db);
    SQLite::Statement level(db, "SELECT lv FROM players WHERE mid = ?");
    SQLite::Statement write(db, "INSERT OR REPLACE INTO standings VALUES (?, ?, ?, ?, ?, ?)");
    SQLite::Statement drop(db, "DELETE FROM standings WHERE mid = ?");
    for (const int mid : stale) {
      // Still stands on the row of the previous account. SQLite refuses new values for a statement
      // that was stepped and not reset.
      level.reset();
      level.bind(1, mid);
      // The player is gone: his row is deleted, and empty keys take him out of the orders.
      if (!level.executeStep()) {
        drop.reset();
        drop.bind(1, mid);
        drop.exec();
        // An order that is not loaded yet needs no change here, because refreshStandings then
        // loads it from the finished table.
        if (order && order->loaded()) {
          for (std::size_t r = 0; r < kRankings; ++r) order->set(r, mid, std::nullopt);
        }
        continue;
      }
      const int lv = level.getColumn(0).getInt();
      const auto arena = teamsOf(db, heroes, mid, false);
      const auto grand = teamsOf(db, heroes, mid, true);
      const int arenaPower = powerOf(world, arena), grandPower = powerOf(world, grand);
      write.reset();
      write.bind(1, mid);
      write.bind(2, lv);
      // An account without a team keeps a row marked 0. The mark is separate from the power, so a
      // ranked team of power 0 can be told from no team.
      write.bind(3, arena.empty() ? 0 : 1);
      write.bind(4, arenaPower);
      write.bind(5, grand.empty() ? 0 : 1);
      write.bind(6, grandPower);
      write.exec();
      if (order && order->loaded()) {
        const auto keys = keysOf(lv, !arena.empty(), arenaPower, !grand.empty(), grandPower);
        for (std::size_t r = 0; r < kRankings; ++r) order->set(r, mid, keys[r]);
      }
    }
    // Comes after the rows are written. If a count above throws, the marks are still there for the
    // next attempt.
    db.exec("DELETE FROM standings_stale");
  }
}

}  // namespace

// Counting goes before loading, so a first load already sees the new rows. A loaded order was kept
// in step by countMarked and is not read again.
void refreshStandings(Exchange& exchange) {
  countMarked(exchange.db, exchange.world, exchange.rankings);
  if (exchange.rankings && !exchange.rankings->loaded()) loadOrder(exchange.db, *exchange.rankings);
}

namespace {

// The request's order, or one read from the table for this ask alone where the server keeps none.
class OrderOf {
 public:
  // Refreshes before choosing, so both sources are up to date. A private order is filled from the
  // whole table for each ask, which costs more than the shared one.
  explicit OrderOf(Exchange& exchange) {
    refreshStandings(exchange);
    if (exchange.rankings) {
      order_ = exchange.rankings;
    } else {
      loadOrder(exchange.db, own_);
      order_ = &own_;
    }
  }
  const RankingOrder* operator->() const { return order_; }

 private:
  RankingOrder own_;
  // Points at the server's order or at the member above. In the second case a copy of this object
  // would point into the original, so it is built where it is used and not passed on.
  RankingOrder* order_ = nullptr;
};

std::size_t indexOf(Ranking ranking) { return static_cast<std::size_t>(ranking); }

}  // namespace

int rankedCount(Exchange& exchange, Ranking ranking) {
  // The temporary lives until the whole expression is done, so a private order is still there when
  // the count is taken.
  return static_cast<int>(OrderOf(exchange)->count(indexOf(ranking)));
}

std::optional<int> rankedPlace(Exchange& exchange, Ranking ranking, int mid) {
  return OrderOf(exchange)->place(indexOf(ranking), mid);
}

std::vector<int> rankedMids(Exchange& exchange, Ranking ranking, int first, int count) {
  const OrderOf order(exchange);
  std::vector<int> mids;
  // Places count from 1. First 11 and count 10 give places 11 to 20; first 0 and count 3 give
  // places 1 and 2, since the end is reckoned from the value passed in. A mid of 0 marks the end
  // of the ranking and may cut the list short.
  for (int place = std::max(first, 1); place < first + count; ++place) {
    const int mid = order->at(indexOf(ranking), place);
    if (mid == 0) break;
    mids.push_back(mid);
  }
  return mids;
}

// Reads the table and not the order, so it needs the refresh itself. The result is 0 for an
// unranked or unknown account as well as for a ranked one of power 0.
int rankedPower(Exchange& exchange, Ranking ranking, int mid) {
  refreshStandings(exchange);
  const Columns order = columnsOf(ranking);
  // Column names cannot be bound as values in SQL, so they are joined into the text; they come
  // from the fixed names in columnsOf, and the account number is bound.
  SQLite::Statement query(
      exchange.db, std::string("SELECT ") + order.power + " FROM standings WHERE mid = ? AND " + order.ranked + " = 1");
  query.bind(1, mid);
  return query.executeStep() ? query.getColumn(0).getInt() : 0;
}

// Reads parties and heroes directly, so it needs no refresh. It picks teams by the same rules as
// the power count.
std::vector<std::vector<HeroRow>> rankedTeams(Exchange& exchange, int mid, bool grand) {
  HeroLookup heroes(exchange.db);
  return teamsOf(exchange.db, heroes, mid, grand);
}

}  // namespace hm::server::scripts
