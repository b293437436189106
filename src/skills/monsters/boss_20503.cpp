// A lich in rotten robes: the sorcerers' bursting bolt, a drain of life that feeds him, and a dark ward over his side.
#include "skills/monsters/bosses.h"

namespace hm::skills {

CharaScripts boss20503() {
  std::vector<ScriptPicture> pictures = boltPictures();
  for (ScriptPicture& picture : drainPictures()) pictures.push_back(std::move(picture));
  return {.id = HeroId(20503),
          .scripts = bind<burstingBolt, none, drainBlood, wardOfAllies>(),
          .steps = {{{1}, {}, {1}, {1}}},
          .pictures = std::move(pictures)};
}

}  // namespace hm::skills
