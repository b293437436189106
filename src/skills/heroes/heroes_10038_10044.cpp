/*
 * Builds seven rows, heroes 10038 to 10044, left to right as the braces name them.
 */
#include "skills/heroes/heroes_10038_10044.h"

#include "skills/script_table.h"

namespace hm::skills {

std::vector<CharaScripts> heroes10038to10044() {
  return {hero10038(), hero10039(), hero10040(), hero10041(), hero10042(), hero10043(), hero10044()};
}

}  // namespace hm::skills
