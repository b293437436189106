#include "skills/heroes/heroes_10051_10056.h"

#include "skills/script_table.h"

namespace hm::skills {

std::vector<CharaScripts> heroes10051to10056() { return {}; }

}  // namespace hm::skills
