/*
 * Gathers the script rows of heroes 10001 to 10011 into one list, built afresh on every call.
 */
#include "skills/heroes/heroes_10001_10011.h"

#include "skills/script_table.h"

namespace hm::skills {

std::vector<CharaScripts> heroes10001to10011() {
  return {hero10001(), hero10002(), hero10003(), hero10004(), hero10005(), hero10006(),
          hero10007(), hero10008(), hero10009(), hero10010(), hero10011()};
}

}  // namespace hm::skills
