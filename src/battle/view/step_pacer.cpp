#include "battle/view/step_pacer.h"

#include <cmath>
#include <limits>

namespace hm {

double StepPacer::masterLoopSpeed(double seconds) {
  if (loopTimer_ == 0) loopTimer_ = seconds;
  double interval = seconds - loopTimer_;
  if (interval == 0) interval = 0.1;
  loopTimer_ = seconds;
  if (!options_.android) {
    stepAccumulator_ = 0;
    return 1;
  }
  const double ratio = std::floor(100 * (1 / interval) / 60) * 0.01;
  // A frame longer than 1 / 0.6 s measures a rate of nothing: the fight owes more steps than it can ever run.
  if (ratio <= 0) return std::numeric_limits<double>::infinity();
  const double factor = 1 / ratio;
  return factor <= 0.9 ? 0.9 : factor;
}

}  // namespace hm
