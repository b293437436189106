// The character numbers the game ships: one for each sheet under data/chara/. Numbers come from servers as text, so
// nothing outside this list is loaded.
#pragma once

#include <vector>

#include "base/ids.h"

namespace hm {

// The dragon 13, heroes from 10001, enemies from 20001, bosses from 20500 and second forms such as 100521.
bool isKnownCharacter(HeroId id);
// Every shipped number, lowest first.
std::vector<HeroId> wholeCast();
// The list the build writes from the sheets present, ascending.
const std::vector<int>& castNumbers();

}  // namespace hm
