// The shop and the summoning halls.
#pragma once

#include "core/route.h"

namespace hm::routes {

inline constexpr Route mode_shop{"mode_shop"};
inline constexpr Route mode_gacha{"mode_gacha"};
inline constexpr Route mode_exgacha{"mode_exgacha"};

}  // namespace hm::routes
