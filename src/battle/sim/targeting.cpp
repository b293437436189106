// Who a unit can reach: the areas the skill scripts ask for and the nearest opponent.
#include <algorithm>
#include <cmath>

#include "battle/sim/battle_parts.h"

namespace hm::fight {
namespace {

// The side comes back as a direction, and confusion flips it last. A unit with d 1 that asks for
// opponents gets -1, but 1 while confused, so its blows fall on its own side.
int sideOf(const BattleUnit& unit, SideWord word) {
  int d = word == SideWord::opponent ? -unit.d : unit.d;
  if (unit.has(StateKey::confusion)) d = -d;
  return d;
}

}  // namespace

// Confusion is already worked into the side here, so the call passes false and resolveSide is not
// run on it as well.
std::vector<int> getInRangeTarget(const Battle& battle, const BattleUnit& unit, SideWord side, Area area) {
  return getInRangeTarget(battle, unit, SideRef::units(sideOf(unit, side)), area, false);
}

// Ids come back in side list order, not by distance. A single target goes through the same area
// tests as a whole side and may drop out.
std::vector<int> getInRangeTarget(const Battle& battle, const BattleUnit& unit, SideRef side, Area area, bool resolve) {
  std::vector<int> found;
  // A unit that has left the field finds nobody.
  if (std::find(battle.field.begin(), battle.field.end(), ObjectRef::unit(unit.id)) == battle.field.end()) return found;
  if (resolve) side = resolveSide(unit, side);
  std::vector<int> candidates;
  if (side.kind == SideRef::Kind::target)
    candidates.push_back(side.target);
  else if (side.kind == SideRef::Kind::units)
    candidates = sideList(battle, side.d);
  for (const int id : candidates) {
    const BattleUnit& c = battle.unit(id);
    // This test comes before the one for life, so Area::all also returns the fallen.
    if (area == Area::all) {
      found.push_back(id);
      continue;
    }
    if (!c.aliveFlag) continue;
    if (area == Area::male || area == Area::female) {
      if (c.entry.gender == (area == Area::male ? "m" : "f")) found.push_back(id);
      continue;
    }
    if (area == Area::flying || area == Area::grounded) {
      if (c.fly == (area == Area::flying)) found.push_back(id);
      continue;
    }
    // The box reaches half the asking unit's own width each way, whichever way it faces: a width
    // of 100 reaches 50.
    if (area == Area::around) {
      const double half = unit.stat(Stat::sizeWidth) / 2;
      if (std::abs(c.x - unit.x) <= half && std::abs(c.aimY() - unit.aimY()) <= half) found.push_back(id);
      continue;
    }
    // Reach is measured to a point 0.3 of the candidate's width short of its centre. For a unit at
    // 0 facing right with range 100, a candidate at 120 of width 80 counts as 96 away and is
    // found.
    const double nearX = unit.facesRight() ? c.x - 0.3 * c.stat(Stat::sizeWidth) : c.x + 0.3 * c.stat(Stat::sizeWidth);
    const double h = nearX - unit.x, v = c.aimY() - unit.aimY();
    const double range = unit.stat(Stat::range);
    // With range 100, Area::range allows 50 up or down, the remaining areas 150.
    const double f = area == Area::range ? 0.5 : 1.5;
    const bool ahead = unit.facesRight() ? h >= 0 : h <= 0;
    if (std::abs(h) <= range && std::abs(v) <= range * f && ahead) found.push_back(id);
  }
  return found;
}

std::optional<int> getNearTarget(Battle& battle, BattleUnit& unit) {
  double best = kSearchBound;
  std::optional<int> chosen;
  const int d = unit.has(StateKey::confusion) ? unit.d : -unit.d;
  for (const int id : sideList(battle, d)) {
    const BattleUnit& c = battle.unit(id);
    if (!c.aliveFlag || (c.side == unit.side && c.index == unit.index)) continue;
    const double dx = c.x - unit.x, dy = c.y - unit.y;
    const double distance = std::sqrt(dx * dx + dy * dy);
    // At equal distance the later candidate wins.
    if (distance <= best) {
      best = distance;
      chosen = id;
    }
  }
  // Written even when nobody was found, which clears an earlier target.
  unit.attackTarget = chosen;
  return chosen;
}

}  // namespace hm::fight
