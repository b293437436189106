/*
 * Reads a stored volume, falling back to full.
 */
#include "core/audio/volume.h"

#include <algorithm>

#include "base/numbers.h"

namespace hm {

double storedVolume(const std::optional<std::string>& text) {
  if (!text) return 1;
  const auto number = toNumber(*text);
  if (!number) return 1;
  // "1.7" gives 1.
  return std::clamp(*number, 0.0, 1.0);
}

double storedVolume(const KeyValues& keys, std::string_view key) {
  // Without a key reader nothing counts as stored.
  return keys.read ? storedVolume(keys.read(key)) : 1;
}

}  // namespace hm
