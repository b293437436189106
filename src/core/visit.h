// One entry of the way the player came: a screen and the post it was entered with.
#pragma once

#include "core/routes.h"

namespace hm {

struct Visit {
  Route route = Route::mode_home;
  Post post;
  bool operator==(const Visit&) const = default;
};

}  // namespace hm
