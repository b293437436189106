#include "skills/heroes/heroes_10045_10050.h"

#include "skills/script_table.h"

namespace hm::skills {

std::vector<CharaScripts> heroes10045to10050() { return {}; }

}  // namespace hm::skills
