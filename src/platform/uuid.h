// Random identifiers of the standard form: 32 lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12, with
// the bits that mark a random (version 4) identifier of the common variant.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/secure_random.h"

namespace hm {

// Sets the version and variant bits of any 16 bytes and writes them out.
std::string uuidFromBytes(std::array<std::uint8_t, 16> bytes);
std::string newUuid(SecureRandom& random);

}  // namespace hm
