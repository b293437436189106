// What every battle script shares: the battles started and not yet reported, the records kept for replays, the
// stages of the kinds beside the campaign, the teams other players defend with, and the start reply's common part.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "base/random.h"
#include "server/exchange.h"
#include "server/rules/heroes.h"
#include "server/rules/player.h"

namespace hm::server::scripts {

// Seconds on the clock of every wave.
inline constexpr int kTimeLimit = 180;

// A stage of a kind: the campaign's from campaign.json, the others' from battles.json; null when there is none.
const Json& stageOf(const World& world, std::string_view kind, std::int64_t no);
// The ground, music, rule and pay of a kind fought against another player (battles.json).
const Json& opponentKind(const World& world, std::string_view kind);

// A new seed for one battle of this player.
std::int64_t battleSeed(Exchange& exchange, int mid);
// The stage's waves as the game reads them: keyed by wave and place from "1", each enemy with its chests rolled.
Json rolledWaves(const Json& stage, Random& random);
// timeOver, timeLimit, the waves as JSON text, rules, battleImg, the offers, every speed up to 3, bgm. The result
// screens offer to fight again only where that leads somewhere the next button does not: back to a campaign stage,
// or on to a grand-arena match's next team. A guild-war line is fought once, and a replay is only watched.
Json startReply(std::int64_t seed, const Json& waves, int rules, std::string_view battleImg, std::string_view bgm,
                bool again = false);

// The stage screen's row of a stage's enemies, keyed by place from "1": each enemy of its waves once, in the order
// they come, at most five; when more come, the last of them (where a stage's boss stands) takes the fifth place.
Json stageEnemyRow(const Json& stage);

// The stage screen's record of a stage beside the campaign: its enemy row, its drops by position, its cost and the
// level it opens at, under the names the screen shows.
Json stageScreenRecord(const Json& stage, const std::string& stageno, const std::string& name, const std::string& info,
                       int level);

// A battle between its start and its report. `ref` names what was fought: a stage, an opponent, a guild.
struct OpenBattle {
  std::int64_t id = 0;
  std::int64_t seed = 0;
  Json waves;
};
std::int64_t openBattle(Exchange& exchange, int mid, std::string_view kind, std::int64_t ref, std::int64_t seed,
                        const Json& waves);
// The latest start of that kind and ref still waiting for its report.
std::optional<OpenBattle> latestOpen(Exchange& exchange, int mid, std::string_view kind, std::int64_t ref);
void closeBattle(Exchange& exchange, std::int64_t id);

// The record of a battle against another player, under its battle's id: made at the start, its fighters saved by
// the game once its wave is set up, its draws and winner joined from the result report.
void openRecord(Exchange& exchange, std::int64_t id, int mid, std::int64_t opponent, int type, int rules);
// Joins the report's draws and the winner to the owner's record, once; false when there is no such record.
bool settleRecord(Exchange& exchange, std::int64_t id, int mid, std::string_view draws, std::int64_t winner);
// A draw record as the game sends it: whole numbers joined by ",", or nothing.
bool isDrawRecord(std::string_view draws);

// The heroes a player defends with: the party of kind `own` when he saved one (the cave's defence), else his
// grand-arena team `team` (from 1) when he keeps teams, else his arena defence, else the party he attacks the arena
// with, else his campaign party. Empty when he has none.
std::vector<HeroRow> defendingTeam(Exchange& exchange, int mid, int team = 0, std::string_view own = {});
// One wave of those heroes, keyed by place from "1".
Json teamWave(const std::vector<HeroRow>& team);
// An opponent the player may fight: another account that exists; nothing otherwise.
std::optional<int> opponentOf(Exchange& exchange, const Player& player, std::string_view key);

// The part of every victory reply the game needs: the wallet after the battle.
Json walletReply(const Player& player);
// What the game says it won, held to what the battle could give: a count per number of the battle's own list.
std::vector<std::pair<int, int>> heldCounts(std::string_view sent, const std::vector<std::pair<int, int>>& possible);

// The stage kinds' verbs (campaign, challenge, trial, timeRift, guildDefense): the start of a stage of `kind`, its
// clear; and the scripted loss that any kind reports.
Reply startStage(Exchange& exchange, std::string_view kind);
Reply clearStage(Exchange& exchange, std::string_view kind);
Reply scriptedLoss(Exchange& exchange);

}  // namespace hm::server::scripts
