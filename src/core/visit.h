// One entry of the way the player came: a screen and the post it was entered with.
#pragma once

#include "core/posts.h"

namespace hm {

struct Visit {
  Route route = routes::mode_home;
  Post post;
  bool operator==(const Visit&) const = default;
};

}  // namespace hm
