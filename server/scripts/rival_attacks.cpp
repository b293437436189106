/*
 * Turns the time passed since a player's last counted attack into fights against his saved
 * defence. The rival_attacks table holds that time for each player and front; rivalsAttack moves
 * it forward, picks a rival for each interval due and sends him through one arena fight or a
 * grand-arena match of several. Both end in fightAndKeep, which runs the simulation first and then
 * writes the battle and its record. A grand-arena match can also move the ladder.
 */
#include "server/scripts/rival_attacks.h"

#include <SQLiteCpp/Statement.h>

#include <algorithm>

#include "battle/sim/unit_entry.h"
#include "server/fights.h"
#include "server/rules/grand_ladder.h"
#include "server/rules/unit_records.h"
#include "server/scripts/battle_rooms.h"
#include "server/world.h"

namespace hm::server::scripts {
namespace {

// Challengers in the grand arena come from this many places below the defender.
constexpr int kReach = 10;

// The record type must agree with the kind's position in the replay script's kKindOfType, where 0
// is arena and 1 is grandArena, since a replay finds its settings by that index.
struct FrontTerms {
  std::string_view kind;
  int recordType;
};
constexpr FrontTerms kArena{"arena", 0}, kGrandArena{"grandArena", 1};

// lastAttack and saveLastAttack need this table, so rivalsAttack calls this before either. The key
// of player and kind lets INSERT OR REPLACE keep one row per front.
void makeTable(SQLite::Database& db) {
  db.exec(
      "CREATE TABLE IF NOT EXISTS rival_attacks (mid INTEGER NOT NULL, kind TEXT NOT NULL, last INTEGER NOT NULL, "
      "PRIMARY KEY (mid, kind))");
}

// Nothing means the clock of this front has not been started, which differs from a stored time of
// 0.
std::optional<std::int64_t> lastAttack(Exchange& exchange, int mid, std::string_view kind) {
  SQLite::Statement query(exchange.db, "SELECT last FROM rival_attacks WHERE mid = ? AND kind = ?");
  query.bind(1, mid);
  query.bind(2, std::string(kind));
  if (!query.executeStep()) return std::nullopt;
  return query.getColumn(0).getInt64();
}

void saveLastAttack(Exchange& exchange, int mid, std::string_view kind, std::int64_t at) {
  SQLite::Statement write(exchange.db, "INSERT OR REPLACE INTO rival_attacks (mid, kind, last) VALUES (?, ?, ?)");
  write.bind(1, mid);
  write.bind(2, std::string(kind));
  write.bind(3, at);
  write.exec();
}

// Grand-arena teams share one text split by '/', so a row holding only slashes has no heroes and
// does not count. For the arena, a party of either kind is enough.
bool savedDefence(Exchange& exchange, int mid, AttackedFront front) {
  SQLite::Statement query(
      exchange.db, front == AttackedFront::arena
                       ? "SELECT 1 FROM parties WHERE mid = ? AND kind IN ('arenaDefense', 'arena') AND heroes <> ''"
                       : "SELECT 1 FROM parties WHERE mid = ? AND kind = 'garena' AND REPLACE(heroes, '/', '') <> ''");
  query.bind(1, mid);
  return query.executeStep();
}

bool isRival(Exchange& exchange, int mid) {
  SQLite::Statement query(exchange.db, "SELECT 1 FROM players WHERE mid = ? AND rival = 1");
  query.bind(1, mid);
  return query.executeStep();
}

// The rival who attacks at `slot`: one near the player's level in the arena, a challenger from below him on the
// ladder in the grand arena (from above when none stands below). The same slot always brings the same rival.
std::optional<int> attackerAt(Exchange& exchange, const Player& player, AttackedFront front, std::int64_t slot) {
  std::vector<int> pool;
  if (front == AttackedFront::arena) {
    SQLite::Statement query(exchange.db, "SELECT mid FROM players WHERE rival = 1 AND lv BETWEEN ? AND ? ORDER BY mid");
    // A player of level 20 draws rivals from level 15 to 30. If nobody is in that range, all
    // rivals are taken. Both queries sort by mid because the pick below is an index and needs a
    // stable order.
    query.bind(1, player.lv - 5);
    query.bind(2, player.lv + 10);
    while (query.executeStep()) pool.push_back(query.getColumn(0).getInt());
    if (pool.empty()) {
      SQLite::Statement all(exchange.db, "SELECT mid FROM players WHERE rival = 1 ORDER BY mid");
      while (all.executeStep()) pool.push_back(all.getColumn(0).getInt());
    }
  } else {
    const int place = ladderPlace(exchange, player.mid);
    for (const int mid : ladderFrom(exchange, place + 1, kReach))
      if (isRival(exchange, mid)) pool.push_back(mid);
    // From place 25 this looks at places 15 to 24; from place 4 the start is held at 1 and the
    // count at 3, so the player's own place is left out.
    if (pool.empty()) {
      for (const int mid : ladderFrom(exchange, std::max(1, place - kReach), std::min(kReach, place - 1)))
        if (isRival(exchange, mid)) pool.push_back(mid);
    }
  }
  if (pool.empty()) return std::nullopt;
  // The index depends only on the slot, the player and the pool's size. With a pool of 10 and mid
  // 7, slot 100 gives 791907 % 10 = 7 and slot 101 gives 799826 % 10 = 6.
  const auto pick = static_cast<std::size_t>((slot * 7919 + player.mid) % static_cast<std::int64_t>(pool.size()));
  return pool[pick];
}

struct Attack {
  std::int64_t record = 0;
  bool attackerWon = false;
};

// One fight of `attacker`'s team against `defender`'s, kept as a settled record dated `at`. Nothing when either side
// has no team or the fight cannot be fought.
std::optional<Attack> fightOnce(Exchange& exchange, int attacker, int defender, const FrontTerms& terms, int team,
                                std::int64_t at) {
  const std::vector<HeroRow> attackers = defendingTeam(exchange, attacker, team);
  // Team 0 is the arena's single team, and only there is the defender's party kind named;
  // grand-arena teams are numbered from 1.
  const std::vector<HeroRow> defenders = defendingTeam(exchange, defender, team, team == 0 ? "arenaDefense" : "");
  const KeptFight fight{.owner = attacker,
                        .opponent = defender,
                        .kind = terms.kind,
                        .recordType = terms.recordType,
                        .rules = opponentKind(exchange.world, terms.kind)["rules"].integer(0),
                        .waves = Json::object({{"team", team}}),
                        .ownWinner = attacker,
                        .enemyWinner = defender,
                        .at = at};
  const std::optional<Kept> kept = fightAndKeep(exchange, fight, attackers, defenders);
  if (!kept) return std::nullopt;
  return Attack{.record = kept->record, .attackerWon = kept->fought.won};
}

// A grand-arena match: each team of the challenger against the defender's team of the same number. The challenger
// who wins more of them takes the defender's place; the defender finds the match in his log.
void grandMatch(Exchange& exchange, int attacker, int defender, std::int64_t at) {
  const int teams = std::clamp(opponentKind(exchange.world, kGrandArena.kind)["teams"].integer(3), 1, 9);
  int won = 0, lost = 0;
  std::int64_t last = 0;
  for (int team = 1; team <= teams; ++team) {
    const std::optional<Attack> attack = fightOnce(exchange, attacker, defender, kGrandArena, team, at);
    // A team that could not be fought counts for neither side, and the match goes on with the
    // next.
    if (!attack) continue;
    (attack->attackerWon ? won : lost) += 1;
    last = attack->record;
  }
  // No team was fought, so the ladder and the defender's log flag stay as they are.
  if (last == 0) return;
  // A draw, such as 1 to 1 with one team unfought, leaves the ladder alone. The rank change is
  // noted on the record of the last team fought.
  if (won > lost) markRankChange(exchange, last, climb(exchange, attacker, defender));
  GrandKeep keep = grandKeep(exchange, defender);
  keep.replayNew = true;
  saveGrandKeep(exchange, defender, keep);
}

}  // namespace

// Starts from the hero's summed parameters and adds the identity fields before makeUnitEntry reads
// them; if it rejects them, the result is nothing.
std::optional<UnitEntry> fightingEntry(const World& world, const HeroRow& hero, const std::string& dataIndex,
                                       bool enemy) {
  Json sum = heroParams(world, hero)["sum"];
  sum.set("no", hero.no).set("masterNo", hero.no).set("dataIndex", dataIndex);
  if (enemy) sum.set("drop", Json::array()).set("gold", 0);
  Result<UnitEntry> entry = makeUnitEntry(sum);
  if (!entry) return std::nullopt;
  return std::move(*entry);
}

std::optional<Kept> fightAndKeep(Exchange& exchange, const KeptFight& terms, const std::vector<HeroRow>& own,
                                 const std::vector<HeroRow>& enemy) {
  // The battle and its record are opened only after the simulation has returned, so giving up here
  // or at any later return leaves neither behind.
  if (!exchange.fights || own.empty() || enemy.empty()) return std::nullopt;
  BattleSetup setup;
  for (const HeroRow& hero : own) {
    std::optional<UnitEntry> entry = fightingEntry(exchange.world, hero, std::to_string(hero.no), false);
    if (!entry) return std::nullopt;
    setup.playerList.push_back(std::move(*entry));
  }
  std::vector<UnitEntry> wave;
  for (const HeroRow& hero : enemy) {
    // Enemies are indexed by wave and position, "1_1", "1_2" and so on, while the own side uses
    // the hero's number. The size is read before the entry is added, hence the + 1.
    std::optional<UnitEntry> entry = fightingEntry(exchange.world, hero, "1_" + std::to_string(wave.size() + 1), true);
    if (!entry) return std::nullopt;
    wave.push_back(std::move(*entry));
  }
  setup.enemyList.push_back(std::move(wave));
  // The same seed goes into the simulation and into the stored battle, where a replay reads it
  // again; if the two differed, the replay would not follow the fight.
  const std::int64_t seed = battleSeed(exchange, terms.owner);
  // As the game sets up a fight of the kind: auto forced, the enemy's cut-ins dark, the kind's clock and rule.
  setup.seed = static_cast<std::uint64_t>(seed);
  setup.kind = std::string(terms.kind);
  setup.requestType = terms.requestType;
  setup.timeLimit = kTimeLimit;
  setup.rule = terms.rules;
  setup.autoOn = setup.autoForced = setup.enemySkillBlackout = true;
  // Must be built before the fight, because setup is moved into it.
  const Json record = Json::object({{"player", Json::arrayOf(setup.playerList, writeUnitEntry)},
                                    {"enemy", Json::arrayOf(setup.enemyList.front(), writeUnitEntry)}});
  std::optional<Fought> fought = exchange.fights->fight(std::move(setup));
  if (!fought) return std::nullopt;

  // The fight is already over, so the battle is closed as soon as it is opened.
  const std::int64_t id = openBattle(exchange, terms.owner, terms.kind, terms.opponent, seed, terms.waves);
  closeBattle(exchange, id);
  if (terms.at) {
    SQLite::Statement dated(exchange.db, "UPDATE battles SET at = ? WHERE id = ?");
    dated.bind(1, *terms.at);
    dated.bind(2, id);
    dated.exec();
  }
  openRecord(exchange, id, terms.owner, terms.opponent, terms.recordType, terms.rules);
  // openRecord has to come first, since this only updates an existing row. With data filled in,
  // the replay script's save no longer matches the record, as it writes only where data is null.
  SQLite::Statement data(exchange.db, "UPDATE battle_records SET data = ? WHERE id = ?");
  data.bind(1, record.dump());
  data.bind(2, id);
  data.exec();
  // Reads the draws and the result, so it has to stand before fought is moved into the return
  // value.
  settleRecord(exchange, id, terms.owner, fought->draws, fought->won ? terms.ownWinner : terms.enemyWinner);
  return Kept{.record = id, .fought = std::move(*fought)};
}

void rivalsAttack(Exchange& exchange, const Player& player, AttackedFront front) {
  const Json& terms = exchange.world.file("rivals")["attacks"];
  const std::int64_t every = terms["every"].int64(0);
  // An interval of zero or less turns the attacks off, and also keeps the division below from
  // dividing by zero. These returns leave the clock untouched.
  if (!exchange.fights || every <= 0 || !savedDefence(exchange, player.mid, front)) return;
  const FrontTerms& kind = front == AttackedFront::arena ? kArena : kGrandArena;
  makeTable(exchange.db);
  const std::optional<std::int64_t> last = lastAttack(exchange, player.mid, kind.kind);
  if (!last) {
    saveLastAttack(exchange, player.mid, kind.kind, exchange.now);
    return;
  }
  // Only whole intervals count. With last 1000, every 600 and now 2900, three are due; the clock
  // moves to 2800 and the remaining 100 counts towards the next.
  const std::int64_t due = exchange.now > *last ? (exchange.now - *last) / every : 0;
  if (due <= 0) return;
  // Stored before the fights, so intervals that are skipped, or whose fight cannot be fought, do
  // not fall due again.
  saveLastAttack(exchange, player.mid, kind.kind, *last + due * every);
  // A long absence brings only the latest few.
  const std::int64_t most = std::max<std::int64_t>(1, terms["most"].int64(1));
  // With 10 due and most 3, n runs 7, 8, 9, the three latest intervals, fought oldest first.
  for (std::int64_t n = std::max<std::int64_t>(0, due - most); n < due; ++n) {
    // Each fight is dated to the end of its interval. Dates lie exactly one interval apart, so at
    // / every rises by one each time: 1600, 2200 and 2800 with every 600 give slots 2, 3 and 4.
    const std::int64_t at = *last + (n + 1) * every;
    const std::optional<int> attacker = attackerAt(exchange, player, front, at / every);
    if (!attacker) return;
    if (front == AttackedFront::arena) {
      fightOnce(exchange, *attacker, player.mid, kArena, 0, at);
    } else {
      grandMatch(exchange, *attacker, player.mid, at);
    }
  }
}

}  // namespace hm::server::scripts
