// The battlefield step: every object of the field in turn (AI, sprites, state ticks, gauges), then the depth sort
// that decides the next step's order, and with it the AI order, target ties and the order of draws.
#include <algorithm>

#include "battle/sim/battle_parts.h"

namespace hm::fight {
namespace {

struct Placed {
  ObjectRef object;
  double key;
  int d;
  int index;
  std::size_t before;  // Position in the previous order, which breaks every tie the rule leaves open.
};

bool displayed(const Battle& battle, ObjectRef object) {
  if (object.kind == ObjectRef::Kind::unit) return battle.unit(object.id).onField;
  return !battle.sprites[static_cast<std::size_t>(object.id)].removed;
}

Placed place(const Battle& battle, ObjectRef object, std::size_t before) {
  if (object.kind == ObjectRef::Kind::unit) {
    const BattleUnit& unit = battle.unit(object.id);
    return {object, unit.aimY(), unit.d, unit.index, before};
  }
  const FieldSprite& sprite = battle.sprites[static_cast<std::size_t>(object.id)];
  const BattleUnit& owner = battle.unit(sprite.owner);
  const double key =
      sprite.effect ? owner.aimY() + 1
                    : sprite.y + sprite.height * std::abs(sprite.yScale) / 2 + (sprite.adjY != 0 ? sprite.adjY + 1 : 0);
  return {object, key, owner.d, owner.index, before};
}

// Smaller keys go to the back. At equal keys the enemy side goes behind, and on one side the higher index; the rest
// keep the order they had, which makes the comparison a total order.
bool behind(const Placed& a, const Placed& b) {
  if (a.key != b.key) return a.key < b.key;
  if (a.d != b.d) return a.d < b.d;
  if (a.index != b.index) return a.index > b.index;
  return a.before < b.before;
}

}  // namespace

std::vector<int>& sideList(Battle& battle, int d) { return battle.sideLists[d > 0 ? 0 : 1]; }
const std::vector<int>& sideList(const Battle& battle, int d) { return battle.sideLists[d > 0 ? 0 : 1]; }

void rebuildSideLists(Battle& battle) {
  battle.sideLists[0].clear();
  battle.sideLists[1].clear();
  std::erase_if(battle.field, [&](const ObjectRef& object) {
    if (object.kind == ObjectRef::Kind::sprite) return battle.sprites[static_cast<std::size_t>(object.id)].removed;
    BattleUnit& unit = battle.unit(object.id);
    if (unit.aliveFlag || unit.alpha > 0) return false;
    unit.onField = false;
    return true;
  });
  for (auto it = battle.field.rbegin(); it != battle.field.rend(); ++it) {
    if (it->kind != ObjectRef::Kind::unit) continue;
    const BattleUnit& unit = battle.unit(it->id);
    if (unit.aliveFlag) sideList(battle, unit.d).push_back(unit.id);
  }
}

void stepUnits(Battle& battle) {
  const bool frozen = skillFreezeActive(battle);
  // Objects added during the visit wait for the next step; the order they are visited in is the previous sort's.
  const std::vector<ObjectRef> visit(battle.field.rbegin(), battle.field.rend());
  std::vector<Placed> placed;
  placed.reserve(visit.size());
  for (std::size_t i = 0; i < visit.size(); ++i) {
    const ObjectRef object = visit[i];
    if (!displayed(battle, object)) continue;
    placed.push_back(place(battle, object, visit.size() - 1 - i));
    if (object.kind == ObjectRef::Kind::sprite) {
      FieldSprite& sprite = battle.sprites[static_cast<std::size_t>(object.id)];
      if (sprite.shot) {
        if (sprite.shot->flying && sprite.motionPlayFlag) stepShot(battle, object.id);
      } else if (sprite.stepsLeft && !sprite.effect && battle.unit(sprite.owner).motionPlayFlag && !battle.paused) {
        *sprite.stepsLeft -= 1;
        if (*sprite.stepsLeft <= 0) sprite.removed = true;
      }
      continue;
    }
    BattleUnit& unit = battle.unit(object.id);
    if (unit.aliveFlag && unit.shadow())
      followOwner(battle, unit);
    else if (unit.aliveFlag)
      runUnitAi(battle, unit, frozen);
    if (battle.phase == Phase::running && !frozen && !unit.abn.empty()) tickStates(battle, unit);
    if (!battle.skip()) {
      unit.hpGaugeAlpha = unit.aliveFlag ? std::max(0.0, unit.hpGaugeAlpha - 0.01) : 0;
      if (unit.clon && unit.aliveFlag) unit.hpGaugeAlpha = 1;
    }
  }
  // The sorted objects are each brought to the front, so those that joined during the visit end up behind them.
  std::vector<ObjectRef> joined;
  for (const ObjectRef& object : battle.field) {
    if (std::find(visit.begin(), visit.end(), object) == visit.end()) joined.push_back(object);
  }
  std::stable_sort(placed.begin(), placed.end(), behind);
  battle.field = std::move(joined);
  for (const Placed& p : placed) {
    if (displayed(battle, p.object)) battle.field.push_back(p.object);
  }
}

}  // namespace hm::fight
