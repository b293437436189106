/*
 * Sets up the scroll list for the candidate grid and gives the place of each entry; both need the
 * same rowStep, or the entries and the scroll range would not agree.
 */
#include "scenes/party/candidate_grid.h"

#include "scenes/party/party_rules.h"

namespace hm {

ScrollList makeCandidateGrid(Toolkit& kit, Node parent, std::size_t count, double rowStep) {
  // Rounds up to whole rows of four: 5 entries need 2 rows, and none need 0.
  const std::size_t rowCount = (count + 3) / 4;
  const double rows = static_cast<double>(rowCount);
  return makeScrollList(kit, parent,
                        {.centreX = kGridLeft + kGridWidth / 2,
                         .centreY = kGridTop + kGridHeight / 2,
                         .width = kGridWidth,
                         .height = kGridHeight,
                         .scrollHeight = scrollReach(rows * rowStep, kGridHeight),
                         .bar = ScrollBarStyle{.dx = kGridWidth - 5}});
}

Point candidatePlace(std::size_t k, double rowStep) {
  const GridPlace place = gridPlace(k, rowStep);
  return {kGridLeft + place.x, kGridTop + place.y};
}

}  // namespace hm
