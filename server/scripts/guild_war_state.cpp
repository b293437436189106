/*
 * Runs the guild war from a clock and the database, with no timer of its own: the round and its
 * phase are computed from the request's time, and prepareWar brings the stored state up to date
 * whenever a script asks. The first call in a new round settles the unsettled matches of earlier
 * rounds, then pairs the guilds, creates the lines and places the rival members' heroes. During
 * battle, lines with an empty side are decided at once, and lines still open when their round is
 * over are fought out at settling. Functions that only read or write rows expect the tables to
 * exist already.
 */
#include "server/scripts/guild_war_state.h"

#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <map>
#include <set>

#include "server/fights.h"
#include "server/rules/heroes.h"
#include "server/scripts/battle_rooms.h"
#include "server/scripts/guild_records.h"
#include "server/scripts/rival_attacks.h"
#include "server/world.h"

namespace hm::server::scripts {
namespace {

// The battle kind and record type of a line's fight, as a member's fight of the line keeps them.
constexpr std::string_view kWarKind = "guildCooperation";
constexpr int kWarRecordType = 2;

// Called by every entry point here that may run before any war was prepared; IF NOT EXISTS makes
// repeated calls harmless. A match with a NULL result is not settled yet, and winlose starts at 0,
// which decideLine takes as undecided.
void makeTables(Exchange& exchange) {
  exchange.db.exec(
      "CREATE TABLE IF NOT EXISTS gvg_rounds (round INTEGER PRIMARY KEY);"
      "CREATE TABLE IF NOT EXISTS gvg_matches (id INTEGER PRIMARY KEY, round INTEGER NOT NULL,"
      " guildA INTEGER NOT NULL, guildB INTEGER NOT NULL, result INTEGER);"
      "CREATE TABLE IF NOT EXISTS gvg_lines (match INTEGER NOT NULL, line INTEGER NOT NULL, rules INTEGER NOT NULL,"
      " winlose INTEGER NOT NULL DEFAULT 0, replay INTEGER NOT NULL DEFAULT 0, doaA TEXT NOT NULL DEFAULT '',"
      " doaB TEXT NOT NULL DEFAULT '', PRIMARY KEY (match, line));"
      "CREATE TABLE IF NOT EXISTS gvg_entries (id INTEGER PRIMARY KEY, match INTEGER NOT NULL,"
      " gid INTEGER NOT NULL, line INTEGER NOT NULL, mid INTEGER NOT NULL, no INTEGER NOT NULL)");
}

// Reads by position, so each query passed in must select id, round, guildA, guildB and result in
// that order.
WarMatchRow matchFrom(SQLite::Statement& query) {
  WarMatchRow row{.id = query.getColumn(0).getInt64(),
                  .round = query.getColumn(1).getInt64(),
                  .guildA = query.getColumn(2).getInt(),
                  .guildB = query.getColumn(3).getInt()};
  // NULL has to be tested: read as an int it would come out as 0, and an unsettled match would
  // seem to have a result.
  if (!query.getColumn(4).isNull()) row.result = query.getColumn(4).getInt();
  return row;
}

// `where` becomes part of the SQL text, so it must be a fixed condition with exactly one
// placeholder, to which `value` is bound. All rows are collected before returning, so callers can
// change the matches while they walk through the list.
std::vector<WarMatchRow> matchesWhere(Exchange& exchange, const std::string& where, std::int64_t value) {
  SQLite::Statement query(exchange.db,
                          "SELECT id, round, guildA, guildB, result FROM gvg_matches WHERE " + where + " ORDER BY id");
  query.bind(1, value);
  std::vector<WarMatchRow> rows;
  while (query.executeStep()) rows.push_back(matchFrom(query));
  return rows;
}

// The guilds that take part in a round, strongest by war rank first.
std::vector<int> enteringGuilds(Exchange& exchange) {
  SQLite::Statement query(exchange.db, "SELECT id FROM guilds ORDER BY id");
  std::vector<std::pair<int, int>> ranked;
  while (query.executeStep()) {
    const int gid = query.getColumn(0).getInt();
    // A guild takes part only if it has members and its gvgAuto is 1 at the moment of pairing; a
    // change made later counts from the next pairing.
    if (memberCount(exchange, gid) == 0 || guildRules(exchange, gid).gvgAuto != 1) continue;
    ranked.emplace_back(warRank(exchange, gid), gid);
  }
  // Pairs sort by rank first and by guild number second, so the best place comes first.
  std::sort(ranked.begin(), ranked.end());
  std::vector<int> guilds;
  for (const auto& [rank, gid] : ranked) guilds.push_back(gid);
  return guilds;
}

// The best of the member's defending team by heroPower, the earlier hero on a tie. Starting from
// -1 lets even a hero of power 0 be chosen; an empty team gives nothing.
std::optional<HeroRow> strongestHero(Exchange& exchange, int mid) {
  std::optional<HeroRow> best;
  int bestPower = -1;
  for (const HeroRow& hero : defendingTeam(exchange, mid)) {
    const int power = heroPower(exchange.world, hero);
    if (power > bestPower) best = hero, bestPower = power;
  }
  return best;
}

// The lake's own members of the guild place their strongest heroes, leaving room on every line.
void placeRivals(Exchange& exchange, std::int64_t match, int gid, const std::vector<WarLineRow>& lines) {
  SQLite::Statement query(exchange.db, "SELECT mid FROM players WHERE guildId = ? AND rival = 1 ORDER BY lv DESC, mid");
  query.bind(1, gid);
  std::vector<int> members;
  while (query.executeStep()) members.push_back(query.getColumn(0).getInt());
  // How many places rivals may fill on a line, looked up by the line's size: a line of five places
  // reads the entry "5". A size without an entry gives 0, and no rival is placed there.
  const Json& places = warWorld(exchange)["rivalPlaces"];
  std::map<int, std::set<int>> taken;
  std::size_t next = 0;
  for (const int mid : members) {
    const std::optional<HeroRow> hero = strongestHero(exchange, mid);
    if (!hero) continue;
    for (std::size_t tried = 0; tried < lines.size(); ++tried, ++next) {
      const WarLineRow& line = lines[next % lines.size()];
      std::set<int>& onLine = taken[line.line];
      const int room = places[std::to_string(linePlaces(line.rules))].integer(0);
      // A line takes no more rivals than its room and no hero `no` twice. The member then tries
      // the next line, and is left out after one full lap without a fit.
      if (static_cast<int>(onLine.size()) >= room || onLine.contains(hero->no)) continue;
      placeEntry(exchange, match, gid, line.line, mid, hero->no);
      onLine.insert(hero->no);
      // The break skips the loop's own increment, so `next` is moved on here; otherwise the
      // following member would start at the line just filled.
      ++next;
      break;
    }
  }
}

// Pairs neighbours in the ranking, so guilds of similar strength meet: ranked 7, 3, 9, 4, 5, the
// matches are 7 against 3 and 9 against 4, and guild 5 sits the round out. The stronger guild of
// each pair becomes side A.
void pairRound(Exchange& exchange, std::int64_t round) {
  const std::vector<int> guilds = enteringGuilds(exchange);
  const Json& lines = warWorld(exchange)["lines"];
  // Written as k + 1 < size because size - 1 would wrap around to a huge number when no guild
  // takes part.
  for (std::size_t k = 0; k + 1 < guilds.size(); k += 2) {
    SQLite::Statement write(exchange.db, "INSERT INTO gvg_matches (round, guildA, guildB) VALUES (?, ?, ?)");
    write.bind(1, round);
    write.bind(2, guilds[k]);
    write.bind(3, guilds[k + 1]);
    write.exec();
    const std::int64_t match = exchange.db.getLastInsertRowid();
    std::vector<WarLineRow> made;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const int line = static_cast<int>(i) + 1, rules = lines.at(i)["rules"].integer(0);
      SQLite::Statement add(exchange.db, "INSERT INTO gvg_lines (match, line, rules) VALUES (?, ?, ?)");
      add.bind(1, match);
      add.bind(2, line);
      add.bind(3, rules);
      add.exec();
      // A copy of the rows just written, with line and rules, which is what placeRivals needs;
      // this saves reading them back.
      made.push_back({.line = line, .rules = rules});
    }
    placeRivals(exchange, match, guilds[k], made);
    placeRivals(exchange, match, guilds[k + 1], made);
  }
  // Written even when no match was made, so that prepareWar does not try to pair the same round on
  // each request.
  SQLite::Statement mark(exchange.db, "INSERT INTO gvg_rounds (round) VALUES (?)");
  mark.bind(1, round);
  mark.exec();
}

// Every hero of the entries, with the flag the line's end gave it: 1 stood, 0 fell.
std::string marks(const std::vector<WarEntry>& entries, bool stood) {
  std::string out;
  for (const WarEntry& entry : entries) {
    if (!out.empty()) out += "*";
    out += std::to_string(entry.no) + (stood ? "-1" : "-0");
  }
  return out;
}

// The same, each hero with his own end of a fight, in the order of the entries.
std::string marks(const std::vector<WarEntry>& entries, const std::vector<bool>& standing) {
  std::string out;
  for (std::size_t k = 0; k < entries.size(); ++k) {
    if (!out.empty()) out += "*";
    out += std::to_string(entries[k].no) + (k < standing.size() && standing[k] ? "-1" : "-0");
  }
  return out;
}

// One side's heroes on a line. Nothing when a hero is gone.
std::optional<std::vector<HeroRow>> lineHeroes(Exchange& exchange, const std::vector<WarEntry>& entries) {
  std::vector<HeroRow> heroes;
  for (const WarEntry& entry : entries) {
    std::optional<HeroRow> hero = loadHero(exchange.db, entry.mid, entry.no);
    if (!hero) return std::nullopt;
    heroes.push_back(*hero);
  }
  return heroes;
}

// A line nobody fought is fought out by the server when the round is settled, side A's heroes against side B's
// under the line's rule, as a member's fight of side A would be: when the clock runs out side A keeps the line. The
// fight is kept as a record of side A's first member, so that the line has its replay. A line that cannot be fought
// so stays with side A, and nobody fell on it.
void decideUnfought(Exchange& exchange, const WarMatchRow& match, const WarLineRow& line) {
  const std::vector<WarEntry> a = lineEntries(exchange, match.id, match.guildA, line.line);
  const std::vector<WarEntry> b = lineEntries(exchange, match.id, match.guildB, line.line);
  const std::optional<std::vector<HeroRow>> own = lineHeroes(exchange, a);
  const std::optional<std::vector<HeroRow>> enemy = lineHeroes(exchange, b);
  std::optional<Kept> kept;
  // The fight is kept under side A's first entry as its owner, so side A needs at least one.
  if (own && enemy && !a.empty()) {
    const KeptFight fight{.owner = a.front().mid,
                          .opponent = match.guildB,
                          .kind = kWarKind,
                          .recordType = kWarRecordType,
                          .rules = line.rules,
                          .requestType = 1,
                          .waves = Json::object({{"gid", match.guildA}, {"did", match.id}, {"line", line.line}}),
                          .ownWinner = match.guildA,
                          .enemyWinner = match.guildB};
    kept = fightAndKeep(exchange, fight, *own, *enemy);
  }
  if (!kept) {
    decideLine(exchange, match.id, line.line, kSideAWon, 0, marks(a, true), marks(b, true));
    return;
  }
  // ownStanding and enemyStanding follow the order of the heroes given to the fight, which is the
  // order of the entries, so each mark lands on its own hero.
  decideLine(exchange, match.id, line.line, kept->fought.won ? kSideAWon : kSideBWon, kept->record,
             marks(a, kept->fought.ownStanding), marks(b, kept->fought.enemyStanding));
}

void settle(Exchange& exchange, const WarMatchRow& match) {
  int wonA = 0, wonB = 0;
  for (const WarLineRow& line : warLines(exchange, match.id)) {
    int winlose = line.winlose;
    if (winlose == kOpen) {
      decideUnfought(exchange, match, line);
      // `line` is a copy from before the decision and decideLine writes only to the database, so
      // the outcome must be read again.
      winlose = warLine(exchange, match.id, line.line)->winlose;
    }
    if (winlose == kSideAWon) ++wonA;
    if (winlose == kSideBWon) ++wonB;
  }
  SQLite::Statement write(exchange.db, "UPDATE gvg_matches SET result = ? WHERE id = ?");
  // Drawn lines count for neither side. Two lines for A and one for B make side A the winner; one
  // each and a drawn third make the match a draw.
  write.bind(1, wonA == wonB ? kDrawn : wonA > wonB ? kSideAWon : kSideBWon);
  write.bind(2, match.id);
  write.exec();
}

}  // namespace

const Json& warWorld(const Exchange& exchange) { return exchange.world.file("guild_war"); }

const Json& lineWorld(const Exchange& exchange, int line) {
  return warWorld(exchange)["lines"].at(static_cast<std::size_t>(std::max(line - 1, 0)));
}

// Splits time into rounds of equal length, each prepare, then standby, with battle for the rest.
// With a round of 86400, prepare 43200, standby 3600 and no offset, second 45000 of a round is in
// standby with 1800 left. If prepare and standby together fill the round, there is no battle
// phase.
WarClock warClock(const Exchange& exchange) {
  const Json& war = warWorld(exchange);
  // The minimum keeps a zero or negative setting from reaching the divisions below.
  const std::int64_t length = std::max<std::int64_t>(war["round"].int64(86400), 3);
  const std::int64_t prepare = war["prepare"].int64(length / 2), standby = war["standby"].int64(0);
  const std::int64_t since = exchange.now - war["offset"].int64(0);
  // Rounds down before the offset as well, where plain division would round toward zero: one
  // second before it, with a length of 86400, gives round -1 and not 0. `into` therefore stays
  // between 0 and length - 1.
  const std::int64_t round = since >= 0 ? since / length : (since - length + 1) / length;
  const std::int64_t into = since - round * length;
  if (into < prepare) return {.round = round, .phase = WarPhase::prepare, .left = prepare - into};
  if (into < prepare + standby) return {.round = round, .phase = WarPhase::standby, .left = prepare + standby - into};
  return {.round = round, .phase = WarPhase::battle, .left = length - into};
}

std::string_view phaseName(WarPhase phase) {
  switch (phase) {
    case WarPhase::prepare: return "prepare";
    case WarPhase::standby: return "standby";
    case WarPhase::battle: return "battle";
  }
  return "";
}

// Must run before a script reads the current match. It is cheap to repeat: settling and pairing
// happen once per round, guarded by the round's row in gvg_rounds.
void prepareWar(Exchange& exchange) {
  makeTables(exchange);
  const WarClock clock = warClock(exchange);
  SQLite::Statement paired(exchange.db, "SELECT 1 FROM gvg_rounds WHERE round = ?");
  paired.bind(1, clock.round);
  if (!paired.executeStep()) {
    // Takes every earlier round without a result, not just the last one, since days may pass
    // without a request.
    for (const WarMatchRow& match : matchesWhere(exchange, "result IS NULL AND round < ?", clock.round)) {
      settle(exchange, match);
    }
    pairRound(exchange, clock.round);
  }
  // Outside the check above, because the round is usually paired long before its battle phase
  // begins.
  if (clock.phase == WarPhase::battle) {
    for (const WarMatchRow& match : matchesWhere(exchange, "round = ?", clock.round)) decideEmptyLines(exchange, match);
  }
}

// Only looks and does not pair: before prepareWar has run in a round, no guild has a match in it.
// pairRound puts a guild into at most one match a round, so the first hit is enough.
std::optional<WarMatchRow> currentMatch(Exchange& exchange, int gid) {
  for (const WarMatchRow& match : matchesWhere(exchange, "round = ?", warClock(exchange).round)) {
    if (match.guildA == gid || match.guildB == gid) return match;
  }
  return std::nullopt;
}

// The highest id is the newest match, as rounds are paired one after another.
std::optional<WarMatchRow> lastSettledMatch(Exchange& exchange, int gid) {
  SQLite::Statement query(exchange.db,
                          "SELECT id, round, guildA, guildB, result FROM gvg_matches WHERE result IS NOT NULL"
                          " AND (guildA = ?1 OR guildB = ?1) ORDER BY id DESC LIMIT 1");
  query.bind(1, gid);
  if (!query.executeStep()) return std::nullopt;
  return matchFrom(query);
}

std::int64_t roundNumber(Exchange& exchange, std::int64_t round) {
  SQLite::Statement query(exchange.db, "SELECT MIN(round) FROM gvg_rounds");
  // MIN over an empty table still returns a row, holding NULL, so both cases are tested; the round
  // then counts as the first. If the first paired round was 100, round 102 is number 3, even if no
  // war was held in 101.
  const std::int64_t first =
      query.executeStep() && !query.getColumn(0).isNull() ? query.getColumn(0).getInt64() : round;
  return round - first + 1;
}

std::vector<WarLineRow> warLines(Exchange& exchange, std::int64_t match) {
  SQLite::Statement query(
      exchange.db, "SELECT line, rules, winlose, replay, doaA, doaB FROM gvg_lines WHERE match = ? ORDER BY line");
  query.bind(1, match);
  std::vector<WarLineRow> rows;
  while (query.executeStep()) {
    rows.push_back({.line = query.getColumn(0).getInt(),
                    .rules = query.getColumn(1).getInt(),
                    .winlose = query.getColumn(2).getInt(),
                    .replay = query.getColumn(3).getInt64(),
                    .doa = query.getColumn(4).getString(),
                    .doaB = query.getColumn(5).getString()});
  }
  return rows;
}

std::optional<WarLineRow> warLine(Exchange& exchange, std::int64_t match, int line) {
  for (const WarLineRow& row : warLines(exchange, match)) {
    if (row.line == line) return row;
  }
  return std::nullopt;
}

// Ordering by id gives the order of placing. A kick's index and the marks of a fight both count on
// this order, so it must not change.
std::vector<WarEntry> lineEntries(Exchange& exchange, std::int64_t match, int gid, int line) {
  SQLite::Statement query(exchange.db,
                          "SELECT id, mid, no FROM gvg_entries WHERE match = ? AND gid = ? AND line = ? ORDER BY id");
  query.bind(1, match);
  query.bind(2, gid);
  query.bind(3, line);
  std::vector<WarEntry> rows;
  while (query.executeStep()) {
    rows.push_back({.id = query.getColumn(0).getInt64(),
                    .gid = gid,
                    .line = line,
                    .mid = query.getColumn(1).getInt(),
                    .no = query.getColumn(2).getInt()});
  }
  return rows;
}

// The rules number decides the size of a line: 999 has three places, any other number five.
int linePlaces(int rules) { return rules == 999 ? 3 : 5; }

// Adds the row without any test. The caller has to make sure of the phase, the room on the line
// and that the hero is not on it already.
void placeEntry(Exchange& exchange, std::int64_t match, int gid, int line, int mid, int no) {
  SQLite::Statement write(exchange.db, "INSERT INTO gvg_entries (match, gid, line, mid, no) VALUES (?, ?, ?, ?, ?)");
  write.bind(1, match);
  write.bind(2, gid);
  write.bind(3, line);
  write.bind(4, mid);
  write.bind(5, no);
  write.exec();
}

void dropEntry(Exchange& exchange, std::int64_t entry) {
  SQLite::Statement write(exchange.db, "DELETE FROM gvg_entries WHERE id = ?");
  write.bind(1, entry);
  write.exec();
}

void decideEmptyLines(Exchange& exchange, const WarMatchRow& match) {
  for (const WarLineRow& line : warLines(exchange, match.id)) {
    if (line.winlose != kOpen) continue;
    const std::vector<WarEntry> a = lineEntries(exchange, match.id, match.guildA, line.line);
    const std::vector<WarEntry> b = lineEntries(exchange, match.id, match.guildB, line.line);
    if (!a.empty() && !b.empty()) continue;
    // Both sides empty is a draw; otherwise the side that placed heroes wins. No fight took place,
    // so the replay is 0 and all placed heroes are marked as standing.
    const int winlose = a.empty() && b.empty() ? kDrawn : a.empty() ? kSideBWon : kSideAWon;
    decideLine(exchange, match.id, line.line, winlose, 0, marks(a, true), marks(b, true));
  }
}

// The first decision stands: with winlose = 0 in the condition, a later call for the same line
// changes no row and reports nothing.
void decideLine(Exchange& exchange, std::int64_t match, int line, int winlose, std::int64_t replay,
                const std::string& doaA, const std::string& doaB) {
  SQLite::Statement write(exchange.db,
                          "UPDATE gvg_lines SET winlose = ?, replay = ?, doaA = ?, doaB = ?"
                          " WHERE match = ? AND line = ? AND winlose = 0");
  write.bind(1, winlose);
  write.bind(2, replay);
  write.bind(3, doaA);
  write.bind(4, doaB);
  write.bind(5, match);
  write.bind(6, line);
  write.exec();
}

// Looks only at the current round's match, and answers false as long as that round has not been
// paired.
bool placedInWar(Exchange& exchange, int gid, int mid) {
  makeTables(exchange);
  const std::optional<WarMatchRow> match = currentMatch(exchange, gid);
  if (!match) return false;
  SQLite::Statement query(exchange.db, "SELECT 1 FROM gvg_entries WHERE match = ? AND gid = ? AND mid = ?");
  query.bind(1, match->id);
  query.bind(2, gid);
  query.bind(3, mid);
  return query.executeStep();
}

// A mid of 0 takes off all of the guild's entries, any other mid only that member's. Outside the
// prepare phase nothing is removed, so a member who leaves during battle still stands on his line.
void dropFromWar(Exchange& exchange, int gid, int mid) {
  makeTables(exchange);
  const std::optional<WarMatchRow> match = currentMatch(exchange, gid);
  if (!match || warClock(exchange).phase != WarPhase::prepare) return;
  // The two plain placeholders are numbers 1 and 2, so ?3 follows them and is bound once for both
  // of its uses.
  SQLite::Statement drop(exchange.db, "DELETE FROM gvg_entries WHERE match = ? AND gid = ? AND (mid = ?3 OR ?3 = 0)");
  drop.bind(1, match->id);
  drop.bind(2, gid);
  drop.bind(3, mid);
  drop.exec();
}

// Sums the heroes as they are now, not as they were when placed; one that is gone adds nothing.
int entriesPower(Exchange& exchange, const std::vector<WarEntry>& entries) {
  int power = 0;
  for (const WarEntry& entry : entries) {
    if (const std::optional<HeroRow> hero = loadHero(exchange.db, entry.mid, entry.no)) {
      power += heroPower(exchange.world, *hero);
    }
  }
  return power;
}

}  // namespace hm::server::scripts
