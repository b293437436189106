/*
 * Steps the cover's alpha by a countdown: `setFade` sets it up, one `fadePlay` a frame uses it up,
 * `fadeStop` cuts it short.
 */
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
  end_alpha = to;
  // From 1 to 0 in 20 frames the step is 0.05: count 20 shows 1, 19 shows 0.95, 0 shows 0, and the
  // next call completes.
  add_alpha = -(to - from) / frames;
  alpha_cnt = frames;
  state_ = FadeState::fade;
}

void ScreenFade::fadePlay() {
  if (state_ != FadeState::fade) return;
  if (alpha_cnt < 0) {
    state_ = FadeState::complete;
    return;
  }
  cover_.alpha(std::clamp(end_alpha + add_alpha * alpha_cnt, 0.0, 1.0));
  --alpha_cnt;
}

void ScreenFade::fadeStop() {
  if (state_ == FadeState::stop) return;
  state_ = FadeState::stop;
  cover_.alpha(std::clamp(end_alpha, 0.0, 1.0));
  alpha_cnt = 0;
}

}  // namespace hm
