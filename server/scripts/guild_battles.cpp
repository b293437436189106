// The guild war's battles: one line of the player's guild against the same line of another guild. A line is a
// member of the guild (members in account order) with the heroes he defends with; the record of each battle is
// kept for both guilds' replays, its winner a guild.
#include <SQLiteCpp/Statement.h>

#include <array>

#include "server/rules/missions.h"
#include "server/rules/player.h"
#include "server/scripts/battle_rooms.h"
#include "server/scripts/scripts.h"
#include "server/world.h"

namespace hm::server::scripts {
namespace {

constexpr std::string_view kKind = "guildCooperation";
constexpr int kRecordType = 2;

bool guildExists(Exchange& exchange, std::int64_t gid) {
  SQLite::Statement query(exchange.db, "SELECT 1 FROM guilds WHERE id = ?");
  query.bind(1, gid);
  return query.executeStep();
}

// The line-th member of the guild, from 1, or 0.
int lineMember(Exchange& exchange, std::int64_t gid, std::int64_t line) {
  SQLite::Statement query(exchange.db, "SELECT mid FROM players WHERE guildId = ? ORDER BY mid LIMIT 1 OFFSET ?");
  query.bind(1, gid);
  query.bind(2, line - 1);
  return query.executeStep() ? query.getColumn(0).getInt() : 0;
}

Reply start(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const auto gid = exchange.request.number("gid");
  const auto egid = exchange.request.number("egid");
  const auto line = exchange.request.number("teamNo");
  if (!gid || !egid || !line || *line < 1 || *line > 100) return refused("no such line");
  if (*gid != player->guildId || *egid == *gid || !guildExists(exchange, *egid)) return refused("no such guild");
  const int own = lineMember(exchange, *gid, *line), enemy = lineMember(exchange, *egid, *line);
  if (own == 0 || enemy == 0) return refused("no such line");
  const std::vector<HeroRow> ownTeam = defendingTeam(exchange, own), enemyTeam = defendingTeam(exchange, enemy);
  if (ownTeam.empty() || enemyTeam.empty()) return refused("a line without heroes");
  Json myTeam = Json::array();
  for (const HeroRow& hero : ownTeam) myTeam.push(Json::object({{"mid", own}, {"no", hero.no}}));
  Json enemies = Json::array();
  for (const HeroRow& hero : enemyTeam) {
    if (enemies.size() == 10) break;
    enemies.push(Json::object(
        {{"no", hero.no}, {"lv", hero.lv}, {"color", hero.color}, {"rank", hero.rank}, {"mid", enemy}}));
  }
  const Json& settings = opponentKind(exchange.world, kKind);
  const int rules = settings["rules"].integer(0);
  const std::int64_t seed = battleSeed(exchange, player->mid);
  const std::int64_t id = openBattle(exchange, player->mid, kKind, *egid, seed, Json::object({{"gid", *gid}}));
  openRecord(exchange, id, player->mid, *egid, kRecordType, rules);
  Json reply = startReply(seed, Json::object({{"1", enemies}}), rules, settings["battleImg"].text(""),
                          settings["bgm"].text("M4"));
  reply.set("logID", id).set("mid", player->mid).set("eid", *egid).set("myTeamList", myTeam);
  return reply.dump();
}

// Both ends are reported here: `winlose` 1 for a won line, 2 for a lost one.
Reply clear(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const auto gid = exchange.request.number("gid");
  const auto egid = exchange.request.number("egid");
  const auto winlose = exchange.request.number("winlose");
  if (!gid || !egid || !winlose || (*winlose != 1 && *winlose != 2)) return refused("no such battle");
  const std::optional<OpenBattle> open = latestOpen(exchange, player->mid, kKind, *egid);
  if (!open || open->waves["gid"].int64(0) != *gid) return refused("no battle to report");
  const std::string_view draws = exchange.request["random"];
  if (!isDrawRecord(draws)) return refused("not a draw record");
  closeBattle(exchange, open->id);
  countFight(exchange, player->mid, "guildCooperation");
  settleRecord(exchange, open->id, player->mid, draws, *winlose == 1 ? *gid : *egid);
  if (*winlose == 1) player->money += opponentKind(exchange.world, kKind)["money"].int64(0);
  savePlayer(exchange.db, *player);
  return walletReply(*player).dump();
}

}  // namespace

Reply guildCooperationBattle(Exchange& exchange) {
  static constexpr std::array kVerbs{Verb{"start", start}, Verb{"clear", clear}, Verb{"loseEV", scriptedLoss}};
  return dispatch(exchange, "t", kVerbs);
}

}  // namespace hm::server::scripts
