// A unit's status effects: buffs and debuffs by stat, and the flag states by name. Each counts battle steps; the
// battlefield step ticks them in a fixed order (buffs by stat, then flags in the order of the enum).
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "battle/sim/stats.h"

namespace hm {

enum class StateKey : std::uint8_t {
  stop, launch, invincible, noFlinch, confusion, skillIntercept, magicIntercept, physicsIntercept, physicsDisabled,
  magicDisabled, maleDisabled, femaleDisabled, maleReduction, femaleReduction, evaEnergy, defAlone, NoRecovery,
  continueDisabled, magicAbsorption, physicsAbsorption,
};
inline constexpr std::size_t kStateCount = static_cast<std::size_t>(StateKey::physicsAbsorption) + 1;

struct Buff {
  double power = 0;
  double time = 0;  // Steps left.
};

struct UnitStates {
  std::array<std::optional<Buff>, kStatCount> plus, minus;
  std::array<std::optional<double>, kStateCount> flags;  // Steps left of each flag state.

  bool has(StateKey key) const { return flags[static_cast<std::size_t>(key)].has_value(); }
  bool empty() const;
  // The stat's buff and debuff powers, added in that order.
  double add(Stat stat, double value) const;
  void clear() { *this = {}; }
  // One tick; what ended is reported by `ended(statOrNothing, flagOrNothing)`.
  template <class Ended>
  void tick(Ended&& ended) {
    for (std::size_t i = 0; i < kStatCount; ++i) {
      for (auto* list : {&plus, &minus}) {
        auto& buff = (*list)[i];
        if (!buff) continue;
        buff->time -= 1;
        if (buff->time <= 0) {
          buff.reset();
          ended();
        }
      }
    }
    for (auto& flag : flags) {
      if (!flag) continue;
      *flag -= 1;
      if (*flag <= 0) {
        flag.reset();
        ended();
      }
    }
  }
};

}  // namespace hm
