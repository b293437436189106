// An iron-plated behemoth with a harder hide and a heavier stamp, and no charge.
#include "skills/monsters/bosses.h"

namespace hm::skills {

CharaScripts boss20510() {
  return {.id = HeroId(20510),
          .scripts = bind<behemothButt, none, behemothRoar, behemothStamp>(),
          .steps = {{{1}, {}, {1}, {1, 2}}},
          .sounds = {"10011/skill2"}};
}

}  // namespace hm::skills
