/*
 * Reads text as a double first and narrows it from there, so the whole-number readers share one
 * grammar and one set of limits.
 */
#include "base/numbers.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <utility>

#include "base/strings.h"

namespace hm {

std::optional<double> toNumber(std::string_view text) {
  text = trim(text);
  // from_chars takes a minus but no plus. The plus of "+-5" is left on so that it fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  double number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // from_chars also reads "inf" and "nan", which the last test turns away.
  if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::optional<std::int64_t> toInt64(std::string_view text) {
  const auto number = toNumber(text);
  return number ? wholeNumber(*number) : std::nullopt;
}

std::optional<int> toInt(std::string_view text) {
  const auto number = toInt64(text);
  if (!number || !std::in_range<int>(*number)) return std::nullopt;
  return static_cast<int>(*number);
}

std::optional<std::int64_t> wholeNumber(double number) {
  // NaN differs from its own floor and infinity exceeds 2^53, so neither reaches the cast.
  if (number != std::floor(number) || std::abs(number) > 0x1.0p53) return std::nullopt;
  return static_cast<std::int64_t>(number);
}

std::string numberText(double number) {
  if (const auto whole = wholeNumber(number)) return std::to_string(*whole);
  return fmt::format("{:.14g}", number);
}

}  // namespace hm
