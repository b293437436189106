/*
 * Joins six heroes' rows in one vector, each copied out of the braced list.
 */
#include "skills/heroes/heroes_10045_10050.h"

#include "skills/script_table.h"

namespace hm::skills {

std::vector<CharaScripts> heroes10045to10050() {
  return {hero10045(), hero10046(), hero10047(), hero10048(), hero10049(), hero10050()};
}

}  // namespace hm::skills
