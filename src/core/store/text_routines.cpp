/*
 * Splits UTF-8 text into characters and builds length, cutting and replacing on that one split.
 * The pieces are views into the caller's text and are valid only while it lives. stringCount
 * searches bytes and does not use the split.
 */
#include "core/store/text_routines.h"

#include <vector>

namespace hm {
namespace {

std::vector<std::string_view> characters(std::string_view text) {
  std::vector<std::string_view> found;
  for (std::size_t at = 0; at < text.size();) {
    // A character cut short by the end of the text becomes a shorter piece, so the walk never
    // leaves the text.
    const std::size_t length =
        std::min(text.size() - at, static_cast<std::size_t>(utf8CharBytes(static_cast<unsigned char>(text[at]))));
    found.push_back(text.substr(at, length));
    at += length;
  }
  return found;
}

}  // namespace

// Judges by the first byte alone. The result is at least 1, which keeps the loop in characters
// moving.
int utf8CharBytes(unsigned char first) {
  if (first >= 194 && first <= 223) return 2;
  if (first >= 224 && first <= 239) return 3;
  if (first >= 240 && first <= 244) return 4;
  return 1;
}

std::size_t utf8Len(std::string_view text) { return characters(text).size(); }

std::string utf8Sub(std::string_view text, long first, long last) {
  const std::vector<std::string_view> chars = characters(text);
  const long count = static_cast<long>(chars.size());
  // With five characters, -2 becomes 4 and -1 becomes 5. A `last` of -6 becomes 0, below any
  // `first`, so the result is empty.
  if (first < 0) first = std::max(1L, count + first + 1);
  if (last < 0) last = count + last + 1;
  first = std::max(1L, first);
  last = std::min(count, last);
  std::string out;
  for (long at = first; at <= last; ++at) out += chars[static_cast<std::size_t>(at - 1)];
  return out;
}

std::string utf8Replace(std::string_view text, const std::map<std::string, std::string, std::less<>>& replacements) {
  std::string out;
  for (const std::string_view character : characters(text)) {
    const auto found = replacements.find(character);
    out += found == replacements.end() ? std::string(character) : found->second;
  }
  return out;
}

int stringCount(std::string_view text, std::string_view pattern) {
  if (pattern.empty()) return 0;
  int count = 0;
  // The search goes on after the whole match: "aaa" holds "aa" once.
  for (std::size_t at = text.find(pattern); at != std::string_view::npos; at = text.find(pattern, at + pattern.size()))
    ++count;
  return count;
}

}  // namespace hm
