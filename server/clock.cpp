/*
 * Gives the server's time in Unix seconds and turns such a time into a calendar date whose day,
 * month and year change five hours after local midnight.
 */
#include "server/clock.h"

#include <chrono>
#include <ctime>

namespace hm::server {

std::int64_t ServerClock::now() const {
  if (start_) return *start_ + offset_;
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::seconds>(since).count() + offset_;
}

namespace {

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // The year is counted from March, which puts a leap day at its end: January 2024 belongs to
  // 2023.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

std::tm localTime(std::int64_t seconds) {
  const auto t = static_cast<std::time_t>(seconds);
  std::tm out{};
  localtime_r(&t, &out);
  return out;
}

}  // namespace

ServerDate serverDate(std::int64_t now) {
  // At 03:00 on 1 May this is 22:00 on 30 April, so the date stays in April while the hour still
  // reads 3.
  const std::tm shifted = localTime(now - kDayTurnSeconds);
  ServerDate date;
  date.year = shifted.tm_year + 1900;
  date.month = shifted.tm_mon + 1;
  date.day = daysFromCivil(date.year, static_cast<unsigned>(date.month), static_cast<unsigned>(shifted.tm_mday));
  date.hour = localTime(now).tm_hour;
  return date;
}

}  // namespace hm::server
