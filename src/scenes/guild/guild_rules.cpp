/*
 * Answers the guild screens' questions from the values passed in, keeping no state and sending
 * nothing. The records come from the readers in guild_requests, and the results are text ids,
 * flags, distances and picture names for a caller to draw or send. Tests that can overlap run in a
 * fixed order, and the first match decides.
 */
#include "scenes/guild/guild_rules.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/strings.h"
#include "core/ui/pictures.h"

namespace hm {

// A request already filed is tested first, so its label wins over the one for the guild's entry
// mode. A viewflag other than 1 or 10 leaves the label empty. With request 0, viewflag 10 and
// guildId 0 the button is live and asks to join; any guildId but 0 makes it dead.
JoinButton joinButton(const GuildListing& card, int guildId) {
  JoinButton button{.note = card.viewflag == 10 ? text::guildJoinApproved : text::guildJoinFreely,
                    .live = card.request == 0 && guildId == 0};
  if (card.request == 1)
    button.label = text::guildAsked;
  else if (card.viewflag == 1)
    button.label = text::guildJoin;
  else if (card.viewflag == 10)
    button.label = text::guildAskToJoin;
  return button;
}

JoinQuestion joinQuestion(const GuildListing& card) {
  if (card.viewflag == 10) return {.question = text::guildRequestConfirm, .action = text::guildSendRequest};
  return {.question = text::guildJoinConfirm, .action = text::guildJoin};
}

std::optional<TextId> joinNotice(JoinAnswer answer) {
  switch (answer) {
    case JoinAnswer::full: return text::guildFull;
    case JoinAnswer::already: return text::guildAlreadyAsked;
    case JoinAnswer::cooldownSame: return text::guildCooldownSame;
    case JoinAnswer::cooldown: return text::guildCooldown;
    case JoinAnswer::filed: return text::guildRequestFiled;
    case JoinAnswer::joined: return text::guildJoined;
    case JoinAnswer::other: return std::nullopt;
  }
  return std::nullopt;
}

// Lengths are counted by utf8Length, not in bytes, and the limits are inclusive: a name of 20
// passes and 21 is refused, and exactly 500 gems are enough. An empty manifest is accepted.
std::optional<TextId> foundingRefusal(std::string_view name, std::string_view manifest, long long gems) {
  if (name.empty()) return text::guildNameMissing;
  if (utf8Length(name) > kGuildNameMax) return text::guildNameTooLong;
  if (utf8Length(manifest) > kManifestMax) return text::guildManifestTooLong;
  if (gems < kFoundingGems) return text::gemShort;
  return std::nullopt;
}

HomeButtons homeButtons(int myClass) { return {.manage = myClass > 0, .leave = myClass != kGuildMaster}; }

// A missing or positive gvgOpen gives the default, open button. 0 shuts it without greying it, and
// a negative value shuts and greys it.
WarButton warButton(const GuildStatus& status) {
  if (!status.gvgOpen || *status.gvgOpen > 0) return {};
  return {.open = false, .greyed = *status.gvgOpen < 0, .label = status.gvgBtn};
}

// The stable sort leaves members of equal class and level in the order they arrived, so rows do
// not shuffle between draws.
std::vector<GuildMember> sortedMembers(std::vector<GuildMember> members) {
  std::stable_sort(members.begin(), members.end(), [](const GuildMember& a, const GuildMember& b) {
    if (a.guildclass != b.guildclass) return a.guildclass > b.guildclass;
    return a.lv > b.lv;
  });
  return members;
}

// Up to three rows need no scrolling. Four rows give 1 * 55 - 30 = 25, and five give 80.
double memberScrollHeight(std::size_t rows) {
  return rows > 3 ? (static_cast<double>(rows) - 3) * kMemberRowGap - 30 : 0;
}

// Anything unreadable counts as unread, as does a log from another guild. With "12,340" and server
// guild 12, chat id 340 is read and 341 is unread.
bool chatUnread(std::string_view chatlog, const GuildChatMark& server) {
  const std::vector<std::string> parts = split(chatlog, ",");
  if (parts.size() < 2) return true;
  const std::optional<double> guild = toNumber(parts[0]);
  const std::optional<double> seen = toNumber(parts[1]);
  if (!guild || *guild != static_cast<double>(server.guildid)) return true;
  return !seen || *seen < static_cast<double>(server.chatid);
}

// The empty logo needs its own test because all_of is true over no characters. Dots and slashes
// fail the test, so the name stays inside kLogoFolder.
std::string guildLogoPicture(std::string_view logo) {
  const bool plain = !logo.empty() && std::all_of(logo.begin(), logo.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
  if (!plain) return std::string(kWhitePicture);
  return std::string(kLogoFolder) + "/" + std::string(logo) + ".png";
}

// "10031_skill1" becomes "10031-skill1".
std::string logoValue(std::string_view stem) {
  std::string value(stem);
  std::replace(value.begin(), value.end(), '_', '-');
  return value;
}

// The stem ends at the first ".png", and names without it are skipped.
std::vector<std::string> logoStems(const std::vector<std::string>& names) {
  std::vector<std::string> stems;
  for (const std::string& name : names) {
    if (name == "." || name == "..") continue;
    const std::size_t at = name.find(".png");
    if (at != std::string::npos) stems.push_back(name.substr(0, at));
  }
  return stems;
}

}  // namespace hm
