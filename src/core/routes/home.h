// The screens that open off the home screen: the missions, the mailbox and the rankings.
#pragma once

#include "core/route.h"

namespace hm::routes {

inline constexpr Route mode_quest{"mode_quest"};
inline constexpr Route mode_daily{"mode_daily"};
inline constexpr Route mode_mailbox{"mode_mailbox"};
inline constexpr Route mode_ranking{"mode_ranking"};

}  // namespace hm::routes
