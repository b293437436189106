// The victory flourish after a won contest against other players: a dim cover, then a flip-book that plays its
// opening once and its loop for ever, until the layer is emptied. The grand arena and the guild war each place it.
#pragma once

#include <optional>

#include "platform/display.h"
#include "platform/lifetime.h"

namespace hm {

struct Toolkit;

struct VictoryOptions {
  Point at{160, 200};  // the flip-book's centre
  double scale = 0.6;
  double dimAlpha = 200.0 / 255;
  // A tap on the cover empties the layer at once; otherwise the cover only swallows taps.
  bool closeOnDim = true;
  // A close button at this place, which plays the click and empties the layer.
  std::optional<Point> closeButton;
  LifetimeId lifetime = kGameLifetime;
};

inline constexpr int kVictoryOpeningFrames = 58;
inline constexpr int kVictoryLoopFrames = 61;

// The picture of flip-book image n, from 0 to 118.
std::string victoryFrame(int n);

struct VictoryProduction {
  Node opening;  // gone once the opening has played
  Node loop;     // hidden until then
};
// Empties the layer, plays the fanfare and starts the opening.
VictoryProduction playVictoryProduction(Toolkit& kit, Node layer, const VictoryOptions& options = {});

}  // namespace hm
