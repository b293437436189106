// The scripts of heroes 10012 to 10024, one file each, and the few small turns of phrase several of them share.
#pragma once

#include <cmath>

#include "skills/bind.h"

namespace hm::skills {

CharaScripts hero10012();
CharaScripts hero10013();
CharaScripts hero10014();
CharaScripts hero10015();
CharaScripts hero10016();
CharaScripts hero10017();
CharaScripts hero10018();
CharaScripts hero10019();
CharaScripts hero10020();
CharaScripts hero10021();
CharaScripts hero10022();
CharaScripts hero10023();
CharaScripts hero10024();

// Whether a unit is still on the field: alive, or fallen and not yet faded away. Delayed work that belongs to a
// caster stops only once the caster is gone from sight.
inline bool stillShown(const BattleUnit& unit) { return unit.aliveFlag || unit.alpha > 0; }

// Pictures drawn for the player side face the other way on the enemy side.
inline void mirrorBySide(const Cast& c, int sprite) { c.sprite(sprite).xScale *= c.caster().d; }

// The usual bolt from the caster towards its target: one touch on an opponent.
inline LineShot towards(const Cast& c, int target, double speed, std::optional<double> rotation = std::nullopt) {
  return {.speed = speed, .hits = 1, .towardsX = c.unit(target).x, .towardsY = c.aimY(target), .rotation = rotation};
}

}  // namespace hm::skills
