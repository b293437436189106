// What the home screen's greeting decides, as plain functions: whether today's news pops up, which hint points at a
// facility and where, what a banner's tap opens, and how the banner strip moves.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/posts.h"
#include "text/ids.h"

namespace hm {

// The home's day turns at 05:00 local time: a moment belongs to the local date of that moment less five hours.
inline constexpr std::int64_t kHomeDayShift = 18000;

// The local date (year * 10000 + month * 100 + day) of a moment, in the device's time zone.
int localDateNumber(std::int64_t unixSeconds);

// Whether the news pops up now, given the shifted time it last popped up (none: never).
bool newsDue(std::optional<std::int64_t> lastShifted, std::int64_t now);

// The hint marks in the order they are offered.
inline constexpr int kHintMarks[] = {5, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1100, 1300};
inline constexpr int kTutorialDoneMark = 1;
inline constexpr int kInviteHintMark = 1300;
inline constexpr int kInviteDoneMark = 1301;
inline constexpr int kInviteHintBelowLevel = 16;

// A hint over a facility: where the map moves, where the hole lies and how large, where the text stands, and what
// its end writes.
struct FacilityHint {
  int mark = 0;
  std::string facility;
  TextId text;
  double scale = 1;
  double mapX = 0;
  double holeX = 0;
  double holeY = 0;
  double messeY = 0;
  std::optional<int> alsoInsert;  // a mark added with flag 0 unless it is there
};

// The invite-code hint: a plain cover, ended by any tap, that opens the code window.
struct InviteHint {};

// Mark 1300 when its hint is not for this player: done at once, with 1301 done too.
struct InviteHintSkipped {};

using HintChoice = std::variant<FacilityHint, InviteHint, InviteHintSkipped>;

struct HintInputs {
  std::map<int, int> marks;  // tutoChecks: mark number to flag
  bool rareShopFlagged = false;
  int level = 0;
  bool inviteVisible = false;
  // Each facility's place on the map, by key.
  std::map<std::string, std::pair<double, double>, std::less<>> places;
};

// The first pending mark that yields a hint, or nothing.
std::optional<HintChoice> chooseHint(const HintInputs& inputs);

// What a banner's tap opens.
struct OpenGemShop {};
struct OpenInvites {};
struct OpenScreen {
  Route route;
  Post post;
};
using BannerAction = std::variant<std::monostate, OpenScreen, OpenGemShop, OpenInvites>;
// The banner's post is one word: the counter of the shop, the tab of the rankings or the view of the guild. The other
// screens take none, and an empty word is none.
BannerAction bannerAction(std::string_view link, std::string_view post = {});

// The banner strip's slide in view, from 1, after a move.
enum class BannerMove { right, left, wrap };
int movedBanner(int index, int count, BannerMove move);

}  // namespace hm
