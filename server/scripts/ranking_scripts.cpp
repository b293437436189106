// The rankings and the profiles they open. The arenas rank every player with a defence team by its power (mode 2)
// or by level (mode 1); the guild war ranks the guilds by their members' summed levels (mode 11) or by their
// number of members (mode 10). Ties go to the older account or guild, so the order never shifts between two asks.
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <array>

#include "base/numbers.h"
#include "base/strings.h"
#include "server/rules/grand_ladder.h"
#include "server/rules/heroes.h"
#include "server/rules/player.h"
#include "server/scripts/event_fronts.h"
#include "server/scripts/language.h"
#include "server/scripts/scripts.h"
#include "server/scripts/standings.h"
#include "server/world.h"

namespace hm::server::scripts {
namespace {

// The most rows a ranking sends. A player or guild placed lower still learns its own place,
// because "mydata" is worked out apart from this limit.
constexpr int kListLength = 50;

// The list, the player's own place and the power shown in a profile are all asked for with this
// one value, so they refer to the same order.
Ranking rankingOf(bool grand, bool byLevel) {
  if (grand) return byLevel ? Ranking::grandByLevel : Ranking::grand;
  return byLevel ? Ranking::arenaByLevel : Ranking::arena;
}

// The VIP level goes out only as a flag: levels 3 and 12 both give 1.
Json card(const Player& player) {
  return Json::object({{"mid", std::to_string(player.mid)},
                       {"name", player.name},
                       {"avatar", player.avatar},
                       {"lv", player.lv},
                       {"vip", player.vipLevel > 0 ? 1 : 0}});
}

Reply arenaList(Exchange& exchange, bool grand) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const std::string_view mode = exchange.request["mode"];
  if (mode != "1" && mode != "2") return refused("no such ranking");
  // Only "1" and "2" get this far, so whatever is not "1" means the order by power.
  const Ranking ranking = rankingOf(grand, mode == "1");
  Json list = Json::array();
  PlayerLookup players(exchange.db);
  for (const int mid : rankedMids(exchange, ranking, 1, kListLength)) {
    // A ranked id whose player cannot be loaded is left out, so the list may be shorter than the
    // limit; the others keep their order.
    if (std::optional<Player> ranked = players.find(mid)) list.push(card(*ranked));
  }
  Json mine = card(*player);
  // Places count from 1, which leaves 0 free to mean that the player is not ranked.
  mine.set("myrank", rankedPlace(exchange, ranking, player->mid).value_or(0));
  return Json::object({{"list", list}, {"mydata", mine}}).dump();
}

Reply arena(Exchange& exchange) { return arenaList(exchange, false); }
Reply grandArena(Exchange& exchange) { return arenaList(exchange, true); }

// Holds both numbers a guild can be ranked by, so one query serves either order.
struct GuildRank {
  int id = 0;
  std::string name;
  std::string logo;
  int members = 0;
  int levels = 0;
};

// Returns every guild, best first, without cutting the list. Callers take a guild's rank from its
// position, index 0 being rank 1, so dropping or filtering rows here would shift the ranks they
// show.
std::vector<GuildRank> rankedGuilds(Exchange& exchange, const std::string& language, bool byMembers) {
  // The LEFT JOIN keeps guilds that have no members. For such a guild COUNT(p.mid) skips the NULL
  // and gives 0, where COUNT(*) would give 1, and COALESCE turns the NULL sum into 0. The order by
  // id also matters to the sort below.
  SQLite::Statement query(exchange.db,
                          "SELECT g.id, g.name, g.logo, COUNT(p.mid), COALESCE(SUM(p.lv), 0) FROM guilds g"
                          " LEFT JOIN players p ON p.guildId = g.id GROUP BY g.id ORDER BY g.id");
  std::vector<GuildRank> guilds;
  while (query.executeStep()) {
    auto names = Json::parse(query.getColumn(1).getString());
    // A name that does not parse becomes an empty text, and the guild keeps its row and its rank.
    guilds.push_back({.id = query.getColumn(0).getInt(),
                      .name = names ? inLanguage(*names, language) : std::string(),
                      .logo = query.getColumn(2).getString(),
                      .members = query.getColumn(3).getInt(),
                      .levels = query.getColumn(4).getInt()});
  }
  // A stable sort keeps equal guilds in the query's order of ids: with 120 levels each, guild 4
  // stays ahead of guild 9. std::sort could put them either way round. The comparison has to stay
  // strict, as a sort requires.
  std::stable_sort(guilds.begin(), guilds.end(), [byMembers](const GuildRank& a, const GuildRank& b) {
    return byMembers ? a.members > b.members : a.levels > b.levels;
  });
  return guilds;
}

Reply guildWar(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const std::string_view mode = exchange.request["mode"];
  if (mode != "10" && mode != "11") return refused("no such ranking");
  const std::vector<GuildRank> guilds = rankedGuilds(exchange, languageOf(exchange, *player), mode == "10");
  Json list = Json::array();
  // This is the whole answer for a player whose guild id matches no guild; otherwise the guild's
  // row replaces it.
  Json mine = Json::object({{"rankGvG", 0}});
  for (std::size_t i = 0; i < guilds.size(); ++i) {
    const Json row = Json::object({{"id", guilds[i].id}, {"name", guilds[i].name}, {"logo", guilds[i].logo}});
    // The loop runs over all guilds, past the 50 that are listed, so a player whose guild is 70th
    // still gets 70.
    if (guilds[i].id == player->guildId) {
      mine = row;
      mine.set("rankGvG", static_cast<int>(i) + 1);
    }
    if (i < kListLength) list.push(row);
  }
  return Json::object({{"list", list}, {"mydata", mine}}).dump();
}

// The rank shown is the one by summed levels, so it can differ from the guild's place in the
// ranking by members. The guilds are all ranked again to find it, since a place only exists
// relative to the others.
Reply guildInfo(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const std::string language = languageOf(exchange, *player);
  const std::optional<long long> gid = exchange.request.number("gid");
  const std::vector<GuildRank> guilds = rankedGuilds(exchange, language, false);
  for (std::size_t i = 0; i < guilds.size(); ++i) {
    // Without a usable gid nothing matches, and the request ends in the same refusal as an unknown
    // guild.
    if (!gid || guilds[i].id != *gid) continue;
    // The LEFT JOIN keeps the guild's row when its master has no player row; the master's name is
    // then empty, and the manifest is still sent.
    SQLite::Statement query(
        exchange.db,
        "SELECT g.manifest, COALESCE(p.name, '') FROM guilds g LEFT JOIN players p ON p.mid = g.master"
        " WHERE g.id = ?");
    query.bind(1, guilds[i].id);
    std::string manifest, master;
    if (query.executeStep()) {
      auto texts = Json::parse(query.getColumn(0).getString());
      manifest = texts ? inLanguage(*texts, language) : std::string();
      master = query.getColumn(1).getString();
    }
    return Json::object({{"logo", guilds[i].logo},
                         {"name", guilds[i].name},
                         {"gid", guilds[i].id},
                         {"rankGvG", static_cast<int>(i) + 1},
                         {"masterName", master},
                         {"member", guilds[i].members},
                         {"manifest", manifest}})
        .dump();
  }
  return refused("no such guild");
}

// Another player's arena or grand-arena profile, as the rankings show it.
Reply profile(Exchange& exchange, bool grand) {
  // The asker only has to be a valid account; nothing else about him enters the answer.
  auto asker = boundPlayer(exchange);
  if (!asker) return asker.failure();
  const std::optional<long long> eid = exchange.request.number("eid");
  const Ranking ranking = rankingOf(grand, false);
  // Empty both when no eid was sent and when that player is not ranked. A place therefore implies
  // an eid, which is why the next line may read *eid once it has tested the place. The place is
  // the one by power, never the one by level.
  const std::optional<int> place = eid ? rankedPlace(exchange, ranking, static_cast<int>(*eid)) : std::optional<int>();
  std::optional<Player> player = place ? loadPlayer(exchange.db, static_cast<int>(*eid)) : std::nullopt;
  if (!player) return refused("no such player in the ranking");
  const std::vector<std::vector<HeroRow>> teams = rankedTeams(exchange, player->mid, grand);
  const int power = rankedPower(exchange, ranking, player->mid);
  Json reply = Json::object(
      {{"vip", player->vipLevel > 0 ? 1 : 0}, {"avatar", player->avatar}, {"name", player->name}, {"lv", player->lv}});
  if (!grand) {
    reply.set("myrank", *place).set("arenaWin", arenaWins(exchange, player->mid));
    reply.set("power", power);
    reply.set("heros", Json::arrayOf(teams.front(), heroSummary));
    return reply.dump();
  }
  Json list = Json::object();
  // At most three teams are sent, as team1 to team3; with fewer teams the later keys are simply
  // absent.
  for (std::size_t t = 0; t < teams.size() && t < 3; ++t) {
    list.set("team" + std::to_string(t + 1), Json::arrayOf(teams[t], heroSummary));
  }
  reply.set("gmyrank", *place).set("garenaWin", grandKeep(exchange, player->mid).wins);
  reply.set("gpower", power).set("list", list);
  return reply.dump();
}

Reply arenaProfile(Exchange& exchange) { return profile(exchange, false); }
Reply grandProfile(Exchange& exchange) { return profile(exchange, true); }

}  // namespace

Json heroSummary(const HeroRow& hero) {
  return Json::object({{"no", hero.no}, {"lv", hero.lv}, {"rank", hero.rank}, {"color", hero.color}});
}

// Asks the ranking by power for a single row starting at the given place. The result is empty when
// nobody stands there, or when the player or his team cannot be had, so callers must test it.
std::optional<ArenaStanding> arenaStandingAt(Exchange& exchange, int place) {
  const std::vector<int> mids = rankedMids(exchange, Ranking::arena, place, 1);
  if (mids.empty()) return std::nullopt;
  std::optional<Player> player = loadPlayer(exchange.db, mids.front());
  std::vector<std::vector<HeroRow>> teams = rankedTeams(exchange, mids.front(), false);
  if (!player || teams.empty()) return std::nullopt;
  return ArenaStanding{.player = *player,
                       .team = std::move(teams.front()),
                       .power = rankedPower(exchange, Ranking::arena, mids.front())};
}

Reply ranking(Exchange& exchange) {
  static constexpr std::array kVerbs{Verb{"arena", arena}, Verb{"garena", grandArena}, Verb{"gvg", guildWar},
                                     Verb{"guildInfo", guildInfo}};
  return dispatch(exchange, "t", kVerbs);
}

Reply enemyData(Exchange& exchange) {
  // These values of "t" name the ranking a profile is opened from: "ranking" leads to the arena
  // profile and "grandrank" to the grand arena's.
  static constexpr std::array kVerbs{Verb{"ranking", arenaProfile}, Verb{"grandrank", grandProfile}};
  return dispatch(exchange, "t", kVerbs);
}

}  // namespace hm::server::scripts
