// The scripts of heroes 10001 to 10011, one file each.
#pragma once

#include "skills/bind.h"

namespace hm::skills {

CharaScripts hero10001();

}  // namespace hm::skills
