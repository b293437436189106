// The guild and its war.
#pragma once

#include "core/route.h"

namespace hm::routes {

inline constexpr Route mode_guild{"mode_guild"};
inline constexpr Route mode_gvg{"mode_gvg"};

}  // namespace hm::routes
