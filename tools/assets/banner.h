// The README's banner: the title picture's lake with the game's name and subtitle over it, composed from the same
// painters and table entries the game's own title uses, so the banner never drifts from the game.
#pragma once

#include <string>

#include "assets/catalogue.h"
#include "base/result.h"

namespace hm::assets {

// Writes a 1280 x 640 PNG of the banner to `path`, in the given language ("ja", "zHs" or "zHt").
Result<> writeBanner(const SourceFolders& sources, const std::string& path, const std::string& language = "ja");

}  // namespace hm::assets
