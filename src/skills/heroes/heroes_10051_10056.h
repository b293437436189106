// The scripts of heroes 10051 to 10056, one file each.
#pragma once

#include "skills/bind.h"

namespace hm::skills {

}  // namespace hm::skills
