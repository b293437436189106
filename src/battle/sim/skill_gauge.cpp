// The skill gauge: gains and losses queued for the flush or applied at once, and the arming of the active skill.
#include "battle/sim/battle_parts.h"

namespace hm::fight {

void addEN(Battle& battle, const BattleUnit& unit, double amount) { battle.enQueue.push_back({unit.id, amount}); }

void addENResultFunc(Battle& battle, BattleUnit& unit, double amount) {
  const double before = unit.energy;
  unit.energy = unit.energy + amount;
  if (unit.energy >= unit.maxenergy)
    unit.energy = unit.maxenergy;
  else if (unit.energy <= 0)
    unit.energy = 0;
  if (before < unit.maxenergy && unit.energy >= unit.maxenergy) iconFlashCheck(battle, unit);
}

void iconFlashCheck(Battle&, BattleUnit& unit) {
  if (unit.specialFlag || unit.energy < unit.maxenergy || unit.special <= 0) return;
  if (unit.has(StateKey::skillIntercept)) return;
  const HitType type = unit.entry.skills[0].type;
  const bool open = (type == HitType::magical && !unit.has(StateKey::magicIntercept)) ||
                    (type == HitType::physical && !unit.has(StateKey::physicsIntercept));
  if (!open) return;
  // The face bar flashes and sounds for the units it shows.
  unit.specialFlag = true;
}

}  // namespace hm::fight
