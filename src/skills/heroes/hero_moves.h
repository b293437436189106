// The small turns of phrase several heroes' scripts share. Each hero's file includes this and nothing of another
// hero's.
#pragma once

#include <cmath>
#include <optional>
#include <string_view>

#include "skills/bind.h"

namespace hm::skills {

// Whether a unit is still on the field: alive, or fallen and not yet faded away. Delayed work that belongs to a
// caster stops only once the caster is gone from sight.
inline bool onField(const BattleUnit& unit) { return unit.aliveFlag || unit.alpha > 0; }
inline bool stillShown(const BattleUnit& unit) { return onField(unit); }

inline bool playing(const BattleUnit& u, std::string_view motion) {
  return u.clock.motion() && u.clock.motion()->name == motion;
}

// Pictures drawn for the player side face the other way on the enemy side.
inline void mirrorBySide(const SkillCall& c, int sprite) { c.sprite(sprite).xScale *= c.caster().d; }

// The usual bolt from the caster towards its target: one touch on an opponent.
inline LineShot towards(const SkillCall& c, int target, double speed, std::optional<double> rotation = std::nullopt) {
  return {.speed = speed, .hits = 1, .towardsX = c.unit(target).x, .towardsY = c.aimY(target), .rotation = rotation};
}

// A blow on every opponent within reach, with the sound of a cut when it finds any.
inline void slashInRange(const SkillCall& c, double amount) {
  const std::vector<int> victims = c.opponents(Area::range);
  if (victims.empty()) return;
  c.sound("common/slash");
  c.damage(victims, amount);
}

// A spell bolt from the caster at its target: flip-book `name` 0 to `last`, two ticks an image, flying straight on;
// the first opponent it meets takes the caster's MATK.
inline void spellBolt(SkillCall c, std::string_view name, int last, double scale, double speed) {
  const std::optional<int> target = c.retarget();
  if (!target) return;
  const int bolt = c.flipBook(name, 0, last, 2, {.x = c.x(), .y = c.aimY(), .scale = scale});
  c.lineShot(bolt, SideRef::opponent(), towards(c, *target, speed, -90), [c](int hit) {
    c.damage(hit, c.matk());
    c.sound("common/damage_magic");
  });
}

// Brings the caster's skill effects to where the caster now stands, after a script has moved it.
inline void effectsFollow(const SkillCall& c) {
  for (const int id : c.host().effectsOf(c.caster())) {
    c.sprite(id).x = c.x();
    c.sprite(id).y = c.y();
  }
}

// The cat's magic bolt at her target, in either form (her first form's file holds it).
void catBolt(SkillCall c);

}  // namespace hm::skills
