// The dragon that comes to the rescue fights with its motions alone: every one of its scripts does nothing.
#include "skills/heroes/hero_moves.h"

namespace hm::skills {

CharaScripts hero13() { return {.id = HeroId(13), .scripts = bind<none, none, none, none>()}; }

}  // namespace hm::skills
