// The frame the daily missions, quests and mailbox share: the lakeside backdrop, the window their list lies in and
// the title bar above it.
#pragma once

#include <string_view>

#include "platform/display.h"

namespace hm {

struct Toolkit;

// A new root group in `camera`, with the frame drawn into it.
Node makeBoardFrame(Toolkit& kit, Node camera, std::string_view title);

}  // namespace hm
