// The music and effect volumes as the options store them: "0" or "1" in the key files `bgmVol` and `seVol`.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/ui/toolkit_base.h"

namespace hm {

inline constexpr std::string_view kMusicVolumeKey = "bgmVol";
inline constexpr std::string_view kEffectVolumeKey = "seVol";

// Full volume unless the key holds a number; a number outside 0 to 1 is brought inside it, since nothing else writes
// these keys but the options and a damaged file should not make the game silent or deafening.
double storedVolume(const std::optional<std::string>& text);
double storedVolume(const KeyValues& keys, std::string_view key);

}  // namespace hm
