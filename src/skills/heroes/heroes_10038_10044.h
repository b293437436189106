// The scripts of heroes 10038 to 10044, one file each.
#pragma once

#include "skills/bind.h"

namespace hm::skills {

}  // namespace hm::skills
