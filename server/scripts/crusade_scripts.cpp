/*
 * Plays the crusade from one database row per account, which holds the place reached, the day's
 * resets and the condition of both sides' heroes. A call that changes the run reads the row with
 * loadRun, alters that copy and writes it back whole with saveRun. The run moves on in two ways,
 * by a chest opened or a fight won, and both act on the current place only. Foes are not stored:
 * enemyOf works them out from the places and the player table, and the map, the settling of a
 * fight and the carried condition all ask it, so they agree on who stands where.
 */
#include "server/scripts/crusade_scripts.h"

#include <SQLiteCpp/Statement.h>

#include <algorithm>

#include "base/strings.h"
#include "server/clock.h"
#include "server/rules/grants.h"
#include "server/rules/heroes.h"
#include "server/rules/player.h"
#include "server/rules/purse.h"
#include "server/scripts/battle_rooms.h"
#include "server/scripts/language.h"
#include "server/world.h"

namespace hm::server::scripts {
namespace {

// The place number crusadeMap reports once the run has passed the last place. It must stay above
// every real place number, or places at or past it would show as "yet".
constexpr int kAllTaken = 99;

// The defaults are a fresh run: the first place, nobody hurt. heroes is keyed by hero number,
// enemies by place number and then hero number, and a hero missing from either is taken as unhurt.
struct CrusadeRun {
  int node = 1;
  int resets = 0;  // used today
  Json heroes = Json::object();
  Json enemies = Json::object();
};

const Json& crusadeWorld(const Exchange& exchange) { return exchange.world.file("crusade"); }

CrusadeRun loadRun(Exchange& exchange, int mid) {
  SQLite::Statement query(exchange.db, "SELECT node, resets, day, heroes, enemies FROM crusade_runs WHERE mid = ?");
  query.bind(1, mid);
  CrusadeRun run;
  if (!query.executeStep()) return run;
  run.node = query.getColumn(0).getInt();
  // The count holds only for the day it was saved on. On a later day resets stays 0, while the
  // place and the conditions carry over.
  if (query.getColumn(2).getInt64() == serverDate(exchange.now).day) run.resets = query.getColumn(1).getInt();
  // Stored text that does not parse to an object leaves the default empty object, so the lookups
  // by key still work.
  if (auto heroes = Json::parse(query.getColumn(3).getString()); heroes && heroes->isObject()) run.heroes = *heroes;
  if (auto enemies = Json::parse(query.getColumn(4).getString()); enemies && enemies->isObject())
    run.enemies = *enemies;
  return run;
}

// Stamps today's day beside the resets, so run must come from loadRun in the same call: that has
// already dropped a count from an earlier day.
void saveRun(Exchange& exchange, int mid, const CrusadeRun& run) {
  SQLite::Statement write(exchange.db,
                          "INSERT OR REPLACE INTO crusade_runs (mid, node, resets, day, heroes, enemies)"
                          " VALUES (?, ?, ?, ?, ?, ?)");
  write.bind(1, mid);
  write.bind(2, run.node);
  write.bind(3, run.resets);
  write.bind(4, serverDate(exchange.now).day);
  write.bind(5, run.heroes.dump());
  write.bind(6, run.enemies.dump());
  write.exec();
}

const std::vector<Json>& nodes(const Exchange& exchange) { return crusadeWorld(exchange)["nodes"].items(); }

const Json* nodeNumbered(const Exchange& exchange, int no) {
  for (const Json& node : nodes(exchange)) {
    if (node["no"].integer(0) == no) return &node;
  }
  return nullptr;
}

int lastNode(const Exchange& exchange) {
  int last = 0;
  for (const Json& node : nodes(exchange)) last = std::max(last, node["no"].integer(0));
  return last;
}

// The enemy of a place: the other accounts in order, one for each enemy place, round again when they run out.
std::optional<int> enemyOf(Exchange& exchange, int mid, int no) {
  // Counts the enemy places listed before this one; chests do not use up an account.
  int index = 0;
  for (const Json& node : nodes(exchange)) {
    if (node["no"].integer(0) == no) break;
    if (node["type"].text("") == "enemy") ++index;
  }
  SQLite::Statement count(exchange.db, "SELECT COUNT(*) FROM players WHERE mid != ?");
  count.bind(1, mid);
  count.executeStep();
  const int others = count.getColumn(0).getInt();
  if (others == 0) return std::nullopt;
  SQLite::Statement pick(exchange.db, "SELECT mid FROM players WHERE mid != ? ORDER BY mid LIMIT 1 OFFSET ?");
  pick.bind(1, mid);
  // With 3 other accounts the fifth enemy place has index 4, and 4 % 3 = 1 picks the second lowest
  // mid.
  pick.bind(2, index % others);
  if (!pick.executeStep()) return std::nullopt;
  return pick.getColumn(0).getInt();
}

// What a hero without a record shows: full hp and no energy.
Json condition(const Json& carried) {
  return Json::object({{"hp", carried["hp"].integer(100)}, {"energy", carried["energy"].integer(0)}});
}

// The "pt" or "en" states of a report: number-hp-energy for each place from 1.
Json reportedStates(const Exchange& exchange, std::string_view prefix) {
  Json states = Json::object();
  // Stops at the first missing number: with pt1, pt2 and pt4 sent, pt4 is not read. A malformed
  // state is only skipped and the count goes on.
  for (int n = 1; exchange.request.has(std::string(prefix) + std::to_string(n)); ++n) {
    const std::vector<std::string> state = split(exchange.request[std::string(prefix) + std::to_string(n)], "-");
    if (state.size() != 3) continue;
    const auto no = Json(state[0]).integer();
    const auto hp = Json(state[1]).integer();
    const auto energy = Json(state[2]).integer();
    if (!no || !hp || !energy) continue;
    // A state "12-130-40" is kept under "12" with hp 100 and energy 40.
    states.set(std::to_string(*no),
               Json::object({{"hp", std::clamp(*hp, 0, 100)}, {"energy", std::clamp(*energy, 0, 100)}}));
  }
  return states;
}

}  // namespace

Reply crusadeMap(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const CrusadeRun run = loadRun(exchange, player->mid);
  const int current = run.node > lastNode(exchange) ? kAllTaken : run.node;
  Json map = Json::object();
  for (const Json& node : nodes(exchange)) {
    const int no = node["no"].integer(0);
    const bool enemy = node["type"].text("") == "enemy";
    // With the run at place 3, places 1 and 2 are "end" and 3 onwards "yet".
    Json entry = Json::object({{"pos", node["pos"].text("")},
                               {"img", node["img"].text("")},
                               {"type", node["type"].text("")},
                               {"state", enemy ? (no >= current ? "yet" : "end") : (no < current ? "end" : "yet")}});
    if (enemy) {
      // An only account has no foe, so the entry goes out without data.
      if (const std::optional<int> foe = enemyOf(exchange, player->mid, no)) {
        const std::vector<HeroRow> team = defendingTeam(exchange, *foe);
        std::vector<std::string> party;
        Json heroes = Json::array();
        const Json& carried = run.enemies[std::to_string(no)];
        for (const HeroRow& hero : team) {
          party.push_back(std::to_string(hero.no));
          Json state = condition(carried[std::to_string(hero.no)]);
          state.set("no", hero.no);
          heroes.push(state);
        }
        entry.set("data", Json::object({{"mid", *foe}, {"party", join(party, ",")}, {"hero", heroes}}));
      }
    }
    map.set(std::to_string(no), entry);
  }
  Json heroes = Json::object();
  for (const HeroRow& hero : loadHeroes(exchange.db, player->mid))
    heroes.set(std::to_string(hero.no), condition(run.heroes[std::to_string(hero.no)]));
  const int resets = crusadeWorld(exchange)["resets"].integer(0);
  return Json::object({{"map", map},
                       {"state", Json::object({{"no", current}, {"chance", std::max(0, resets - run.resets)}})},
                       {"hero", heroes}})
      .dump();
}

Reply crusadeEnemy(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const auto foe = exchange.request.number("enemyMid");
  const std::optional<Player> enemy = foe ? loadPlayer(exchange.db, static_cast<int>(*foe)) : std::nullopt;
  if (!enemy || enemy->mid == player->mid) return refused("no such enemy");
  std::string guild;
  if (enemy->guildId > 0) {
    SQLite::Statement query(exchange.db, "SELECT name FROM guilds WHERE id = ?");
    query.bind(1, enemy->guildId);
    // A guild's name is kept in every language; the asker reads it in his.
    if (query.executeStep()) {
      const Result<Json> names = Json::parse(query.getColumn(0).getString());
      guild = names ? inLanguage(*names, languageOf(exchange, *player)) : query.getColumn(0).getString();
    }
  }
  Json heroes = Json::array();
  for (const HeroRow& hero : defendingTeam(exchange, enemy->mid)) {
    heroes.push(Json::object({{"no", hero.no}, {"lv", hero.lv}, {"rank", hero.rank}, {"color", hero.color}}));
  }
  return Json::object({{"name", enemy->name},
                       {"avatar", enemy->avatar},
                       {"lv", enemy->lv},
                       {"vip", enemy->vipLevel > 0 ? 1 : 0},
                       {"guild", guild},
                       {"heroes", heroes}})
      .dump();
}

Reply crusadeTreasure(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  CrusadeRun run = loadRun(exchange, player->mid);
  // Past the last place no node is found, so a finished run is refused here too.
  const Json* node = nodeNumbered(exchange, run.node);
  if (!node || (*node)["type"].text("") != "treasure") return refused("no chest here");
  const Json& reward = (*node)["reward"];
  Json reply = Json::object();
  const std::int64_t gold = reward["gold"].int64(0);
  player->money += gold;
  reply.set("gold", gold);
  if (const std::int64_t coins = reward["crusadeCoin"].int64(0); coins > 0) {
    addCoins(exchange.db, player->mid, "crusadeCoin", coins);
    reply.set("crusadeCoin", coins);
  }
  Json items = Json::array();
  for (const Json& item : reward["item"].items()) {
    const int no = item["no"].integer(0);
    const std::int64_t qty = item["qty"].int64(1);
    addItem(exchange.db, player->mid, no, qty);
    items.push(Json::object({{"no", no}, {"qty", qty}}));
  }
  if (!items.items().empty()) reply.set("item", items);
  Json souls = Json::array();
  for (const Json& soul : reward["soul"].items()) {
    const int no = soul["no"].integer(0);
    const std::int64_t qty = soul["qty"].int64(1);
    // Read afresh for each soul, so a reward listing the same soul twice adds both. The level must
    // be read as well, since the write replaces the whole row.
    SQLite::Statement held(exchange.db, "SELECT lv, qty FROM dragon_souls WHERE mid = ? AND no = ?");
    held.bind(1, player->mid);
    held.bind(2, no);
    const bool has = held.executeStep();
    const int lv = has ? held.getColumn(0).getInt() : 0;
    const std::int64_t after = (has ? held.getColumn(1).getInt64() : 0) + qty;
    SQLite::Statement write(exchange.db, "INSERT OR REPLACE INTO dragon_souls (mid, no, lv, qty) VALUES (?, ?, ?, ?)");
    write.bind(1, player->mid);
    write.bind(2, no);
    write.bind(3, lv);
    write.bind(4, after);
    write.exec();
    // A chest adds quantity and leaves the level, so blv and alv are equal: 2 held at level 3 plus
    // 1 gives blv 3, alv 3, aqty 3, getqty 1.
    souls.push(Json::object({{"no", no}, {"blv", lv}, {"alv", lv}, {"aqty", after}, {"getqty", qty}}));
  }
  if (!souls.items().empty()) reply.set("DSoul", souls);
  // Moving on is what closes the chest: the next call looks at the following place.
  ++run.node;
  saveRun(exchange, player->mid, run);
  savePlayer(exchange.db, *player);
  return reply.dump();
}

Reply crusadeReset(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  CrusadeRun run = loadRun(exchange, player->mid);
  if (run.resets >= crusadeWorld(exchange)["resets"].integer(0)) return refused("no resets left");
  // Everything but the count returns to its default, so the run starts at place 1 with both sides
  // fresh.
  run = CrusadeRun{.resets = run.resets + 1};
  saveRun(exchange, player->mid, run);
  return Json::object({{"result", "ok"}}).dump();
}

bool settleCrusadeFight(Exchange& exchange, int mid, std::int64_t opponent, bool beaten) {
  CrusadeRun run = loadRun(exchange, mid);
  const Json* node = nodeNumbered(exchange, run.node);
  // An empty result of enemyOf differs from any opponent, so it ends here as well, before anything
  // is written.
  if (!node || (*node)["type"].text("") != "enemy" || enemyOf(exchange, mid, run.node) != opponent) return false;
  const Json own = reportedStates(exchange, "pt"), foes = reportedStates(exchange, "en");
  // Merged hero by hero: those who sat out this fight keep the condition of an earlier one.
  for (const Json::Member& hero : own.members()) run.heroes.set(hero.key, hero.value);
  const std::string place = std::to_string(run.node);
  Json enemies = run.enemies[place].isObject() ? run.enemies[place] : Json::object();
  for (const Json::Member& hero : foes.members()) enemies.set(hero.key, hero.value);
  run.enemies.set(place, enemies);
  // place was taken before this, so the foes' condition is kept under the place fought. After a
  // loss the run stays and the worn foes are met again as they were left.
  if (beaten) ++run.node;
  saveRun(exchange, mid, run);
  return true;
}

std::optional<CarriedCondition> crusadeCondition(Exchange& exchange, int crusader, int owner, int no) {
  const CrusadeRun run = loadRun(exchange, crusader);
  const Json& carried =
      owner == crusader ? run.heroes[std::to_string(no)] : run.enemies[std::to_string(run.node)][std::to_string(no)];
  // A fallen hero is still an object with hp 0; only one without a record fights fresh.
  if (!carried.isObject()) return std::nullopt;
  // A foe met anywhere but at the current place fights fresh.
  if (owner != crusader && enemyOf(exchange, crusader, run.node) != owner) return std::nullopt;
  return CarriedCondition{.hp = std::clamp(carried["hp"].integer(100), 0, 100),
                          .energy = std::clamp(carried["energy"].integer(0), 0, 100)};
}

}  // namespace hm::server::scripts
