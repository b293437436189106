/*
 * Joins a request's pairs into one text, writing values unescaped.
 */
#include "core/net/payload.h"

namespace hm {

std::string payload(std::initializer_list<std::pair<std::string_view, PayloadValue>> pairs) {
  std::string text;
  for (const auto& [key, value] : pairs) {
    // Skipped before the separator, so no stray "&" appears.
    if (!value.text()) continue;
    if (!text.empty()) text += '&';
    text += key;
    text += '@';
    text += *value.text();
  }
  return text;
}

}  // namespace hm
