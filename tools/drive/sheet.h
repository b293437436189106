// A contact sheet: shots joined into one picture, a few to a row, each at half its size (one pixel a canvas point),
// for looking at a run frame by frame side by side.
#pragma once

#include <string>
#include <vector>

#include "base/result.h"

namespace hm::drive {

Result<> joinShots(const std::string& out, int columns, const std::vector<std::string>& shots);

}  // namespace hm::drive
