// Layered backdrops of the lake at dusk: a sky, far hills with the town, the water and a near shore. Each layer is
// its own call, so a screen may ship them as separate pictures that move apart, or one picture with all of them.
#pragma once

#include <cstdint>

#include "assets/paint/kit.h"

namespace hm::assets {

struct Scenery {
  std::uint64_t seed = 1;
  double horizon = 0.6;  // of the height, where the water begins
  double moonX = 0.72, moonY = 0.16;
  int stars = 140;
  int lanterns = 14;  // floating on the water
  bool town = true;
};

void paintSky(Canvas& canvas, const Scenery& scenery);
// Two ranges of hills, the farther paler, and the town with lit windows on the nearer one.
void paintHills(Canvas& canvas, const Scenery& scenery);
// The lake: the sky's colours mirrored, ripples, the moon's path and lanterns.
void paintWater(Canvas& canvas, const Scenery& scenery);
// Reeds and a dark bank across the bottom, framing what stands in front.
void paintShore(Canvas& canvas, const Scenery& scenery);
void paintScenery(Canvas& canvas, const Scenery& scenery);

}  // namespace hm::assets
