// The stamina reminders: one a day at 12:00, 18:00 and 21:00 local time for each hour switched on. The title plans
// them at every start; the player's options switch them one by one. The switches live in a key file as "1,1,1".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hm {

inline constexpr std::string_view kReminderKey = "notification";
inline constexpr std::string_view kRemindersOn = "1,1,1";
inline constexpr int kReminderHours[] = {12, 18, 21};
inline constexpr int kReminderDays = 7;

// The switches the key file's text keeps, one for each hour; a missing or unreadable one is on.
std::vector<bool> reminderSwitches(std::string_view flags);
std::string reminderFlags(const std::vector<bool>& switches);

// A reminder switched on for an hour, at a moment `secondsIntoDay` after local midnight: one a day for a week,
// today's only while the hour is still to come. Seconds from now.
std::vector<std::int64_t> reminderSeconds(int hour, std::int64_t secondsIntoDay);
// Seconds since local midnight.
std::int64_t secondsIntoLocalDay(std::int64_t unixSeconds);

struct ReminderHour {
  int hour = 0;
  std::vector<std::int64_t> inSeconds;  // as reminderSeconds gives them
};

// The reminders of the switched-on hours, for a moment `secondsIntoDay` after local midnight.
std::vector<ReminderHour> reminderPlan(std::string_view flags, std::int64_t secondsIntoDay);

}  // namespace hm
