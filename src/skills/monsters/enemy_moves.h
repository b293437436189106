// The moves the monster families share: a blow at whoever is in reach, a blow at the target, and the small tables in
// which the members of a family differ, keyed by the character whose data a unit uses.
#pragma once

#include <array>
#include <cmath>
#include <string_view>

#include "skills/monsters/enemies.h"

namespace hm::skills {

// The absolute horizontal scale of the caster's picture: big and small monsters hold their bows and barrels at
// their own size, so their shots start and scale by it.
inline double imageScale(const SkillCall& c) { return std::abs(c.caster().imgScaleX); }

// The caster's own level (a record without one is level 1).
inline double ownLevel(const SkillCall& c) { return c.caster().entry.lv.value_or(1); }

// The row of a family's table for the caster; a unit drawn from a character the table lacks takes the first row.
template <typename Row, std::size_t N>
const Row& rowFor(const SkillCall& c, const std::array<Row, N>& rows) {
  for (const Row& row : rows) {
    if (HeroId(row.id) == c.caster().entry.motionFile) return row;
  }
  return rows.front();
}

// Every opponent in reach takes ATK x factor; with nobody in reach there is no blow and no sound.
inline void strikeInRange(SkillCall c, double factor, HitType type, std::string_view sound,
                          SkillCall::OnHit each = {}) {
  const std::vector<int> victims = c.opponents(Area::range);
  if (victims.empty()) return;
  c.damage(victims, c.atk() * factor, type, std::move(each));
  c.sound(sound);
}

// The target, found afresh, takes ATK x factor.
inline void strikeTarget(SkillCall c, double factor, HitType type, std::string_view sound, SkillCall::OnHit each = {}) {
  const std::optional<int> target = c.retarget();
  if (!target) return;
  c.damage(std::vector<int>{*target}, c.atk() * factor, type, std::move(each));
  c.sound(sound);
}

}  // namespace hm::skills
