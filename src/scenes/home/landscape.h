// The home map's scenery and its life: the far shore, the map's ground, the night sky, the rippling lake, shooting
// stars, a rumbling cloud and drifting glints.
#pragma once

#include <optional>
#include <vector>

#include "core/home_status.h"
#include "platform/display.h"
#include "platform/lifetime.h"
#include "scenes/home/flip_book.h"
#include "scenes/home/home_layers.h"

namespace hm {

struct Toolkit;

class Random;

// The still pictures, drawn on entry, whatever the status. Gives the sky, which stays clear until a status is drawn.
Node drawScenery(Toolkit& kit, HomeLayers layers);

struct LandscapeParts {
  Toolkit& kit;
  Random& random;
  HomeLayers layers;
  std::vector<HomeFlipBook>& books;
  LifetimeId visit;
};

// The sky shows (shaped by the moon, on a moon night), and the lake, the meteors, the cloud and the glints begin.
void drawLandscape(const LandscapeParts& parts, Node sky, const std::optional<HomeMoon>& moon);

// A looping flip-book of "<stem><i>.png" for i from `first` to `last`, stepped by the screen.
FrameAnimation homeFlipBook(Toolkit& kit, std::vector<HomeFlipBook>& books, std::string_view stem, int first, int last,
                            FlipState state);

}  // namespace hm
