// HP changes, queued or applied at once, and the death of a unit with its dead skill, counts and corpse.
#include <algorithm>

#include "battle/sim/battle_parts.h"

namespace hm::fight {
namespace {

// Under rules 99 and 100 the enemy with index 1 in wave 3 cannot fall below 1 HP; both the
// forecast and the real change ask here.
bool bossHeld(const Battle& battle, const BattleUnit& unit) {
  return (battle.setup.rule == 99 || battle.setup.rule == 100) && battle.wave == 3 && unit.side == Side::enemy &&
         unit.index == 1;
}

// Indexed by the dead skill's number less one; the range test in deadSkill guards this array and
// the entry's skills alike.
constexpr SkillKind kDeadSkillScripts[] = {SkillKind::active, SkillKind::second, SkillKind::third};

// A dying unit's last skill: it fires once, unless a seal of its type or of all skills holds it, and its script may
// bring the unit back.
void deadSkill(Battle& battle, BattleUnit& unit) {
  if (!unit.deadSkill) return;
  unit.actionMotion = true;
  const int n = *unit.deadSkill;
  if (n < 1 || n > 3) return;
  const HitType type = unit.entry.skills[static_cast<std::size_t>(n - 1)].type;
  // Each type is held by its own intercept, and a skill that is neither magical nor physical does
  // not fire at all.
  const bool open = ((type == HitType::magical && !unit.has(StateKey::magicIntercept)) ||
                     (type == HitType::physical && !unit.has(StateKey::physicsIntercept))) &&
                    !unit.has(StateKey::skillIntercept);
  if (!open) return;
  // Cleared before the script runs, so a unit that it brings back does not fire the skill again at
  // its next death.
  unit.deadSkill.reset();
  if (unit.side == Side::player) {
    // The party list keeps its own copy of the setting, matched by dataIndex, which has to be
    // cleared as well.
    for (UnitEntry& entry : battle.setup.playerList) {
      if (entry.dataIndex != unit.entry.dataIndex) continue;
      entry.deadSkill.reset();
      break;
    }
  }
  // Motions count from 0: dead skill 2 plays "skill1" and runs the script of SkillKind::second.
  const std::string motion = "skill" + std::to_string(n - 1);
  changeMotion(battle, unit, motion, [](Battle& b, BattleUnit& u) {
    u.actionMotion = false;
    changeMotion(b, u, "idle");
  });
  skillEditView(battle, unit, motion);
  const SkillScript script = unit.scripts[static_cast<std::size_t>(kDeadSkillScripts[n - 1])];
  if (script) script(scriptHost(battle), unit, unit.attackTarget, kDeadSkillValue);
}

void countKill(Battle& battle, const BattleUnit& unit) {
  // Units without a masterNo are counted together under 0.
  const int master = unit.entry.masterNo.value_or(0);
  for (auto& [no, count] : battle.killCounts) {
    if (no == master) {
      count += 1;
      return;
    }
  }
  battle.killCounts.emplace_back(master, 1);
}

}  // namespace

// Only queues the change; the HP stays as it is. The result forecasts whether this change alone
// would fell the unit, leaving out others in the queue: at 30 HP, -40 gives true, but false for a
// held boss.
bool hpUpdateFunc(Battle& battle, const BattleUnit& unit, double delta) {
  battle.hpQueue.push_back({unit.id, delta});
  double projected = unit.hp + delta;
  if (bossHeld(battle, unit) && projected <= 1) projected = 1;
  return unit.hp > 0 && projected <= 0;
}

bool hpUpdateResultFunc(Battle& battle, BattleUnit& unit, double delta) {
  // A dead unit takes no further change, neither a heal nor a second death.
  if (!unit.aliveFlag) return false;
  if (delta > 0 && (battle.setup.rule == 23 || unit.has(StateKey::NoRecovery))) delta = 0;
  unit.hp = unit.hp + delta;
  unit.startXpos = 0;
  unit.hpGaugeAlpha = 1;
  // This must come before the death test, or the held boss would die.
  if (bossHeld(battle, unit) && unit.hp <= 1) unit.hp = 1;
  const bool dying = unit.hp <= 0;
  if (dying) {
    unit.hp = 0;
    unit.hpGaugeAlpha = 0;
  } else if (unit.hp >= unit.maxhp) {
    unit.hp = unit.maxhp;
  }
  if (dying) unitDeath(battle, unit, false);
  // True even when a dead skill has revived the unit during the call.
  return dying;
}

void unitDeath(Battle& battle, BattleUnit& unit, bool quiet) {
  unit.aliveFlag = false;
  // The dead skill goes first because its script may set aliveFlag again. The side lists are then
  // rebuilt with the outcome, and a revived unit leaves before its states, counts and drops are
  // touched.
  deadSkill(battle, unit);
  rebuildSideLists(battle);
  if (unit.aliveFlag) return;
  if (!quiet) sound(battle, "common/break");
  if (unit.actionMotion) removeSkillEffect(battle, unit);
  if (skillRunning(battle, unit)) specialEndFunc(battle, unit);
  unit.actionMotion = true;
  endAllStates(battle, unit, false);
  // The loop runs over a copy, so a dismissal may change the unit's own list.
  for (const int id : std::vector<int>(unit.clonPointa)) dismissClon(battle, id);
  // A clon only fades out over 500 ms: it gives no kill, drop, gold or death event and costs no
  // star.
  if (unit.clon) {
    changeMotion(battle, unit, "damage", [](Battle&, BattleUnit&) {});
    battle.tweens.ownTransSet(ObjectRef::unit(unit.id), 500, {{.field = TweenField::alpha, .target = 0}});
    return;
  }
  if (unit.side == Side::enemy) {
    countKill(battle, unit);
    for (const ItemId item : unit.entry.drop) battle.chests.push_back({item, unit.x, unit.y});
    if (unit.entry.gold) battle.goldWon += *unit.entry.gold;
  } else {
    battle.starCount -= 1;
  }
  emit(battle, {.kind = BattleEvent::Kind::death, .unit = unit.id});
  if (battle.setup.rule == 100 && unit.side == Side::player) {
    // The scripted loss: the fallen hero is thrown back and stays in sight.
    battle.tweens.ownTransSet(ObjectRef::unit(unit.id), 200, {{.field = TweenField::x, .target = unit.x - 80}},
                              TweenTag::battle);
    changeMotion(battle, unit, "die");
    return;
  }
  // The corpse lies for the die motion, then 1.5 s, then fades in 0.5 s: counted in steps at speed 1.
  changeMotion(battle, unit, "die", [](Battle& b, BattleUnit& u) {
    // Both timers keep the id and look the unit up when they fire, rather than holding a reference
    // to it.
    b.timers.add(1500, true, [&b, id = u.id] { b.timers.add(500, true, [&b, id] { b.unit(id).alpha = 0; }); });
  });
  if (!quiet) voice(battle, unit, "die");
}

}  // namespace hm::fight
