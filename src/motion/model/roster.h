// The character numbers the game ships. Numbers come from servers as text, so nothing outside this list is loaded.
#pragma once

#include <vector>

#include "base/ids.h"

namespace hm {

// Heroes 10001 to 10056, the second form 100521, enemies 20001 to 20049, bosses 20500 to 20514 and the dragon 13.
bool isKnownCharacter(HeroId id);
std::vector<HeroId> wholeCast();

}  // namespace hm
