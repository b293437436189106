// A UnitEntry becomes a BattleUnit at the start of each wave: off-screen on its side's edge, facing the other side.
#include <algorithm>

#include "battle/sim/battle_parts.h"

namespace hm::fight {

bool noMove(HeroId no) { return std::ranges::find(fixedUnitNos, no.value) != fixedUnitNos.end(); }

// Works on a copy of the entry, so the changes below never reach the source. Returns the new
// unit's id.
int buildBattleUnit(Battle& battle, Side side, const UnitEntry& source) {
  UnitEntry entry = source;
  // A reference, so the increment moves the battle's own counter and the next unit of this side
  // gets the next index.
  int& counter = side == Side::player ? battle.playerIndex : battle.enemyIndex;
  const int index = counter++;
  if ((battle.setup.rule == 99 || battle.setup.rule == 100) && battle.wave == 3 && side == Side::enemy && index == 1) {
    for (const Stat boosted : {Stat::atk, Stat::def, Stat::mr}) entry.stats[slot(boosted)] *= 100;
    entry.hp *= 10;
    entry.stats[slot(Stat::maxhp)] *= 10;
    entry.stats[slot(Stat::ac)] = 10;
    entry.stats[slot(Stat::maxac)] = 10;  // The flinch counter reloads to the boss's own count, not the record's.
  }
  // The entry must be finished before the BattleUnit is constructed from it, and artFile must be
  // set before the table lookup uses it.
  entry.motionFile = entry.scriptsId();
  entry.artFile = entry.artId();
  if (entry.voiceFile.value == 0) entry.voiceFile = entry.no;
  if (entry.bigUnit) entry.stats[slot(Stat::sizeWidth)] = 2 * unitBaseWidth;
  const CharaTables* tables = (*battle.tables)(entry.artFile);
  auto unit = std::make_unique<BattleUnit>(*tables, entry);
  BattleUnit& u = *unit;
  // Read before the push_back below, so the id is the unit's place in battle.units.
  u.id = static_cast<int>(battle.units.size());
  u.side = side;
  u.index = index;
  u.wave = battle.wave;
  u.x = -200;
  u.y = formationBaseY;
  u.d = 1;
  if (side == Side::enemy) {
    u.imgScaleX = -1;
    u.x = 520;
    u.d = -1;
    if (entry.size) {
      // Any size other than "b" or "h" shrinks the unit to 0.85. Multiplying keeps the mirroring:
      // "h" gives an imgScaleX of -1.5.
      const double factor = *entry.size == "b" ? 1.15 : *entry.size == "h" ? 1.5 : 0.85;
      u.imgScaleX *= factor;
      u.imgScaleY *= factor;
    }
  }
  u.hp = entry.hp;
  u.maxhp = entry.stat(Stat::maxhp);
  u.energy = entry.energy;
  u.maxenergy = entry.maxenergy;
  u.atkInterval = entry.atkInterval;
  u.ac = entry.stat(Stat::ac);
  u.openSkill = entry.openSkill;
  u.deadSkill = entry.deadSkill;
  u.fly = entry.fly;
  u.special = tables->hasActiveSkill() ? 1 : 0;
  // Of several second forms the last one listed is the one the unit carries.
  if (!tables->effectData.secondForms.empty()) {
    if (const CharaTables* form = (*battle.tables)(tables->effectData.secondForms.back())) u.subMotion.emplace(*form);
  }
  // runUnitAi also forces these units to act in place.
  if (noMove(entry.no)) u.stat(Stat::speed) = 0;
  std::optional<SkillScripts> scripts;
  if (battle.setup.scripts) scripts = battle.setup.scripts(entry.motionFile);
  // Without scripts, only the attack slot is filled, with the plain blow.
  if (scripts)
    u.scripts = *scripts;
  else
    u.scripts[static_cast<std::size_t>(SkillKind::attack)] = plainAttack;
  // Moving the pointer leaves the unit itself where it is, so `u` stays valid afterwards.
  battle.units.push_back(std::move(unit));
  battle.field.push_back(ObjectRef::unit(u.id));
  // Has to follow the push, or searches through the side lists would miss the new unit.
  rebuildSideLists(battle);
  return u.id;
}

}  // namespace hm::fight
