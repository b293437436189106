// Every combat number is read here, with the unit's buffs and debuffs added.
#include <algorithm>
#include <cmath>

#include "battle/sim/battle_parts.h"

namespace hm::fight {

double getCharaParams(const Battle& battle, const BattleUnit& unit, Stat stat) {
  double value = unit.abn.add(stat, unit.stat(stat));
  if (stat == Stat::def && unit.has(StateKey::defAlone)) {
    int fallen = 0;
    for (const ObjectRef& object : battle.field) {
      if (object.kind == ObjectRef::Kind::unit && !battle.unit(object.id).aliveFlag) ++fallen;
    }
    value = std::ceil(value * (1 + 0.25 * fallen));
  }
  if (stat == Stat::animSpeed) value = std::clamp(value, 0.5, 1.5);
  if (stat == Stat::maxatkInterval && value < 10) value = 10;
  return value;
}

}  // namespace hm::fight
