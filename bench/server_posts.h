// What the server benchmarks post: a payload escaped as the game's request layer escapes it, signed with one device.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace hm::bench {

inline constexpr const char* kDevice = "0F1E2D3C-AAAA-4BBB-8CCC-112233445566-1700000000";

inline std::string escape(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    out += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return out;
}

inline std::string body(std::string_view payload) { return escape(payload) + "=" + kDevice; }

}  // namespace hm::bench
