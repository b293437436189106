// The guild chat's lines, kept per guild: what guild.php's status and home.php's badge report as the newest line,
// and the line a shared battle replay posts into its owner's guild.
#pragma once

#include <cstdint>
#include <string>

#include "base/json.h"
#include "server/exchange.h"

namespace hm::server {
struct Player;
}

namespace hm::server::scripts {

// guild_chat.php: t@view, t@post, t@delete.
Reply guildChat(Exchange& exchange);

// {guildid, chatid} of the guild's newest line; null while the guild has none.
Json chatMark(Exchange& exchange, int gid);
// A line of the player's guild that links the battle record `record`, watched from the side `lookId`.
void postReplayLine(Exchange& exchange, const Player& player, std::int64_t record, std::int64_t lookId);

}  // namespace hm::server::scripts
