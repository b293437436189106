// The one table that binds every character number to its scripts. Each hero keeps its row in a file of its own,
// which the build lists; each family of monsters keeps its rows in one file.
#pragma once

#include <vector>

#include "skills/script_art.h"

namespace hm::skills {

// Every hero's row, from the list the build writes out of skills/heroes/.
std::vector<CharaScripts> heroes();
std::vector<CharaScripts> enemies();
std::vector<CharaScripts> bosses();

}  // namespace hm::skills
