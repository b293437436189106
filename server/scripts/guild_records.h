// What the guild scripts share: a guild's rules and members, the class of a member, its war rank, the card the
// guild list shows, and the logo as the game sends it and as it is kept.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"
#include "base/player_text.h"
#include "server/exchange.h"
#include "server/rules/player.h"

namespace hm::server::scripts {

// A member's class in his guild.
inline constexpr int kMemberClass = 0;
inline constexpr int kOfficerClass = 5;
inline constexpr int kMasterClass = 10;

// The join types.
inline constexpr int kJoinAtOnce = 1;
inline constexpr int kJoinByRequest = 10;

struct GuildRules {
  int viewflag = kJoinAtOnce;
  int requestlv = 1;
  int gvgAuto = 0;
};

struct GuildRecord {
  int id = 0;
  std::string name;  // in the asking player's language
  std::string logo;  // the stem of its picture, with "_"
  std::string manifest;
  std::string announce;
  int master = 0;
};

const Json& guildWorld(const Exchange& exchange);
std::optional<GuildRecord> loadGuild(Exchange& exchange, int gid, std::string_view language);
GuildRules guildRules(Exchange& exchange, int gid);
int memberCount(Exchange& exchange, int gid);
int memberMax(const Exchange& exchange);
// 10 for the master, 5 for an officer, 0 for any other member.
int guildClass(Exchange& exchange, const GuildRecord& guild, int mid);
// The guild's place among all guilds by its members' summed levels; the older guild first on a tie.
int warRank(Exchange& exchange, int gid);
bool hasAsked(Exchange& exchange, int mid, int gid);
struct MemberRows {
  bool officersOnly = false;  // leaves out the master and plain members
  bool logins = false;        // each row also tells when the member last opened the game
};
// The guild's members by number with their class, as the guild's home and its member lists show them. A player who
// never opened the game on this server, as the lake's rivals, logged in on the day they were made.
Json memberRows(Exchange& exchange, const GuildRecord& guild, MemberRows which);

// What a member writes for the guild's card and for every player to read, held to the one rule for player texts: the
// checked text when it passes and has at most `most` characters, empty ones passing only when `emptyPasses`.
std::optional<CheckedText> guildText(std::string_view typed, std::size_t most, bool emptyPasses);
// Whether another guild than `gid` bears this name (folded), in any language, once folded.
bool guildNameTaken(Exchange& exchange, int gid, const std::string& name);

// A guild as the list and the search show it to `asker`.
Json guildCard(Exchange& exchange, const GuildRecord& guild, const Player& asker);

// A logo as a request carries it: letters, digits and "-" only, so that it names a picture and nothing beside it.
bool logoSendable(std::string_view logo);
// The stem of the picture it names: each "-" as "_".
std::string storedLogo(std::string_view logo);

// Puts the player into the guild as a plain member and drops his waiting requests.
void joinGuild(Exchange& exchange, Player& player, int gid);

}  // namespace hm::server::scripts
