// The scripts of heroes 10025 to 10037, one file each.
#pragma once

#include "skills/bind.h"

namespace hm::skills {

CharaScripts hero10025();
CharaScripts hero10026();
CharaScripts hero10027();
CharaScripts hero10028();
CharaScripts hero10029();
CharaScripts hero10030();
CharaScripts hero10031();
CharaScripts hero10032();
CharaScripts hero10033();
CharaScripts hero10034();
CharaScripts hero10035();
CharaScripts hero10036();
CharaScripts hero10037();

}  // namespace hm::skills
