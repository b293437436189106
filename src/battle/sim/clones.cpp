// Copies of units: made first in each flush from the owner's own entry, placed by the owner's facing, ended by their
// life time or their owner's death. Shadows follow their owner every step.
#include <algorithm>

#include "battle/sim/battle_parts.h"

namespace hm::fight {
namespace {

// The entry the battle keeps for a data index: the own party's or the current wave's. Copies have none.
const UnitEntry* storedEntry(const Battle& battle, const std::string& dataIndex) {
  for (const UnitEntry& entry : battle.setup.playerList) {
    if (entry.dataIndex == dataIndex) return &entry;
  }
  if (battle.wave < 1 || battle.wave > static_cast<int>(battle.setup.enemyList.size())) return nullptr;
  for (const UnitEntry& entry : battle.setup.enemyList[static_cast<std::size_t>(battle.wave - 1)]) {
    if (entry.dataIndex == dataIndex) return &entry;
  }
  return nullptr;
}

double placed(std::optional<double> absolute, std::optional<double> offset, double from, bool facesRight,
              double fallback) {
  if (absolute) return *absolute;
  if (offset) return facesRight ? from + *offset : from - *offset;
  return fallback;
}

}  // namespace

void createClon(Battle& battle, const ClonRequest& request) {
  BattleUnit& owner = battle.unit(request.owner);
  const UnitEntry* stored = storedEntry(battle, owner.entry.dataIndex);
  if (!stored || owner.clon) return;
  // A clone is built from the entry as it was before dragon souls, when the battle kept that.
  UnitEntry entry = stored->beforeSouls ? *stored->beforeSouls : *stored;
  entry.beforeSouls.reset();
  entry.stats[slot(Stat::hpAbsorption)] = 0;
  entry.stats[slot(Stat::hpRecover)] = 0;
  entry.stats[slot(Stat::energyRecover)] = 0;
  entry.hp = request.hp;
  entry.stats[slot(Stat::maxhp)] = request.hp;
  if (request.atk) entry.stats[slot(Stat::atk)] = *request.atk;
  if (request.startCycle) entry.startCycle = *request.startCycle;
  if (request.loopCycle) entry.loopCycle = *request.loopCycle;
  entry.openSkill.reset();
  entry.deadSkill.reset();
  const int id = buildBattleUnit(battle, owner.side, entry);
  BattleUnit& copy = battle.unit(id);
  BattleUnit& master = battle.unit(request.owner);
  const bool right = master.facesRight();
  copy.x = std::clamp(placed(request.x, request.px, master.x, right, 160), 0.0, 320.0);
  copy.y = std::clamp(placed(request.y, request.py, master.y, right, 240), fieldMinY, fieldMaxY);
  copy.startXpos = 0;
  copy.clon = true;
  copy.clonType = request.type;
  copy.clock.stepWith(master.clock);
  copy.tint = request.type == ClonType::shadow ? UnitTint::shadow : UnitTint::clon;
  master.clonPointa.push_back(id);
  copy.entry.dataIndex = stored->dataIndex + "_" + std::to_string(master.clonPointa.size() + 1);
  copy.special = 0;
  copy.master = request.owner;
  copy.offsetX = copy.x - master.x;
  copy.offsetY = copy.y - master.y;
  copy.openSkill.reset();
  copy.deadSkill.reset();
  battle.tweens.ownTransSet(ObjectRef::unit(id), request.ms, {}, TweenTag::battle,
                            [&battle, id] { dismissClon(battle, id); });
}

void dismissClon(Battle& battle, int id) {
  BattleUnit& copy = battle.unit(id);
  if (copy.aliveFlag) unitDeath(battle, copy, true);
}

void followOwner(Battle& battle, BattleUnit& shadow) {
  const BattleUnit& owner = battle.unit(*shadow.master);
  shadow.x = owner.x + shadow.offsetX;
  shadow.y = owner.y + shadow.offsetY;
  shadow.imgScaleX = owner.imgScaleX;
  shadow.imgScaleY = owner.imgScaleY;
}

}  // namespace hm::fight
