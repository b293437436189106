// The scripts of heroes 10025 to 10037, one file each.
#pragma once

#include "skills/bind.h"

namespace hm::skills {

}  // namespace hm::skills
