// A 64-bit FNV-1a hash that is the same on every machine. For fingerprints, not for secrets.
#pragma once

#include <cstdint>
#include <string_view>

namespace hm {

inline constexpr std::uint64_t kHashSeed = 0xcbf29ce484222325;

// Pass an earlier result as `hash` to go on from it.
constexpr std::uint64_t hashBytes(std::string_view bytes, std::uint64_t hash = kHashSeed) {
  for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
  return hash;
}

}  // namespace hm
