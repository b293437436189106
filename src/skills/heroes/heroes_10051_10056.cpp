#include "skills/heroes/heroes_10051_10056.h"

#include "skills/script_table.h"

namespace hm::skills {

// The dragon that comes to the rescue fights with its motions alone: every one of its scripts does nothing.
CharaScripts dragon13() { return {.id = HeroId(13), .scripts = bind<none, none, none, none>()}; }

std::vector<CharaScripts> heroes10051to10056() {
  return {dragon13(), hero10051(), hero10052(), hero10053(), hero10054(), hero10055(), hero10056(), hero100521()};
}

}  // namespace hm::skills
