/*
 * Checks the easing curves, which turn a share of elapsed time into a share of progress. One list
 * drives the end checks for the curves that run from 0 to 1, a table pins values in between, and
 * the loop that returns to 0 has its own test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/easing.h"

namespace hm {
namespace {

// The continuous loop is left out because it ends at 0. A new curve gets the end checks only once
// it is added here.
constexpr Easing kAll[] = {
    Easing::linear,       Easing::inQuad,       Easing::outQuad,    Easing::inOutQuad,  Easing::outInQuad,
    Easing::inCubic,      Easing::outCubic,     Easing::inOutCubic, Easing::outInCubic, Easing::inQuart,
    Easing::outQuart,     Easing::inOutQuart,   Easing::outInQuart, Easing::inQuint,    Easing::outQuint,
    Easing::inOutQuint,   Easing::outInQuint,   Easing::inSine,     Easing::outSine,    Easing::inOutSine,
    Easing::outInSine,    Easing::inExpo,       Easing::outExpo,    Easing::inOutExpo,  Easing::outInExpo,
    Easing::inCirc,       Easing::outCirc,      Easing::inOutCirc,  Easing::outInCirc,  Easing::inBack,
    Easing::outBack,      Easing::inOutBack,    Easing::outInBack,  Easing::inElastic,  Easing::outElastic,
    Easing::inOutElastic, Easing::outInElastic, Easing::inBounce,   Easing::outBounce,  Easing::inOutBounce,
    Easing::outInBounce,
};

TEST(Easing, EveryCurveRunsFromNothingToAll) {
  for (Easing curve : kAll) {
    SCOPED_TRACE(static_cast<int>(curve));
    EXPECT_DOUBLE_EQ(ease(curve, 0), 0);
    EXPECT_DOUBLE_EQ(ease(curve, 1), 1);
    // No curve jumps at its ends (the exponential ones by less than a thousandth, as their formulas do).
    EXPECT_NEAR(ease(curve, 1e-9), 0, 1e-3);
    // The tolerance is for steep ends: a circular curve has already moved by about 4.5e-5 at 1e-9
    // from its end, and an exponential one starts near 2^-10, about 0.00098.
    EXPECT_NEAR(ease(curve, 1 - 1e-9), 1, 1e-3);
  }
}

TEST(Easing, LoopComesBack) {
  EXPECT_DOUBLE_EQ(ease(Easing::continuousLoop, 0), 0);
  EXPECT_DOUBLE_EQ(ease(Easing::continuousLoop, 0.5), 1);
  EXPECT_DOUBLE_EQ(ease(Easing::continuousLoop, 0.75), 0.5);
  EXPECT_DOUBLE_EQ(ease(Easing::continuousLoop, 1), 0);
}

struct MidValue {
  Easing curve;
  double share;
  double expected;
};

TEST(Easing, MidValuesFollowTheStandardFormulas) {
  // The outIn curves join two halves: at 0.25, outInQuad is half of outQuad at 0.5, 0.75 / 2 =
  // 0.375; at 0.75 it is 0.5 plus half of inQuad at 0.5, 0.625.
  const MidValue cases[] = {
      {Easing::linear, 0.3, 0.3},
      {Easing::inQuad, 0.5, 0.25},
      {Easing::outQuad, 0.5, 0.75},
      {Easing::inOutCubic, 0.25, 0.0625},
      {Easing::inOutCubic, 0.5, 0.5},
      {Easing::outInQuad, 0.25, 0.375},
      {Easing::outInQuad, 0.75, 0.625},
      {Easing::inQuint, 0.5, 0.03125},
      {Easing::inSine, 0.5, 1 - 0.70710678118654752},
      {Easing::outExpo, 0.5, 1 - 1.0 / 32},
      {Easing::inCirc, 0.6, 0.2},
      // The back curve dips below 0 by its overshoot of 1.70158.
      {Easing::inBack, 0.5, 0.125 * (2.70158 * 0.5 - 1.70158) * 2},
      {Easing::outBack, 0.5, 1 - 0.125 * (2.70158 * 0.5 - 1.70158) * 2},
      {Easing::inOutBack, 0.25, 0.5 * 0.25 * (3.5949095 * 0.5 - 2.5949095)},
      {Easing::inElastic, 0.5, -0.03125 * std::sin((-0.5 - 0.075) * 2 * 3.14159265358979323846 / 0.3)},
      {Easing::outBounce, 0.5, 7.5625 * (0.5 - 1.5 / 2.75) * (0.5 - 1.5 / 2.75) + 0.75},
      {Easing::inBounce, 0.5, 1 - (7.5625 * (0.5 - 1.5 / 2.75) * (0.5 - 1.5 / 2.75) + 0.75)},
      {Easing::outBounce, 0.2, 7.5625 * 0.04},
  };
  for (const MidValue& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.curve)) + " at " + std::to_string(c.share));
    EXPECT_NEAR(ease(c.curve, c.share), c.expected, 1e-9);
  }
}

TEST(Easing, SharesOutsideTheRangeStayAtTheEnds) {
  // The share is held to the range, not the result: within it, inBack at 0.5 gives about -0.088.
  EXPECT_EQ(ease(Easing::outBack, -0.5), 0);
  EXPECT_EQ(ease(Easing::inElastic, 1.5), 1);
}

}  // namespace
}  // namespace hm
