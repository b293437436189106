// The developers' pages off the players' road, and the friends' name that no screen stands behind.
#pragma once

#include "core/route.h"

namespace hm::routes {

inline constexpr Route mode_friend{"mode_friend"};
inline constexpr Route mode_test{"mode_test"};
inline constexpr Route mode_testop{"mode_testop"};
inline constexpr Route mode_advtest{"mode_advtest"};
inline constexpr Route mode_post_test{"mode_post_test"};
inline constexpr Route mode_story_test{"mode_story_test"};

}  // namespace hm::routes
