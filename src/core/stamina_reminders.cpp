/*
 * Turns the saved switch text into reminder times: reminderPlan parses the text, then asks for the
 * times of each hour left on. Switches and kReminderHours are matched by position.
 */
#include "core/stamina_reminders.h"

#include <algorithm>
#include <ctime>
#include <optional>

#include "base/numbers.h"

namespace hm {

std::vector<bool> reminderSwitches(std::string_view flags) {
  std::vector<bool> switches(std::size(kReminderHours), true);
  std::size_t at = 0;
  for (std::size_t i = 0; i < switches.size() && at <= flags.size(); ++i) {
    // Without a further comma the piece runs to the end of the text, and `at` then passes the end
    // and stops the loop. "0,1" gives off, on, on.
    const std::size_t comma = std::min(flags.find(',', at), flags.size());
    const std::optional<double> value = toNumber(flags.substr(at, comma - at));
    if (value) switches[i] = *value > 0;
    at = comma + 1;
  }
  return switches;
}

std::string reminderFlags(const std::vector<bool>& switches) {
  std::string flags;
  for (std::size_t i = 0; i < switches.size(); ++i) flags += (i ? "," : "") + std::string(switches[i] ? "1" : "0");
  return flags;
}

std::vector<std::int64_t> reminderSeconds(int hour, std::int64_t secondsIntoDay) {
  std::vector<std::int64_t> seconds;
  // At 13:00 (46800) the 12 o'clock reminder starts at 43200 - 46800 = -3600, which is dropped, so
  // six remain from 82800 on; 18 o'clock starts at 18000 and keeps all seven.
  const std::int64_t first = std::int64_t{hour} * 3600 - secondsIntoDay;
  for (int day = 0; day < kReminderDays; ++day) {
    if (const std::int64_t at = first + std::int64_t{day} * 86400; at > 0) seconds.push_back(at);
  }
  return seconds;
}

std::int64_t secondsIntoLocalDay(std::int64_t unixSeconds) {
  const std::time_t time = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  localtime_r(&time, &local);
  return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

std::vector<ReminderHour> reminderPlan(std::string_view flags, std::int64_t secondsIntoDay) {
  const std::vector<bool> switches = reminderSwitches(flags);
  std::vector<ReminderHour> plan;
  for (std::size_t p = 0; p < switches.size(); ++p) {
    if (switches[p])
      plan.push_back({.hour = kReminderHours[p], .inSeconds = reminderSeconds(kReminderHours[p], secondsIntoDay)});
  }
  return plan;
}

}  // namespace hm
