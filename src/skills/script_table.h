// The one table that binds every character number to its scripts: each group of characters keeps its rows in a
// file of its own, and this joins them in order.
#pragma once

#include <vector>

#include "skills/script_art.h"

namespace hm::skills {

std::vector<CharaScripts> heroes10001to10011();
std::vector<CharaScripts> heroes10012to10024();
std::vector<CharaScripts> heroes10025to10037();
std::vector<CharaScripts> heroes10038to10044();
std::vector<CharaScripts> heroes10045to10050();
std::vector<CharaScripts> heroes10051to10056();
std::vector<CharaScripts> enemies();
std::vector<CharaScripts> bosses();

}  // namespace hm::skills
