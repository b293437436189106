// The screens from the logo to the naming, that every start passes through.
#pragma once

#include "core/route.h"

namespace hm::routes {

inline constexpr Route mode_logo{"mode_logo"};
inline constexpr Route mode_title_message{"mode_title_message"};
inline constexpr Route mode_title_server{"mode_title_server"};
inline constexpr Route mode_title{"mode_title"};
inline constexpr Route mode_title_name{"mode_title_name"};

}  // namespace hm::routes
