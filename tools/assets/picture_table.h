// The table of pictures in assets/pictures.json: every picture the game or the local server ships, its size in
// pixels, its painter and the painter's parameters. The generator draws from it and the validator checks against
// it, so a size is written in one place.
#pragma once

#include <string>
#include <vector>

#include "base/json.h"
#include "base/result.h"

namespace hm::assets {

enum class Shelf { game, server };  // shipped with the game, or offered for download by the local server

struct Picture {
  std::string path;  // "image/ui/button_yes_tw.png"
  int width = 0;
  int height = 0;
  std::string painter;
  // The entry's parameters with the placeholders of its path filled in ("style": "green").
  Json params;
  // "ja", "zHs" or "zHt": the language of any lettering. The "tw" variant is drawn in traditional Chinese.
  std::string language = "ja";
  Shelf shelf = Shelf::game;
};

// The variants a localised picture must come in: the screens ask for the plain name in Japanese, and for "_tw",
// "_zHs" or "_zHt" in Chinese, depending on the call site.
inline constexpr const char* kVariants[][2] = {{"", "ja"}, {"_tw", "zHt"}, {"_zHs", "zHs"}, {"_zHt", "zHt"}};

// Every picture the table names, placeholders expanded and localised variants included, sorted by path.
Result<std::vector<Picture>> readPictureTable(const std::string& file);

}  // namespace hm::assets
