// A white fox spirit that breathes the eight-tailed fox's smoke, on two steps, and stuns for longer.
#include "skills/monsters/bosses.h"

namespace hm::skills {

CharaScripts boss20508() {
  return {.id = HeroId(20508),
          .scripts = bind<foxRoarAndBite, none, foxBreath, foxCloud>(),
          .steps = {{{1, 2}, {}, {1, 2}, {1}}},
          .pictures = {{.name = "../124_eighttailed/smoke",
                        .from = 0,
                        .to = 11,
                        .width = 160,
                        .height = 120,
                        .shape = Shape::cloud}},
          .sounds = {"13/roar", "10011/skill2", "10011/askill"}};
}

}  // namespace hm::skills
