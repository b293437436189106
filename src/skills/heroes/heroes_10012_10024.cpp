#include "skills/heroes/heroes_10012_10024.h"

#include "skills/script_table.h"

namespace hm::skills {

std::vector<CharaScripts> heroes10012to10024() { return {}; }

}  // namespace hm::skills
