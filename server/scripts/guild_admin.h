// What the guild's management scripts share: the asking player with his guild and class, refused unless the class
// is high enough, and the verbs that answer join requests on the front's script.
#pragma once

#include "server/rules/player.h"
#include "server/scripts/guild_records.h"

namespace hm::server::scripts {

struct Standing {
  Player player;
  GuildRecord guild;
  int guildClass = kMemberClass;
};

// The asking player in his guild, when his class is at least `least`; else a refusal.
Result<Standing> standingAtLeast(Exchange& exchange, int least);

// Writes the guild's rules row whole, so a guild that still keeps the world's rules gets a row of its own.
void saveGuildRules(Exchange& exchange, int gid, const GuildRules& rules);

// Puts a player out of his guild: his officer place, his heroes for hire and a mark that holds back his next request.
void putOutOfGuild(Exchange& exchange, Player& player, int gid);

// guild_front.php t@reqCheck: the requests waiting to join the guild; t@reqResponse: one accepted (f 1) or
// turned down (f 0). Officers and the master only.
Reply joinRequests(Exchange& exchange);
Reply answerJoinRequest(Exchange& exchange);

}  // namespace hm::server::scripts
