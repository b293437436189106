#include "battle/sim/unit_states.h"

namespace hm {

bool UnitStates::empty() const {
  for (std::size_t i = 0; i < kStatCount; ++i) {
    if (plus[i] || minus[i]) return false;
  }
  for (const auto& flag : flags) {
    if (flag) return false;
  }
  return true;
}

double UnitStates::add(Stat stat, double value) const {
  if (plus[slot(stat)]) value = value + plus[slot(stat)]->power;
  if (minus[slot(stat)]) value = value + minus[slot(stat)]->power;
  return value;
}

}  // namespace hm
