#include "core/ui/countdown.h"

#include <cmath>

#include <fmt/core.h>

#include "text/ids.h"

namespace hm {

namespace {
constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kMinute = 60;
}  // namespace

std::string makeCountDown(const Toolkit& kit, double seconds) {
  std::int64_t left = seconds > 0 ? static_cast<std::int64_t>(std::floor(seconds)) : 0;
  std::string text;
  if (left >= kDay) {
    text += fmt::format("{}{}", left / kDay, kit.lookup(text::daysSuffix));
    left %= kDay;
  }
  if (left >= kHour) {
    text += fmt::format("{:02}:", left / kHour);
    left %= kHour;
  }
  text += fmt::format("{:02}:{:02}", left / kMinute, left % kMinute);
  return text;
}

std::string makeCountDownB(const Toolkit& kit, double seconds) {
  const std::int64_t whole = seconds > 0 ? static_cast<std::int64_t>(std::floor(seconds)) : 0;
  if (whole >= kDay) return fmt::format("{}{}", whole / kDay, kit.lookup(text::daysSuffix));
  if (whole >= kHour) return fmt::format("{}{}", whole / kHour, kit.lookup(text::hoursSuffix));
  if (whole >= kMinute) return fmt::format("{}{}", whole / kMinute, kit.lookup(text::minutesSuffix));
  return fmt::format("{}{}", whole, kit.lookup(text::secondsSuffix));
}

}  // namespace hm
