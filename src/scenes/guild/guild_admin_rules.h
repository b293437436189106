// The management's decisions, as plain functions: the menu's entries and who may use them, the request's date
// line, each member row's buttons and the officer change it offers, the inactivity mark, the lists' scroll
// ranges, the limits of typed texts, the settings' join types, required level and logo.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scenes/guild/guild_admin_requests.h"
#include "text/ids.h"

namespace hm {

enum class AdminView { requests, members, manifest, announcement, settings, rename, masterChange, disband, autoEntry };

struct AdminEntry {
  AdminView view;
  TextId label;
  bool live = false;
};
// The menu's entries in their places, two to a row; the auto-entry one only while `gvgAuto` is 0 or more.
std::vector<AdminEntry> adminEntries(int myClass, int viewflag, int gvgAuto);

// The day and time after the label ("5/3 9" and the hour word, "5" and the minute word), in the device's local time,
// without leading zeros.
std::string requestDateLine(const std::tm& local, std::string_view label, std::string_view hourWord,
                            std::string_view minuteWord);

inline constexpr double kRequestRowGap = 75;
double requestScrollHeight(std::size_t rows);
inline constexpr double kMemberListRowGap = 75;
double memberListScrollHeight(std::size_t rows);
// The officer list shows 315 points; it scrolls by as much as its rows reach beyond that, so the last row's button
// can always be brought into view.
inline constexpr double kOfficerRowGap = 75;
inline constexpr double kOfficerListHeight = 315;
double officerListScrollHeight(std::size_t rows);

// Higher class first, then higher level.
std::vector<ListedMember> byClassAndLevel(std::vector<ListedMember> members);
// A member away for more than seven days.
inline constexpr long long kInactiveSeconds = 604800;
bool inactive(long long now, long long login);
TextId classLabel(int guildclass);

struct OfficerChange {
  TextId button{};
  TextId done{};  // the notice once it is made
  std::string_view image;
  int mode = 0;  // 0 names an officer, 1 dismisses one
  bool promotes = true;
};
struct MemberRowButtons {
  bool exile = false;
  std::optional<OfficerChange> change;
};
MemberRowButtons memberRowButtons(int myClass, int myAid, const GuildMember& row, int cadreCnt, int cadreMax);

// The refusal of a typed text before it is sent, or none.
std::optional<TextId> textRefusal(GuildText which, std::string_view text);

struct JoinType {
  TextId label;
  int value;
};
inline constexpr int kJoinTypeCount = 3;
const JoinType& joinTypeAt(int index);
// Where the settings start: the entry of the guild's join type, or the first.
int joinTypeIndex(int viewflag);
// One step right (+1) or left (-1), round the three.
int stepJoinType(int index, int step);
// The required level one step right (+1) or left (-1): past the master's own level it comes round to 1, below 1 to
// his level.
int stepRequiredLevel(int current, int step, int myLevel);

// The settings' logo icon and the value it is saved with, from the whole stem however many "_" parts it has.
struct SettingsLogo {
  std::string picture;
  std::string value;
};
SettingsLogo settingsLogo(std::string_view stem);

}  // namespace hm
