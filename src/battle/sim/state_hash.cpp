// The fingerprint of a battle: every number that decides what happens next, in a fixed order, so that two runs agree
// step by step or name the first step where they part.
#include <cstring>

#include "base/hash.h"
#include "battle/sim/battle.h"

namespace hm {

// A new field that steers the fight has to be mixed in here too. Otherwise two runs that differ in
// it hash alike until the difference reaches a number that is mixed, and the step named is too
// late.
std::uint64_t Battle::hash() const {
  // A word at a time: hashing the state byte by byte cost most of a step of the sweep.
  std::uint64_t h = kHashSeed;
  // Copies the raw bytes into a zeroed word, so narrow values leave the rest zero and a double
  // counts by its bit pattern: 0.0 and -0.0 hash differently. A value wider than eight bytes does
  // not compile.
  const auto mix = [&h](const auto& value) {
    static_assert(sizeof value <= sizeof(std::uint64_t));
    std::uint64_t word = 0;
    std::memcpy(&word, &value, sizeof value);
    h = (h ^ word) * 0x100000001b3u;
    // Multiplication carries a difference only towards the high bits; the shift folds them back
    // into the low ones.
    h ^= h >> 29;
  };
  mix(static_cast<int>(phase));
  mix(wave);
  mix(timeLeft);
  mix(clockSteps);
  mix(starCount);
  mix(draw.drawIndex());
  mix(goldWon);
  mix(bulletCounter);
  mix(prompt ? prompt->wave : -1);
  mix(storyPending ? storyPending->wave : -1);
  mix(demoEnded);
  if (rescue) {
    mix(rescue->dragon);
    mix(rescue->walkStep);
    mix(rescue->lossEventDue);
  }
  for (const FlipBookRun& run : flipBookRuns) {
    mix(run.sprite);
    mix(run.stepsToTick);
    mix(run.held);
  }
  mix(paused);
  mix(advanceRequested);
  // Order counts as well as content: the same objects in another sequence give another hash.
  for (const ObjectRef& object : field) {
    mix(object.kind);
    mix(object.id);
  }
  for (const auto& side : sideLists) {
    for (const int id : side) mix(id);
  }
  for (const auto& unit : units) {
    const BattleUnit& u = *unit;
    for (const double value : {u.x, u.y, u.alpha, u.imgScaleX, u.imageY, u.hp, u.energy, u.atkInterval, u.ac,
                               u.startXpos, u.barrier, u.maxbarrier}) {
      mix(value);
    }
    mix(u.direction);
    mix(u.cycleIndex);
    mix(u.cycleType);
    mix(u.specialFlag);
    mix(u.actionMotion);
    mix(u.aliveFlag);
    mix(u.motionPlayFlag);
    mix(u.attackTarget.value_or(-1));
    const MotionClock::State clock = u.clock.state();
    mix(clock.motion);
    mix(clock.frame);
    mix(clock.accumulator);
    mix(clock.blendStep);
    mix(clock.hasEnd);
    if (u.subMotion) {
      const MotionClock::State hidden = u.subMotion->state();
      for (const int value : {hidden.motion, hidden.frame, hidden.accumulator, hidden.blendStep}) mix(value);
      mix(hidden.hasEnd);
    }
    // The cast gives both arms the type int, with -1 for no barrier, since physical is already 0.
    mix(u.barrierType ? static_cast<int>(*u.barrierType) : -1);
    mix(u.deadSkill.value_or(-1));
    mix(u.rangeBeforeWidening.value_or(-1));
    mix(u.clonType);
    mix(u.master.value_or(-1));
    mix(u.offsetX);
    mix(u.offsetY);
    for (const int id : u.clonPointa) mix(id);
    const ScriptFields& f = u.scriptFields;
    // A braced list takes a single element type, so optionals of different types need loops of
    // their own.
    for (const auto& value : {f.skill1Dx, f.skill1Dy, f.skill3Dx, f.skill3Dy, f.skill1Time, f.skill2count, f.defhit}) {
      mix(value.value_or(-1));
    }
    for (const auto& value : {f.refCount, f.damageCountCheck, f.skill1CheckFunc}) mix(value.value_or(-1));
    mix(f.refStance);
    mix(f.refFlag);
    mix(f.skill1CheckFlag);
    for (const int id : f.skill3targetList) mix(id);
    for (const int id : f.sasaPointa) mix(id);
    // The state's sprite name stays out, being only a picture.
    for (const AbnormalState& state : u.abn.list) {
      mix(state.key.kind);
      mix(state.key.arg);
      mix(state.time);
      mix(state.power);
      mix(state.par);
      mix(state.end);
    }
  }
  for (std::size_t id = 0; id < sprites.size(); ++id) {
    // A removed sprite never comes back: the live ones by id say all.
    const FieldSprite& s = sprites[id];
    if (s.removed) continue;
    // Removed sprites leave gaps, so the id goes in with the numbers: live sprites 0 and 2 must
    // not pass for 0 and 1.
    mix(id);
    mix(s.x);
    mix(s.y);
    mix(s.stepsLeft.value_or(-1));
    mix(s.motionPlayFlag);
    mix(s.fading);
    if (s.flipBook) {
      mix(s.flipBook->frame);
      mix(s.flipBook->loop);
      mix(s.flipBook->animTimer);
    }
    if (s.stub) {
      mix(s.stub->motionFrame);
      mix(s.stub->selectFrame);
    }
    if (s.shot) {
      const Shot& shot = *s.shot;
      for (const double value : {shot.time, shot.spX, shot.spY, shot.dx, shot.dy}) mix(value);
      mix(shot.hp);
      mix(shot.flying);
      for (const int hit : shot.hitIndex) mix(hit);
    }
  }
  for (const auto& r : clonQueue) mix(r.owner);
  for (const auto& r : attackQueue) mix(r.attacker);
  for (const auto& r : hpQueue) mix(r.delta);
  for (const auto& r : enQueue) mix(r.amount);
  // The timers go through `mix` and so update `h` in place, while the tweens take `h` by value and
  // return the final hash. They therefore have to come last.
  timers.hash(mix);
  return tweens.hash(h);
}

}  // namespace hm
