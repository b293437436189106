#include "platform/secure_random.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace hm {

void SecureRandom::fill(std::span<std::byte> bytes) {
  while (!bytes.empty()) {
    const ssize_t got = ::getrandom(bytes.data(), bytes.size(), 0);
    if (got > 0) {
      bytes = bytes.subspan(static_cast<std::size_t>(got));
    } else if (errno != EINTR) {
      // With a valid buffer and no flags this cannot fail on any kernel the game runs on. Ids made from anything
      // weaker could collide with another player's, so stop rather than go on.
      std::fprintf(stderr, "the system gives no secure random bytes: %s\n", std::strerror(errno));
      std::abort();
    }
  }
}

std::uint64_t SecureRandom::next() {
  std::uint64_t value = 0;
  fill(std::as_writable_bytes(std::span(&value, 1)));
  return value;
}

}  // namespace hm
