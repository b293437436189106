/*
 * Collects the rows of heroes 10025 to 10037; a builder left out of the braces still compiles, its
 * row simply absent.
 */
#include "skills/heroes/heroes_10025_10037.h"

#include "skills/script_table.h"

namespace hm::skills {

std::vector<CharaScripts> heroes10025to10037() {
  return {hero10025(), hero10026(), hero10027(), hero10028(), hero10029(), hero10030(), hero10031(),
          hero10032(), hero10033(), hero10034(), hero10035(), hero10036(), hero10037()};
}

}  // namespace hm::skills
