// The heroes, their items and their dragon souls.
#pragma once

#include "core/route.h"

namespace hm::routes {

inline constexpr Route mode_hero{"mode_hero"};
inline constexpr Route mode_inventory{"mode_inventory"};
inline constexpr Route mode_eqimp{"mode_eqimp"};
inline constexpr Route mode_dragonsoul{"mode_dragonsoul"};
inline constexpr Route mode_dscomp{"mode_dscomp"};

}  // namespace hm::routes
