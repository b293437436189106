// How many steps a display frame runs after the phone stalled for longer than the frame-rate correction can measure.
#include "battle/view/step_pacer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace hm {
namespace {

TEST(StepPacer, AfterAStallOnAndroidEveryFrameRunsTheCapUntilThe300thCappedFrameDropsTheDebt) {
  for (const double speed : {1.0, 2.0}) {
    SCOPED_TRACE(speed);
    StepPacer pacer({.android = true});
    double clock = 10;
    auto frame = [&](double seconds) {
      clock += seconds;
      return pacer.frame(clock, speed, [] { return StepPacer::After::goOn; });
    };
    const int cap = static_cast<int>(std::ceil(3 * speed));
    // The first frame is measured against itself and owes a few steps; capped frames count from here.
    int capped = 0;
    for (int n = 0; n < 30; ++n) capped += frame(1.0 / 61) == cap ? 1 : 0;
    ASSERT_LE(frame(1.0 / 61), speed);
    // Two seconds without a frame: the measured rate is nothing, and the debt has no end.
    EXPECT_EQ(frame(2), cap);
    for (++capped; capped < 300; ++capped) ASSERT_EQ(frame(1.0 / 61), cap) << "capped frame " << capped;
    for (int n = 0; n < 10; ++n) ASSERT_LE(frame(1.0 / 61), speed) << "after the reset, frame " << n;
  }
}

}  // namespace
}  // namespace hm
