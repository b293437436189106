// The standard easing curves.
#include "platform/easing.h"

#include <cmath>
#include <numbers>

namespace hm {

namespace {

// With this value inBack dips to about -0.1 near t = 0.42 before it climbs to 1.
constexpr double kBackOvershoot = 1.70158;
// The elastic curves swing with a period of 0.3 of the tween (0.45 for in-out), as is usual.
constexpr double kElasticPeriod = 0.3;
constexpr double kElasticInOutPeriod = 0.45;

using Curve = double (*)(double);

double inQuad(double t) { return t * t; }
double inCubic(double t) { return t * t * t; }
double inQuart(double t) { return t * t * t * t; }
double inQuint(double t) { return t * t * t * t * t; }
double inSine(double t) { return 1 - std::cos(t * std::numbers::pi / 2); }
// The power alone would give 2^-10, about 0.001, at 0. outIn passes exactly 0 at its midpoint, so
// the case is needed for the halves to meet at 0.5.
double inExpo(double t) { return t == 0 ? 0 : std::pow(2, 10 * (t - 1)); }
// t must stay within -1 to 1, or the root is of a negative number and the result is NaN.
double inCirc(double t) { return 1 - std::sqrt(1 - t * t); }
double inBack(double t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }

// The quarter-period shift puts the sine at -1 when t is 1, so the swing, growing by powers of
// two, lands on 1. The ends are returned as they are, because the formula does not give exactly 0
// at the start.
double elastic(double t, double period) {
  if (t == 0 || t == 1) return t;
  const double shift = period / 4;
  return -std::pow(2, 10 * (t - 1)) * std::sin((t - 1 - shift) * 2 * std::numbers::pi / period);
}
double inElastic(double t) { return elastic(t, kElasticPeriod); }

// Four parabolas of equal steepness, each moved along to its own low point. As 2.75 squared is
// 7.5625, the first reaches 1 at t = 1 / 2.75, and each later arc begins and ends at 1. For t =
// 0.5 the second arc applies: t becomes about -0.045, and the result is 0.015625 + 0.75 =
// 0.765625.
double outBounce(double t) {
  constexpr double k = 7.5625;
  if (t < 1 / 2.75) return k * t * t;
  if (t < 2 / 2.75) {
    t -= 1.5 / 2.75;
    return k * t * t + 0.75;
  }
  if (t < 2.5 / 2.75) {
    t -= 2.25 / 2.75;
    return k * t * t + 0.9375;
  }
  t -= 2.625 / 2.75;
  return k * t * t + 0.984375;
}
// This family is defined by its "out" curve, so "in" is the mirrored one here.
double inBounce(double t) { return 1 - outBounce(1 - t); }

// The other three of each family follow from its "in" curve.
double out(Curve in, double t) { return 1 - in(1 - t); }
double inOut(Curve in, double t) { return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }
// With inQuad, 0.25 gives 0.375 and 0.75 gives 0.625: fast, slow in the middle, then fast again.
double outIn(Curve in, double t) { return t < 0.5 ? out(in, 2 * t) / 2 : 0.5 + in(2 * t - 1) / 2; }

// The in-out elastic swings with its own longer period and a back of 1.5 times the classic overshoot.
double inOutElastic(double t) {
  if (t < 0.5) return elastic(2 * t, kElasticInOutPeriod) / 2;
  return 1 - elastic(2 - 2 * t, kElasticInOutPeriod) / 2;
}
double inOutBack(double t) {
  // About 2.595. The larger overshoot needs a polynomial of its own, since inBack has the ordinary
  // one built in.
  constexpr double s = kBackOvershoot * 1.525;
  auto in = [](double u) { return u * u * ((s + 1) * u - s); };
  return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

double ease(Easing curve, double t) {
  // The loop comes back to where it began, so its end is 0, not 1.
  if (curve == Easing::continuousLoop) return t <= 0 || t >= 1 ? 0 : (t < 0.5 ? 2 * t : 2 - 2 * t);
  // Time is clamped, not the result: the back and elastic curves may still leave the range 0 to 1
  // on the way. Returning the ends here makes a finished tween land exactly on its target, without
  // rounding.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (curve) {
    case Easing::linear: return t;
    case Easing::inQuad: return inQuad(t);
    case Easing::outQuad: return out(inQuad, t);
    case Easing::inOutQuad: return inOut(inQuad, t);
    case Easing::outInQuad: return outIn(inQuad, t);
    case Easing::inCubic: return inCubic(t);
    case Easing::outCubic: return out(inCubic, t);
    case Easing::inOutCubic: return inOut(inCubic, t);
    case Easing::outInCubic: return outIn(inCubic, t);
    case Easing::inQuart: return inQuart(t);
    case Easing::outQuart: return out(inQuart, t);
    case Easing::inOutQuart: return inOut(inQuart, t);
    case Easing::outInQuart: return outIn(inQuart, t);
    case Easing::inQuint: return inQuint(t);
    case Easing::outQuint: return out(inQuint, t);
    case Easing::inOutQuint: return inOut(inQuint, t);
    case Easing::outInQuint: return outIn(inQuint, t);
    case Easing::inSine: return inSine(t);
    case Easing::outSine: return out(inSine, t);
    case Easing::inOutSine: return inOut(inSine, t);
    case Easing::outInSine: return outIn(inSine, t);
    case Easing::inExpo: return inExpo(t);
    case Easing::outExpo: return out(inExpo, t);
    case Easing::inOutExpo: return inOut(inExpo, t);
    case Easing::outInExpo: return outIn(inExpo, t);
    case Easing::inCirc: return inCirc(t);
    case Easing::outCirc: return out(inCirc, t);
    case Easing::inOutCirc: return inOut(inCirc, t);
    case Easing::outInCirc: return outIn(inCirc, t);
    case Easing::inBack: return inBack(t);
    case Easing::outBack: return out(inBack, t);
    case Easing::inOutBack: return inOutBack(t);
    case Easing::outInBack: return outIn(inBack, t);
    case Easing::inElastic: return inElastic(t);
    case Easing::outElastic: return out(inElastic, t);
    case Easing::inOutElastic: return inOutElastic(t);
    case Easing::outInElastic: return outIn(inElastic, t);
    case Easing::inBounce: return inBounce(t);
    case Easing::outBounce: return outBounce(t);
    case Easing::inOutBounce: return inOut(inBounce, t);
    case Easing::outInBounce: return outIn(inBounce, t);
    case Easing::continuousLoop: break;
  }
  // The loop has already returned above, so only a value outside the enumeration comes here, and
  // it is treated as linear.
  return t;
}

}  // namespace hm
