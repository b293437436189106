// Numbers to and from text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hm {

// A finite decimal number that fills the text, apart from blanks around it.
std::optional<double> toNumber(std::string_view text);
// The same, for a number with no fraction that the type can hold: "12" and "12.0", but not "12.5".
std::optional<std::int64_t> toInt64(std::string_view text);
std::optional<int> toInt(std::string_view text);

// The number itself when it is whole and exact as a double.
std::optional<std::int64_t> wholeNumber(double number);

// As a player reads it: "12" and not "12.0", with at most 14 significant digits.
std::string numberText(double number);

}  // namespace hm
