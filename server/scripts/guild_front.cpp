// guild_front.php: the guilds a player may join and their masters, the request to join, founding, the search by
// id, and leaving. A player in a guild may browse the list but joins and founds nothing; a master cannot leave, nor
// anyone who has a hero out for hire or on a line of this round's war.
#include <SQLiteCpp/Statement.h>

#include <array>

#include "base/strings.h"
#include "server/rules/heroes.h"
#include "server/scripts/battle_rooms.h"
#include "server/scripts/guild_admin.h"
#include "server/scripts/guild_records.h"
#include "server/scripts/guild_war_state.h"
#include "server/scripts/language.h"
#include "server/scripts/scripts.h"
#include "server/world.h"

namespace hm::server::scripts {
namespace {

// The player's own guild is left out by id; guildId 0 stands for no guild, so a player without one
// has none left out. The ids are read to the end before the first card is built, because a card
// runs several queries of its own. The order is by id, so a list longer than the limit loses the
// guilds with the highest ids.
Reply list(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const std::string language = languageOf(exchange, *player);
  SQLite::Statement query(exchange.db, "SELECT id FROM guilds WHERE id != ? ORDER BY id LIMIT ?");
  query.bind(1, player->guildId);
  query.bind(2, guildWorld(exchange)["listLength"].integer(20));
  std::vector<int> ids;
  while (query.executeStep()) ids.push_back(query.getColumn(0).getInt());
  Json cards = Json::array();
  for (int id : ids) {
    if (auto guild = loadGuild(exchange, id, language)) cards.push(guildCard(exchange, *guild, *player));
  }
  return cards.dump();
}

// A missing id and an unknown one take the same path: both leave guild empty and are refused
// before the master is looked up. The power shown is the sum of heroPower over the master's
// defending team, so an empty team shows 0. His vip level goes out only as 0 or 1.
Reply master(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const auto id = exchange.request.number("id");
  const auto guild = id ? loadGuild(exchange, static_cast<int>(*id), languageOf(exchange, *player)) : std::nullopt;
  if (!guild) return refused("no such guild");
  const std::optional<Player> head = loadPlayer(exchange.db, guild->master);
  if (!head) return refused("a guild without a master");
  int power = 0;
  for (const HeroRow& hero : defendingTeam(exchange, head->mid)) power += heroPower(exchange.world, hero);
  return Json::object({{"guildMaster", Json::object({{"name", head->name},
                                                     {"avatar", head->avatar},
                                                     {"lv", head->lv},
                                                     {"vip", head->vipLevel > 0 ? 1 : 0},
                                                     {"power", power}})}})
      .dump();
}

// The refusals are plain words that the game tells apart; a guild closed to newcomers, or one that asks a higher
// level, is an error.
Reply request(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const auto id = exchange.request.number("id");
  const auto guild = id ? loadGuild(exchange, static_cast<int>(*id), languageOf(exchange, *player)) : std::nullopt;
  if (!guild) return refused("no such guild");
  // One word covers two cases: the player is in some guild, or his request to this one is still
  // open. Open requests to other guilds do not count, so he may have several at once.
  if (player->guildId != 0 || hasAsked(exchange, player->mid, guild->id)) return std::string("already");
  const Json& world = guildWorld(exchange);
  // A departure starts two waits. The one for the same guild is tested first; if it has passed, or
  // the guild is another, the general wait still applies. With sameGuildCooldown 7200 and cooldown
  // 3600, a player who left guild 4 5000 seconds ago gets "cooldown same" from guild 4 but passes
  // at guild 9; after 3000 seconds guild 9 answers "cooldown".
  SQLite::Statement left(exchange.db, "SELECT gid, at FROM guild_departures WHERE mid = ?");
  left.bind(1, player->mid);
  if (left.executeStep()) {
    const std::int64_t since = exchange.now - left.getColumn(1).getInt64();
    if (left.getColumn(0).getInt() == guild->id && since < world["sameGuildCooldown"].int64(0)) {
      return std::string("cooldown same");
    }
    if (since < world["cooldown"].int64(0)) return std::string("cooldown");
  }
  // With 30 members of 30 the guild is full, with 29 the request goes on. The test has to stand
  // before the join below, because joinGuild does not count members.
  if (memberCount(exchange, guild->id) >= memberMax(exchange)) return std::string("over");
  const GuildRules rules = guildRules(exchange, guild->id);
  if (player->lv < rules.requestlv) return refused("below the guild's level");
  // This way in writes no request row, and joinGuild drops whatever the player had asked of other
  // guilds.
  if (rules.viewflag == kJoinAtOnce) {
    joinGuild(exchange, *player, guild->id);
    return Json::object({{"result", "join"}}).dump();
  }
  if (rules.viewflag != kJoinByRequest) return refused("the guild takes nobody");
  SQLite::Statement ask(exchange.db, "INSERT INTO guild_requests (mid, gid, at) VALUES (?, ?, ?)");
  ask.bind(1, player->mid);
  ask.bind(2, guild->id);
  ask.bind(3, exchange.now);
  ask.exec();
  return Json::object({{"result", "request"}}).dump();
}

// Each check comes before the first write, so a refused founding leaves no guild row behind and
// costs no gems.
Reply create(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const Json& world = guildWorld(exchange);
  const std::string_view logo = exchange.request["logo"];
  if (player->guildId != 0) return refused("already in a guild");
  const std::optional<CheckedText> name =
      guildText(exchange.request["name"], static_cast<std::size_t>(world["nameMax"].integer(20)), false);
  if (!name || guildNameTaken(exchange, 0, name->text)) return refused("not a guild name");
  const std::optional<CheckedText> manifest =
      guildText(exchange.request["manifest"], static_cast<std::size_t>(world["manifestMax"].integer(50)), true);
  if (!manifest) return refused("not a manifest");
  if (!logoSendable(logo)) return refused("not a logo");
  // Exactly the price is enough: 500 gems against a cost of 500 pass and leave 0.
  const std::int64_t cost = world["foundingGems"].int64(500);
  if (player->gem < cost) return refused("too few gems");
  SQLite::Statement found(
      exchange.db, "INSERT INTO guilds (name, logo, manifest, announcement, master, at) VALUES (?, ?, ?, ?, ?, ?)");
  // The written form is stored as a JSON string, which loadGuild parses again; the check for a
  // taken name above used name->text instead.
  found.bind(1, Json(name->written).dump());
  found.bind(2, storedLogo(logo));
  found.bind(3, Json(manifest->written).dump());
  found.bind(4, Json("").dump());
  found.bind(5, player->mid);
  found.bind(6, exchange.now);
  found.exec();
  // Read before the rules are inserted, since that insert can change the connection's last row id.
  const int gid = static_cast<int>(exchange.db.getLastInsertRowid());
  SQLite::Statement rules(exchange.db,
                          "INSERT OR REPLACE INTO guild_rules (gid, viewflag, requestlv) VALUES (?, ?, 1)");
  rules.bind(1, gid);
  rules.bind(2, kJoinAtOnce);
  rules.exec();
  // Taken off before joinGuild because that call saves the player: one save then carries both the
  // new balance and the guild id.
  player->gem -= cost;
  joinGuild(exchange, *player, gid);
  return Json::object({{"gem", player->gem}, {"id", gid}}).dump();
}

// Unlike the list, this also finds the player's own guild. A missing id and an unknown guild both
// answer with the plain word NODATA, not with a refusal.
Reply search(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const auto id = exchange.request.number("id");
  const auto guild = id ? loadGuild(exchange, static_cast<int>(*id), languageOf(exchange, *player)) : std::nullopt;
  if (!guild) return std::string("NODATA");
  return guildCard(exchange, *guild, *player).dump();
}

Reply withdraw(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  // The language has no effect here, as only the guild's id and master are used. A player with
  // guildId 0 finds no row and is refused.
  const auto guild = loadGuild(exchange, player->guildId, "ja");
  if (!guild) return refused("in no guild");
  if (guildClass(exchange, *guild, player->mid) == kMasterClass) return refused("the master stays");
  // The test reads the mark on the heroes, not the lending rows. Recalling a hero sets merGuild
  // back to 0, so the player has to take his heroes back before he can leave.
  SQLite::Statement lent(exchange.db, "SELECT 1 FROM heroes WHERE mid = ? AND merGuild != 0");
  lent.bind(1, player->mid);
  if (lent.executeStep()) return std::string("mercenary");
  if (placedInWar(exchange, guild->id, player->mid)) return std::string("gvg");
  // From here on the guild he left is known only through guild->id, as the player's own field is
  // already 0.
  player->guildId = 0;
  savePlayer(exchange.db, *player);
  // If the officer row stayed, guildClass would make him an officer again as soon as he rejoined
  // the same guild.
  SQLite::Statement officer(exchange.db, "DELETE FROM guild_officers WHERE mid = ?");
  officer.bind(1, player->mid);
  officer.exec();
  // This row is what request measures its two waits from.
  SQLite::Statement left(exchange.db, "INSERT OR REPLACE INTO guild_departures (mid, gid, at) VALUES (?, ?, ?)");
  left.bind(1, player->mid);
  left.bind(2, guild->id);
  left.bind(3, exchange.now);
  left.exec();
  return Json::object({{"result", "ok"}}).dump();
}

}  // namespace

Reply guildFront(Exchange& exchange) {
  static constexpr std::array kVerbs{Verb{"list2", list},
                                     Verb{"master", master},
                                     Verb{"request", request},
                                     Verb{"create", create},
                                     Verb{"search", search},
                                     Verb{"withdraw", withdraw},
                                     Verb{"reqCheck", joinRequests},
                                     Verb{"reqResponse", answerJoinRequest}};
  return dispatch(exchange, "t", kVerbs);
}

}  // namespace hm::server::scripts
