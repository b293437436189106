// What each living unit decides for itself in every step: walk, make room, back off, attack, play a cycle skill or
// fire its active skill. It depends only on positions, numbers, states and a countdown.
#include <algorithm>
#include <cmath>

#include "battle/sim/battle_parts.h"

namespace hm::fight {
namespace {

constexpr double kEnergyPerAction = 0.1;

// Picks the nearest living unit of the other side, or of its own side when confused, never itself;
// at equal distance the later one wins. With aheadOnly, "ahead" follows d and the aim point, not
// the centre: for a unit at 100 with d 1 facing right, a candidate at 110 of width 80 has its aim
// point at 86 and is passed over.
std::optional<int> findTarget(const Battle& battle, const BattleUnit& unit, bool aheadOnly) {
  const bool confused = unit.has(StateKey::confusion);
  const int d = confused ? unit.d : -unit.d;
  double best = kSearchBound;
  std::optional<int> chosen;
  for (const int id : sideList(battle, d)) {
    const BattleUnit& c = battle.unit(id);
    if (!c.aliveFlag || (c.side == unit.side && c.index == unit.index)) continue;
    const double aimX = unit.facesRight() ? c.x - 0.3 * c.stat(Stat::sizeWidth) : c.x + 0.3 * c.stat(Stat::sizeWidth);
    if (aheadOnly && ((unit.d > 0 && aimX < unit.x) || (unit.d < 0 && aimX > unit.x))) continue;
    const double dx = aimX - unit.x, dy = c.y - unit.y;
    const double distance = std::sqrt(dx * dx + dy * dy);
    if (distance <= best) {
      best = distance;
      chosen = id;
    }
  }
  return chosen;
}

// Gives the nearest living ally that is no clone and its gap through `distance`, which stays at
// kSearchBound when there is none. Comparing the index alone is enough, because the list holds one
// side only.
std::optional<int> crowdingAlly(const Battle& battle, const BattleUnit& unit, double& distance) {
  distance = kSearchBound;
  std::optional<int> chosen;
  for (const int id : sideList(battle, unit.d)) {
    const BattleUnit& c = battle.unit(id);
    if (!c.aliveFlag || c.clon || c.index == unit.index) continue;
    const double dx = c.x - unit.x, dy = c.y - unit.y;
    const double gap = std::sqrt(dx * dx + dy * dy);
    if (gap <= distance) {
      distance = gap;
      chosen = id;
    }
  }
  return chosen;
}

void hold(BattleUnit& unit) {
  unit.x = std::clamp(unit.x, fieldMinX, fieldMaxX);
  unit.y = std::clamp(unit.y, fieldMinY, fieldMaxY);
}

// HitType::other matches neither seal, so such a skill or attack is never blocked here.
bool sealed(const BattleUnit& unit, HitType type) {
  return (type == HitType::magical && unit.has(StateKey::magicIntercept)) ||
         (type == HitType::physical && unit.has(StateKey::physicsIntercept));
}

// Callback for attack and skill motions. While actionMotion is set, runUnitAi returns before it
// decides anything, so this is what lets the unit choose again.
void clearAction(Battle&, BattleUnit& unit) { unit.actionMotion = false; }

// Plays one cycle entry and moves on to the next. Entry -1 is a pause, 0 a normal attack and a
// higher number a skill, whose motion is numbered one lower: entry 2 plays "skill1" and uses
// skills[1].
void playCycleEntry(Battle& battle, BattleUnit& unit) {
  const std::vector<int>& cycle = unit.cycleType == CycleType::start ? unit.entry.startCycle : unit.entry.loopCycle;
  // An empty cycle is normal attacks.
  const int e = cycle.empty() ? 0 : cycle[static_cast<std::size_t>(unit.cycleIndex - 1) % cycle.size()];
  const double gain = kEnergyPerAction * unit.maxenergy;
  if (e == -1) {
    unit.atkInterval = getCharaParams(battle, unit, Stat::maxatkInterval);
  } else {
    // A sealed skill is not skipped but replaced by a normal attack. skillIntercept blocks every
    // skill entry; the seals by hit type are tested for entries 2 and 3.
    const bool skillSealed =
        e != 0 && (unit.has(StateKey::skillIntercept) ||
                   (e >= 2 && e <= 3 && sealed(unit, unit.entry.skills[static_cast<std::size_t>(e - 1)].type)));
    if (e == 0 || skillSealed) {
      // With the attack sealed too, the unit idles, gains no energy and keeps its interval as it
      // is, yet the cycle still advances below.
      if (sealed(unit, unit.entry.attackType.value_or(HitType::physical))) {
        changeMotion(battle, unit, "idle");
      } else {
        unit.atkInterval = getCharaParams(battle, unit, Stat::maxatkInterval);
        addEN(battle, unit, gain);
        unit.actionMotion = true;
        changeMotion(battle, unit, "attack", clearAction);
        skillEditView(battle, unit, "attack");
      }
    } else {
      unit.atkInterval = getCharaParams(battle, unit, Stat::maxatkInterval);
      addEN(battle, unit, gain);
      unit.actionMotion = true;
      const std::string motion = "skill" + std::to_string(e - 1);
      changeMotion(battle, unit, motion, clearAction);
      skillEditView(battle, unit, motion);
    }
  }
  // cycleIndex counts from 1. With three entries it runs 1, 2, 3, then 4 exceeds the size and it
  // returns to 1 in the loop cycle, so the start cycle is played once. An empty cycle wraps after
  // a single attack.
  unit.cycleIndex += 1;
  if (unit.cycleIndex > static_cast<int>(cycle.size())) {
    unit.cycleIndex = 1;
    unit.cycleType = CycleType::loop;
  }
}

// Needs full energy, specialFlag and an active skill that is not sealed. Units with d below 0 then
// fire unasked; the others do so only under auto, in confusion or as the guest, and otherwise wait
// for the player.
bool firesOnItsOwn(const Battle& battle, const BattleUnit& unit) {
  if (unit.energy < unit.maxenergy || !unit.specialFlag || unit.special <= 0) return false;
  if (unit.has(StateKey::skillIntercept) || sealed(unit, unit.entry.skills[0].type)) return false;
  return unit.d < 0 || battle.setup.autoOn || unit.has(StateKey::confusion) || unit.entry.dataIndex == "guest";
}

void openingSkill(Battle& battle, BattleUnit& unit) {
  unit.actionMotion = true;
  // Copied now because openSkill is cleared at the end of this method, while the callback still
  // needs the number.
  const int skill = *unit.openSkill;
  changeMotion(battle, unit, "open", [skill](Battle& b, BattleUnit& u) {
    addEN(b, u, kEnergyPerAction * u.maxenergy);
    const std::string motion = "skill" + std::to_string(skill - 1);
    changeMotion(b, u, motion, [](Battle& b2, BattleUnit& u2) {
      u2.actionMotion = false;
      changeMotion(b2, u2, "idle");
      // With no interval left, the first cycle entry can follow as soon as the unit has a target
      // in reach.
      u2.atkInterval = 0;
    });
    skillEditView(b, u, motion);
  });
  skillEditView(battle, unit, "open");
  // Frames become milliseconds at 30 a second: a length of 45 gives 1500, so the slide into place
  // takes as long as the motion.
  const double length = unit.clock.tables().length("open");
  // startXpos must be read before it is set to 0 below, or the slide would head for 0.
  battle.tweens.ownTransSet(ObjectRef::unit(unit.id), length / 30 * 1000,
                            {{.field = TweenField::x, .target = unit.startXpos}}, TweenTag::battle);
  unit.cycleIndex = 1;
  unit.cycleType = CycleType::start;
  unit.openSkill.reset();
  unit.startXpos = 0;
}

}  // namespace

// One decision for one unit: leave early if it may not act, count down, pick a target, choose a
// move, carry it out, then turn towards the target. Unit positions change during the call, so
// units handled later in a step see the earlier ones already moved.
void runUnitAi(Battle& battle, BattleUnit& unit, bool frozen) {
  // Frees a unit whose action gave way to idle without its callback having cleared the flag;
  // otherwise it would never decide again. A stopped unit keeps the flag.
  if (unit.actionMotion && motionIs(unit, "idle") && unit.clock.frame() > 0 && !unit.has(StateKey::stop)) {
    unit.actionMotion = false;
  }
  const double animSpeed = getCharaParams(battle, unit, Stat::animSpeed);
  // The march comes before the tests for stop, freeze and running actions, so none of them can
  // hold a unit back. It ends the unit's states and turns it to the right.
  if (battle.advanceRequested) {
    endAllStates(battle, unit, true);
    removeSkillEffect(battle, unit);
    changeMotion(battle, unit, "walk");
    unit.x += kMarchSpeed * animSpeed;
    unit.imgScaleX = std::abs(unit.imgScaleX);
    return;
  }
  if (unit.has(StateKey::stop)) return;
  // Returning here also halts the attack countdown, so the interval does not run during an action
  // or a freeze.
  if (unit.actionMotion || frozen || skillFreezeActive(battle)) return;

  // The interval is counted in steps scaled by animSpeed: 60 lasts 60 steps at speed 1 and 30 at
  // speed 2.
  unit.atkInterval = std::max(0.0, unit.atkInterval - animSpeed);
  // An unconfused front-line unit first looks only ahead, so it does not turn back while an
  // opponent stands before it; the second search takes in those behind.
  std::optional<int> target = unit.entry.line == Line::front && !unit.has(StateKey::confusion)
                                  ? findTarget(battle, unit, true)
                                  : findTarget(battle, unit, false);
  if (!target) target = findTarget(battle, unit, false);
  if (target) {
    const BattleUnit& t = battle.unit(*target);
    // direction is relative to d: 1 means the target lies where the side normally faces, -1 behind
    // or at the same x.
    unit.direction = unit.d > 0 ? (t.x > unit.x ? 1 : -1) : (t.x < unit.x ? 1 : -1);
  }
  if (battle.phase == Phase::winInitFunc) {
    winInitFunc(battle);
  } else if (battle.phase != Phase::defeatPause && !target) {
    changeMotion(battle, unit, "idle");
  } else if (battle.phase != Phase::defeatPause) {
    unit.attackTarget = target;
    const BattleUnit& t = battle.unit(*target);
    const double aimX = unit.facesRight() ? t.x - 0.3 * t.stat(Stat::sizeWidth) : t.x + 0.3 * t.stat(Stat::sizeWidth);
    const double h = aimX - unit.x, v = t.aimY() - unit.aimY();
    const double theta = std::atan2(v, h);
    const double range = unit.stat(Stat::range);
    enum class Move { approach, act, makeRoom, backOff } move = Move::approach;
    double allyGap = 0;
    std::optional<int> ally;
    // Off the field or still walking in, a unit can only approach, even with a target in range.
    if (unit.x < fieldMinX || unit.x > fieldMaxX || unit.startXpos != 0) {
      move = Move::approach;
    } else if (std::abs(h) <= range && std::abs(v) <= 0.5 * range) {
      // A crowded back-line unit makes room before it acts, so the two branches that act stay apart.
      if (unit.has(StateKey::confusion)) {  // NOLINT(bugprone-branch-clone)
        move = Move::act;
      } else if ((ally = crowdingAlly(battle, unit, allyGap)) && allyGap <= kCrowding && unit.index > 1 && !unit.clon) {
        move = Move::makeRoom;
      } else if (unit.entry.line == Line::back) {
        move = Move::act;
      } else if (unit.facesRight()) {
        // A unit that has run past its target's aim point backs off instead of striking. At 100
        // facing right, with a target at 110 of width 80, the aim point is 86 and h is -14.
        move = h >= 0 ? Move::act : Move::backOff;
      } else {
        move = h <= 0 ? Move::act : Move::backOff;
      }
    }
    // Units that cannot move act where they stand, in range or not.
    if (noMove(unit.entry.no)) move = Move::act;

    const double speed = getCharaParams(battle, unit, Stat::speed);
    if (unit.cycleType == CycleType::start && unit.openSkill) {
      openingSkill(battle, unit);
    } else if (move == Move::act) {
      iconFlashCheck(battle, unit);
      // The active skill goes before the cycle and does not wait for atkInterval.
      if (firesOnItsOwn(battle, unit)) {
        unit.attackTarget = target;
        startActiveSkill(battle, unit);
      } else if (unit.atkInterval <= 0) {
        playCycleEntry(battle, unit);
      } else {
        changeMotion(battle, unit, "idle");
      }
    } else if (move == Move::approach) {
      changeMotion(battle, unit, "walk");
      const bool walkingIn = unit.startXpos != 0;
      const double f = walkingIn ? kWalkInFactor : 1;
      unit.x += speed * std::cos(theta) * walkStepFactor * animSpeed * f;
      // While walking in, only x changes and hold is left out, since it would snap a unit that is
      // still outside to the field's edge.
      if (!walkingIn) {
        unit.y += speed * std::sin(theta) * walkStepFactor * animSpeed;
        hold(unit);
      }
    } else {
      double phi = 0;
      if (move == Move::makeRoom) {
        const BattleUnit& a = battle.unit(*ally);
        phi = std::atan2(a.y - unit.y, a.x - unit.x);
      } else {
        changeMotion(battle, unit, "walk");
        phi = unit.x <= t.x ? std::atan2(t.y - unit.y, unit.x - 20) : std::atan2(t.y - unit.y, unit.x - 300);
      }
      // phi points at what the unit leaves, so the minus sign sends it the other way.
      unit.x += -speed * std::cos(phi) * walkStepFactor * animSpeed;
      unit.y += -speed * std::sin(phi) * walkStepFactor * animSpeed;
      hold(unit);
    }
    // Passing the mark counts as arriving, because a step rarely ends exactly on it: with
    // startXpos 80 and d 1, reaching 83 ends the walk. From then on 0 means no walk-in is pending.
    if (unit.startXpos != 0 && ((unit.d > 0 && unit.x >= unit.startXpos) || (unit.d < 0 && unit.x <= unit.startXpos))) {
      unit.startXpos = 0;
    }
  }
  if (noMove(unit.entry.no)) {
    unit.imgScaleX = unit.d;
  } else if (target) {
    // Only the sign is replaced, so a size factor survives: d -1 and direction -1 turn a scale of
    // -1.15 into 1.15.
    unit.imgScaleX = std::abs(unit.imgScaleX) * (unit.d * unit.direction);
  }
}

}  // namespace hm::fight
