// The battles the server decides: the campaign's start (the waves, the seed, the clock and the offers) and its
// clear (the wallet, the experience and the chests), the scripted loss, and every fighter's numbers.
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "base/random.h"
#include "base/strings.h"
#include "server/rules/experience.h"
#include "server/rules/grants.h"
#include "server/rules/heroes.h"
#include "server/rules/player.h"
#include "server/rules/stamina.h"
#include "server/rules/unit_records.h"
#include "server/scripts/scripts.h"
#include "server/world.h"

namespace hm::server::scripts {
namespace {

// Seconds on the clock of every wave, and the speeds the battle offers.
constexpr int kTimeLimit = 180;
constexpr std::array kSpeeds{1, 2, 3};
constexpr std::string_view kCampaign = "campaign";

void makeBattleTable(SQLite::Database& db) {
  db.exec(
      "CREATE TABLE IF NOT EXISTS battles (id INTEGER PRIMARY KEY, mid INTEGER NOT NULL, kind TEXT NOT NULL, "
      "ref INTEGER NOT NULL, seed INTEGER NOT NULL, waves TEXT NOT NULL, done INTEGER NOT NULL DEFAULT 0, "
      "at INTEGER NOT NULL)");
}

std::int64_t seedFor(const Exchange& exchange, int mid) {
  SQLite::Statement count(exchange.db, "SELECT COUNT(*) FROM battles WHERE mid = ?");
  count.bind(1, mid);
  count.executeStep();
  Random mix(static_cast<std::uint64_t>(exchange.now) * 1000003u + static_cast<std::uint64_t>(mid) * 7919u +
             static_cast<std::uint64_t>(count.getColumn(0).getInt64()));
  return mix.between(1, 2'000'000'000);
}

// The stage's waves as the game reads them: keyed by wave and place from "1", each enemy with its chests rolled.
Json wavesOf(const Json& stage, Random& random) {
  Json waves = Json::object();
  int w = 0;
  for (const Json& wave : stage["waves"].items()) {
    Json places = Json::object();
    int place = 0;
    for (const Json& enemy : wave.items()) {
      Json entry = enemy;
      Json drops = Json::array();
      for (const Json& drop : stage["drops"].items()) {
        if (random.between(1, 100) <= drop["rate"].integer(0)) drops.push(drop["no"].integer(0));
      }
      entry.set("drop", drops).set("gold", stage["gold"].integer(0));
      places.set(std::to_string(++place), entry);
    }
    waves.set(std::to_string(++w), places);
  }
  return waves;
}

// The souls the player saved with the campaign party, as the battle reads them: by slot from "1", each owned at a
// level above 0, with its bonuses at that level. A soul saved but not owned is left out.
Json partySouls(const Exchange& exchange, int mid) {
  Json slots = Json::object();
  SQLite::Statement party(exchange.db, "SELECT souls FROM parties WHERE mid = ? AND kind = ?");
  party.bind(1, mid);
  party.bind(2, std::string(kCampaign));
  if (!party.executeStep()) return slots;
  const Json& world = exchange.world.file("souls");
  const double step = world["levelStep"].number(0.02);
  int slot = 0;
  for (const std::string& piece : split(party.getColumn(0).getString(), ",")) {
    const auto no = Json(piece).integer();
    if (!no || slot >= 2) continue;
    SQLite::Statement owned(exchange.db, "SELECT lv FROM dragon_souls WHERE mid = ? AND no = ? AND lv > 0");
    owned.bind(1, mid);
    owned.bind(2, *no);
    if (!owned.executeStep()) continue;
    const int lv = owned.getColumn(0).getInt();
    for (const Json& soul : world["souls"].items()) {
      if (soul["no"].integer(0) != *no) continue;
      Json entry = Json::object({{"no", *no}, {"lv", lv}, {"usetype", soul["usetype"]}});
      for (const auto& bonus : soul["bonus"].members()) {
        const double base = bonus.value.number(0);
        entry.set(bonus.key, bonus.key == "ac" ? base * lv : base + step * (lv - 1));
      }
      slots.set(std::to_string(++slot), entry);
      break;
    }
  }
  return slots;
}

Reply startCampaign(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const auto cid = exchange.request.number("cid");
  if (!cid || *cid <= 0 || *cid > 100000) return refused("no such stage");
  const Json& stage = exchange.world.stage(static_cast<int>(*cid));
  if (stage.isNull() || stage["waves"].items().empty()) return refused("no such stage");
  if (player->stamina < stage["stamina"].integer(0)) return std::string("stamina");
  makeBattleTable(exchange.db);
  const std::int64_t seed = seedFor(exchange, player->mid);
  Random random(static_cast<std::uint64_t>(seed));
  const Json waves = wavesOf(stage, random);
  SQLite::Statement write(exchange.db,
                          "INSERT INTO battles (mid, kind, ref, seed, waves, at) VALUES (?, ?, ?, ?, ?, ?)");
  write.bind(1, player->mid);
  write.bind(2, std::string(kCampaign));
  write.bind(3, static_cast<std::int64_t>(*cid));
  write.bind(4, seed);
  write.bind(5, waves.dump());
  write.bind(6, exchange.now);
  write.exec();
  savePlayer(exchange.db, *player);
  Json speeds = Json::array();
  for (const int speed : kSpeeds) speeds.push(speed);
  return Json::object({{"timeOver", seed},
                       {"timeLimit", kTimeLimit},
                       {"wave", waves.dump()},
                       {"rules", 0},
                       {"battleImg", stage["battleImg"].text("")},
                       {"replayOK", 1},
                       {"autoOK", 1},
                       {"starView", 1},
                       {"speedList", speeds},
                       {"heroAdd", stage["heroAdd"].integer(0)},
                       {"dragonSoul", partySouls(exchange, player->mid)},
                       {"bgm", "M2"}})
      .dump();
}

// What the game says it won, held to what the battle could give: a count per number of the battle's own list.
std::vector<std::pair<int, int>> heldCounts(std::string_view sent, const std::map<int, int>& possible) {
  std::vector<std::pair<int, int>> counts;
  const Result<Json> parsed = Json::parse(sent);
  if (!parsed || !parsed->isObject()) return counts;
  for (const Json::Member& entry : parsed->members()) {
    const auto no = Json(entry.key).integer();
    const auto count = entry.value.integer();
    if (!no || !count || *count <= 0) continue;
    const auto at = possible.find(*no);
    if (at == possible.end()) continue;
    counts.emplace_back(*no, std::min(*count, at->second));
  }
  return counts;
}

Reply clearCampaign(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const auto cid = exchange.request.number("cid");
  if (!cid || *cid <= 0) return refused("no such stage");
  const Json& stage = exchange.world.stage(static_cast<int>(*cid));
  if (stage.isNull()) return refused("no such stage");
  makeBattleTable(exchange.db);
  SQLite::Statement open(exchange.db,
                         "SELECT id, waves FROM battles WHERE mid = ? AND kind = ? AND ref = ? AND done = 0 "
                         "ORDER BY id DESC LIMIT 1");
  open.bind(1, player->mid);
  open.bind(2, std::string(kCampaign));
  open.bind(3, static_cast<std::int64_t>(*cid));
  if (!open.executeStep()) return refused("no battle to clear");
  const std::int64_t battle = open.getColumn(0).getInt64();
  const Result<Json> waves = Json::parse(open.getColumn(1).getString());
  std::map<int, int> chests;
  std::int64_t gold = 0;
  if (waves) {
    for (const Json::Member& wave : waves->members()) {
      for (const Json::Member& enemy : wave.value.members()) {
        gold += enemy.value["gold"].int64(0);
        for (const Json& item : enemy.value["drop"].items()) ++chests[item.integer(0)];
      }
    }
  }
  SQLite::Statement done(exchange.db, "UPDATE battles SET done = 1 WHERE id = ?");
  done.bind(1, battle);
  done.exec();

  const Json& reward = stage["reward"];
  const int staminaMaxBefore = staminaCap(exchange.world, player->lv);
  const int staminaBefore = player->stamina;
  player->stamina = std::max(0, player->stamina - stage["stamina"].integer(0));
  player->money += reward["money"].int64(0) + gold;
  const std::int64_t campexp = reward["exp"].int64(0);
  const LevelChange level = addPlayerExp(exchange.world, *player, campexp);
  for (const auto& [no, count] : heldCounts(exchange.request["idata"], chests)) addItem(exchange.db, player->mid, no, count);
  player->campState = std::max<int>(player->campState, static_cast<int>(*cid));

  Json heroes = Json::object();
  SQLite::Statement party(exchange.db, "SELECT heroes FROM parties WHERE mid = ? AND kind = ?");
  party.bind(1, player->mid);
  party.bind(2, std::string(kCampaign));
  if (party.executeStep()) {
    for (const std::string& piece : split(party.getColumn(0).getString(), ",")) {
      const auto no = Json(piece).integer();
      if (!no) continue;
      std::optional<HeroRow> hero = loadHero(exchange.db, player->mid, *no);
      if (!hero) continue;
      const int bLv = hero->lv;
      const std::int64_t bexp = hero->exp;
      const std::int64_t bmax = exchange.world.heroLevel(bLv)["exp"].int64(0);
      const std::int64_t won = reward["heroExp"].int64(0);
      addHeroExp(exchange.world, *hero, won, player->lv);
      saveHero(exchange.db, player->mid, *hero);
      heroes.set(piece, Json::object({{"bLv", bLv},
                                      {"bexp", bexp},
                                      {"bmax", bmax},
                                      {"aLv", hero->lv},
                                      {"aexp", hero->exp},
                                      {"amax", exchange.world.heroLevel(hero->lv)["exp"].int64(0)},
                                      {"getexp", won},
                                      {"power", heroPower(exchange.world, *hero)}}));
    }
  }
  Json result = Json::object({{"stamina", player->stamina},
                              {"money", player->money},
                              {"lv", player->lv},
                              {"campexp", campexp},
                              {"herolv", heroes}});
  if (level.after > level.before) {
    result.set("levelup", Json::object({{"bLv", level.before},
                                        {"aLv", level.after},
                                        {"bStamina", staminaBefore},
                                        {"aStamina", player->stamina},
                                        {"bStaminaMax", staminaMaxBefore},
                                        {"aStaminaMax", staminaCap(exchange.world, player->lv)},
                                        {"bUnitLv", heroLevelCap(exchange.world, level.before)},
                                        {"aUnitLv", heroLevelCap(exchange.world, level.after)}}));
  }
  savePlayer(exchange.db, *player);
  return result.dump();
}

// The scripted losses of the tutorial: nothing is at stake, the server only hears of them.
Reply scriptedLoss(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const auto cid = exchange.request.number("cid");
  if (!cid || *cid <= 0) return refused("no such stage");
  return Json::object({{"result", "ok"}}).dump();
}

bool deviceHasAccount(Exchange& exchange) {
  SQLite::Statement query(exchange.db, "SELECT 1 FROM ids WHERE oudid = ?");
  query.bind(1, exchange.request.device());
  return !exchange.request.device().empty() && query.executeStep();
}

}  // namespace

Reply campaignBattle(Exchange& exchange) {
  static constexpr std::array kVerbs{Verb{"start", startCampaign}, Verb{"clear", clearCampaign},
                                     Verb{"loseEV", scriptedLoss}};
  return dispatch(exchange, "t", kVerbs);
}

// A fighter's numbers. With `epara` the player asks for a fighter at the strength it gives: a guest hero, or an
// enemy of the world. Without, for a hero someone owns: the player's own, or another player's for the battles
// against them; those are open to any device that plays here.
Reply unitParams(Exchange& exchange) {
  const auto mid = exchange.request.number("mid");
  const auto cno = exchange.request.number("cno");
  if (!mid || !cno || *cno <= 0 || *cno > 1'000'000 || *mid <= 0 || *mid > 2'000'000'000) return refused("no unit");
  const int no = static_cast<int>(*cno);
  if (exchange.request.has("epara")) {
    auto player = boundPlayer(exchange);
    if (!player) return player.failure();
    const Result<Json> epara = Json::parse(exchange.request["epara"]);
    const Strength strength = strengthOf(epara ? *epara : Json());
    if (!exchange.world.hero(no).isNull()) {
      HeroRow guest{.no = no, .lv = strength.lv, .rank = strength.rank, .color = strength.color};
      return heroParams(exchange.world, guest).dump();
    }
    std::optional<Json> enemy = enemyParams(exchange.world, no, strength);
    if (!enemy) return refused("no such enemy");
    return enemy->dump();
  }
  if (!deviceHasAccount(exchange)) return refused("unknown device");
  std::optional<HeroRow> hero = loadHero(exchange.db, static_cast<int>(*mid), no);
  if (!hero) return refused("no such hero");
  return heroParams(exchange.world, *hero).dump();
}

}  // namespace hm::server::scripts
