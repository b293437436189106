// The arenas, the cave, the challenges, the crusade and the gates.
#pragma once

#include "core/route.h"

namespace hm::routes {

inline constexpr Route mode_arena{"mode_arena"};
inline constexpr Route mode_grandArena{"mode_grandArena"};
inline constexpr Route mode_cave{"mode_cave"};
inline constexpr Route mode_challenge{"mode_challenge"};
inline constexpr Route mode_crusade{"mode_crusade"};
inline constexpr Route mode_trial{"mode_trial"};
inline constexpr Route mode_exgate{"mode_exgate"};

}  // namespace hm::routes
