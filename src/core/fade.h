// The white cover that hides a scene change: a full-screen rectangle whose alpha is stepped once a frame from one value
// to another. Its state also tells the rest of the game that a change is under way.
#pragma once

#include "platform/display.h"

namespace hm {

enum class FadeState {
  stop,      // idle
  fade,      // stepping
  complete,  // reached its end value and waits to be stopped or started again
};

class ScreenFade {
 public:
  // The group and its cover, fully white until the first fade.
  explicit ScreenFade(Display& display);

  // Shows `from` at once and reaches `to` after `frames` more steps. Ignored while a fade steps.
  void setFade(double from, double to, int frames);
  // One frame: the next alpha, or "complete" once the end value has been shown.
  void fadePlay();
  // Ends a fade at once at its end value.
  void fadeStop();
  void fadeOn() { group_.visible(true); }
  void setColor(Color color) { cover_.color({color.r, color.g, color.b, 255}); }

  FadeState state() const { return state_; }
  double alpha() const { return cover_.alpha(); }
  Node group() const { return group_; }

 private:
  Node group_;
  Node cover_;
  FadeState state_ = FadeState::stop;
  double end_alpha = 1;
  double add_alpha = 0;  // minus the change per frame
  int alpha_cnt = 0;     // the alpha shown is end_alpha + add_alpha * alpha_cnt
};

}  // namespace hm
