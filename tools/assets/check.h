// `harrowmere-assets --check`: every picture, sound and text that the game's data or code asks for exists, every
// picture has the size the table gives it, and every text is translated with the same argument places.
#pragma once

#include <string>
#include <vector>

#include "assets/catalogue.h"

namespace hm::assets {

// Each problem names the file and the reason; none means all is well.
std::vector<std::string> checkAssets(const SourceFolders& sources, const std::string& sourceTree,
                                     const std::string& shareFolder);

// The asset paths written as literals in a source or data file: "image/...png", "sound/...wav", "bgm/...wav",
// "extension/...png". Paths that are put together at run time ("image/font/" + prefix) are not seen here; the
// picture table lists their every value.
std::vector<std::string> assetPathsIn(const std::string& text);
// The names used as text::name in a source file.
std::vector<std::string> textNamesIn(const std::string& text);

// The width and height a PNG or JPEG file's header gives, or a failure when it is neither.
struct PictureSize {
  int width = 0, height = 0;
};
Result<PictureSize> pictureSize(const std::string& bytes);

}  // namespace hm::assets
