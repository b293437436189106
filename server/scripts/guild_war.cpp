// guild_gvg.php: the guild war as a member sees it (t@check), its lines' details (t@infoLine), whether a line may be
// fought now (t@battleCheck), an officer's kick of a placed hero (t@kick), the last settled war with both guilds'
// teams (t@lastbattle), a member's card (t@pcInfo), and the guild's own entry into each war (t@autoONOFF).
#include <SQLiteCpp/Statement.h>

#include <array>

#include "server/rules/heroes.h"
#include "server/scripts/guild_records.h"
#include "server/scripts/guild_war_state.h"
#include "server/scripts/language.h"
#include "server/scripts/scripts.h"
#include "server/world.h"

namespace hm::server::scripts {
namespace {

// "mid-no*mid-no": the heroes a guild placed on a line, in the order they were placed.
std::string teamText(const std::vector<WarEntry>& entries) {
  // Entries are written as stored, without loading the heroes, so one whose hero is gone still
  // shows here. Two entries 12-3 and 15-7 give "12-3*15-7"; an empty line gives an empty text.
  std::string out;
  for (const WarEntry& entry : entries) {
    if (!out.empty()) out += "*";
    out += std::to_string(entry.mid) + "-" + std::to_string(entry.no);
  }
  return out;
}

// A guild that can no longer be loaded gives an empty object, so the reply keeps its enemyGuild
// field either way.
Json enemyCard(Exchange& exchange, int gid, std::string_view language) {
  const std::optional<GuildRecord> guild = loadGuild(exchange, gid, language);
  if (!guild) return Json::object();
  return Json::object({{"id", std::to_string(guild->id)},
                       {"logo", guild->logo},
                       {"name", guild->name},
                       {"rankGvG", warRank(exchange, gid)}});
}

// One match with the teams of `gid` only. The winlose values stay in terms of side A and side B
// whoever asks, so guildIdA goes along to tell which side the asking guild is on.
Json matchRecord(Exchange& exchange, const WarMatchRow& match, int gid, std::string_view language) {
  const std::optional<GuildRecord> own = loadGuild(exchange, gid, language);
  const std::vector<WarLineRow> lines = warLines(exchange, match.id);
  Json record = Json::object({{"id", std::to_string(match.id)},
                              {"logo", own ? own->logo : std::string()},
                              {"guildIdA", std::to_string(match.guildA)},
                              {"battleLine", static_cast<int>(lines.size())}});
  for (const WarLineRow& line : lines) {
    const std::string i = std::to_string(line.line);
    record.set("winlose" + i, line.winlose)
        .set("rules" + i, line.rules)
        .set("rules" + i + "text", inLanguage(lineWorld(exchange, line.line)["text"], language))
        .set("team" + i, teamText(lineEntries(exchange, match.id, gid, line.line)))
        .set("replay" + i, line.replay);
  }
  return record;
}

// Only the class is read from the record, so the language given to loadGuild does not affect the
// result. Nothing comes back when the guild cannot be loaded, which callers treat as being in no
// guild.
std::optional<int> classIn(Exchange& exchange, const Player& player) {
  const std::optional<GuildRecord> guild = loadGuild(exchange, player.guildId, "ja");
  if (!guild) return std::nullopt;
  return guildClass(exchange, *guild, player.mid);
}

Reply check(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const std::optional<int> myClass = classIn(exchange, *player);
  if (!myClass) return refused("not in a guild");
  // Must run before currentMatch: it creates the tables, settles earlier rounds and pairs the
  // present one. Without it the first request of a round would find no match.
  prepareWar(exchange);
  const std::string language = languageOf(exchange, *player);
  const Json& war = warWorld(exchange);
  Json reply = Json::object({{"id", std::to_string(player->guildId)}, {"guildclass", *myClass}});
  const std::optional<WarMatchRow> match = currentMatch(exchange, player->guildId);
  // A guild can be without a match, as when it was the odd one out in the pairing. The reply then
  // still carries id and guildclass beside the error and its text.
  if (!match) return reply.set("error", 1).set("text", inLanguage(war["noMatch"], language)).dump();
  const WarClock clock = warClock(exchange);
  std::string type = inLanguage(war["type"], language);
  // Only the first "{n}" is replaced, with the round counted from the first war on this server; a
  // text without it is sent unchanged.
  if (const auto at = type.find("{n}"); at != std::string::npos) {
    type.replace(at, 3, std::to_string(roundNumber(exchange, match->round)));
  }
  reply.set("mode", std::string(phaseName(clock.phase)))
      .set("type", type)
      .set("limit", clock.left)
      .set("myRank", warRank(exchange, player->guildId))
      .set("myGuild", matchRecord(exchange, *match, player->guildId, language))
      .set("enemyGuild", enemyCard(exchange, match->enemyOf(player->guildId), language));
  // The lines' texts are sent only in the standby phase; in the others textA is absent, not empty.
  if (clock.phase == WarPhase::standby) {
    Json texts = Json::array();
    for (const Json& line : war["standbyTexts"].items()) texts.push(inLanguage(line, language));
    reply.set("textA", std::move(texts));
  }
  return reply.dump();
}

// One guild's side of a settled line: "power@mid-no-lv-rank-color*..." and its heroes' marks.
void teamOfLine(Exchange& exchange, Json& team, const WarMatchRow& match, int gid, const WarLineRow& line) {
  const std::vector<WarEntry> entries = lineEntries(exchange, match.id, gid, line.line);
  std::string items;
  for (const WarEntry& entry : entries) {
    const std::optional<HeroRow> hero = loadHero(exchange.db, entry.mid, entry.no);
    // A hero that is gone is left out of the list. entriesPower skips him as well, so the power in
    // front of "@" is the sum of the heroes listed behind it.
    if (!hero) continue;
    if (!items.empty()) items += "*";
    items += std::to_string(entry.mid) + "-" + std::to_string(hero->no) + "-" + std::to_string(hero->lv) + "-" +
             std::to_string(hero->rank) + "-" + std::to_string(hero->color);
  }
  const std::string i = std::to_string(line.line);
  team.set("team" + i + "List",
           items.empty() ? std::string() : std::to_string(entriesPower(exchange, entries)) + "@" + items);
  // The marks were stored when the line was decided and may still name a hero that the list above
  // leaves out.
  team.set("team" + i + "doa", match.sideA(gid) ? line.doa : line.doaB);
}

// Shows the guild's newest match that has a result. Results are written by prepareWar, so it has
// to run first: the war of the round just ended is settled by the first request that calls it
// afterwards.
Reply lastBattle(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  if (!classIn(exchange, *player)) return refused("not in a guild");
  prepareWar(exchange);
  const std::string language = languageOf(exchange, *player);
  const std::optional<WarMatchRow> match = lastSettledMatch(exchange, player->guildId);
  if (!match) {
    return Json::object({{"error", 1}, {"text", inLanguage(warWorld(exchange)["noLastWar"], language)}}).dump();
  }
  const int enemy = match->enemyOf(player->guildId);
  Json record = matchRecord(exchange, *match, player->guildId, language);
  Json mine = Json::object(), theirs = Json::object();
  // Both teams are built from the same lines, each with its own guild number, so that teamOfLine
  // picks that guild's entries and that side's marks.
  for (const WarLineRow& line : warLines(exchange, match->id)) {
    teamOfLine(exchange, mine, *match, player->guildId, line);
    teamOfLine(exchange, theirs, *match, enemy, line);
  }
  record.set("myTeam", std::move(mine)).set("enemyTeam", std::move(theirs));
  return Json::object({{"id", std::to_string(player->guildId)},
                       {"result", match->result.value_or(kDrawn)},
                       {"myGuild", std::move(record)},
                       {"enemyGuild", enemyCard(exchange, enemy, language)}})
      .dump();
}

// A missing player gives a null Json, which callers test with isNull before they use the card.
Json playerCard(Exchange& exchange, int mid) {
  const std::optional<Player> member = loadPlayer(exchange.db, mid);
  if (!member) return Json();
  return Json::object({{"mid", std::to_string(member->mid)},
                       {"name", member->name},
                       {"avatar", member->avatar},
                       {"lv", std::to_string(member->lv)},
                       {"vip", member->vipLevel > 0 ? 1 : 0}});
}

// The line is looked up in the match of the player's own guild, so he sees only that guild's
// heroes on it and never the enemy's.
Reply infoLine(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  prepareWar(exchange);
  const std::optional<WarMatchRow> match = currentMatch(exchange, player->guildId);
  const auto line = exchange.request.number("line");
  if (!match || !line || !warLine(exchange, match->id, static_cast<int>(*line))) return refused("no such line");
  const std::string language = languageOf(exchange, *player);
  Json heroes = Json::object(), owners = Json::object();
  for (const WarEntry& entry : lineEntries(exchange, match->id, player->guildId, static_cast<int>(*line))) {
    const std::optional<HeroRow> hero = loadHero(exchange.db, entry.mid, entry.no);
    if (!hero) continue;
    // Heroes are keyed by `no` alone, so a line must not hold the same `no` twice or the later
    // entry would take the place of the earlier; placeRivals keeps to this.
    heroes.set(std::to_string(entry.no), Json::object({{"mid", std::to_string(entry.mid)},
                                                       {"lv", hero->lv},
                                                       {"rank", hero->rank},
                                                       {"color", hero->color},
                                                       {"power", heroPower(exchange.world, *hero)}}));
    // A member with two heroes on the line sets the same key twice with the same card, so pcData
    // holds each owner once.
    const Json card = playerCard(exchange, entry.mid);
    if (!card.isNull()) owners.set(std::to_string(entry.mid), card);
  }
  return Json::object({{"rulesText", inLanguage(lineWorld(exchange, static_cast<int>(*line))["rulesText"], language)},
                       {"heroData", std::move(heroes)},
                       {"pcData", std::move(owners)}})
      .dump();
}

// Tells whether a line can be fought at this moment. A line already decided is not refused: its
// winlose goes out with "no", so the asker learns how it ended.
Reply battleCheck(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  prepareWar(exchange);
  const std::optional<WarMatchRow> match = currentMatch(exchange, player->guildId);
  const auto line = exchange.request.number("team");
  // The line number comes in the field "team" here and in kick, but in "line" for infoLine.
  const std::optional<WarLineRow> row =
      match && line ? warLine(exchange, match->id, static_cast<int>(*line)) : std::nullopt;
  if (!row) return refused("no such line");
  // Both must hold: the battle phase is running and nobody has decided the line yet. prepareWar
  // has already decided lines with an empty side, so those answer "no" even during battle.
  const bool now = warClock(exchange).phase == WarPhase::battle && row->winlose == kOpen;
  return Json::object({{"winlose", row->winlose}, {"time", now ? "ok" : "no"}}).dump();
}

// An officer or the master takes any hero off a line of the guild while the lines are being set, by its place.
Reply kick(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const std::optional<int> myClass = classIn(exchange, *player);
  if (!myClass || *myClass <= kMemberClass) return refused("only officers kick");
  prepareWar(exchange);
  const std::optional<WarMatchRow> match = currentMatch(exchange, player->guildId);
  const auto line = exchange.request.number("team");
  const auto index = exchange.request.number("index");
  // Entries may be taken off only in the prepare phase; from standby on the teams are fixed for
  // the battle.
  if (!match || !line || !index || warClock(exchange).phase != WarPhase::prepare) return refused("not now");
  const std::vector<WarEntry> entries = lineEntries(exchange, match->id, player->guildId, static_cast<int>(*line));
  // The index counts from 0 in lineEntries' order, the same order in which teamText lists the
  // team. With three entries 0 to 2 are valid and 3 is refused. The range is tested before the
  // cast to an unsigned index, which a negative number must not reach.
  if (*index < 0 || *index >= static_cast<double>(entries.size())) return refused("no such place");
  dropEntry(exchange, entries[static_cast<std::size_t>(*index)].id);
  return Json::object({{"result", "ok"}}).dump();
}

// Any existing player can be looked up, whether or not he shares a guild with the asker.
Reply pcInfo(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const auto eid = exchange.request.number("eid");
  Json card = eid ? playerCard(exchange, static_cast<int>(*eid)) : Json();
  if (card.isNull()) return refused("no such player");
  // The member's place among all players by level, the older account first.
  SQLite::Statement place(exchange.db,
                          "SELECT COUNT(*) FROM players WHERE lv > (SELECT lv FROM players WHERE mid = ?1)"
                          " OR (lv = (SELECT lv FROM players WHERE mid = ?1) AND mid < ?1)");
  // One binding serves all three uses of ?1 in the query.
  place.bind(1, static_cast<std::int64_t>(*eid));
  // The place is the number of players ahead plus one. With account 1 at level 50 and accounts 2
  // and 3 both at level 40, account 3 has one player above him and one older at his level, so he
  // is third.
  const int rank = place.executeStep() ? place.getColumn(0).getInt() + 1 : 0;
  return card.set("myrank", rank).dump();
}

}  // namespace

// Picks the handler by the request's t. A handler in this table cannot count on an earlier request
// having prepared the war, so those that read the current round call prepareWar themselves.
Reply guildWarFront(Exchange& exchange) {
  static constexpr std::array kVerbs{Verb{"check", check},
                                     Verb{"lastbattle", lastBattle},
                                     Verb{"infoLine", infoLine},
                                     Verb{"battleCheck", battleCheck},
                                     Verb{"kick", kick},
                                     Verb{"pcInfo", pcInfo},
                                     Verb{"autoONOFF", guildAutoEntry}};
  return dispatch(exchange, "t", kVerbs);
}

}  // namespace hm::server::scripts
