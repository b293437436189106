// guild.php: the player's guild as its home shows it (t@check), and the guild shop's counter for every other verb.
#include <SQLiteCpp/Statement.h>

#include <algorithm>

#include "server/scripts/guild_chat.h"
#include "server/scripts/guild_mercenaries.h"
#include "server/scripts/guild_records.h"
#include "server/scripts/language.h"
#include "server/scripts/scripts.h"
#include "server/world.h"

namespace hm::server::scripts {
namespace {

// A player without a guild gets the plain text "no guild" instead of a JSON object, so a caller
// has to tell the two kinds of reply apart.
Reply check(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const std::string language = languageOf(exchange, *player);
  const auto guild = player->guildId != 0 ? loadGuild(exchange, player->guildId, language) : std::nullopt;
  if (!guild) {
    // A guild that is gone takes its members with it.
    if (player->guildId != 0) {
      // Saved at once, so that the stale number does not reach other scripts, which take a guildId
      // other than 0 as membership.
      player->guildId = 0;
      savePlayer(exchange.db, *player);
    }
    return std::string("no guild");
  }
  const GuildRules rules = guildRules(exchange, guild->id);
  const Json& war = guildWorld(exchange)["war"];
  // The id and myClass go out as strings, the counts and flags as numbers. gvgOpen is 0 when the
  // war settings do not give it, and the member rows use the default choice: officers and plain
  // members alike, without login times.
  return Json::object({{"id", std::to_string(guild->id)},
                       {"name", guild->name},
                       {"logo", guild->logo},
                       {"rankGvG", warRank(exchange, guild->id)},
                       {"member", memberCount(exchange, guild->id)},
                       {"memberMax", memberMax(exchange)},
                       {"myClass", std::to_string(guildClass(exchange, *guild, player->mid))},
                       {"viewflag", rules.viewflag},
                       {"manifest", guild->manifest},
                       {"announce", guild->announce},
                       {"gvgAuto", rules.gvgAuto},
                       {"gvgOpen", war["open"].integer(0)},
                       {"gvgBtn", inLanguage(war["label"], language)},
                       {"gvgMesse", inLanguage(war["notice"], language)},
                       {"gvgMode", "mode_gvg"},
                       {"chat", chatMark(exchange, guild->id)},
                       {"list", memberRows(exchange, *guild, {})}})
      .dump();
}

}  // namespace

// Any value of t other than these two ends in guildShop, so a new verb of this script has to be
// tested before the last line.
Reply guild(Exchange& exchange) {
  if (exchange.request["t"] == "check") return check(exchange);
  if (exchange.request["t"] == "mercenary") return guildMercenaryWindow(exchange);
  return guildShop(exchange);
}

}  // namespace hm::server::scripts
