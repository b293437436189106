#include "skills/heroes/heroes_10038_10044.h"

#include "skills/script_table.h"

namespace hm::skills {

std::vector<CharaScripts> heroes10038to10044() { return {}; }

}  // namespace hm::skills
