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
#include "server/world.h"

namespace hm::server::scripts {
namespace {

constexpr std::size_t kListLength = 50;

struct Ranked {
  Player player;
  std::vector<std::vector<HeroRow>> teams;  // the arena's one team, or the grand arena's three
  int power = 0;
};

// The queries a ranking runs for every player, compiled once for the whole list.
struct TeamReader {
  explicit TeamReader(SQLite::Database& db)
      : players(db),
        heroes(db),
        parties(db, "SELECT kind, heroes FROM parties WHERE mid = ? AND kind IN ('arena', 'arenaDefense', 'garena')") {}
  PlayerLookup players;
  HeroLookup heroes;
  SQLite::Statement parties;
};

std::vector<HeroRow> teamOf(TeamReader& reader, int mid, std::string_view heroes) {
  std::vector<HeroRow> team;
  for (const std::string& no : split(heroes, ",")) {
    const std::optional<int> number = toInt(trim(no));
    if (!number) continue;
    if (std::optional<HeroRow> hero = reader.heroes.find(mid, *number)) team.push_back(*hero);
  }
  return team;
}

// The grand arena's teams are three parts joined by "/"; a player who never set them fights with the arena's.
std::vector<std::vector<HeroRow>> teamsOf(TeamReader& reader, int mid, bool grand) {
  SQLite::Statement& query = reader.parties;
  query.reset();
  query.bind(1, mid);
  std::string arena, defence, garena;
  while (query.executeStep()) {
    const std::string kind = query.getColumn(0).getString();
    (kind == "arena" ? arena : kind == "garena" ? garena : defence) = query.getColumn(1).getString();
  }
  // The arena ranks the team that defends, saved apart from the one that attacks.
  if (!trim(defence).empty()) arena = defence;
  std::vector<std::vector<HeroRow>> teams;
  if (!grand) {
    if (std::vector<HeroRow> team = teamOf(reader, mid, arena); !team.empty()) teams.push_back(std::move(team));
    return teams;
  }
  if (trim(garena).empty()) garena = arena;
  for (const std::string& part : split(garena, "/")) {
    if (std::vector<HeroRow> team = teamOf(reader, mid, part); !team.empty()) teams.push_back(std::move(team));
  }
  return teams;
}

std::vector<Ranked> rankedPlayers(Exchange& exchange, bool grand, bool byLevel) {
  std::vector<Ranked> ranked;
  SQLite::Statement players(exchange.db, "SELECT mid FROM players ORDER BY mid");
  std::vector<int> mids;
  while (players.executeStep()) mids.push_back(players.getColumn(0).getInt());
  TeamReader reader(exchange.db);
  for (int mid : mids) {
    std::optional<Player> player = reader.players.find(mid);
    if (!player) continue;
    Ranked entry{.player = *player, .teams = teamsOf(reader, mid, grand), .power = 0};
    if (entry.teams.empty()) continue;
    for (const auto& team : entry.teams) {
      for (const HeroRow& hero : team) entry.power += heroPower(exchange.world, hero);
    }
    ranked.push_back(std::move(entry));
  }
  std::stable_sort(ranked.begin(), ranked.end(), [byLevel](const Ranked& a, const Ranked& b) {
    if (byLevel && a.player.lv != b.player.lv) return a.player.lv > b.player.lv;
    return a.power > b.power;
  });
  return ranked;
}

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
  const std::vector<Ranked> ranked = rankedPlayers(exchange, grand, mode == "1");
  Json list = Json::array();
  int own = 0;
  for (std::size_t i = 0; i < ranked.size(); ++i) {
    if (ranked[i].player.mid == player->mid) own = static_cast<int>(i) + 1;
    if (i < kListLength) list.push(card(ranked[i].player));
  }
  Json mine = card(*player);
  mine.set("myrank", own);
  return Json::object({{"list", list}, {"mydata", mine}}).dump();
}

Reply arena(Exchange& exchange) { return arenaList(exchange, false); }
Reply grandArena(Exchange& exchange) { return arenaList(exchange, true); }

struct GuildRank {
  int id = 0;
  std::string name;
  std::string logo;
  int members = 0;
  int levels = 0;
};

std::vector<GuildRank> rankedGuilds(Exchange& exchange, const std::string& language, bool byMembers) {
  SQLite::Statement query(exchange.db,
                          "SELECT g.id, g.name, g.logo, COUNT(p.mid), COALESCE(SUM(p.lv), 0) FROM guilds g"
                          " LEFT JOIN players p ON p.guildId = g.id GROUP BY g.id ORDER BY g.id");
  std::vector<GuildRank> guilds;
  while (query.executeStep()) {
    auto names = Json::parse(query.getColumn(1).getString());
    guilds.push_back({.id = query.getColumn(0).getInt(),
                      .name = names ? inLanguage(*names, language) : std::string(),
                      .logo = query.getColumn(2).getString(),
                      .members = query.getColumn(3).getInt(),
                      .levels = query.getColumn(4).getInt()});
  }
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
  Json mine = Json::object({{"rankGvG", 0}});
  for (std::size_t i = 0; i < guilds.size(); ++i) {
    const Json row = Json::object({{"id", guilds[i].id}, {"name", guilds[i].name}, {"logo", guilds[i].logo}});
    if (guilds[i].id == player->guildId) {
      mine = row;
      mine.set("rankGvG", static_cast<int>(i) + 1);
    }
    if (i < kListLength) list.push(row);
  }
  return Json::object({{"list", list}, {"mydata", mine}}).dump();
}

Reply guildInfo(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const std::string language = languageOf(exchange, *player);
  const std::optional<long long> gid = exchange.request.number("gid");
  const std::vector<GuildRank> guilds = rankedGuilds(exchange, language, false);
  for (std::size_t i = 0; i < guilds.size(); ++i) {
    if (!gid || guilds[i].id != *gid) continue;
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
  auto asker = boundPlayer(exchange);
  if (!asker) return asker.failure();
  const std::optional<long long> eid = exchange.request.number("eid");
  const std::vector<Ranked> ranked = rankedPlayers(exchange, grand, false);
  for (std::size_t i = 0; i < ranked.size(); ++i) {
    const Ranked& entry = ranked[i];
    if (!eid || entry.player.mid != *eid) continue;
    Json reply = Json::object({{"vip", entry.player.vipLevel > 0 ? 1 : 0},
                               {"avatar", entry.player.avatar},
                               {"name", entry.player.name},
                               {"lv", entry.player.lv}});
    if (!grand) {
      reply.set("myrank", static_cast<int>(i) + 1).set("arenaWin", arenaWins(exchange, entry.player.mid));
      reply.set("power", entry.power);
      reply.set("heros", Json::arrayOf(entry.teams.front(), heroSummary));
      return reply.dump();
    }
    Json teams = Json::object();
    for (std::size_t t = 0; t < entry.teams.size() && t < 3; ++t) {
      teams.set("team" + std::to_string(t + 1), Json::arrayOf(entry.teams[t], heroSummary));
    }
    reply.set("gmyrank", static_cast<int>(i) + 1).set("garenaWin", grandKeep(exchange, entry.player.mid).wins);
    reply.set("gpower", entry.power).set("list", teams);
    return reply.dump();
  }
  return refused("no such player in the ranking");
}

Reply arenaProfile(Exchange& exchange) { return profile(exchange, false); }
Reply grandProfile(Exchange& exchange) { return profile(exchange, true); }

}  // namespace

Json heroSummary(const HeroRow& hero) {
  return Json::object({{"no", hero.no}, {"lv", hero.lv}, {"rank", hero.rank}, {"color", hero.color}});
}

std::vector<ArenaStanding> arenaStandings(Exchange& exchange) {
  std::vector<ArenaStanding> standings;
  for (Ranked& entry : rankedPlayers(exchange, false, false)) {
    standings.push_back({.player = entry.player, .team = entry.teams.front(), .power = entry.power});
  }
  return standings;
}

Reply ranking(Exchange& exchange) {
  static constexpr std::array kVerbs{Verb{"arena", arena}, Verb{"garena", grandArena}, Verb{"gvg", guildWar},
                                     Verb{"guildInfo", guildInfo}};
  return dispatch(exchange, "t", kVerbs);
}

Reply enemyData(Exchange& exchange) {
  static constexpr std::array kVerbs{Verb{"ranking", arenaProfile}, Verb{"grandrank", grandProfile}};
  return dispatch(exchange, "t", kVerbs);
}

}  // namespace hm::server::scripts
