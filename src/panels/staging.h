// What the hero presentation shows for each hero, decided apart from the screen: the kinds of entry, the label and
// caption each gets, the names from the hero's master row, and the page's timings.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ids.h"
#include "base/language.h"

namespace hm {

class Masters;

enum class StagingKind {
  newHero,     // joined the player
  rankUp,      // rose to `rank` stars
  changeInfo,  // came again and was turned into soul stones
};

// One hero to present. A presentation shows its entries in list order, one page each.
struct StagingEntry {
  StagingKind type = StagingKind::newHero;
  HeroId no{0};
  int rank = 0;  // the new rank, for rankUp
  int qty = 0;   // stones granted, for changeInfo; not shown
};

// The caption under a finished page: nothing for a new hero, whose label says it all.
struct Caption {
  std::optional<TextId> text;
  std::vector<std::string> arguments;
};
Caption captionFor(const StagingEntry& entry);

// The banner above the figure: "rankup" for a rank-up, "unit_get" for the rest.
std::string labelPicture(StagingKind kind);
// Chinese players of either script see the traditional banner: it is the one drawn for both markets.
std::string labelPicturePath(StagingKind kind, Language language);

struct HeroNames {
  std::string nickname;
  std::string name;
};
// From the hero's master row; empty for a number without one.
HeroNames heroNames(const Masters& masters, HeroId no);

// Names longer than the plate are squeezed across to fit it: the horizontal scale for a text `width` points wide.
inline constexpr double kNameWidth = 200;
double squeezeToWidth(double width, double limit = kNameWidth);

// When each part of a page appears, in milliseconds from the page's start.
namespace staging {
inline constexpr double kBackdropRiseMs = 200;
inline constexpr double kEmblemTurnMs = 400;
inline constexpr double kPortraitLeadMs = 200;   // from the portrait to the info group
inline constexpr double kPortraitHoldMs = 2000;  // from the info group to the portrait's fading
inline constexpr double kInfoGrowMs = 500;
inline constexpr double kPageCloseMs = 100;
inline constexpr double kStartSoundFadeMs = 1000;
// The caption appears, and the page takes taps, this long after the page starts.
inline constexpr double kPageReadyMs =
    kBackdropRiseMs + kEmblemTurnMs + kPortraitLeadMs + kPortraitHoldMs + kInfoGrowMs;
}  // namespace staging

inline constexpr std::string_view kStagingFolder = "image/ui/stagingHeroes/";
inline constexpr std::string_view kStartSound = "sound/newhero.wav";

}  // namespace hm
