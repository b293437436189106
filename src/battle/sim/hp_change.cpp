// HP changes, queued or applied at once, and the death of a unit with its dead skill, counts and corpse.
#include <algorithm>

#include "battle/sim/battle_parts.h"

namespace hm::fight {
namespace {

bool bossHeld(const Battle& battle, const BattleUnit& unit) {
  return (battle.setup.rule == 99 || battle.setup.rule == 100) && battle.wave == 3 && unit.side == Side::enemy &&
         unit.index == 1;
}

}  // namespace

bool queueHp(Battle& battle, const BattleUnit& unit, double delta) {
  battle.hpQueue.push_back({unit.id, delta});
  double projected = unit.hp + delta;
  if (bossHeld(battle, unit) && projected <= 1) projected = 1;
  return unit.hp > 0 && projected <= 0;
}

bool applyHp(Battle& battle, BattleUnit& unit, double delta) {
  if (!unit.aliveFlag) return false;
  if (delta > 0 && (battle.setup.rule == 23 || unit.has(StateKey::NoRecovery))) delta = 0;
  unit.hp = unit.hp + delta;
  unit.startXpos = 0;
  unit.hpGaugeAlpha = 1;
  if (bossHeld(battle, unit) && unit.hp <= 1) unit.hp = 1;
  const bool dying = unit.hp <= 0;
  if (dying) {
    unit.hp = 0;
    unit.hpGaugeAlpha = 0;
  } else if (unit.hp >= unit.maxhp) {
    unit.hp = unit.maxhp;
  }
  if (dying) unitDeath(battle, unit, false);
  return dying;
}

void unitDeath(Battle& battle, BattleUnit& unit, bool quiet) {
  unit.aliveFlag = false;
  // Dead skills wait for the skill scripts; a unit keeps its armed one meanwhile.
  rebuildSideLists(battle);
  if (unit.aliveFlag) return;
  if (!quiet) sound(battle, "common/break");
  if (skillRunning(battle, unit)) specialEnd(battle, unit);
  unit.actionMotion = true;
  unit.abn.clear();
  if (unit.clon) {
    changeMotion(battle, unit, "damage", [](Battle&, BattleUnit&) {});
    battle.tweens.add(ObjectRef::unit(unit.id), 500, {{.field = TweenField::alpha, .target = 0}});
    return;
  }
  if (unit.side == Side::enemy) {
    if (unit.entry.gold) battle.goldWon += *unit.entry.gold;
  } else {
    battle.starCount -= 1;
  }
  emit(battle, {.kind = BattleEvent::Kind::death, .unit = unit.id});
  // The corpse lies for the die motion, then 1.5 s, then fades in 0.5 s: counted in steps at speed 1.
  changeMotion(battle, unit, "die", [](Battle& b, BattleUnit& u) {
    b.timers.add(1500, true, [&b, id = u.id] {
      b.timers.add(500, true, [&b, id] { b.unit(id).alpha = 0; });
    });
  });
  if (!quiet) voice(battle, unit, "die");
}

}  // namespace hm::fight
