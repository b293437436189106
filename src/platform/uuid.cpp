/*
 * Turns sixteen bytes into identifier text; newUuid only draws them from the given source, so
 * uuidFromBytes yields the same text for the same bytes.
 */
#include "platform/uuid.h"

#include <span>

namespace hm {

std::string uuidFromBytes(std::array<std::uint8_t, 16> bytes) {
  // 0xff here becomes 0x4f, and in byte 8 becomes 0xbf.
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4: random
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);  // variant 10xx
  constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += kDigits[bytes[i] >> 4];
    text += kDigits[bytes[i] & 0x0f];
  }
  return text;
}

std::string newUuid(SecureRandom& random) {
  std::array<std::uint8_t, 16> bytes;
  random.fill(std::as_writable_bytes(std::span(bytes)));
  return uuidFromBytes(bytes);
}

}  // namespace hm
