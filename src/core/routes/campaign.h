// The campaign map.
#pragma once

#include "core/route.h"

namespace hm::routes {

inline constexpr Route mode_map{"mode_map"};

}  // namespace hm::routes
