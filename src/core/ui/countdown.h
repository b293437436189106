// Durations as the player reads them: a running countdown ("1<day>02:03:04", "05:06"), and one unit alone.
#pragma once

#include <cstdint>
#include <string>

#include "core/ui/toolkit.h"

namespace hm {

std::string makeCountDown(const Toolkit& kit, double seconds);
// The largest unit that fits, the rest dropped: "3<hours>".
std::string makeCountDownB(const Toolkit& kit, double seconds);

}  // namespace hm
