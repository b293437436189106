// The server's clock in Unix seconds. Tests and the driver move it on, to see stamina recover or a day pass.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

namespace hm::server {

class ServerClock {
 public:
  // With a start the clock stands still except when moved, so a test sees the same seconds on every run.
  using Start = std::optional<std::int64_t>;
  explicit ServerClock(Start start = {}) : start_(start) {}

  std::int64_t now() const;
  void advance(std::int64_t seconds) { offset_ += seconds; }

 private:
  std::optional<std::int64_t> start_;
  std::atomic<std::int64_t> offset_ = 0;
};

// The server's calendar, in the machine's own time zone. Its day turns at 05:00, so that a player up past midnight
// still plays the day he began; daily missions, the login bonus and its month follow it.
inline constexpr std::int64_t kDayTurnSeconds = 5 * 3600;

struct ServerDate {
  std::int64_t day = 0;  // days since 1970-01-01, counted from 05:00
  int year = 1970;
  int month = 1;  // 1 to 12
  int hour = 0;   // the hour of the moment itself, 0 to 23
  // The month as one number, 202405.
  int monthKey() const { return year * 100 + month; }
};

ServerDate serverDate(std::int64_t now);

}  // namespace hm::server
