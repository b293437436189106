// Which installed faces serve a font name the screens ask for, in each language the game speaks.
#pragma once

#include <string>
#include <string_view>

#include "base/language.h"

namespace hm {

// The rounded face every screen is drawn in. Japanese texts use it as it is; Chinese ones start from a face that has
// all their characters, because a line that mixes two faces reads as a misprint.
inline constexpr std::string_view kGameFont = "mgenplus-1c-medium";

struct FaceChoice {
  std::string families;  // in the order they are tried, separated by commas
  bool bold = false;
  bool medium = false;
};

FaceChoice chooseFace(std::string_view font, Language language);

// The language tag that picks the right regional glyphs for characters the faces share.
std::string_view languageTag(Language language);

}  // namespace hm
