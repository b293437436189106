// The scripts of heroes 10012 to 10024, one file each.
#pragma once

#include "skills/bind.h"

namespace hm::skills {

}  // namespace hm::skills
