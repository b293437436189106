// The way back through the screens: each screen that offers a return pushes itself, and the return button pops the
// current screen and the one before it and enters that one, which pushes itself again.
#pragma once

#include <optional>
#include <vector>

#include "core/visit.h"

namespace hm {

// The screen entered on `visit` goes on top; a stack that is none starts empty. Nothing is compared, so a screen
// that pushes twice stands twice.
void pushVisit(std::optional<std::vector<Visit>>& stack, const Visit& visit);

// Where the return button leads: the entry below the top, taken off with the top; nothing when there is no entry
// below (the caller goes to its fixed screen and the stack stays as it was).
std::optional<Visit> popBack(std::optional<std::vector<Visit>>& stack);

}  // namespace hm
