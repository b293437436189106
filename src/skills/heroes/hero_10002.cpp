// A bounty hunter of the winds: a whirlwind at one foe, an unseen gust that sweeps the field and pushes everyone
// back, and blades of wind that fly as long as the motion keeps calling them.
#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

void func_attack(SkillCall c) {
  if (c.step != 1) return;
  c.voice("attack");
  c.sound("common/spell");
  const std::optional<int> target = c.retarget();
  if (!target) return;
  const int shot = c.flipBook("tornade", 0, 2, 2, {.x = c.x(), .y = c.aimY(), .scale = 0.5, .facing = true});
  c.lineShot(
      shot, SideRef::opponent(),
      {.speed = 3, .hits = 1, .towardsX = c.unit(*target).x, .towardsY = c.aimY(*target), .rotation = -90.0 * c.dir()},
      [c](int hit) {
        c.damage(hit, c.matk());
        c.sound("common/damage_magic");
      });
}

void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("a.skill");
    case 2: {
      // Nothing to see: the gust is felt, not shown.
      const int sweep = c.image("charge", {.x = c.x(), .y = c.aimY(), .size = 0.001, .alpha = 0});
      return c.lineShot(sweep, SideRef::opponent(),
                        {.speed = 3, .hits = 999, .towardsX = c.x() + 320 * c.dir(), .towardsY = c.aimY()},
                        [c](int hit) {
                          c.damage(hit, c.matk() + c.power(1), [c](int pushed) { c.knockBack(pushed, 75, 200); });
                          c.sound("common/damage_magic");
                        });
    }
    case 3: return c.end();
  }
}

void func_skill2(SkillCall c) {
  if (c.step != 1) return;
  c.voice("skill2");
  c.sound("common/buff_up");
  c.buff(c.id(), Stat::eva, c.power(1), 20000);
}

// Each later step throws one more blade, from a little further behind her.
void func_skill3(SkillCall c) {
  if (c.step == 1) {
    c.voice("skill3");
    return c.sound("common/spell");
  }
  if (c.step < 2 || c.step == kDeadSkillValue) return;
  const int blade =
      c.flipBook("windshear", 0, 6, 2, {.x = c.x() - 5.0 * c.step * c.dir(), .y = c.aimY(), .size = 1, .facing = true});
  c.lineShot(
      blade, SideRef::opponent(),
      {.speed = 8, .hits = 100, .towardsX = c.x() + 320 * c.dir(), .towardsY = c.aimY(), .rotation = -90.0 * c.dir()},
      [c](int hit) {
        if (!c.chance(c.power(2), hit)) return;
        c.damage(hit, (c.matk() + c.power(1)) * 0.33);
        c.sound("common/damage_magic");
      });
}

}  // namespace

CharaScripts hero10002() {
  return {.id = HeroId(10002),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1}, {1, 2, 3}, {1}, {1, 2, 3, 4, 5}}},
          .pictures = {{.name = "tornade", .from = 0, .to = 2, .width = 64, .height = 96, .shape = Shape::cloud},
                       {.name = "charge", .width = 64, .height = 64, .shape = Shape::spark},
                       {.name = "windshear", .from = 0, .to = 6, .width = 48, .height = 96, .shape = Shape::slash}},
          .sounds = {}};
}

}  // namespace hm::skills
