#include "platform/text_faces.h"

#include <algorithm>
#include <cctype>

namespace hm {
namespace {

constexpr std::string_view kRounded = "M PLUS 1";

std::string_view cjkSans(Language language) {
  switch (language) {
    case Language::zHs: return "Noto Sans CJK SC";
    case Language::zHt: return "Noto Sans CJK TC";
    case Language::ja: break;
  }
  return "Noto Sans CJK JP";
}

bool mentions(std::string_view font, std::string_view word) {
  std::string lower(font);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.find(word) != std::string::npos;
}

}  // namespace

FaceChoice chooseFace(std::string_view font, Language language) {
  const std::string sans(cjkSans(language));
  if (font == kGameFont) {
    // No emoji face is named: the emoji face also holds digits, drawn an em and a quarter wide, and the fallback finds
    // it anyway for the icons that need it.
    if (language == Language::ja) return {.families = std::string(kRounded) + "," + sans, .medium = true};
    return {.families = sans + "," + std::string(kRounded), .medium = true};
  }
  return {.families = sans + ",DejaVu Sans", .bold = mentions(font, "bold")};
}

std::string_view languageTag(Language language) {
  switch (language) {
    case Language::zHs: return "zh-cn";
    case Language::zHt: return "zh-tw";
    case Language::ja: break;
  }
  return "ja";
}

}  // namespace hm
