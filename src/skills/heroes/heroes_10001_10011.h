// The scripts of heroes 10001 to 10011, one file each.
#pragma once

#include "skills/bind.h"

namespace hm::skills {

// Whether the unit is still on the field: alive, or dead with its body not yet faded away.
inline bool onField(const BattleUnit& unit) { return unit.aliveFlag || unit.alpha > 0; }

CharaScripts hero10001();
CharaScripts hero10002();
CharaScripts hero10003();
CharaScripts hero10004();
CharaScripts hero10005();
CharaScripts hero10006();
CharaScripts hero10007();
CharaScripts hero10008();
CharaScripts hero10009();
CharaScripts hero10010();
CharaScripts hero10011();

}  // namespace hm::skills
