// What the event fronts' reply readers share: the entries of a list, or of a map keyed by position from "1" in the
// order of the positions, whatever order the server sent them in.
#pragma once

#include <vector>

#include "base/json.h"

namespace hm {

std::vector<const Json*> entriesOf(const Json& json);

}  // namespace hm
