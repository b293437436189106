// The stage screen and the battle.
#pragma once

#include "core/route.h"

namespace hm::routes {

inline constexpr Route mode_battle_prepare{"mode_battle_prepare"};
inline constexpr Route mode_battle{"mode_battle"};

}  // namespace hm::routes
