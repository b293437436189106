// guild_cooperation.php: the guild war's lines. While the lines are being set a member places one hero on one line
// of his guild (t@team) and takes it back (t@unset); in the battle he fights a line that is still open: his guild's
// heroes on it against the other guild's heroes on the same line (t@start), and the first report decides the line
// (t@clear). The record of each fight is kept for both guilds' replays, its winner a guild.
#include <SQLiteCpp/Statement.h>

#include <array>

#include "server/rules/missions.h"
#include "server/rules/player.h"
#include "server/scripts/battle_rooms.h"
#include "server/scripts/guild_war_state.h"
#include "server/scripts/scripts.h"
#include "server/world.h"

namespace hm::server::scripts {
namespace {

// Runs a member's side of the war through one verb table keyed by "t". Placing, taking back and
// starting share askedLine, which calls prepareWar before it reads the guild's match and line; the
// first two need the prepare phase, starting needs the battle phase. A start opens a battle whose
// waves hold the guild, match and line, and the later report reads them back from there. So clear
// depends on a start by the same player against the same enemy guild, and it decides the line only
// while that match is still the current one.
constexpr std::string_view kKind = "guildCooperation";
constexpr int kRecordType = 2;

// Match and line are found together or not at all, so a caller that holds one can rely on the
// other.
struct LineAsked {
  WarMatchRow match;
  WarLineRow line;
};

// The line of the player's guild in this round that the request names under `key`.
std::optional<LineAsked> askedLine(Exchange& exchange, const Player& player, std::string_view key) {
  prepareWar(exchange);
  const std::optional<WarMatchRow> match = currentMatch(exchange, player.guildId);
  const auto line = exchange.request.number(key);
  if (!match || !line) return std::nullopt;
  // A number that names no line of this match comes back empty, and the callers turn that into a
  // refusal.
  const std::optional<WarLineRow> row = warLine(exchange, match->id, static_cast<int>(*line));
  if (!row) return std::nullopt;
  return LineAsked{*match, *row};
}

Reply place(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const std::optional<LineAsked> asked = askedLine(exchange, *player, "line");
  const auto no = exchange.request.number("no");
  // askedLine doesn't look at the phase, so it is tested here; once the battle begins the lines
  // stay as they were set.
  if (!asked || !no || warClock(exchange).phase != WarPhase::prepare) return refused("not now");
  if (!loadHero(exchange.db, player->mid, static_cast<int>(*no))) return refused("not his hero");
  // One hero a member, on all lines together.
  for (const WarLineRow& line : warLines(exchange, asked->match.id)) {
    for (const WarEntry& entry : lineEntries(exchange, asked->match.id, player->guildId, line.line)) {
      if (entry.mid == player->mid) return refused("already placed");
    }
  }
  const std::vector<WarEntry> entries = lineEntries(exchange, asked->match.id, player->guildId, asked->line.line);
  for (const WarEntry& entry : entries) {
    // The number alone counts, whoever owns the hero: if one member placed hero 12 here, another
    // member's hero 12 is refused. The marks in a report name heroes by number without their
    // member, so two equal numbers on a side could not be told apart.
    if (entry.no == *no) return refused("that hero stands on the line");
  }
  // The places come from the line's own rules. With 5 places the fifth hero still finds 4 entries
  // and goes in, while a sixth finds 5 and gets the plain answer "max".
  if (static_cast<int>(entries.size()) >= linePlaces(asked->line.rules)) return std::string("max");
  placeEntry(exchange, asked->match.id, player->guildId, asked->line.line, player->mid, static_cast<int>(*no));
  return Json::object({{"result", "ok"}}).dump();
}

Reply takeBack(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const std::optional<LineAsked> asked = askedLine(exchange, *player, "line");
  const auto no = exchange.request.number("no");
  if (!asked || !no || warClock(exchange).phase != WarPhase::prepare) return refused("not now");
  for (const WarEntry& entry : lineEntries(exchange, asked->match.id, player->guildId, asked->line.line)) {
    // Both the member and the number must match, so nobody takes back a hero that another member
    // placed.
    if (entry.mid == player->mid && entry.no == *no) {
      dropEntry(exchange, entry.id);
      return Json::object({{"result", "ok"}}).dump();
    }
  }
  return refused("no such hero on the line");
}

Reply start(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const auto gid = exchange.request.number("gid");
  const auto did = exchange.request.number("did");
  const auto egid = exchange.request.number("egid");
  if (!gid || !egid || !did || *gid != player->guildId) return refused("no such guild");
  const std::optional<LineAsked> asked = askedLine(exchange, *player, "teamNo");
  // The match and enemy named by the request must be those of the guild's current match, so a
  // screen left over from an earlier round is refused. After this check the request's ids equal
  // the stored ones and are used below.
  if (!asked || asked->match.id != *did || asked->match.enemyOf(player->guildId) != *egid)
    return refused("no such war");
  if (warClock(exchange).phase != WarPhase::battle || asked->line.winlose != kOpen) return refused("not now");
  const int line = asked->line.line;
  const std::vector<WarEntry> own = lineEntries(exchange, asked->match.id, player->guildId, line);
  const std::vector<WarEntry> enemy = lineEntries(exchange, asked->match.id, static_cast<int>(*egid), line);
  if (own.empty() || enemy.empty()) return refused("a line without heroes");
  Json myTeam = Json::array();
  for (const WarEntry& entry : own) myTeam.push(Json::object({{"mid", entry.mid}, {"no", entry.no}}));
  Json enemies = Json::array();
  for (const WarEntry& entry : enemy) {
    const std::optional<HeroRow> hero = loadHero(exchange.db, entry.mid, entry.no);
    // An entry whose hero no longer loads is left out, so this list can be shorter than the
    // entries counted above.
    if (!hero) continue;
    enemies.push(Json::object(
        {{"no", hero->no}, {"lv", hero->lv}, {"color", hero->color}, {"rank", hero->rank}, {"mid", entry.mid}}));
  }
  const Json& kind = opponentKind(exchange.world, kKind);
  const std::int64_t seed = battleSeed(exchange, player->mid);
  // clear takes the guild, match and line from here; its request doesn't name the line at all.
  const Json waves = Json::object({{"gid", *gid}, {"did", *did}, {"line", line}});
  // The battle's id also keys the record and goes out as logID, so the battle has to be opened
  // before the record.
  const std::int64_t id = openBattle(exchange, player->mid, kKind, *egid, seed, waves);
  openRecord(exchange, id, player->mid, *egid, kRecordType, asked->line.rules);
  Json reply = startReply(seed, Json::object({{"1", enemies}}), asked->line.rules, kind["battleImg"].text(""),
                          kind["bgm"].text("M4"));
  reply.set("logID", id).set("mid", player->mid).set("eid", *egid).set("myTeamList", myTeam);
  return reply.dump();
}

// The heroes' states of one side as the report gives them ("ga1@no-1" ...), as "no-flag*no-flag".
std::string sideMarks(const Request& request, std::string_view prefix) {
  std::string out;
  // Reads ga1, ga2 and so on up to 10 and stops at the first empty one: "12-1" and "7-0" give
  // "12-1*7-0", and a gap at 3 hides whatever stands at 4.
  for (int k = 1; k <= 10; ++k) {
    const std::string_view mark = request[std::string(prefix) + std::to_string(k)];
    if (mark.empty()) break;
    if (!out.empty()) out += "*";
    out += std::string(mark);
  }
  return out;
}

// Both ends are reported here: `winlose` 1 for a line the reporting guild won, 2 for one it lost.
Reply clear(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const auto gid = exchange.request.number("gid");
  const auto egid = exchange.request.number("egid");
  const auto winlose = exchange.request.number("winlose");
  if (!gid || !egid || !winlose || (*winlose != 1 && *winlose != 2)) return refused("no such battle");
  const std::optional<OpenBattle> open = latestOpen(exchange, player->mid, kKind, *egid);
  // The battle is found by player, kind and enemy; comparing the guild as well refuses a report
  // made for a guild other than the one the fight was started for.
  if (!open || open->waves["gid"].int64(0) != *gid) return refused("no battle to report");
  const std::string_view draws = exchange.request["random"];
  // Checked before the battle is closed, so a refused report changes nothing and the battle stays
  // open for another.
  if (!isDrawRecord(draws)) return refused("not a draw record");
  closeBattle(exchange, open->id);
  countFight(exchange, player->mid, "guildCooperation");
  const bool won = *winlose == 1;
  settleRecord(exchange, open->id, player->mid, draws, won ? *gid : *egid);
  prepareWar(exchange);
  const std::optional<WarMatchRow> match = currentMatch(exchange, player->guildId);
  // The round may have moved on during the fight. The record is then still settled and a win still
  // paid, but no line of the new match is touched.
  if (match && match->id == open->waves["did"].int64(0)) {
    const bool sideA = match->sideA(player->guildId);
    const int line = open->waves["line"].integer(0);
    // Turns the reporter's result into a side. Side A winning (true == true) and side B losing
    // (false == false) both give A; side A losing and side B winning give B.
    decideLine(exchange, match->id, line, won == sideA ? kSideAWon : kSideBWon, open->id,
               sideMarks(exchange.request, "ga"), sideMarks(exchange.request, "gb"));
  }
  // Only a win pays, and the sum must be added before savePlayer and walletReply so that the
  // stored and the shown wallet agree.
  if (won) player->money += opponentKind(exchange.world, kKind)["money"].int64(0);
  savePlayer(exchange.db, *player);
  return walletReply(*player).dump();
}

}  // namespace

Reply guildCooperationBattle(Exchange& exchange) {
  static constexpr std::array kVerbs{Verb{"team", place}, Verb{"unset", takeBack}, Verb{"start", start},
                                     Verb{"clear", clear}, Verb{"loseEV", scriptedLoss}};
  return dispatch(exchange, "t", kVerbs);
}

}  // namespace hm::server::scripts
