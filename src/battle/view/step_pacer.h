// How many battle steps a display frame runs: the battle speed times the frame-rate correction, owed steps kept
// for later frames up to a cap of three a frame per unit of speed, and a backlog that lasts 300 capped frames
// dropped. On a phone system other than Android no fraction of a step carries over between frames.
#pragma once

#include <algorithm>
#include <cmath>

namespace hm {

class StepPacer {
 public:
  struct Options {
    bool android = false;
  };
  StepPacer() = default;
  explicit StepPacer(Options options) : options_(options) {}

  // Forgets the last frame's time, so that the next frame is measured afresh (a wave's set-up, a resume).
  void remeasure() { loopTimer_ = 0; }

  // The frame began at `seconds` of processor time; returns how many steps it may run. `runStep` runs one and
  // tells whether the frame must end after it (a decided battle, or loading).
  template <class RunStep>
  int frame(double seconds, double speed, RunStep runStep);

  enum class After { goOn, endFrame, loading };

 private:
  double masterLoopSpeed(double seconds);  // this frame's frame-rate correction

  Options options_;
  double loopTimer_ = 0;
  double stepAccumulator_ = 0;
  int loopSpeedCheck_ = 0;
};

template <class RunStep>
int StepPacer::frame(double seconds, double speed, RunStep runStep) {
  stepAccumulator_ += speed * masterLoopSpeed(seconds);
  // After a stall the debt has no bound: each frame then runs the cap, until the reset below drops it.
  const int n = static_cast<int>(std::min(stepAccumulator_, std::ceil(3 * speed)));
  int ran = 0;
  for (int i = 0; i < n; ++i) {
    stepAccumulator_ -= 1;
    const After after = runStep();
    ++ran;
    if (ran >= 3 * speed || after == After::endFrame) {
      ++loopSpeedCheck_;
      break;
    }
    if (after == After::loading) {
      stepAccumulator_ = 0;
      loopSpeedCheck_ = 0;
      break;
    }
  }
  if (loopSpeedCheck_ >= 300) {
    stepAccumulator_ = 0;
    loopSpeedCheck_ = 0;
  }
  return ran;
}

}  // namespace hm
