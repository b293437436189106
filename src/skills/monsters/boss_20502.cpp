// A one-eyed giant with a club: a heavy blow, the warlords' wide sweep, and the colossus's war cry.
#include "skills/monsters/bosses.h"

namespace hm::skills {

CharaScripts boss20502() {
  return {.id = HeroId(20502), .scripts = bind<bossBlow, none, knightSweep, warCry>(), .steps = {{{1}, {}, {1}, {1}}}};
}

}  // namespace hm::skills
