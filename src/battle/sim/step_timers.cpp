/*
 * Counts waits down in battle steps: `add` converts milliseconds, `tick` runs the callbacks that
 * are due and then drops their timers, and `pause` and `resume` set the hold that `tick` respects.
 */
#include "battle/sim/step_timers.h"

#include "battle/sim/sim_constants.h"

namespace hm {

void StepTimers::add(double ms, bool pausable, Done done) {
  timers_.push_back({.left = steps(ms), .pausable = pausable, .done = std::move(done)});
}

void StepTimers::tick() {
  // Waits added by a callback start counting with the next tick.
  const std::size_t present = timers_.size();
  for (std::size_t i = 0; i < present; ++i) {
    if (timers_[i].held || timers_[i].finished) continue;
    timers_[i].left -= 1;
    if (timers_[i].left > 0) continue;
    timers_[i].finished = true;
    // Moved out first, because the callback may add a timer and reallocate the vector.
    Done done = std::move(timers_[i].done);
    if (done) done();
  }
  std::erase_if(timers_, [](const Timer& timer) { return timer.finished; });
}

void StepTimers::pause() {
  for (Timer& timer : timers_) timer.held = timer.held || timer.pausable;
}

void StepTimers::resume() {
  for (Timer& timer : timers_) timer.held = false;
}

}  // namespace hm
