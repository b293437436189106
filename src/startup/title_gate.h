// What the title decides once the player taps: whether this version may play, whether the game is open to this
// account, which asset types to bring up to date, and when the stamina reminders ring.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"

namespace hm {

enum class Gate { pass, update, closed };

struct GateAnswer {
  Gate gate = Gate::pass;
  // The settings row's own message for the alert; empty for the shipped text.
  std::string message;
  // update: the store page the alert opens; empty when there is none, and the next tap meets the gate again.
  std::string storeUrl;
};

// Versions are read as decimal numbers, so "1.10" is 1.1, older than 1.9: the settings row has always been written so.
GateAnswer passGate(const Json& settings, std::string_view flavour, std::string_view appVersion, int aid);

// A new player fetches only what the opening needs; a player past the first chapters fetches its pictures too.
std::vector<int> downloadTypes(bool newPlayer, int campState);

inline constexpr std::string_view kReminderKey = "notification";
inline constexpr std::string_view kRemindersOn = "1,1,1";
inline constexpr int kReminderHours[] = {12, 18, 21};
inline constexpr int kReminderDays = 7;

struct ReminderHour {
  int hour = 0;
  // From now, one a day: today's when the hour is still to come, then the next six days'.
  std::vector<std::int64_t> inSeconds;
};

// The reminders of the switched-on hours, for a moment `secondsIntoDay` after local midnight.
std::vector<ReminderHour> reminderPlan(std::string_view flags, std::int64_t secondsIntoDay);

}  // namespace hm
