#include "skills/monsters/enemies.h"

#include "skills/script_table.h"

namespace hm::skills {

std::vector<CharaScripts> enemies() { return {}; }

}  // namespace hm::skills
