// The scripts of heroes 10045 to 10050, one file each.
#pragma once

#include "skills/bind.h"

namespace hm::skills {

}  // namespace hm::skills
