// The units' motion clocks in the battle: switching motions, stepping them once per battle step, and turning the judge
// values of the frames they play into skill-script calls.
#include "battle/sim/battle_parts.h"

namespace hm::fight {
namespace {

std::optional<SkillKind> scriptFor(const BattleUnit& unit, std::string_view motion) {
  // Every motion that holds the active skill's name runs it ("a.skill2" too).
  if (motion.find(motionOfKind(SkillKind::active)) != std::string_view::npos) return SkillKind::active;
  const std::optional<SkillKind> kind = kindOfMotion(motion);
  // Shadows play their owner's skill motions without their scripts.
  if (kind == SkillKind::attack || (kind && !unit.shadow())) return kind;
  return std::nullopt;
}

// The blend-in's tween: the rig's 10 ms a motion frame times the four frames of blending.
constexpr double kBlendMs = 40;

class UnitMotionHost final : public MotionHost {
 public:
  UnitMotionHost(Battle& battle, BattleUnit& unit) : battle_(battle), unit_(unit) {}
  void played(const MotionClock&, const Motion& motion, const PlayedFrame& what) override {
    unit_.played.push_back({&motion, what});
  }
  // The blend is a frame tween like any other: it runs in the tween pass, before the flush and the rig stepping,
  // and, untagged, through a skill freeze and a unit's stop. A corpse taken off the field blends no more.
  bool takeBlend(MotionClock&, long ticket) override {
    battle_.tweens.addPaced(ObjectRef::unit(unit_.id), kBlendMs, [&battle = battle_, id = unit_.id, ticket] {
      BattleUnit& unit = battle.unit(id);
      if (!unit.onField) return;
      UnitMotionHost host(battle, unit);
      unit.clock.advanceBlend(host, ticket);
    });
    return true;
  }
  void motionJudgFunc(MotionClock&, const Motion& motion, int value) override {
    if (battle_.phase != Phase::running) return;
    const auto kind = scriptFor(unit_, motion.name);
    if (!kind) return;
    const SkillScript script = unit_.scripts[static_cast<std::size_t>(*kind)];
    if (script) script(scriptHost(battle_), unit_, unit_.attackTarget, value);
  }

 private:
  Battle& battle_;
  BattleUnit& unit_;
};

}  // namespace

bool motionIs(const BattleUnit& unit, std::string_view motion) {
  return unit.clock.motion() && unit.clock.motion()->name == motion;
}

void changeMotion(Battle& battle, BattleUnit& unit, std::string_view motion, UnitEnd end) {
  const Motion& next = unit.clock.tables().motionOrIdle(motion);
  if (unit.clock.motion() != &next) {
    MotionEnd onEnd;
    if (end) {
      onEnd = [&battle, id = unit.id, end](MotionClock&) { end(battle, battle.unit(id)); };
    } else {
      // Without an end of its own, a motion that plays once hands over to idle, which ends in nothing.
      onEnd = [&battle, id = unit.id](MotionClock&) {
        changeMotion(battle, battle.unit(id), "idle", [](Battle&, BattleUnit&) {});
      };
    }
    unit.clock.change(motion, std::move(onEnd));
    unit.motionPlayFlag = true;
  }
  // Shadows repeat every motion their owner is asked for, with the same end, even one it already plays: a shadow
  // made while its owner walks takes up the walk at the owner's next step.
  for (const int id : unit.clonPointa) {
    BattleUnit& copy = battle.unit(id);
    if (copy.shadow() && copy.aliveFlag) changeMotion(battle, copy, motion, end);
  }
}

void removeSkillEffect(Battle& battle, BattleUnit& unit) {
  for (FieldSprite& sprite : battle.sprites) {
    if (sprite.effect && sprite.owner == unit.id) sprite.removed = true;
  }
}

void stepMotions(Battle& battle) {
  // From the front-most down, as the field stands after this step's sort.
  const std::vector<ObjectRef> order(battle.field.rbegin(), battle.field.rend());
  for (const ObjectRef& object : order) {
    if (object.kind == ObjectRef::Kind::sprite) {
      stepEffect(battle, battle.sprites[static_cast<std::size_t>(object.id)]);
      continue;
    }
    BattleUnit& unit = battle.unit(object.id);
    if (!unit.motionPlayFlag) continue;
    UnitMotionHost host(battle, unit);
    unit.clock.step(host, getCharaParams(battle, unit, Stat::animSpeed));
  }
}

}  // namespace hm::fight
