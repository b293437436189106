// The queen of the spiders: a flurry of claws for the active skill, Arachne's web beam, and her double cut.
#include "skills/monsters/bosses.h"

namespace hm::skills {

CharaScripts boss20509() {
  return {
      .id = HeroId(20509),
      .scripts = bind<bossCut, knightFlurry, webBeam, doubleCut>(),
      .steps = {{{1}, {1, 2, 3}, {1, 2, 3}, {1}}},
      .pictures = {
          {.name = "../123_Arachne/kumobeam", .from = 0, .to = 18, .width = 256, .height = 48, .shape = Shape::beam}}};
}

}  // namespace hm::skills
