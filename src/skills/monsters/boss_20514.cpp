// A thunder knight who hurls a stunning bolt through every foe in its path and quickens himself.
#include <cmath>

#include "skills/monsters/bosses.h"

namespace hm::skills {
namespace {

void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: return c.sound("common/spell");
    case 2: {
      c.sound("10003/skill1");
      const std::optional<int> target = c.retarget();
      // With no foe to aim at, the step ends after its sound; step 3 still arrives separately to
      // end the skill.
      if (!target) return;
      const int bolt = c.flipBook("thunder", 0, 14, 2, {.x = c.x() + 5 * c.dir(), .y = c.aimY() - 50});
      // The aim point is read once, at launch, and the bolt slopes down to it from 50 above the
      // caster's own aim height. A limit of 999 hits lets it carry on through foes, where
      // burstingBolt stops at 1.
      return c.lineShot(
          bolt, SideRef::opponent(),
          {.speed = 3, .hits = 999, .towardsX = c.unit(*target).x, .towardsY = c.aimY(*target), .rotation = -90},
          [c](int hit) {
            // Level adds a flat amount to ATK: at level 3, ATK 200 deals 200 + 90 = 290 before the
            // damage call's own reckoning.
            c.damage(hit, c.atk() + 30 * c.level(), [c](int stunned) { c.stun(stunned, 2000); });
            c.sound("10003/attack");
          });
    }
    case 3: return c.end();
  }
}

void func_skill2(SkillCall c) {
  if (c.step != 1) return;
  const std::vector<int> victims = c.opponents(Area::range);
  if (victims.empty()) return;
  c.damage(victims, c.atk() * 1.5, [c](int hit) {
    c.knockBack(hit, 50);
    c.stun(hit, 5000);
  });
  c.sound("common/blow");
}

// The heal grows with the active skill's level.
void func_skill3(SkillCall c) {
  if (c.step != 1) return;
  c.buff(c.id(), Stat::animSpeed, 0.5, 10000);
  c.buff(c.id(), Stat::speed, 1, 10000);
  // Rounded up to a whole number: 100.5 + 5 + 3 = 108.5 heals 109.
  c.heal(c.id(), std::ceil(c.matk() + c.stat(Stat::hpRecover) + c.level(1)));
  c.sound("common/buff_up");
}

}  // namespace

CharaScripts boss20514() {
  // Steps pair with scripts by position; without the active skill's 3, c.end() would not be
  // reached.
  return {.id = HeroId(20514),
          .scripts = bind<bossCut, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1}, {1, 2, 3}, {1}, {1}}},
          .pictures = {{.name = "thunder", .from = 0, .to = 14, .width = 64, .height = 160, .shape = Shape::bolt}},
          .sounds = {"10003/skill1", "10003/attack"}};
}

}  // namespace hm::skills
