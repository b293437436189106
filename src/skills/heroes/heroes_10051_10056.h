// The scripts of heroes 10051 to 10056, one file each, with the second form of 10052 and the dragon, whose scripts
// are all empty.
#pragma once

#include <string_view>

#include "skills/bind.h"

namespace hm::skills {

// Whether a unit is still on the field: the living, and the dead until their body has faded.
inline bool onField(const BattleUnit& u) { return u.aliveFlag || u.alpha > 0; }
inline bool playing(const BattleUnit& u, std::string_view motion) {
  return u.clock.motion() && u.clock.motion()->name == motion;
}
// The cat's magic bolt at her target, in either form.
void catBolt(Cast c);

CharaScripts dragon13();
CharaScripts hero10051();
CharaScripts hero10052();
CharaScripts hero10053();
CharaScripts hero10054();
CharaScripts hero10055();
CharaScripts hero10056();
CharaScripts hero100521();

}  // namespace hm::skills
