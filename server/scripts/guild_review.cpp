// The requests to join a guild whose master approves them: who asked and when, and the answer, which only an
// officer or the master gives. A player who has joined another guild meanwhile is "already" taken.
#include <SQLiteCpp/Statement.h>

#include "server/scripts/guild_admin.h"
#include "server/scripts/guild_war_state.h"
#include "server/scripts/language.h"
#include "server/scripts/scripts.h"

namespace hm::server::scripts {

// The common gate for officer actions: it fails for a player who is not bound, who has no guild or
// one that cannot be loaded, or whose class is under `least`. With kOfficerClass (5) a plain
// member (0) is refused, while an officer (5) and the master (10) pass.
Result<Standing> standingAtLeast(Exchange& exchange, int least) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const auto guild =
      player->guildId != 0 ? loadGuild(exchange, player->guildId, languageOf(exchange, *player)) : std::nullopt;
  if (!guild) return refused("in no guild");
  const int cls = guildClass(exchange, *guild, player->mid);
  if (cls < least) return refused("the guild class is too low");
  // The class is worked out before this line because it needs player->mid; here the player is
  // moved out and must not be read again.
  return Standing{.player = std::move(*player), .guild = *guild, .guildClass = cls};
}

// Writes every rule of the guild, so a caller that changes one must start from the guild's current
// rules: a fresh GuildRules would set the others back to their defaults.
void saveGuildRules(Exchange& exchange, int gid, const GuildRules& rules) {
  SQLite::Statement write(exchange.db,
                          "INSERT OR REPLACE INTO guild_rules (gid, viewflag, requestlv, gvgAuto) VALUES (?, ?, ?, ?)");
  write.bind(1, gid);
  write.bind(2, rules.viewflag);
  write.bind(3, rules.requestlv);
  write.bind(4, rules.gvgAuto);
  write.exec();
}

// guildId is cleared first, so the later steps rely on the `gid` argument and not on the player.
// merGuild is reset only on heroes that carry this gid. The war comes last, and dropFromWar
// removes his entries only in the prepare phase: after that they stay on their lines.
void putOutOfGuild(Exchange& exchange, Player& player, int gid) {
  player.guildId = 0;
  savePlayer(exchange.db, player);
  SQLite::Statement officer(exchange.db, "DELETE FROM guild_officers WHERE mid = ?");
  officer.bind(1, player.mid);
  officer.exec();
  SQLite::Statement heroes(exchange.db, "UPDATE heroes SET merGuild = 0, merTime = 0 WHERE mid = ? AND merGuild = ?");
  heroes.bind(1, player.mid);
  heroes.bind(2, gid);
  heroes.exec();
  SQLite::Statement left(exchange.db, "INSERT OR REPLACE INTO guild_departures (mid, gid, at) VALUES (?, ?, ?)");
  left.bind(1, player.mid);
  left.bind(2, gid);
  left.bind(3, exchange.now);
  left.exec();
  dropFromWar(exchange, gid, player.mid);
}

Reply joinRequests(Exchange& exchange) {
  auto standing = standingAtLeast(exchange, kOfficerClass);
  if (!standing) return standing.failure();
  // The inner join leaves out a request whose player row is gone, and requests of the same time
  // are ordered by account.
  SQLite::Statement query(exchange.db,
                          "SELECT p.mid, p.name, p.avatar, p.lv, p.vipLevel, r.at FROM guild_requests r"
                          " JOIN players p ON p.mid = r.mid WHERE r.gid = ? ORDER BY r.at, r.mid");
  query.bind(1, standing->guild.id);
  Json list = Json::array();
  while (query.executeStep()) {
    list.push(Json::object({{"id", std::to_string(query.getColumn(0).getInt())},
                            {"name", query.getColumn(1).getString()},
                            {"avatar", query.getColumn(2).getInt()},
                            {"lv", std::to_string(query.getColumn(3).getInt())},
                            {"vip", query.getColumn(4).getInt() > 0 ? 1 : 0},
                            {"time", query.getColumn(5).getInt64()}}));
  }
  return Json::object({{"cnt", memberCount(exchange, standing->guild.id)},
                       {"maxCnt", memberMax(exchange)},
                       {"list", std::move(list)}})
      .dump();
}

// A request's id is the asking player's account.
Reply answerJoinRequest(Exchange& exchange) {
  auto standing = standingAtLeast(exchange, kOfficerClass);
  if (!standing) return standing.failure();
  const auto id = exchange.request.number("id");
  const auto accept = exchange.request.number("f");
  if (!id || !accept || (*accept != 0 && *accept != 1)) return refused("not an answer");
  const int gid = standing->guild.id;
  if (!hasAsked(exchange, static_cast<int>(*id), gid)) return refused("no such request");
  std::optional<Player> asker = loadPlayer(exchange.db, static_cast<int>(*id));
  const auto drop = [&] {
    SQLite::Statement remove(exchange.db, "DELETE FROM guild_requests WHERE mid = ? AND gid = ?");
    remove.bind(1, static_cast<int>(*id));
    remove.bind(2, gid);
    remove.exec();
  };
  // A rejection is handled before the checks on the guild, so it works in a full guild too. A
  // player who no longer exists gets the same answer.
  if (*accept == 0 || !asker) {
    drop();
    return Json::object({{"result", "reject"}}).dump();
  }
  if (asker->guildId != 0) {
    drop();
    return Json::object({{"result", "already"}}).dump();
  }
  // This refusal leaves the request in place, unlike the answers above, so it can still be
  // accepted once there is room.
  if (memberCount(exchange, gid) >= memberMax(exchange)) return refused("the guild is full");
  joinGuild(exchange, *asker, gid);
  return Json::object({{"result", "join"}}).dump();
}

}  // namespace hm::server::scripts
