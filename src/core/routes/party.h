// The party screens before a battle.
#pragma once

#include "core/route.h"

namespace hm::routes {

inline constexpr Route mode_set_party{"mode_set_party"};
inline constexpr Route mode_set_grandparty{"mode_set_grandparty"};

}  // namespace hm::routes
