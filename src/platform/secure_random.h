// Unpredictable bytes from the kernel, for what must not be guessed, such as a device's id. The game's own `Random`
// (base/random.h) is seeded and repeatable, and is for play.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace hm {

class SecureRandom {
 public:
  void fill(std::span<std::byte> bytes);
  std::uint64_t next();
};

}  // namespace hm
