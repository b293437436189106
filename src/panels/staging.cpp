/*
 * Turns a presentation entry into its caption, banner path and names, and works out the squeeze
 * for long names, all without drawing anything.
 */
#include "panels/staging.h"

#include <fmt/core.h>

#include "core/store/masters.h"
#include "core/ui/pictures.h"
#include "text/ids.h"

namespace hm {

Caption captionFor(const StagingEntry& entry) {
  switch (entry.type) {
    case StagingKind::newHero: return {};
    case StagingKind::rankUp: return {.text = text::rankUpCaption, .arguments = {fmt::format("{}", entry.rank)}};
    case StagingKind::changeInfo: return {.text = text::changeCaption, .arguments = {}};
  }
  // Reached only by a value outside the three kinds, which gets no caption.
  return {};
}

std::string labelPicture(StagingKind kind) { return kind == StagingKind::rankUp ? "rankup" : "unit_get"; }

std::string labelPicturePath(StagingKind kind, Language language) {
  const std::string path = fmt::format("{}{}.png", kStagingFolder, labelPicture(kind));
  return localisedPath(path, language, Localised::as("tw"));
}

HeroNames heroNames(const Masters& masters, HeroId no) {
  const Json& row = masters.getHEROMASTER(no);
  return {.nickname = row["nickname"].text(""), .name = row["name"].text("")};
}

// A name 250 wide with a limit of 200 gets 0.8; one that fits keeps 1 and is never stretched.
double squeezeToWidth(double width, double limit) { return width > limit ? limit / width : 1; }

}  // namespace hm
