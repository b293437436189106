// The three languages the game speaks.
#pragma once

#include <array>
#include <string_view>

namespace hm {

enum class Language { ja, zHs, zHt };

inline constexpr std::array kLanguages{Language::ja, Language::zHs, Language::zHt};

// The code used in file names, table names and requests.
constexpr std::string_view languageCode(Language language) {
  switch (language) {
    case Language::zHs: return "zHs";
    case Language::zHt: return "zHt";
    case Language::ja: break;
  }
  return "ja";
}

}  // namespace hm
