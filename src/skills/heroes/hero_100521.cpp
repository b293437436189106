// The cat girl's second form: a magic bolt, a blessing for whoever stands in front, and the counter of three thin
// beams that her first form borrows while it stands in its counter stance.
#include <cmath>

#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

void func_attack(SkillCall c) {
  if (c.step != 1) return;
  c.voice("attack");
  catBolt(c);
}

void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("a.skill");
    case 2: return c.sound("common/spell");
    case 3: {
      const std::vector<int> front = c.frontMost(c.ownSide(Area::all), 1);
      if (front.empty()) return;
      const int ally = front.front();
      c.buff(ally, Stat::atk, c.power(1), 20000);
      c.buff(ally, Stat::matk, c.power(2), 20000);
      c.buff(ally, Stat::maxac, c.power(3), 20000);
      c.unit(ally).ac += std::floor(c.power(3));
      return c.sound("common/buff_up");
    }
    case 4: return c.end();
  }
}

// The counter: three beams from three points of the swing. Its power is the active skill's.
void func_skill2(SkillCall c) {
  struct Muzzle {
    double x, y;
  };
  static constexpr Muzzle kMuzzles[] = {{30, 12}, {45, -50}, {60, 8}};
  switch (c.step) {
    case 1: return c.sound("common/spell");
    case 2: return c.voice("attack2");
    case 3:
    case 4:
    case 5: {
      const std::optional<int> target = c.retarget();
      if (!target) return;
      const Muzzle at = kMuzzles[c.step - 3];
      const int beam = c.flipBook("../37_king/kingbeam2", 0, 0, 2, {.x = c.x() + at.x * c.dir(), .y = c.aimY() + at.y});
      c.sprite(beam).yScale *= 0.04;  // A thin ray.
      return c.lineShot(beam, SideRef::unit(*target),
                        {.speed = 15, .towardsX = c.unit(*target).x, .towardsY = c.aimY(*target), .rotation = -90},
                        [c](int hit) {
                          c.damage({hit}, c.matk() + c.power(1, 1), c.attackType());
                          c.sound("common/damage_magic");
                        });
    }
  }
}

}  // namespace

CharaScripts hero100521() {
  return {.id = HeroId(100521),
          .scripts = bind<func_attack, func_askill, func_skill2, none>(),
          // Its active-skill motion sends only 1 and 2: 3 would start the first form's change again. The blessing and
          // the end are for a unit built as this form itself, should a record ever name it.
          .steps = {{{1}, {1, 2}, {1, 2, 3, 4, 5}, {}}},
          .pictures =
              {{.name = "../37_king/kingmagic", .from = 0, .to = 7, .width = 48, .height = 48, .shape = Shape::orb},
               {.name = "../37_king/kingbeam2", .from = 0, .to = 0, .width = 320, .height = 24, .shape = Shape::beam},
               {.name = "../52_cat/smk", .from = 0, .to = 11, .width = 96, .height = 96, .shape = Shape::cloud}},
          .sounds = {"10014/skill1_1"}};
}

}  // namespace hm::skills
