// The scripts of heroes 10045 to 10050, one file each.
#pragma once

#include "skills/bind.h"

namespace hm::skills {

CharaScripts hero10045();
CharaScripts hero10046();
CharaScripts hero10047();
CharaScripts hero10048();
CharaScripts hero10049();
CharaScripts hero10050();

// Whether a unit is still on the field: alive, or a body that has not yet faded away.
inline bool onField(const BattleUnit& unit) { return unit.aliveFlag || unit.alpha > 0; }

// Brings the caster's skill effects to where the caster now stands, after a script has moved it.
inline void effectsFollow(const Cast& c) {
  for (const int id : c.host().effectsOf(c.caster())) {
    c.sprite(id).x = c.x();
    c.sprite(id).y = c.y();
  }
}

}  // namespace hm::skills
