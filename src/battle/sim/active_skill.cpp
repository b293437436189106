// Active skills: the start test, the freeze that holds the rest of the fight while own skills play, chain firing on
// auto, and the end that releases the freeze when the last freezing skill is over.
#include <algorithm>

#include "battle/sim/battle_parts.h"

namespace hm::fight {
namespace {

// The player's skills freeze the fight in every battle, the enemy's only when the setup asks for
// it.
bool freezes(const Battle& battle, const BattleUnit& unit) {
  return unit.side == Side::player || battle.setup.enemySkillBlackout;
}

// Holds one entry per unit, reused when the unit fires again. An ended skill stays listed as false
// until specialEndFunc clears the list.
void setRunning(Battle& battle, const BattleUnit& unit, bool running) {
  for (auto& [id, on] : battle.runningSkills) {
    if (id == unit.id) {
      on = running;
      return;
    }
  }
  battle.runningSkills.emplace_back(unit.id, running);
}

// Each start may chain again from inside startActiveSkill. The recursion ends because a start sets
// actionMotion and clears specialFlag before it chains, so a unit already started is passed over.
void chain(Battle& battle, int d) {
  const std::vector<int> side = sideList(battle, d);
  for (const int id : side) {
    BattleUnit& other = battle.unit(id);
    if (other.special > 0 && other.specialFlag && !other.actionMotion) startActiveSkill(battle, other);
  }
}

}  // namespace

bool skillRunning(const Battle& battle, const BattleUnit& unit) {
  return std::any_of(battle.runningSkills.begin(), battle.runningSkills.end(),
                     [&](const auto& entry) { return entry.first == unit.id && entry.second; });
}

bool skillFreezeActive(const Battle& battle) {
  return std::any_of(battle.runningSkills.begin(), battle.runningSkills.end(),
                     [&](const auto& entry) { return entry.second && freezes(battle, battle.unit(entry.first)); });
}

void setBattlePause(Battle& battle, bool pause) {
  battle.paused = pause;
  battle.tweens.hold(TweenTag::battle, pause);
  battle.tweens.hold(TweenTag::special, pause);
  if (pause)
    battle.timers.pause();
  else
    battle.timers.resume();
  // Only runs with battleTag are held; the others play on through the freeze.
  for (FlipBookRun& run : battle.flipBookRuns) run.held = run.battleTag && pause;
  for (const ObjectRef& object : battle.field) {
    if (object.kind == ObjectRef::Kind::sprite) {
      battle.sprites[static_cast<std::size_t>(object.id)].motionPlayFlag = !pause;
      continue;
    }
    BattleUnit& unit = battle.unit(object.id);
    // Resuming must not wake a unit under the stop state, so its flag stays off until that state
    // is dealt with elsewhere.
    unit.motionPlayFlag = pause ? false : !unit.has(StateKey::stop);
  }
}

bool startActiveSkill(Battle& battle, BattleUnit& unit) {
  if (promptBlocksSkill(battle, unit)) return false;
  // Runs ahead of the tests below, so a call they refuse still reaches it.
  skillCallUnderRule98(battle);
  if (battle.phase != Phase::running || battle.nextArrowShown) return false;
  if (unit.hp <= 0 || !unit.specialFlag || unit.energy < unit.maxenergy) return false;
  if (skillRunning(battle, unit)) return false;
  if (unit.has(StateKey::skillIntercept) || unit.has(StateKey::stop)) return false;
  // Needs a unit with at least one skill. The first one's type decides which intercept state shuts
  // it, and a type other than magical or physical does not start.
  const HitType type = unit.entry.skills[0].type;
  const bool open = (type == HitType::magical && !unit.has(StateKey::magicIntercept)) ||
                    (type == HitType::physical && !unit.has(StateKey::physicsIntercept));
  if (!open || motionIs(unit, "a.skill")) return false;
  // A rig without the skill's motion would play idle in its place, which never ends, and hold the freeze for good.
  if (!unit.clock.tables().motion("a.skill")) return false;

  unit.actionMotion = true;
  sound(battle, "common/askill");
  unit.energy = 0;
  unit.specialFlag = false;
  // Must come before setRunning: once this unit is listed as running, skillFreezeActive would
  // already be true and the pause would never be set.
  if (freezes(battle, unit) && !skillFreezeActive(battle)) setBattlePause(battle, true);
  setRunning(battle, unit, true);
  emit(battle, {.kind = BattleEvent::Kind::skill, .unit = unit.id});
  changeMotion(battle, unit, "a.skill", [](Battle& b, BattleUnit& u) {
    specialEndFunc(b, u);
    changeMotion(b, u, "idle");
  });
  skillEditView(battle, unit, "a.skill");
  if (battle.setup.autoOn) chain(battle, 1);
  // An enemy's start chains this side even without auto; with the blackout on, a player's start
  // does so too.
  if (unit.side == Side::enemy || battle.setup.enemySkillBlackout) chain(battle, -1);
  return true;
}

void specialEndFunc(Battle& battle, BattleUnit& unit) {
  setRunning(battle, unit, false);
  unit.actionMotion = false;
  // While another freezing skill runs, only this unit's entry is switched off and the fight stays
  // held.
  if (skillFreezeActive(battle)) return;
  battle.runningSkills.clear();
  setBattlePause(battle, false);
}

}  // namespace hm::fight
