// The home status as the server sends it, and what the screen decides from it: each facility's state and lock text,
// its badge, whether to ask for the newest version, and whether to prompt for an update. Plain functions over plain
// values, so each is tested alone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/home_status.h"
#include "text/ids.h"

namespace hm {

// Nothing for a reply that is no status object.
std::optional<HomeStatus> readHomeStatus(std::string_view reply);

enum class FacilityPresence { open, locked, hidden };

// The lock text: the server's own, or a text of the game with its value spliced in.
struct LockText {
  std::string own;
  std::optional<TextId> id;
  std::vector<std::string> arguments;
};

struct FacilityLook {
  FacilityPresence presence = FacilityPresence::open;
  LockText lock;
  bool flagged = false;  // the entry says open, whatever locks it; badges ask for this
  std::optional<double> scale;
  std::optional<std::string> image;  // replaces the icon's own and drops its pieces
  std::optional<std::string> name;   // replaces the label
};

// A facility without an entry is open as drawn.
FacilityLook facilityLook(const FacilityState* entry, int vipLv);

// What the badges read beyond the status: the guild chat last seen and the potion cave's work period.
struct BadgeInputs {
  std::optional<std::string> chatlog;  // "<guild>,<chat id>"
  std::optional<std::string> caveEnd;  // "<end time>,<0 or 1>"
  std::int64_t now = 0;
};

bool facilityBadge(std::string_view key, const HomeStatus& status, const FacilityLook& look, const BadgeInputs& inputs);

// Whether this request asks for the newest version: three hours after the last that did.
inline constexpr std::int64_t kVersionCheckSeconds = 10800;
bool versionCheckDue(std::optional<std::string_view> lastCheck, std::int64_t now);

// The newest version is above the running one, both read as decimal numbers ("1.10" is 1.1).
bool updateWanted(std::optional<double> latest, std::string_view running);

// How far a facility's name plate, centred at `screenX` on the canvas and `halfWidth` either side, slides from under
// its building to stay whole on the screen while the map is scrolled. It stays whole as long as any of the building
// shows; once the building is beyond the edge the plate goes with it.
inline constexpr double kBuildingHalf = 46;
inline constexpr double kPlateMargin = 6;
double plateSlide(double screenX, double halfWidth);
// How opaque that plate is: whole while a good piece of its building shows, fading out as the building's last
// sliver leaves the screen, so a plate never hangs at the edge beside a building that has gone.
double plateAlpha(double screenX);

}  // namespace hm
