// The standard easing curves: each maps the share of a tween's time gone (0 to 1) to the share of its change made.
#pragma once

namespace hm {

enum class Easing {
  linear,
  inQuad,
  outQuad,
  inOutQuad,
  outInQuad,
  inCubic,
  outCubic,
  inOutCubic,
  outInCubic,
  inQuart,
  outQuart,
  inOutQuart,
  outInQuart,
  inQuint,
  outQuint,
  inOutQuint,
  outInQuint,
  inSine,
  outSine,
  inOutSine,
  outInSine,
  inExpo,
  outExpo,
  inOutExpo,
  outInExpo,
  inCirc,
  outCirc,
  inOutCirc,
  outInCirc,
  inBack,
  outBack,
  inOutBack,
  outInBack,
  inElastic,
  outElastic,
  inOutElastic,
  outInElastic,
  inBounce,
  outBounce,
  inOutBounce,
  outInBounce,
  continuousLoop,  // there and back again within the tween's time
};

double ease(Easing curve, double share);

}  // namespace hm
