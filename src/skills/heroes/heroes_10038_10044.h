// The scripts of heroes 10038 to 10044, one file each.
#pragma once

#include "skills/bind.h"

namespace hm::skills {

CharaScripts hero10038();
CharaScripts hero10039();
CharaScripts hero10040();
CharaScripts hero10041();
CharaScripts hero10042();
CharaScripts hero10043();
CharaScripts hero10044();

}  // namespace hm::skills
