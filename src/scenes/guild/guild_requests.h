// The guild scene's requests and the records their replies become: the player's guild, the guild list and one
// guild's master, the join request, founding, the search by id and leaving. Each reply is read once, leniently
// (numbers may come as text).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/net/request.h"

namespace hm {

class Json;

// A guild class: 0 member, 5 officer, 10 master.
inline constexpr int kGuildMaster = 10;

struct GuildMember {
  int mid = 0;
  std::string name;
  int avatar = 0;
  int lv = 0;
  bool vip = false;
  int guildclass = 0;
};

// The chat's newest line on the server, for the unread mark.
struct GuildChatMark {
  long long guildid = 0;
  long long chatid = 0;
};

struct GuildStatus {
  int id = 0;
  std::string name;
  std::string logo;
  std::string rankGvG;
  std::string member, memberMax;
  int myClass = 0;
  int viewflag = 0;
  std::string manifest;
  std::string announce;
  std::optional<int> gvgAuto;
  std::optional<double> gvgOpen;
  std::string gvgBtn;
  std::string gvgMesse;
  std::string gvgMode;
  std::optional<GuildChatMark> chat;
  std::vector<GuildMember> list;
};

// The player's guild, or none.
struct GuildCheck {
  std::optional<GuildStatus> status;  // empty: the player is in no guild
};

std::optional<GuildCheck> readGuildCheck(std::string_view reply);
struct GuildCheckAsk : Request<"guild.php", readGuildCheck> {
  int aid = 0;
  std::string payload() const { return hm::payload({{"t", "check"}, {"mid", aid}}); }
};

// A guild as the list and the search show it.
struct GuildListing {
  std::string id;
  std::string name;
  std::string logo;
  std::string requestlv;
  std::string member, memberMax;
  std::string rankGvG;
  std::string manifest;
  int request = 0;   // 1: the player has asked to join
  int viewflag = 0;  // 1 anyone joins at once, 10 the master approves
};

GuildListing readGuildListing(const Json& row);

std::optional<std::vector<GuildListing>> readJoinList(std::string_view reply);
struct JoinListAsk : Request<"guild_front.php", readJoinList> {
  int aid = 0;
  std::string payload() const { return hm::payload({{"t", "list2"}, {"mid", aid}}); }
};

struct GuildMasterProfile {
  std::string name;
  int avatar = 0;
  int lv = 0;
  bool vip = false;
  std::string power;
};

std::optional<GuildMasterProfile> readGuildMaster(std::string_view reply);
struct GuildMasterAsk : Request<"guild_front.php", readGuildMaster> {
  int aid = 0;
  std::string id;
  std::string payload() const;
};

enum class JoinAnswer { full, already, cooldownSame, cooldown, filed, joined, other };

std::optional<JoinAnswer> readGuildJoin(std::string_view reply);
struct GuildJoinAsk : Request<"guild_front.php", readGuildJoin> {
  int aid = 0;
  std::string id;
  std::string payload() const;
};

// The gems after paying.
std::optional<long long> readGuildFound(std::string_view reply);
// Founding: the name and manifest as typed, the logo as a request carries it.
struct GuildFoundAsk : Request<"guild_front.php", readGuildFound> {
  int aid = 0;
  std::string name;
  std::string logo;
  std::string manifest;
  std::string payload() const;
};

// Empty: no guild has the id.
std::optional<std::optional<GuildListing>> readGuildSearch(std::string_view reply);
struct GuildSearchAsk : Request<"guild_front.php", readGuildSearch> {
  int aid = 0;
  std::string id;  // as typed
  std::string payload() const;
};

enum class LeaveAnswer { lending, atWar, left };

std::optional<LeaveAnswer> readGuildLeave(std::string_view reply);
struct GuildLeaveAsk : Request<"guild_front.php", readGuildLeave> {
  int aid = 0;
  std::string payload() const { return hm::payload({{"t", "withdraw"}, {"mid", aid}}); }
};

}  // namespace hm
