// The home screen's flip-books: one picture after another every few frames, for ever. Two kinds hold back: one rests
// on its first picture for a while before each pass (the messenger catching its breath), and one shows or hides
// itself pass by pass (the thunder cloud's flash, the guild's two flags taking turns).
#pragma once

#include <optional>
#include <vector>

#include "core/ui/frame_animation.h"

namespace hm {

struct FlipState {
  int fps = 3;  // frames per picture
  int frames = 1;
  int frame = 1;
  int ticks = 0;
  int wait = 0;  // picture steps to rest on the first picture; 0 for none
  int waitTimer = 0;
  std::vector<double> invisible;  // the alpha of each pass, in turn, from the second pass on
  int loops = 0;
};

// What one frame changed: the picture shown, and the alpha when a pass began.
struct FlipTick {
  bool changed = false;
  std::optional<double> alpha;
};
FlipTick advance(FlipState& state);

struct HomeFlipBook {
  FrameAnimation anim;
  FlipState state;
};

// Steps each live flip-book once and forgets those whose object is gone.
void runHomeFlipBook(std::vector<HomeFlipBook>& books);

}  // namespace hm
