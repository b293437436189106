/*
 * Calls thirteen hero builders in ascending order and returns their rows by value, so the caller
 * owns the list.
 */
#include "skills/heroes/heroes_10012_10024.h"

#include "skills/script_table.h"

namespace hm::skills {

std::vector<CharaScripts> heroes10012to10024() {
  return {hero10012(), hero10013(), hero10014(), hero10015(), hero10016(), hero10017(), hero10018(),
          hero10019(), hero10020(), hero10021(), hero10022(), hero10023(), hero10024()};
}

}  // namespace hm::skills
