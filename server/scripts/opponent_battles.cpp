// The battles against another player's team: the arena, the grand arena (one battle per team), the cave, the
// guild's mock battle and the crusade (its map and chests: crusade_scripts.cpp). The opponent defends with the
// heroes he keeps (battles.json says which); the kinds that keep records open one at the start and join the draws
// of the report to it.
#include <algorithm>
#include <array>

#include "base/strings.h"
#include "server/rules/missions.h"
#include "server/rules/player.h"
#include "server/scripts/battle_rooms.h"
#include "server/scripts/crusade_scripts.h"
#include "server/scripts/event_fronts.h"
#include "server/scripts/scripts.h"
#include "server/world.h"

namespace hm::server::scripts {
namespace {

// One row per kind of battle. The start, clear and lose templates below take a row as their
// template argument, so each kind gets a plain function for its verb table while the steps stay
// shared. A reference template parameter needs an object with static storage, so the rows must
// stay constants at namespace scope.
struct OpponentKind {
  std::string_view kind;
  // Optional because 0 is a real type, the arena's: the tests below ask whether a type is present,
  // not whether it is non-zero.
  std::optional<int> recordType;  // Kinds that keep a record for their replays.
  // Used by start alone; clear reads the opponent from "cid" and lose from "eid", whatever the
  // kind.
  std::string_view opponentKey;   // The pair that names the opponent at the start.
};

constexpr OpponentKind kArena{"arena", 0, "eid"}, kGrandArena{"grandArena", 1, "eid"}, kCave{"cave", 3, "eid"},
    kMock{"mock", std::nullopt, "eid"}, kCrusade{"crusade", std::nullopt, "cid"};

// Both the wave check in start and the test for the last wave in nextTeam take the count from
// here, so they agree on where a match ends. A setting of 0 gives 1 team and one of 12 gives 9.
int teamCount(const Exchange& exchange) {
  return std::clamp(opponentKind(exchange.world, kGrandArena.kind)["teams"].integer(3), 1, 9);
}

// Picks the defenders, draws the seed, stores the open battle and answers with what the game needs
// to play it. Every refusal comes before openBattle, so a refused start leaves no open battle
// behind.
template <const OpponentKind& k>
Reply start(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const std::optional<int> opponent = opponentOf(exchange, *player, k.opponentKey);
  if (!opponent) return refused("no such opponent");
  // 0 stands for the kinds with a single team, as the grand arena counts its teams from 1. The
  // number is stored with the open battle, where nextTeam finds it again.
  int team = 0;
  if (k.kind == kGrandArena.kind) {
    const auto wave = exchange.request.number("wave");
    if (!wave || *wave < 1 || *wave > teamCount(exchange)) return refused("no such team");
    team = static_cast<int>(*wave);
    // The match begins with its first team only; for the later waves the && skips the call, so
    // they do not ask for a match again.
    if (team == 1 && !beginGrandMatch(exchange, *player, *opponent)) return refused("no match left now");
  }
  std::vector<HeroRow> defenders = defendingTeam(exchange, *opponent, team, k.kind == kCave.kind ? "caveDefense" : "");
  // A crusade's foe fights on with those of his heroes that still stand.
  if (k.kind == kCrusade.kind) {
    // A hero without a carried condition stays in the team, and so does one with 1 hp left. If
    // this removes them all, the start is refused just below.
    std::erase_if(defenders, [&](const HeroRow& hero) {
      const std::optional<CarriedCondition> carried = crusadeCondition(exchange, player->mid, *opponent, hero.no);
      return carried && carried->hp <= 0;
    });
  }
  if (defenders.empty()) return refused("the opponent has no team");
  const Json& settings = opponentKind(exchange.world, k.kind);
  const int rules = settings["rules"].integer(0);
  const std::int64_t seed = battleSeed(exchange, player->mid);
  // The key is "1" even for a later team: each team of a grand match is fought as an open battle
  // of its own, with a single wave.
  const Json waves = Json::object({{"1", teamWave(defenders)}});
  // The id ties the later steps to this battle: the record is opened under it, and lose accepts a
  // report only if it names it.
  const std::int64_t id = openBattle(exchange, player->mid, k.kind, *opponent, seed, Json::object({{"team", team}}));
  Json reply = startReply(seed, waves, rules, settings["battleImg"].text(""), settings["bgm"].text("M4"),
                          k.kind == kGrandArena.kind);
  if (k.recordType) {
    openRecord(exchange, id, player->mid, *opponent, *k.recordType, rules);
    reply.set("logID", id).set("mid", player->mid).set("eid", *opponent);
  }
  return reply.dump();
}

// The grand arena's next team after this wave's, or the match's end: won when more of its waves were won.
Json nextTeam(Exchange& exchange, int mid, std::int64_t opponent, const OpenBattle& battle, bool won) {
  // The team comes from what start stored, not from the request. With three teams, a battle stored
  // with team 2 answers 3, and one with team 3 answers with the text that settleGrandWave returns.
  const int team = battle.waves["team"].integer(1);
  const bool last = team >= teamCount(exchange);
  const std::string end = settleGrandWave(exchange, mid, static_cast<int>(opponent), won, last, battle.id);
  return last ? Json(end) : Json(team + 1);
}

// Takes the report of a finished battle: closes it, counts the fight, settles what belongs to the
// kind and pays. The battle is found by player, kind and opponent, since this report is not asked
// for an id.
template <const OpponentKind& k>
Reply clear(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const auto opponent = exchange.request.number("cid");
  if (!opponent) return refused("no such opponent");
  const std::optional<OpenBattle> open = latestOpen(exchange, player->mid, k.kind, *opponent);
  if (!open) return refused("no battle to clear");
  closeBattle(exchange, open->id);
  countFight(exchange, player->mid, k.kind);
  const std::int64_t money = opponentKind(exchange.world, k.kind)["money"].int64(0);
  // Filled for the arena alone, so the replies of the other kinds carry no "mybest".
  std::optional<Json> best;
  if (k.recordType) {
    const std::string_view draws = exchange.request["random"];
    if (!isDrawRecord(draws)) return refused("not a draw record");
    // The last argument is the winner: the player here, the opponent in lose.
    settleRecord(exchange, open->id, player->mid, draws, player->mid);
    if (k.kind == kCave.kind) settleRaid(exchange, player->mid, *opponent, true);
    player->money += money;
    if (k.kind == kArena.kind) best = arenaNewBest(exchange, *player);
  } else if (k.kind == kCrusade.kind) {
    // The crusade reports both ends with t@clear; it pays when no enemy stands.
    bool beaten = true;
    // The units come as en1, en2 and so on, and the first missing number ends the loop. Only the
    // middle of the three parts is judged: "7-0-3" is a fallen enemy, while "7-40-3" means one
    // still stands and no money is paid.
    for (int n = 1; exchange.request.has("en" + std::to_string(n)); ++n) {
      const std::vector<std::string> state = split(exchange.request["en" + std::to_string(n)], "-");
      if (state.size() != 3 || !isDigits(state[1])) return refused("not a unit state");
      if (state[1] != "0") beaten = false;
    }
    if (beaten) player->money += money;
    // Settled for a lost fight as well; only the money depends on the win.
    settleCrusadeFight(exchange, player->mid, *opponent, beaten);
  }
  savePlayer(exchange.db, *player);
  Json reply = walletReply(*player);
  if (k.kind == kGrandArena.kind) reply.set("next", nextTeam(exchange, player->mid, *opponent, *open, true));
  if (best) reply.set("mybest", *best);
  return reply.dump();
}

// Takes the report of a defeat, for the kinds that keep a record. The id sent must be that of the
// latest open battle with this opponent, so a late report of an older one is refused. No money
// changes, so the player is not saved here.
template <const OpponentKind& k>
Reply lose(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const auto opponent = exchange.request.number("eid");
  const auto lid = exchange.request.number("lid");
  if (!opponent || !lid) return refused("no such battle");
  const std::optional<OpenBattle> open = latestOpen(exchange, player->mid, k.kind, *opponent);
  if (!open || open->id != *lid) return refused("no battle to lose");
  const std::string_view draws = exchange.request["random"];
  // Checked before the battle is closed, so a malformed report leaves it open.
  if (!isDrawRecord(draws)) return refused("not a draw record");
  closeBattle(exchange, open->id);
  countFight(exchange, player->mid, k.kind);
  settleRecord(exchange, open->id, player->mid, draws, *opponent);
  if (k.kind == kCave.kind) settleRaid(exchange, player->mid, *opponent, false);
  if (k.kind == kGrandArena.kind)
    return Json::object({{"next", nextTeam(exchange, player->mid, *opponent, *open, false)}}).dump();
  return Json::object({{"result", "ok"}}).dump();
}

}  // namespace

Reply arenaBattle(Exchange& exchange) {
  static constexpr std::array kVerbs{Verb{"check", arenaFront},    Verb{"log", arenaLog},
                                     Verb{"start", start<kArena>}, Verb{"clear", clear<kArena>},
                                     Verb{"lose", lose<kArena>},   Verb{"loseEV", scriptedLoss}};
  return dispatch(exchange, "t", kVerbs);
}

Reply grandArenaBattle(Exchange& exchange) {
  // The grand arena's coin shop answers on the same script.
  const std::string_view verb = exchange.request["t"];
  if (verb == "shop" || verb == "srefresh" || verb == "buy") return counterShop(exchange, "grandArena");
  // A verb the front does not know gives an empty optional and falls through to the battle verbs
  // below.
  if (const std::optional<Script> front = grandArenaFrontVerb(verb)) return (*front)(exchange);
  static constexpr std::array kVerbs{Verb{"start", start<kGrandArena>}, Verb{"clear", clear<kGrandArena>},
                                     Verb{"lose", lose<kGrandArena>}, Verb{"loseEV", scriptedLoss}};
  return dispatch(exchange, "t", kVerbs);
}

Reply caveBattle(Exchange& exchange) {
  static constexpr std::array kVerbs{
      Verb{"check", caveFront},    Verb{"work", caveWork},    Verb{"collect", caveCollect},
      Verb{"raid", caveRaid},      Verb{"log", caveLog},      Verb{"start", start<kCave>},
      Verb{"clear", clear<kCave>}, Verb{"lose", lose<kCave>}, Verb{"loseEV", scriptedLoss}};
  return dispatch(exchange, "t", kVerbs);
}

Reply mockBattle(Exchange& exchange) {
  // With neither clear nor lose listed, a mock battle gets no pay and no count of the fight from
  // those two.
  static constexpr std::array kVerbs{Verb{"start", start<kMock>}, Verb{"loseEV", scriptedLoss}};
  return dispatch(exchange, "t", kVerbs);
}

Reply crusadeBattle(Exchange& exchange) {
  static constexpr std::array kVerbs{Verb{"check", crusadeMap},         Verb{"enemyData", crusadeEnemy},
                                     Verb{"treasure", crusadeTreasure}, Verb{"reset", crusadeReset},
                                     Verb{"start", start<kCrusade>},    Verb{"clear", clear<kCrusade>},
                                     Verb{"loseEV", scriptedLoss}};
  return dispatch(exchange, "t", kVerbs);
}

}  // namespace hm::server::scripts
