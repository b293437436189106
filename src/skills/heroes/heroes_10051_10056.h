// The scripts of heroes 10051 to 10056, one file each, with the second form of 10052 and the dragon, whose scripts
// are all empty.
#pragma once

#include "skills/bind.h"

namespace hm::skills {

CharaScripts dragon13();
CharaScripts hero10051();
CharaScripts hero10052();
CharaScripts hero10053();
CharaScripts hero10054();
CharaScripts hero10055();
CharaScripts hero10056();
CharaScripts hero100521();

}  // namespace hm::skills
