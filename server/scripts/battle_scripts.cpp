// The stage battles the server decides: a stage's start (the waves, the seed, the clock and the offers) and its
// clear (the wallet, the experience and the chests), for the campaign and the kinds beside it; the scripted loss;
// and every fighter's numbers.
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "base/random.h"
#include "base/strings.h"
#include "server/rules/campaign_progress.h"
#include "server/rules/experience.h"
#include "server/rules/grants.h"
#include "server/rules/hero_growth.h"
#include "server/rules/heroes.h"
#include "server/rules/missions.h"
#include "server/rules/player.h"
#include "server/rules/stamina.h"
#include "server/rules/unit_records.h"
#include "server/scripts/battle_rooms.h"
#include "server/scripts/crusade_scripts.h"
#include "server/scripts/scripts.h"
#include "server/world.h"

namespace hm::server::scripts {
namespace {

constexpr std::string_view kCampaign = "campaign";
// The rules whose third wave cannot be won: the story goes on from the loss.
constexpr int kScriptedLoss = 99;
constexpr int kScriptedRescue = 100;

// The player's experience of the lessons lost as their story means, each once, with the first win after them.
std::int64_t lessonExpOwed(Exchange& exchange, int mid) {
  std::int64_t owed = 0;
  for (const Json& stage : exchange.world.file("campaign")["stages"].items()) {
    const int rule = stage["rules"].integer(0), no = stage["no"].integer(0);
    if ((rule == kScriptedLoss || rule == kScriptedRescue) && stageStars(exchange.db, mid, no) > 0 &&
        claimOnce(exchange, mid, "lessonExp", std::to_string(no)))
      owed += stage["reward"]["exp"].int64(0);
  }
  return owed;
}

}  // namespace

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

// A stage's start: its waves with the chests rolled, the seed and the offers; refused without the stamina it costs,
// and a campaign stage not yet open.
Reply startStage(Exchange& exchange, std::string_view kind) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const auto cid = exchange.request.number("cid");
  if (!cid) return refused("no such stage");
  const Json& stage = stageOf(exchange.world, kind, *cid);
  if (stage.isNull() || stage["waves"].items().empty()) return refused("no such stage");
  // The map offers only open stages; a request for one further on is refused rather than played.
  if (kind == kCampaign &&
      !loadProgress(exchange.db, exchange.world, player->mid).open(exchange.world, static_cast<int>(*cid)))
    return refused("stage not open");
  if (player->stamina < stage["stamina"].integer(0)) return std::string("stamina");
  const std::int64_t seed = battleSeed(exchange, player->mid);
  Random random(static_cast<std::uint64_t>(seed));
  const Json waves = rolledWaves(stage, random);
  openBattle(exchange, player->mid, kind, *cid, seed, waves);
  savePlayer(exchange.db, *player);
  // A stage may carry a tutorial's rule: the early ones show a new player how to fire a skill, and one is a loss the
  // story needs.
  Json reply = startReply(seed, waves, stage["rules"].integer(0), stage["battleImg"].text(""), stage["bgm"].text("M2"),
                          kind == kCampaign);
  reply.set("heroAdd", stage["heroAdd"].integer(0));
  // The campaign fights with the souls saved beside its party.
  if (kind == kCampaign) {
    if (Json souls = partySouls(exchange, player->mid); !souls.members().empty()) reply.set("dragonSoul", souls);
  }
  return reply.dump();
}

// A stage's clear: the latest start cleared once; stamina spent, gold of the reward and of every enemy, the stage's
// experience to the player and to each hero of the kind's party, the chests only as far as the start rolled them.
// The guild's defence pays for the damage dealt instead.
Reply clearStage(Exchange& exchange, std::string_view kind) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const auto cid = exchange.request.number("cid");
  if (!cid) return refused("no such stage");
  const Json& stage = stageOf(exchange.world, kind, *cid);
  if (stage.isNull()) return refused("no such stage");
  const std::optional<OpenBattle> open = latestOpen(exchange, player->mid, kind, *cid);
  if (!open) return refused("no battle to clear");
  std::vector<std::pair<int, int>> chests;
  std::int64_t gold = 0;
  for (const Json::Member& wave : open->waves.members()) {
    for (const Json::Member& enemy : wave.value.members()) {
      gold += enemy.value["gold"].int64(0);
      for (const Json& item : enemy.value["drop"].items()) {
        const int no = item.integer(0);
        auto at = std::find_if(chests.begin(), chests.end(), [&](const auto& c) { return c.first == no; });
        if (at == chests.end())
          chests.emplace_back(no, 1);
        else
          ++at->second;
      }
    }
  }
  closeBattle(exchange, open->id);
  countFight(exchange, player->mid, kind, stage["type"].integer(0) == 1);

  const Json& reward = stage["reward"];
  const int staminaMaxBefore = staminaCap(exchange.world, player->lv);
  player->stamina = std::max(0, player->stamina - stage["stamina"].integer(0));
  // A level-up shows the stamina it gives over what the stage left, not over what the player had before paying.
  const int staminaBefore = player->stamina;
  player->money += reward["money"].int64(0) + gold;
  if (exchange.request.has("dmg")) {
    const auto damage = exchange.request.number("dmg");
    if (!damage || *damage < 0) return refused("no damage");
    const double perDamage = reward["moneyPerDamage"].number(0);
    player->money +=
        static_cast<std::int64_t>(static_cast<double>(std::min<long long>(*damage, 100'000'000)) * perDamage);
  }
  const std::int64_t campexp = reward["exp"].int64(0) + (kind == kCampaign ? lessonExpOwed(exchange, player->mid) : 0);
  const LevelChange level = addPlayerExp(exchange.world, *player, campexp);
  for (const auto& [no, count] : heldCounts(exchange.request["idata"], chests))
    addItem(exchange.db, player->mid, no, count);
  if (kind == kCampaign) {
    player->campState = std::max<int>(player->campState, static_cast<int>(*cid));
    // The map reads its progress from the best stars won; a report without stars still counts as one.
    const long long stars = std::clamp<long long>(exchange.request.number("clear").value_or(1), 1, 3);
    recordStars(exchange.db, player->mid, static_cast<int>(*cid), static_cast<int>(stars));
  }

  Json heroes = Json::object();
  SQLite::Statement party(exchange.db, "SELECT heroes FROM parties WHERE mid = ? AND kind = ?");
  party.bind(1, player->mid);
  party.bind(2, std::string(kind));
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
  if (kind == kCampaign) {
    if (std::optional<Json> rankUp = finishRankUpQuest(exchange, player->mid, static_cast<int>(*cid)))
      result.set("heroRankUp", std::move(*rankUp));
  }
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

// The scripted losses of the tutorial: nothing is at stake and no gold is won, but a campaign stage whose story
// loses on purpose is behind the player once it was fought, or the road would end there.
Reply scriptedLoss(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const auto cid = exchange.request.number("cid");
  if (!cid || *cid <= 0) return refused("no such stage");
  const Json& stage = stageOf(exchange.world, kCampaign, *cid);
  const int rule = stage["rules"].integer(0);
  if (rule == kScriptedLoss || rule == kScriptedRescue) {
    if (const std::optional<OpenBattle> open = latestOpen(exchange, player->mid, kCampaign, *cid)) {
      closeBattle(exchange, open->id);
      player->campState = std::max<int>(player->campState, static_cast<int>(*cid));
      recordStars(exchange.db, player->mid, static_cast<int>(*cid), 1);
      // The lesson still teaches, as the stages ahead are reckoned: the party's experience comes now, the player's
      // with the next win, whose report is the only one that tells the game of a level gained.
      const Json& reward = stage["reward"];
      SQLite::Statement party(exchange.db, "SELECT heroes FROM parties WHERE mid = ? AND kind = ?");
      party.bind(1, player->mid);
      party.bind(2, std::string(kCampaign));
      if (party.executeStep()) {
        for (const std::string& piece : split(party.getColumn(0).getString(), ",")) {
          const auto no = Json(piece).integer();
          std::optional<HeroRow> hero = no ? loadHero(exchange.db, player->mid, *no) : std::nullopt;
          if (!hero) continue;
          addHeroExp(exchange.world, *hero, reward["heroExp"].int64(0), player->lv);
          saveHero(exchange.db, player->mid, *hero);
        }
      }
      savePlayer(exchange.db, *player);
    }
  }
  return Json::object({{"result", "ok"}}).dump();
}

namespace {

Reply startCampaign(Exchange& exchange) { return startStage(exchange, kCampaign); }
Reply clearCampaign(Exchange& exchange) { return clearStage(exchange, kCampaign); }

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
  Json params = heroParams(exchange.world, *hero);
  // In a crusade both sides fight on with the hit points and gauge their last fight left them.
  if (const auto crusader = exchange.request.number("crusadeMid");
      crusader && *crusader > 0 && *crusader <= 2'000'000'000) {
    if (const std::optional<CarriedCondition> carried =
            crusadeCondition(exchange, static_cast<int>(*crusader), static_cast<int>(*mid), no)) {
      Json sum = params["sum"];
      sum.set("hp_par", carried->hp).set("en_par", carried->energy);
      params.set("sum", sum);
    }
  }
  return params.dump();
}

}  // namespace hm::server::scripts
