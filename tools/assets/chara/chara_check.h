// The characters' share of `harrowmere-assets --check`: every sheet in data/chara/ loads, and every picture its
// tables ask for (layers, the variants keys choose, effect images) lies in the downloads.
#pragma once

#include <string>
#include <vector>

namespace hm::assets {

// `dataFolder` holds chara/, `downloads` the server's share folder (which holds image/document/). Each problem names
// the sheet and the reason.
std::vector<std::string> characterProblems(const std::string& dataFolder, const std::string& downloads);

}  // namespace hm::assets
