/*
 * Pure decisions, with nothing drawn, sent or remembered between calls, so the same arguments give
 * the same answer. The management screens pass in the player's class, counts, times and typed
 * text, and get back values to draw or to send. The join types form one small table:
 * `joinTypeIndex` turns a stored value into a place in it, `stepJoinType` moves that place, and
 * `joinTypeAt` reads the label and the value to save.
 */
#include "scenes/guild/guild_admin_rules.h"

#include <algorithm>

#include "base/strings.h"
#include "core/ui/scroll_view.h"
#include "scenes/guild/guild_rules.h"

namespace hm {
namespace {

constexpr std::size_t kAnnounceMax = 45;

// The order here is the order the settings' arrows walk through. The second member is the
// `viewflag` stored for the guild; the 10 is also what `adminEntries` tests before it opens the
// requests entry, so the two must change together.
constexpr JoinType kJoinTypes[kJoinTypeCount]{
    {text::adminJoinAtOnce, 1}, {text::guildJoinApproved, 10}, {text::adminJoinClosed, 0}};

}  // namespace

std::vector<AdminEntry> adminEntries(int myClass, int viewflag, int gvgAuto) {
  const bool leader = myClass > 0, master = myClass == kGuildMaster;
  std::vector<AdminEntry> entries{
      {AdminView::requests, text::adminRequests, leader && viewflag == 10},
      {AdminView::members, text::guildMemberCount, leader},
      {AdminView::manifest, text::foundingManifestLabel, master},
      {AdminView::announcement, text::adminAnnouncement, leader},
      {AdminView::settings, text::adminSettings, master},
      {AdminView::rename, text::adminRename, master},
      {AdminView::masterChange, text::adminMasterChange, master},
      {AdminView::disband, text::adminDisband, master},
  };
  // Added last, so the entries before it keep their places whether or not it is there.
  if (gvgAuto >= 0) entries.push_back({AdminView::autoEntry, text::adminAutoEntry, leader});
  return entries;
}

std::string requestDateLine(const std::tm& local, std::string_view label, std::string_view hourWord,
                            std::string_view minuteWord) {
  // `tm_mon` counts from 0, hence the added 1; the other fields are used as they are, so 9:05
  // gives "9" and "5".
  return std::string(label) + "  " + std::to_string(local.tm_mon + 1) + "/" + std::to_string(local.tm_mday) + " " +
         std::to_string(local.tm_hour) + std::string(hourWord) + std::to_string(local.tm_min) + std::string(minuteWord);
}

// Four rows fit without scrolling, and six give (6 - 4) * 75 = 150. The test also keeps a shorter
// list from a negative range.
double requestScrollHeight(std::size_t rows) { return rows > 4 ? (static_cast<double>(rows) - 4) * kRequestRowGap : 0; }

double memberListScrollHeight(std::size_t rows) {
  // Three rows need no scrolling; the fourth adds 75 - 25 = 50, and each later one a full 75.
  return rows > 3 ? (static_cast<double>(rows) - 3) * kMemberListRowGap - 25 : 0;
}

double officerListScrollHeight(std::size_t rows) {
  return scrollReach(static_cast<double>(rows) * kOfficerRowGap, kOfficerListHeight);
}

std::vector<ListedMember> byClassAndLevel(std::vector<ListedMember> members) {
  // Members equal in class and level keep the order they came in, which an unstable sort would not
  // promise. Both comparisons must stay strict, as the sort requires.
  std::stable_sort(members.begin(), members.end(), [](const ListedMember& a, const ListedMember& b) {
    if (a.member.guildclass != b.member.guildclass) return a.member.guildclass > b.member.guildclass;
    return a.member.lv > b.member.lv;
  });
  return members;
}

// Exactly seven days is not yet inactive, and a login later than `now` gives a negative
// difference, so it is not either.
bool inactive(long long now, long long login) { return now - login > kInactiveSeconds; }

TextId classLabel(int guildclass) {
  if (guildclass == kGuildMaster) return text::guildMasterTitle;
  if (guildclass == 5) return text::guildOfficer;
  return text::guildMemberCount;
}

MemberRowButtons memberRowButtons(int myClass, int myAid, const GuildMember& row, int cadreCnt, int cadreMax) {
  if (row.mid == myAid) return {};
  const bool master = myClass == kGuildMaster;
  // The master may exile anyone but himself, his own row having returned above; another leader
  // only plain members of class 0.
  MemberRowButtons buttons{.exile = master || (myClass > 0 && row.guildclass == 0)};
  if (master && row.guildclass == 5) {
    buttons.change = OfficerChange{.button = text::adminDemote,
                                   .done = text::adminDemoted,
                                   .image = "image/ui/general/button_123x55_b.png",
                                   .mode = 1,
                                   .promotes = false};
  } else if (master && row.guildclass == 0 && cadreCnt < cadreMax) {
    // Naming an officer needs a free place, while dismissing one above does not look at the count.
    // With 3 of 3 places taken, a plain member's row keeps its exile button and offers no change.
    buttons.change = OfficerChange{.button = text::adminPromote,
                                   .done = text::adminPromoted,
                                   .image = "image/ui/general/button_123x55.png",
                                   .mode = 0,
                                   .promotes = true};
  }
  return buttons;
}

std::optional<TextId> textRefusal(GuildText which, std::string_view text) {
  // Limits count characters, not bytes, so a text in a multi-byte script gets the same room as a
  // Latin one.
  const std::size_t length = utf8Length(text);
  switch (which) {
    case GuildText::manifest:
      if (text.empty()) return text::adminManifestEmpty;
      if (length > kManifestMax) return text::adminManifestTooLong;
      return std::nullopt;
    case GuildText::announcement:
      // An empty announcement passes, unlike an empty manifest or name, so it can be cleared.
      if (length > kAnnounceMax) return text::adminAnnounceTooLong;
      return std::nullopt;
    case GuildText::name:
      if (text.empty()) return text::guildNameMissing;
      if (length > kGuildNameMax) return text::guildNameTooLong;
      return std::nullopt;
  }
  return std::nullopt;
}

const JoinType& joinTypeAt(int index) {
  // The remainder of a negative number is negative in C++, so the count is added and the remainder
  // taken again: -1 gives -1, then 2, the last entry.
  return kJoinTypes[((index % kJoinTypeCount) + kJoinTypeCount) % kJoinTypeCount];
}

int joinTypeIndex(int viewflag) {
  for (int i = 0; i < kJoinTypeCount; ++i) {
    if (kJoinTypes[i].value == viewflag) return i;
  }
  return 0;
}

int stepJoinType(int index, int step) { return ((index + step) % kJoinTypeCount + kJoinTypeCount) % kJoinTypeCount; }

int stepRequiredLevel(int current, int step, int myLevel) {
  const int next = current + step;
  // At level 30, a step right from 30 gives 31 and comes round to 1; a step left from 1 gives 0
  // and comes round to 30.
  if (step > 0 && next > myLevel) return 1;
  if (step < 0 && next < 1) return myLevel;
  return next;
}

SettingsLogo settingsLogo(std::string_view stem) {
  return {.picture = guildLogoPicture(stem), .value = logoValue(stem)};
}

}  // namespace hm
