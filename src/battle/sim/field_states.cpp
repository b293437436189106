// The states that move or hold a unit, hurt it over time or shield it: knock-back, launch, the four stops, damage
// over time with its per-step tick, and barriers; and what each does when it ends.
#include <algorithm>
#include <cmath>

#include "battle/sim/battle_parts.h"

namespace hm::fight {
namespace {

// An enemy whom the rule shields from damage over time.
bool ruleSpares(const Battle& battle, const BattleUnit& unit) {
  // Player units are not covered by these rules, so for them the answer is false at once.
  if (unit.side != Side::enemy) return false;
  const int rule = battle.setup.rule;
  // Rules 200, 209 and 210 spare an enemy at any time; 208 spares it only while it is not stopped,
  // so the answer can change during a state's life.
  return rule == 200 || rule == 209 || rule == 210 || (rule == 208 && !unit.has(StateKey::stop));
}

// An atbOnly state naming `keep` itself does not count, nor does an argument outside 1 to 6. Fire
// asks with 1 and poison with 3, so a unit sealed to attribute 3 can be poisoned but not burnt.
bool onlyOtherThan(const BattleUnit& unit, int keep) {
  for (const AbnormalState& state : unit.abn.list) {
    if (state.key.kind == StateKind::atbOnly && state.key.arg >= 1 && state.key.arg <= 6 && state.key.arg != keep) {
      return true;
    }
  }
  return false;
}

// Burning is blocked by a seal on attribute 1 or by an only-attribute seal other than 1.
bool fireBlocked(const BattleUnit& unit) {
  return unit.has(StateKey{StateKind::atbDisabled, 1}) || onlyOtherThan(unit, 1) || unit.has(StateKey::invincible);
}

// A change that would take the unit to 0 or below is left out: damage over time alone never kills.
void notLethal(Battle& battle, BattleUnit& unit, double amount) {
  // An amount that is too large is dropped whole, not trimmed: at 50 HP a loss of 49 is queued, a
  // loss of 50 is not.
  if (unit.hp - amount > 0) {
    hpUpdateFunc(battle, unit, -amount);
    unit.hpGaugeAlpha = 1;
  }
}

void aroundFire(Battle& battle, BattleUnit& carrier, double par) {
  // The carrier's width is lent to the range search as 240 and put back before damage is dealt, so
  // nothing after the search sees the borrowed size.
  const double own = carrier.stat(Stat::sizeWidth);
  carrier.stat(Stat::sizeWidth) = 240;
  const std::vector<int> victims = getInRangeTarget(battle, carrier, SideWord::opponent, Area::around);
  carrier.stat(Stat::sizeWidth) = own;
  for (const int id : victims) {
    BattleUnit& victim = battle.unit(id);
    // The damage is a share of the victim's own maximum HP, and the two halvings multiply: with
    // maxhp 1000 and par 0.004 a victim takes 4, with one halving 2, with both 1.
    double a = victim.maxhp * par;
    if (victim.entry.atb == 2) a = a * 0.5;
    if (victim.has(StateKey{StateKind::atbReduction, 1})) a = a * 0.5;
    if (fireBlocked(victim) || ruleSpares(battle, victim)) a = 0;
    notLethal(battle, victim, a);
  }
}

}  // namespace

// During an action motion the skill effects go and a running skill ends, whatever the flag says.
// Outside one, a running skill ends only with alwaysEndSkill, which the stops pass and knock-backs
// and launches do not.
void interruptUnit(Battle& battle, BattleUnit& unit, bool alwaysEndSkill) {
  if (unit.actionMotion) {
    removeSkillEffect(battle, unit);
    if (skillRunning(battle, unit)) specialEndFunc(battle, unit);
  } else if (alwaysEndSkill && skillRunning(battle, unit)) {
    specialEndFunc(battle, unit);
  }
}

void knockBack(Battle& battle, BattleUnit& unit, const StateRequest& request) {
  // A unit with noFlinch keeps its motion and its skill, but the slide below still moves it.
  if (!unit.has(StateKey::noFlinch)) {
    interruptUnit(battle, unit, false);
    changeMotion(battle, unit, "damage");
    unit.actionMotion = true;
  }
  const double ms = request.time.value_or(200);
  // The request must carry a power, since it is read without a test. From x 290 a push of 40 aims
  // at 330 and is clamped to 315; with atb 4 the push is 20 and ends at 310.
  double power = *request.power;
  if (unit.entry.atb == 4) power = power / 2;
  const double target = std::clamp(unit.x + power, 5.0, 315.0);
  if (!noMove(unit.entry.no)) {
    // Untagged: a knock-back dealt by an active skill carries its target during the freeze.
    battle.tweens.ownTransSet(ObjectRef::unit(unit.id), ms, {{.field = TweenField::x, .target = target}});
  }
}

std::optional<Applied> launchBranch(Battle& battle, BattleUnit& unit, const StateRequest& request) {
  // Unlike a knock-back, a launch is refused outright by noFlinch, and a unit already in the air
  // is not launched again.
  if (unit.has(StateKey::launch) || unit.has(StateKey::noFlinch)) return std::nullopt;
  interruptUnit(battle, unit, false);
  changeMotion(battle, unit, "damage");
  unit.actionMotion = true;
  const double ms = request.time.value_or(200);
  // The height is taken before the rise, so the fall returns the unit to where it started.
  const double rest = unit.imageY;
  // The rise takes half the time and its completion registers the fall. With 200 ms each half is 6
  // steps, and the state returned below is given the whole 200 ms.
  battle.tweens.ownTransSet(
      ObjectRef::unit(unit.id), ms / 2, {{.field = TweenField::imageY, .target = rest + *request.power}},
      TweenTag::none, [&battle, id = unit.id, ms, rest] {
        battle.tweens.ownTransSet(ObjectRef::unit(id), ms / 2, {{.field = TweenField::imageY, .target = rest}});
      });
  return Applied{{.key = StateKey::launch}, ms};
}

std::optional<Applied> stopBranch(Battle& battle, BattleUnit& unit, const StateRequest& request) {
  const StopType type = request.stop;
  // A stop is neither extended nor replaced by another: whichever came first runs out before the
  // next can take hold.
  if (unit.has(StateKey::stop) || unit.has(StateKey::invincible)) return std::nullopt;
  if (type == StopType::stun && unit.has(StateKey::noFlinch)) return std::nullopt;
  interruptUnit(battle, unit, true);
  double ms = request.time.value_or(0);
  // All stops share this end except the stun, which sets its own below.
  AbnormalState state{.key = StateKey::stop, .end = StateEnd::stopped};
  switch (type) {
    case StopType::stun: {
      changeMotion(battle, unit, "damage");
      // STR above 8 per level shortens the stun, STR below lengthens it, by at most 1000 ms either
      // way. At level 50 with STR 500, r is 0.2 and a stun of 1000 ms lasts 800; none is shorter
      // than 100 ms.
      const double r = std::clamp((unit.stat(Stat::STR) - 8 * unitLevel(unit)) / 500, -1.0, 1.0);
      ms = std::max(std::ceil(ms - 1000 * r), 100.0);
      state.sprite = "stun";
      state.end = StateEnd::stun;
      break;
    }
    case StopType::freeze:
      // The motion stays held until runStateEnd sets the flag again.
      unit.motionPlayFlag = false;
      unit.tint = UnitTint::freeze;
      if (unit.entry.atb == 1) ms = ms / 2;
      state.sprite = "freeze";
      break;
    case StopType::stone:
      unit.motionPlayFlag = false;
      unit.tint = UnitTint::stone;
      break;
    case StopType::crackGround:
      changeMotion(battle, unit, "damage");
      state.sprite = "crackground";
      break;
    case StopType::other: unit.motionPlayFlag = false; break;
  }
  return Applied{std::move(state), ms};
}

std::optional<Applied> dotBranch(Battle& battle, BattleUnit& unit, const StateRequest& request) {
  const StateKey key = StateKey::dot(request.dot);
  // The key includes the type, so the same type does not stack while different types run side by
  // side.
  if (unit.has(key)) return std::nullopt;
  double ms = request.time.value_or(0);
  // Over no time at all there is nothing to spread the damage over, so it deals none.
  const double perStep = ms > 0 ? request.par / ms / 60 * 10 : 0;
  // The request's par is in percent of maximum HP for the whole duration: 6 over 1000 ms gives
  // 0.001 a step, and 60 steps make 0.06. The rate is fixed before the time is halved below, so a
  // halved time halves the total damage.
  AbnormalState state{.key = key, .par = perStep};
  const bool spared = ruleSpares(battle, unit);
  switch (request.dot) {
    case DotType::fire:
    case DotType::aroundFire: unit.tint = UnitTint::fire; break;
    case DotType::poison: unit.tint = UnitTint::poison; break;
    default: break;
  }
  switch (request.dot) {
    case DotType::fire:
      if (fireBlocked(unit) || spared) {
        // A blocked state is still returned, with no time, whereas nullopt above refuses it
        // altogether.
        ms = 0;
      } else {
        if (unit.entry.atb == 2) ms = ms / 2;
        if (unit.has(StateKey{StateKind::atbReduction, 1})) ms = ms / 2;
      }
      state.sprite = "fire";
      break;
    case DotType::poison:
      if (onlyOtherThan(unit, 3) || unit.has(StateKey::invincible) || spared)
        ms = 0;
      else if (unit.entry.atb == 3)
        ms = ms / 2;
      break;
    // The carrier's own resistances do not shorten this one, because the damage falls on others:
    // aroundFire tests each victim at every tick.
    case DotType::aroundFire: state.sprite = "aroundFire"; break;
    case DotType::hpDecreaseB:
      if (unit.has(StateKey::invincible) || spared) ms = 0;
      break;
    default: break;
  }
  if (unit.has(StateKey::continueDisabled)) ms = 0;
  return Applied{std::move(state), ms};
}

std::optional<Applied> barrierBranch(Battle&, BattleUnit& unit, const StateRequest& request) {
  // A barrier with anything left refuses a new one, even a larger one.
  if (unit.barrier > 0) return std::nullopt;
  unit.maxbarrier = request.maxbarrier;
  unit.barrier = request.maxbarrier;
  unit.barrierType = request.barrierType;
  unit.barrierAbsorption = request.barrierAbsorption;
  // Any flag other than physicsAbsorption gives a magic barrier.
  const StateKey key =
      request.flag == StateKey::physicsAbsorption ? StateKey::physicsAbsorption : StateKey::magicAbsorption;
  return Applied{{.key = key, .end = StateEnd::barrier, .sprite = stateName(key)}, request.time.value_or(0)};
}

void dotTick(Battle& battle, BattleUnit& unit, AbnormalState& state) {
  const auto type = static_cast<DotType>(state.key.arg);
  if (type == DotType::aroundFire) {
    aroundFire(battle, unit, state.par);
    return;
  }
  double a = unit.maxhp * state.par;
  if (type == DotType::hpDecrease || type == DotType::hpDecreaseC) {
    notLethal(battle, unit, a);
    // The loss above is only queued, so this reads the HP from before it. Both types end at a
    // tenth of maximum HP or less; hpDecrease also ends once the unit leaves its "a.skill" motion.
    const bool low = unit.hp <= 0.1 * unit.maxhp;
    if (low || (type == DotType::hpDecrease && !motionIs(unit, "a.skill"))) state.time = 0;
    return;
  }
  if (unit.side == Side::enemy) {
    const int rule = battle.setup.rule;
    // The rules are asked again at every tick, since under 208 an enemy may become stopped, or
    // stop being so, while the state runs.
    if (rule == 200 || rule == 210 || (rule == 208 && !unit.has(StateKey::stop))) a = 0;
    // Trimmed so that 1 HP remains: at 30 HP a tick of 40 becomes 29, which notLethal lets
    // through.
    if (rule == 209 && unit.hp > 0 && unit.hp - a <= 0) a = unit.hp - 1;
  }
  notLethal(battle, unit, a);
}

void runStateEnd(Battle& battle, BattleUnit& unit, const AbnormalState& state) {
  switch (state.end) {
    case StateEnd::nothing:
      if (state.key.kind == StateKind::continuedDamage) unit.tint = UnitTint::none;
      return;
    case StateEnd::stun:
      unit.actionMotion = false;
      unit.motionPlayFlag = true;
      changeMotion(battle, unit, "idle");
      return;
    case StateEnd::stopped:
      unit.tint = UnitTint::none;
      // The unit stays in an action motion until the damage motion has played out; only the
      // callback frees it and returns it to idle.
      unit.actionMotion = true;
      unit.clock.set("idle");
      unit.motionPlayFlag = true;
      changeMotion(battle, unit, "damage", [](Battle& b, BattleUnit& u) {
        u.actionMotion = false;
        if (skillRunning(b, u)) specialEndFunc(b, u);
        changeMotion(b, u, "idle");
      });
      return;
    case StateEnd::barrier:
      unit.maxbarrier = 0;
      // With the barrier at 0, barrierBranch accepts the next one.
      unit.barrier = 0;
      unit.barrierType.reset();
      unit.barrierAbsorption = false;
      return;
  }
}

}  // namespace hm::fight
