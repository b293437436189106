// The grid of heroes to choose from that both team screens show, in one area at the left of the screen: four to a
// row, scrolled when the rows go below the area.
#pragma once

#include <cstddef>

#include "core/ui/scroll_view.h"

namespace hm {

inline constexpr double kGridLeft = 2;
inline constexpr double kGridTop = 42;
inline constexpr double kGridWidth = 232;
inline constexpr double kGridHeight = 185;

// The grid's scroll list in `parent` for `count` entries, rows `rowStep` apart.
ScrollList makeCandidateGrid(Toolkit& kit, Node parent, std::size_t count, double rowStep);
// Where entry k (from 0) stands in the list's content.
Point candidatePlace(std::size_t k, double rowStep);

}  // namespace hm
