// Small routines over UTF-8 text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hm {

inline bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string_view trim(std::string_view text);
// What a player typed, without the blanks around it: trim's, and the wide space of east-Asian keyboards too.
std::string_view trimTyped(std::string_view text);

// Every piece between separators, empty ones too: "a,,b" gives three and "" gives one.
std::vector<std::string> split(std::string_view text, std::string_view separator);
// The runs of characters between blanks and line ends.
std::vector<std::string> words(std::string_view text);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

// One or more of the digits 0 to 9, and nothing else.
bool isDigits(std::string_view text);
// One or more ASCII letters, digits and "_": safe as a table, column or file name.
bool isIdentifier(std::string_view text);

// The text's characters, as views into it. A byte that is not part of a valid character counts as one.
std::vector<std::string_view> utf8Characters(std::string_view text);
std::size_t utf8Length(std::string_view text);
// The text with each stray byte replaced by U+FFFD.
std::string validUtf8(std::string_view text);

}  // namespace hm
