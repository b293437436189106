// The guild scene's requests and the records their replies become: the player's guild, the guild list and one
// guild's master, the join request, founding, the search by id and leaving. Each reply is read once, leniently
// (numbers may come as text).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

struct GuildCheckAsk {
  using Reply = GuildCheck;
  static constexpr std::string_view script = "guild.php";
  int aid = 0;
  std::string payload() const;
  static std::optional<GuildCheck> parse(std::string_view reply);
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

struct JoinListAsk {
  using Reply = std::vector<GuildListing>;
  static constexpr std::string_view script = "guild_front.php";
  int aid = 0;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply);
};

struct GuildMasterProfile {
  std::string name;
  int avatar = 0;
  int lv = 0;
  bool vip = false;
  std::string power;
};

struct GuildMasterAsk {
  using Reply = GuildMasterProfile;
  static constexpr std::string_view script = "guild_front.php";
  int aid = 0;
  std::string id;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply);
};

enum class JoinAnswer { full, already, cooldownSame, cooldown, filed, joined, other };

struct GuildJoinAsk {
  using Reply = JoinAnswer;
  static constexpr std::string_view script = "guild_front.php";
  int aid = 0;
  std::string id;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply);
};

// Founding: the name and manifest as typed, the logo as a request carries it.
struct GuildFoundAsk {
  using Reply = long long;  // the gems after paying
  static constexpr std::string_view script = "guild_front.php";
  int aid = 0;
  std::string name;
  std::string logo;
  std::string manifest;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply);
};

struct GuildSearchAsk {
  using Reply = std::optional<GuildListing>;  // empty: no guild has the id
  static constexpr std::string_view script = "guild_front.php";
  int aid = 0;
  std::string id;  // as typed
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply);
};

enum class LeaveAnswer { lending, atWar, left };

struct GuildLeaveAsk {
  using Reply = LeaveAnswer;
  static constexpr std::string_view script = "guild_front.php";
  int aid = 0;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply);
};

}  // namespace hm
