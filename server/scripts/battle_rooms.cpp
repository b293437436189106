/*
 * Keeps the life of a battle between its start and its result, in two tables made when first
 * needed. A start takes a stage, rolls its waves with a Random, stores them with the seed through
 * openBattle and sends both to the game; the result later finds them again through latestOpen and
 * ends them with closeBattle. Fights that keep a record for replay add a row under the battle's id
 * with openRecord, which settleRecord completes once. The rest finds stages, opponents and
 * defending teams, and checks what the game sends back.
 */
#include "server/scripts/battle_rooms.h"

#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "base/strings.h"
#include "server/world.h"

namespace hm::server::scripts {
namespace {

constexpr std::array kSpeeds{1, 2, 3};

// Called ahead of the statements that may be the first to touch these tables; once they exist it
// changes nothing. In a record `draws` and `winner` stay null until the fight is settled, and
// other queries rely on that to tell open fights from finished ones.
void makeTables(SQLite::Database& db) {
  db.exec(
      "CREATE TABLE IF NOT EXISTS battles (id INTEGER PRIMARY KEY, mid INTEGER NOT NULL, kind TEXT NOT NULL, "
      "ref INTEGER NOT NULL, seed INTEGER NOT NULL, waves TEXT NOT NULL, done INTEGER NOT NULL DEFAULT 0, "
      "at INTEGER NOT NULL)");
  db.exec(
      "CREATE TABLE IF NOT EXISTS battle_records (id INTEGER PRIMARY KEY, mid INTEGER NOT NULL, "
      "opponent INTEGER NOT NULL, type INTEGER NOT NULL, rules INTEGER NOT NULL, data TEXT, draws TEXT, "
      "winner INTEGER, shared INTEGER NOT NULL DEFAULT 0)");
}

// Every party the player saved, by kind, the blank ones left out: one read for all the kinds a defence may use.
std::map<std::string, std::string, std::less<>> partiesOf(Exchange& exchange, int mid) {
  // The map compares with std::less<>, so a kind can be looked up by string_view without building
  // a string.
  SQLite::Statement query(exchange.db, "SELECT kind, heroes FROM parties WHERE mid = ?");
  query.bind(1, mid);
  std::map<std::string, std::string, std::less<>> parties;
  while (query.executeStep()) {
    std::string heroes = query.getColumn(1).getString();
    if (!trim(heroes).empty()) parties.emplace(query.getColumn(0).getString(), std::move(heroes));
  }
  return parties;
}

}  // namespace

// Campaign stages have their own lookup, other kinds a list in the battles file. An unknown number
// gives a static null value, so the reference stays good and callers can test it with isNull.
const Json& stageOf(const World& world, std::string_view kind, std::int64_t no) {
  static const Json none;
  // The bound comes before the cast to int below, which could otherwise turn a huge number into a
  // valid one.
  if (no <= 0 || no > 100000) return none;
  if (kind == "campaign") return world.stage(static_cast<int>(no));
  for (const Json& stage : world.file("battles")["stages"][kind].items()) {
    if (stage["no"].int64(0) == no) return stage;
  }
  return none;
}

const Json& opponentKind(const World& world, std::string_view kind) { return world.file("battles")["opponents"][kind]; }

// Lists each enemy once, in the order first met across the waves, under the keys "1", "2" and so
// on. The list holds pointers into `stage`, which outlives it.
Json stageEnemyRow(const Json& stage) {
  constexpr std::size_t kShown = 5;
  std::vector<const Json*> met;
  std::set<std::int64_t> seen;
  for (const Json& wave : stage["waves"].items()) {
    for (const Json& enemy : wave.items()) {
      if (seen.insert(enemy["no"].int64(0)).second) met.push_back(&enemy);
    }
  }
  if (met.size() > kShown) {
    // With more than five kinds the last one met takes the fifth place, since a plain cut would
    // lose it: of A to G the row shows A, B, C, D and G.
    met[kShown - 1] = met.back();
    met.resize(kShown);
  }
  Json row = Json::object();
  int place = 0;
  for (const Json* enemy : met) row.set(std::to_string(++place), *enemy);
  return row;
}

Json stageScreenRecord(const Json& stage, const std::string& stageno, const std::string& name, const std::string& info,
                       int level) {
  const Json enemies = stageEnemyRow(stage);
  Json drops = Json::object();
  int position = 0;
  for (const Json& drop : stage["drops"].items()) drops.set(std::to_string(++position), drop["no"].integer(0));
  return Json::object({{"stageno", stageno},
                       {"name", name},
                       {"type", 0},
                       {"star", 0},
                       {"info", info},
                       {"level", level},
                       {"enemy", enemies},
                       {"drop", drops},
                       {"stamina", stage["stamina"].integer(0)},
                       {"raidcnt", 0},
                       {"raid", 0}});
}

std::int64_t battleSeed(Exchange& exchange, int mid) {
  makeTables(exchange.db);
  SQLite::Statement count(exchange.db, "SELECT COUNT(*) FROM battles WHERE mid = ?");
  count.bind(1, mid);
  count.executeStep();
  // The count of the player's battles is mixed in so that two battles started in the same second
  // begin from different values. It grows only when openBattle stores a row, so asking twice
  // without opening gives the same seed.
  Random mix(static_cast<std::uint64_t>(exchange.now) * 1000003u + static_cast<std::uint64_t>(mid) * 7919u +
             static_cast<std::uint64_t>(count.getColumn(0).getInt64()));
  // The upper bound keeps the seed within a signed 32-bit number.
  return mix.between(1, 2'000'000'000);
}

// Turns the stage's list of waves into an object of objects, both keyed from "1", with the drops
// already decided. Since the result is random, it has to be stored with the battle and not rolled
// again when the result comes in.
Json rolledWaves(const Json& stage, Random& random) {
  Json waves = Json::object();
  int w = 0;
  for (const Json& wave : stage["waves"].items()) {
    Json places = Json::object();
    int place = 0;
    for (const Json& enemy : wave.items()) {
      Json entry = enemy;
      Json drops = Json::array();
      for (const Json& drop : stage["drops"].items()) {
        // Each enemy rolls once for each drop of the stage, so the same item can fall several
        // times in a battle. A rate of 25 passes on rolls of 1 to 25, one of 0 on none and one of
        // 100 on all.
        if (random.between(1, 100) <= drop["rate"].integer(0)) drops.push(drop["no"].integer(0));
      }
      entry.set("drop", drops).set("gold", stage["gold"].integer(0));
      places.set(std::to_string(++place), entry);
    }
    waves.set(std::to_string(++w), places);
  }
  return waves;
}

// The seed travels in `timeOver`, and the waves go as a text holding JSON rather than as a nested
// object.
Json startReply(std::int64_t seed, const Json& waves, int rules, std::string_view battleImg, std::string_view bgm,
                bool again) {
  Json speeds = Json::array();
  for (const int speed : kSpeeds) speeds.push(speed);
  return Json::object({{"timeOver", seed},
                       {"timeLimit", kTimeLimit},
                       {"wave", waves.dump()},
                       {"rules", rules},
                       {"battleImg", battleImg},
                       {"replayOK", again ? 1 : 0},
                       {"autoOK", 1},
                       {"starView", 1},
                       {"speedList", speeds},
                       {"bgm", bgm}});
}

// Returns the new row's id, which closeBattle needs and which openRecord must be given for its
// record.
std::int64_t openBattle(Exchange& exchange, int mid, std::string_view kind, std::int64_t ref, std::int64_t seed,
                        const Json& waves) {
  makeTables(exchange.db);
  SQLite::Statement write(exchange.db,
                          "INSERT INTO battles (mid, kind, ref, seed, waves, at) VALUES (?, ?, ?, ?, ?, ?)");
  write.bind(1, mid);
  write.bind(2, std::string(kind));
  write.bind(3, ref);
  write.bind(4, seed);
  write.bind(5, waves.dump());
  write.bind(6, exchange.now);
  write.exec();
  return exchange.db.getLastInsertRowid();
}

// Only the newest unfinished battle for this player, kind and reference counts; one that was
// started and abandoned earlier is passed over.
std::optional<OpenBattle> latestOpen(Exchange& exchange, int mid, std::string_view kind, std::int64_t ref) {
  makeTables(exchange.db);
  SQLite::Statement open(exchange.db,
                         "SELECT id, seed, waves FROM battles WHERE mid = ? AND kind = ? AND ref = ? AND done = 0 "
                         "ORDER BY id DESC LIMIT 1");
  open.bind(1, mid);
  open.bind(2, std::string(kind));
  open.bind(3, ref);
  if (!open.executeStep()) return std::nullopt;
  const Result<Json> waves = Json::parse(open.getColumn(2).getString());
  // Stored waves that can't be parsed become an empty object, so the battle is still found but has
  // no enemies or drops.
  return OpenBattle{.id = open.getColumn(0).getInt64(),
                    .seed = open.getColumn(1).getInt64(),
                    .waves = waves ? *waves : Json::object()};
}

void closeBattle(Exchange& exchange, std::int64_t id) {
  SQLite::Statement done(exchange.db, "UPDATE battles SET done = 1 WHERE id = ?");
  done.bind(1, id);
  done.exec();
}

// The id must be that of the battle, since the log joins the two tables on it. It is the primary
// key, so a second record for one battle makes the insert throw.
void openRecord(Exchange& exchange, std::int64_t id, int mid, std::int64_t opponent, int type, int rules) {
  makeTables(exchange.db);
  SQLite::Statement write(exchange.db,
                          "INSERT INTO battle_records (id, mid, opponent, type, rules) VALUES (?, ?, ?, ?, ?)");
  write.bind(1, id);
  write.bind(2, mid);
  write.bind(3, opponent);
  write.bind(4, type);
  write.bind(5, rules);
  write.exec();
}

bool settleRecord(Exchange& exchange, std::int64_t id, int mid, std::string_view draws, std::int64_t winner) {
  makeTables(exchange.db);
  // The null test lets only the first result through: a resend changes no row and returns false,
  // and so does a wrong id or another player's record. Even empty draws settle the record, as an
  // empty text is not null.
  SQLite::Statement write(exchange.db,
                          "UPDATE battle_records SET draws = ?, winner = ? WHERE id = ? AND mid = ? AND draws IS NULL");
  write.bind(1, std::string(draws));
  write.bind(2, winner);
  write.bind(3, id);
  write.bind(4, mid);
  return write.exec() == 1;
}

// Accepts whole numbers joined by commas, such as "5,-12,0", and an empty text for a fight without
// draws.
bool isDrawRecord(std::string_view draws) {
  if (draws.empty()) return true;
  for (const std::string& piece : split(draws, ",")) {
    const std::string_view digits = !piece.empty() && piece[0] == '-' ? std::string_view(piece).substr(1) : piece;
    // Any number of 18 digits fits a signed 64-bit integer, while one of 19 may not.
    if (!isDigits(digits) || digits.size() > 18) return false;
  }
  return true;
}

// Takes the first party found in this order: the kind asked for in `own`, the numbered team of
// "garena", then the arena's defence, the arena and the campaign. A player with none of them gets
// an empty team.
std::vector<HeroRow> defendingTeam(Exchange& exchange, int mid, int team, std::string_view own) {
  const auto parties = partiesOf(exchange, mid);
  const auto partyOf = [&parties](std::string_view kind) -> std::optional<std::string> {
    const auto found = parties.find(kind);
    return found == parties.end() ? std::nullopt : std::optional(found->second);
  };
  std::optional<std::string> heroes;
  if (!own.empty()) heroes = partyOf(own);
  if (!heroes && team > 0) {
    if (std::optional<std::string> teams = partyOf("garena")) {
      const std::vector<std::string> split_ = split(*teams, "/");
      // Teams are joined by "/" and counted from 1: team 2 of "1,2/3,4" is "3,4". A number beyond
      // the last team falls through to the parties below.
      if (static_cast<std::size_t>(team) <= split_.size()) heroes = split_[static_cast<std::size_t>(team - 1)];
    }
  }
  // The arena's defence is saved apart from the party the player attacks with.
  if (!heroes) heroes = partyOf("arenaDefense");
  if (!heroes) heroes = partyOf("arena");
  if (!heroes) heroes = partyOf("campaign");
  std::vector<HeroRow> rows;
  if (!heroes) return rows;
  HeroLookup lookup(exchange.db);
  for (const std::string& piece : split(*heroes, ",")) {
    const std::optional<int> no = Json(std::string(trim(piece))).integer();
    // Empty places, zeros and unreadable pieces are skipped, and so are heroes the lookup doesn't
    // find, so the team may be shorter than the saved party.
    if (!no || *no <= 0) continue;
    if (std::optional<HeroRow> hero = lookup.find(mid, *no)) rows.push_back(*hero);
  }
  return rows;
}

// Has the shape of one wave from rolledWaves, so a player's team can stand in for enemies; it
// drops nothing and carries no gold. Places are numbered without gaps in the order of the team.
Json teamWave(const std::vector<HeroRow>& team) {
  Json places = Json::object();
  int place = 0;
  for (const HeroRow& hero : team) {
    places.set(std::to_string(++place), Json::object({{"no", hero.no},
                                                      {"lv", hero.lv},
                                                      {"color", hero.color},
                                                      {"rank", hero.rank},
                                                      {"drop", Json::array()},
                                                      {"gold", 0}}));
  }
  return places;
}

std::optional<int> opponentOf(Exchange& exchange, const Player& player, std::string_view key) {
  const auto eid = exchange.request.number(key);
  // The range is tested before the casts to int, so a large number can't wrap round to another
  // player's id. A player can't be his own opponent.
  if (!eid || *eid <= 0 || *eid > 2'000'000'000 || *eid == player.mid) return std::nullopt;
  if (!loadPlayer(exchange.db, static_cast<int>(*eid))) return std::nullopt;
  return static_cast<int>(*eid);
}

Json walletReply(const Player& player) {
  return Json::object({{"stamina", player.stamina},
                       {"money", player.money},
                       {"lv", player.lv},
                       {"campexp", 0},
                       {"herolv", Json::object()}});
}

// Limits what the game claims to what the battle could give. With 3 of item 7 possible, a sent
// {"7": 5, "9": 1} counts as 3 of item 7 and nothing of item 9. A text that is no JSON object
// counts as nothing, and so do amounts of zero or less.
std::vector<std::pair<int, int>> heldCounts(std::string_view sent, const std::vector<std::pair<int, int>>& possible) {
  std::vector<std::pair<int, int>> counts;
  const Result<Json> parsed = Json::parse(sent);
  if (!parsed || !parsed->isObject()) return counts;
  for (const Json::Member& entry : parsed->members()) {
    const auto no = Json(entry.key).integer();
    const auto count = entry.value.integer();
    if (!no || !count || *count <= 0) continue;
    const auto at = std::find_if(possible.begin(), possible.end(), [&](const auto& p) { return p.first == *no; });
    if (at == possible.end()) continue;
    counts.emplace_back(*no, std::min(*count, at->second));
  }
  return counts;
}

}  // namespace hm::server::scripts
