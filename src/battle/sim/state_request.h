// What a caller asks of `setAbnormal`: one request for every kind of state, with the numbers that kind reads. A
// buff, knock-back or launch that lacks a number it needs is taken as a flag state of its name.
#pragma once

#include <cstdint>
#include <optional>

#include "battle/sim/stats.h"
#include "battle/sim/unit_states.h"

namespace hm {

// Which attacks a barrier soaks: its own hit type, or every type.
enum class BarrierType : std::uint8_t { physical, magical, other, all };

struct StateRequest {
  enum class Kind : std::uint8_t { buff, flag, knockBack, launch, stop, continuedDamage, barrier };
  Kind kind = Kind::flag;
  StateKey flag = StateKey::stop;   // flag: which one; barrier: magicAbsorption or physicsAbsorption.
  std::optional<Stat> stat;         // buff
  std::optional<double> power;      // buff, knockBack, launch
  std::optional<double> time;       // Milliseconds of battle time.
  StopType stop = StopType::other;  // stop
  DotType dot = DotType::other;     // continuedDamage
  double par = 0;                   // continuedDamage: percent of maximum HP over the requested time.
  double maxbarrier = 0;            // barrier
  BarrierType barrierType = BarrierType::all;
  bool barrierAbsorption = false;  // "EN": what the barrier soaks fills the skill gauge.

  static StateRequest buffOf(Stat stat, double power, double ms) {
    return {.kind = Kind::buff, .stat = stat, .power = power, .time = ms};
  }
  static StateRequest flagOf(StateKey key, double ms) { return {.kind = Kind::flag, .flag = key, .time = ms}; }
};

}  // namespace hm
