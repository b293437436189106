// Recording floating numbers and pacing them out, one per unit every 12 steps.
#include <algorithm>

#include "battle/sim/battle_parts.h"

namespace hm::fight {
namespace {

constexpr int kNumberInterval = 12;

// A lane is made at the first number for its side and index, and found again by those two, not by
// the unit's id.
NumberLane& laneOf(Battle& battle, const BattleUnit& unit) {
  const bool player = unit.side == Side::player;
  for (NumberLane& lane : battle.numberLanes) {
    if (lane.player == player && lane.index == unit.index) return lane;
  }
  return battle.numberLanes.emplace_back(NumberLane{.player = player, .index = unit.index});
}

}  // namespace

void numEffFunc(Battle& battle, const BattleUnit& unit, double value, std::string_view label, bool critical) {
  // A unit that is no longer on the field records nothing.
  if (std::find(battle.field.begin(), battle.field.end(), ObjectRef::unit(unit.id)) == battle.field.end()) return;
  laneOf(battle, unit)
      .numberQueue.push_back({.x = unit.x,
                              .y = unit.aimY() - 20,
                              .number = value,
                              .atbCase = std::string(label),
                              .criticalFlag = critical});
}

void paceNumbers(Battle& battle) {
  // While the battle is skipped the queues and countdowns stand still.
  if (battle.skip()) return;
  for (NumberLane& lane : battle.numberLanes) {
    // A lane that is due and has nothing waiting stays due: the countdown below 0 changes nothing.
    if (lane.time <= 0 && lane.numberQueue.empty()) continue;
    // If several units on the field fit the lane, the last in field order is taken.
    const BattleUnit* shownUnit = nullptr;
    for (const ObjectRef& object : battle.field) {
      if (object.kind != ObjectRef::Kind::unit) continue;
      const BattleUnit& unit = battle.unit(object.id);
      if ((unit.side == Side::player) == lane.player && unit.index == lane.index) shownUnit = &unit;
    }
    // Without a unit on the field the lane waits, keeping both its queue and its countdown.
    if (!shownUnit) continue;
    // A new lane starts at 0, so its first number shows on the next pass. That sets the time to
    // 12, and the twelfth pass after it brings the time to 0 and shows the next.
    lane.time -= 1;
    if (lane.numberQueue.empty() || lane.time > 0) continue;
    FloatingNumber shown = std::move(lane.numberQueue.front());
    lane.numberQueue.erase(lane.numberQueue.begin());
    lane.time = kNumberInterval;
    // Heals are not shown where nothing heals.
    const bool unhealed =
        shown.number > 0 && shown.atbCase != "EN" && (battle.setup.rule == 23 || shownUnit->has(StateKey::NoRecovery));
    // The number has already left the queue and restarted the countdown, so a hidden heal still
    // uses up its 12 steps. Gains marked "EN" are not held back.
    if (unhealed) continue;
    emit(battle, {.kind = BattleEvent::Kind::number,
                  .unit = shownUnit->id,
                  .amount = shown.number,
                  .critical = shown.criticalFlag,
                  .name = std::move(shown.atbCase),
                  .x = shown.x,
                  .y = shown.y});
  }
}

}  // namespace hm::fight
