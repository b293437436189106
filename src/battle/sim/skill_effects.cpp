// The skill effects of motions as the fight keeps them: stubs spawned at the start of a skill motion, one per effect
// set the motion lists, each waiting for its owner's blend and then running its timeline in motion frames. They take
// their place in the depth order; the view draws them.
#include <cmath>

#include "battle/sim/battle_parts.h"

namespace hm::fight {

void skillEditView(Battle& battle, BattleUnit& unit, std::string_view motion) {
  const CharaTables& tables = unit.clock.tables();
  for (const std::string& set : tables.effectData.forMotion(motion)) {
    const auto found = tables.effectSets.find(set);
    if (found == tables.effectSets.end()) continue;
    const EffectTimeline* timeline = found->second.timeline(motion);
    if (!timeline) continue;
    FieldSprite stub{
        .owner = unit.id,
        .effect = true,
        .stub =
            EffectStub{.set = set, .motion = std::string(motion), .length = timeline->empty() ? 0 : timeline->length()},
        .x = unit.x,
        .y = unit.y,
        .xScale = 0.5 * (unit.d * unit.direction),
        .yScale = 0.5 * std::abs(unit.imgScaleY)};
    addSprite(battle, std::move(stub));
  }
  rebuildSideLists(battle);
}

void stepEffect(Battle& battle, FieldSprite& sprite) {
  if (sprite.removed || !sprite.stub || !sprite.motionPlayFlag) return;
  EffectStub& stub = *sprite.stub;
  const BattleUnit& owner = battle.unit(sprite.owner);
  stub.motionFrame += 1;
  while (stub.motionFrame >= 1 && !sprite.removed) {
    stub.motionFrame -= 2;
    // The effect starts with its owner's first motion frame after the blend.
    if (owner.clock.frame() <= 1) continue;
    // The step that reaches the last key ends the effect: its contents are never left standing.
    if (stub.selectFrame < stub.length)
      stub.selectFrame = stub.selectFrame + getCharaParams(battle, owner, Stat::animSpeed);
    if (stub.selectFrame >= stub.length) sprite.removed = true;
  }
}

}  // namespace hm::fight
