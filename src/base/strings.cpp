/*
 * Works on views of bytes and copies only where a function returns strings. The UTF-8 routines all
 * step through the text by characterSize, so they agree on what a character is, and replaceAll is
 * a split followed by a join.
 */
#include "base/strings.h"

#include <algorithm>

namespace hm {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr auto npos = std::string_view::npos;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The bytes taken by the character that begins `text`, or 0 when none begins there.
std::size_t characterSize(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  // The text must not be empty, as its first byte is read unasked; both callers loop only while
  // some is left.
  if (byte(0) < 0x80) return 1;
  // 0x80 to 0xbf only continue a character, and 0xc0 and 0xc1 could only begin overlong forms.
  // That is why the overlong test below has no case for two bytes.
  if (byte(0) < 0xc2 || byte(0) > 0xf4) return 0;
  const std::size_t size = byte(0) < 0xe0 ? 2 : byte(0) < 0xf0 ? 3 : 4;
  if (text.size() < size) return 0;
  // The shift leaves the lead byte's own bits: 0x1f for two bytes, 0x0f for three, 0x07 for four.
  char32_t code = byte(0) & (0x7f >> size);
  for (std::size_t i = 1; i < size; ++i) {
    if ((byte(i) & 0xc0) != 0x80) return 0;
    code = code << 6 | (byte(i) & 0x3f);
  }
  const bool overlong = (size == 3 && code < 0x800) || (size == 4 && code < 0x10000);
  const bool surrogate = code >= 0xd800 && code <= 0xdfff;
  return overlong || surrogate || code > 0x10ffff ? 0 : size;
}

}  // namespace

std::string_view trim(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string_view trimTyped(std::string_view text) {
  constexpr std::string_view kWideSpace = "\u3000";
  // Repeats until a pass removes nothing, since plain blanks and wide spaces can alternate.
  // Starting one above the size lets the first pass run.
  for (std::size_t before = text.size() + 1; text.size() != before;) {
    before = text.size();
    text = trim(text);
    while (text.starts_with(kWideSpace)) text.remove_prefix(kWideSpace.size());
    while (text.ends_with(kWideSpace)) text.remove_suffix(kWideSpace.size());
  }
  return text;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would be found at 0 for ever, so it skips the loop and the text comes back
  // as one piece.
  for (std::size_t at = 0; !separator.empty() && (at = text.find(separator)) != npos;) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> words(std::string_view text) {
  std::vector<std::string> found;
  for (auto start = text.find_first_not_of(kBlanks); start != npos;) {
    const auto end = text.find_first_of(kBlanks, start);
    // For the last word end is npos; substr cuts the huge count to what is left, and the next
    // search from npos ends the loop.
    found.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(kBlanks, end);
  }
  return found;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string joined;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) joined += separator;
    joined += pieces[i];
  }
  return joined;
}

// What is put in is not searched again, so `to` may contain `from`. An empty `from` changes
// nothing.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  return join(split(text, from), to);
}

// all_of is true for no characters, hence the separate test for empty text.
bool isDigits(std::string_view text) { return !text.empty() && std::all_of(text.begin(), text.end(), isDigit); }

bool isIdentifier(std::string_view text) {
  const auto allowed = [](char c) {
    return isDigit(c) || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  };
  return !text.empty() && std::all_of(text.begin(), text.end(), allowed);
}

std::vector<std::string_view> utf8Characters(std::string_view text) {
  std::vector<std::string_view> characters;
  while (!text.empty()) {
    // A stray byte has size 0; taking it as 1 keeps the loop moving.
    const std::size_t size = std::max<std::size_t>(characterSize(text), 1);
    characters.push_back(text.substr(0, size));
    text.remove_prefix(size);
  }
  return characters;
}

std::size_t utf8Length(std::string_view text) { return utf8Characters(text).size(); }

std::string validUtf8(std::string_view text) {
  std::string valid;
  valid.reserve(text.size());
  while (!text.empty()) {
    const std::size_t size = characterSize(text);
    // The replacement is three bytes long, so the result can outgrow the text and the space
    // reserved for it.
    valid += size > 0 ? text.substr(0, size) : "\xef\xbf\xbd";
    text.remove_prefix(std::max<std::size_t>(size, 1));
  }
  return valid;
}

}  // namespace hm
