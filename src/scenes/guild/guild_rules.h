// The guild scene's decisions, as plain functions: what a guild row's join button says and whether it works, the
// founding form's tests, which home buttons are live, the war button, the order of the member rows and how far
// they scroll, the chat's unread mark, and logos as replies name them and as requests carry them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scenes/guild/guild_requests.h"
#include "text/ids.h"

namespace hm {

inline constexpr int kFoundingGems = 500;
inline constexpr std::size_t kGuildNameMax = 20;
inline constexpr std::size_t kManifestMax = 50;
// The founding form's logo until the player picks another.
inline constexpr std::string_view kDefaultLogo = "10031_skill1";
inline constexpr std::string_view kLogoFolder = "image/document/skill_thum";

struct JoinButton {
  std::optional<TextId> label;  // none: a button without a label
  TextId note{};
  bool live = false;
};
// `guildId` is the player's guild, 0 for none: a member only browses.
JoinButton joinButton(const GuildListing& card, int guildId);
// The confirmation's question and its action button.
struct JoinQuestion {
  TextId question{};
  TextId action{};
};
JoinQuestion joinQuestion(const GuildListing& card);
std::optional<TextId> joinNotice(JoinAnswer answer);

// The founding form's tests, in the order the player meets them; none when the request may go.
std::optional<TextId> foundingRefusal(std::string_view name, std::string_view manifest, long long gems);

struct HomeButtons {
  bool manage = false;
  bool leave = false;
};
HomeButtons homeButtons(int myClass);

struct WarButton {
  bool open = true;  // a tap enters the war scene; else it shows the server's notice
  bool greyed = false;
  std::optional<std::string> label;  // the server's, while shut; else the game's own
};
WarButton warButton(const GuildStatus& status);

// Higher class first, then higher level.
std::vector<GuildMember> sortedMembers(std::vector<GuildMember> members);
inline constexpr double kMemberRowGap = 55;
double memberScrollHeight(std::size_t rows);

// The key file the chat writes when it loads: the guild and the newest chat id seen, joined by ",".
inline constexpr std::string_view kChatLog = "chatlog";
// Whether the chat holds lines the player has not seen, against that file's text; a missing file reads as "".
bool chatUnread(std::string_view chatlog, const GuildChatMark& server);

// The picture a reply's logo names. Logos travel between players, so anything but letters, digits and "_" draws
// the missing picture rather than reach another path.
std::string guildLogoPicture(std::string_view logo);
// A picture's stem as a request carries it: every "_" as "-".
std::string logoValue(std::string_view stem);
// The stems of the pictures a folder listing holds, in its order.
std::vector<std::string> logoStems(const std::vector<std::string>& names);

}  // namespace hm
