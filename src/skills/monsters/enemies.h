// The scripts of the enemies 20001 to 20049, one file per family.
#pragma once

#include "skills/bind.h"

namespace hm::skills {

}  // namespace hm::skills
