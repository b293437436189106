// A flip-book run on a tick counter: its owner ticks it, or it ticks itself 60 times a second.
#pragma once

#include <functional>
#include <memory>

#include "core/ui/frame_animation.h"
#include "platform/lifetime.h"

namespace hm {

struct Toolkit;

// A flip-book run on a tick counter by its owner.
struct FlipBook {
  FrameAnimation anim;
  double fps = 1;  // ticks per picture
  double animTimer = 0;
  int frame = 0;
  int maxFrame = 1;
  int loop = 0;  // 0 for ever, n passes, 1 one pass
  double speed = 1;
};

// One tick: after fps ticks the next picture; past the last pass the animation is removed.
void simpleAnimationFunc(FlipBook& book, double speed = 1);
// Ticks the flip-book by itself, 60 times a second, until its passes are done or it is removed.
void transSimpleAnimationFunc(Toolkit& kit, std::shared_ptr<FlipBook> book, std::function<void()> onEnd = {},
                              LifetimeId lifetime = kGameLifetime);

}  // namespace hm
