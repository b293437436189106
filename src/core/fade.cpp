#include "core/fade.h"

#include <algorithm>

#include "platform/geometry.h"

namespace hm {

ScreenFade::ScreenFade(Display& display)
    : group_(display.group()), cover_(display.rect(0, 0, kCanvasWidth, kCanvasHeight)) {
  group_.insert(cover_);
  cover_.color({255, 255, 255, 255}).alpha(1);
}

void ScreenFade::setFade(double from, double to, int frames) {
  if (state_ == FadeState::fade) return;
  frames = std::max(frames, 1);
  cover_.alpha(std::clamp(from, 0.0, 1.0));
  endAlpha_ = to;
  step_ = -(to - from) / frames;
  left_ = frames;
  state_ = FadeState::fade;
}

void ScreenFade::play() {
  if (state_ != FadeState::fade) return;
  if (left_ < 0) {
    state_ = FadeState::complete;
    return;
  }
  cover_.alpha(std::clamp(endAlpha_ + step_ * left_, 0.0, 1.0));
  --left_;
}

void ScreenFade::stop() {
  if (state_ == FadeState::stop) return;
  state_ = FadeState::stop;
  cover_.alpha(std::clamp(endAlpha_, 0.0, 1.0));
  left_ = 0;
}

}  // namespace hm
