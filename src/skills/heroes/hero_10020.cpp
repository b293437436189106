// A beast tamer: a clawing blow, a flurry of three mauls, a shock wave along the ground, and a roar that makes
// her untouchable for a while.
#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

void func_attack(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("attack");
    case 2: return c.sound(c.no() + "/attack");
    // The target is looked up on this beat, not on the first, so with nobody to strike the claw
    // sound of beat 2 has already played and no damage follows.
    case 3: {
      const std::optional<int> target = c.retarget();
      if (!target) return;
      return c.damage(*target, c.atk());
    }
  }
}

void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("a.skill");
    case 2:
    case 4:
    case 6: return c.sound(c.no() + "/attack");
    // Victims are gathered anew on each of the three mauls, so a foe may be caught by one and
    // missed by the next. With atk 100 and power(1) 50, each maul passes 150 * 0.6 = 90 to damage.
    case 3:
    case 5:
    case 7: {
      const std::vector<int> victims = c.widened();
      if (victims.empty()) return;
      return c.damage(victims, (c.atk() + c.power(1)) * 0.6);
    }
    case 8: return c.end();
  }
}

void func_skill2(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill2");
    case 2: {
      c.sound(c.no() + "/skill2");
      const double x = c.x() + 20 * c.dir(), y = c.aimY() + 10;
      const int wave = c.flipBook("shockwave", 0, 9, 3, {.x = x, .y = y, .size = 1});
      FieldSprite& s = c.sprite(wave);
      // Signed by direction, and set before the tween reads it: 0.75 grows to 1.125, -0.75 to
      // -1.125, so the wave never flips while it widens.
      s.xScale = 0.75 * c.dir();
      c.tween(wave, 1000, {to(TweenField::xScale, s.xScale * 1.5), to(TweenField::yScale, s.yScale * 1.5)});
      // The wave starts 10 off the aim height and heads for a point 320 ahead at the aim height
      // itself, with no target looked up.
      const LineShot path{
          .speed = 5, .hits = 100, .towardsX = x + 320 * c.dir(), .towardsY = y - 10, .rotation = -90.0 * c.dir()};
      return c.lineShot(wave, SideRef::opponent(), path, [c](int hit) {
        c.damage(hit, c.atk() + c.power(1), [c](int stunned) {
          if (c.chance(c.power(2), stunned)) c.stun(stunned, 1500);
        });
        c.sound("common/damage_magic");
      });
    }
  }
}

void func_skill3(SkillCall c) {
  if (c.step != 1) return;
  c.voice("skill3");
  c.sound("13/roar");
  // power(1) counts seconds here: 3 gives 3000.
  c.state(c.id(), StateKey::invincible, c.power(1) * 1000);
}

}  // namespace

CharaScripts hero10020() {
  return {.id = HeroId(10020),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1, 2, 3}, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2}, {1}}},
          .pictures = {{.name = "shockwave", .from = 0, .to = 9, .width = 120, .height = 64, .shape = Shape::streak}},
          .sounds = {"10020/attack", "10020/skill2", "13/roar"}};
}

}  // namespace hm::skills
