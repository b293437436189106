#include "skills/heroes/heroes_10001_10011.h"

#include "skills/script_table.h"

namespace hm::skills {

std::vector<CharaScripts> heroes10001to10011() { return {hero10001()}; }

}  // namespace hm::skills
