#include "server/clock.h"

#include <chrono>

namespace hm::server {

std::int64_t ServerClock::now() const {
  if (start_) return *start_ + offset_;
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::seconds>(since).count() + offset_;
}

}  // namespace hm::server
