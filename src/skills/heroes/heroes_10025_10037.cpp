#include "skills/heroes/heroes_10025_10037.h"

#include "skills/script_table.h"

namespace hm::skills {

std::vector<CharaScripts> heroes10025to10037() { return {hero10028(), hero10031(), hero10032()}; }

}  // namespace hm::skills
