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

}  // namespace hm::server
