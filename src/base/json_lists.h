// A list as servers send it: a JSON array, or an object keyed by position whose values count in the order sent.
#pragma once

#include <vector>

#include "base/json.h"

namespace hm {

// The array's items or the object's values, in the order they came; none for any other value. They point into
// `list`, which must outlive them.
std::vector<const Json*> listEntries(const Json& list);

}  // namespace hm
