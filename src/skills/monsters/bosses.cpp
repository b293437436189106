#include "skills/monsters/bosses.h"

#include "skills/script_table.h"

namespace hm::skills {

std::vector<CharaScripts> bosses() { return {}; }

}  // namespace hm::skills
