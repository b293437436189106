// A dark sage whose curse lingers and whose staff blow stuns hard; she calls the star sage's meteors.
#include "skills/monsters/bosses.h"

namespace hm::skills {

CharaScripts boss20511() {
  std::vector<ScriptPicture> pictures = boltPictures();
  pictures.push_back(meteorPicture());
  return {.id = HeroId(20511),
          .scripts = bind<burstingBolt, sageCurse, meteorShower, staffBlow>(),
          .steps = {{{1}, {1}, {1, 2}, {1}}},
          .pictures = std::move(pictures),
          .sounds = {"10011/askill"}};
}

}  // namespace hm::skills
