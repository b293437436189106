// An archer of the sun's flare: plain arrows, a piercing shot of fire, burning arrows lobbed at every foe, and a
// flare shot that burns deep into one.
#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

void func_attack(SkillCall c) {
  if (c.step != 1) return;
  c.voice("attack");
  c.sound("common/arrow");
  const std::optional<int> target = c.retarget();
  if (!target) return;
  const int arrow = c.flipBook("13_arrow", 1, 8, 3, {.x = c.x(), .y = c.aimY() + 5, .scale = 0.5});
  c.lineShot(arrow, SideRef::opponent(), towards(c, *target, 7, -90), [c](int hit) {
    // Plain arrows carry no element, whatever hers is.
    c.host().attackFunc(c.caster(), {hit}, (c.atk() + c.matk()) * 0.5, c.type(), 0, {});
    c.sound("common/slash");
  });
}

void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("a.skill");
    case 2: return c.sound(c.no() + "/skill1");
    case 3: {
      const std::optional<int> target = c.retarget();
      if (!target) return;
      const int arrow = c.flipBook("13_arrow", 1, 8, 3, {.x = c.x() + 20 * c.dir(), .y = c.aimY() + 5, .size = 1});
      LineShot path = towards(c, *target, 10, -90);
      path.hits = 100;
      return c.lineShot(arrow, SideRef::opponent(), path, [c](int hit) {
        c.damage(hit, c.matk() + c.power(1));
        c.sound("10017/skill2");
      });
    }
    case 4: return c.end();
  }
}

// The burning arrows set fire on what they touch with no damage roll: no dodge or chance stops them.
void func_skill2(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill2");
    case 2:
      c.sound("common/arrow");
      for (const int foe : c.opponents()) {
        const int arrow = c.flipBook("13_arrow", 1, 8, 3, {.x = c.x(), .y = c.aimY(), .scale = 0.5, .rotation = -90});
        const ArcShot arc{.speed = 0.7,
                          .g = 9.8,
                          .angle = -45,
                          .hits = 1,
                          .towardsX = c.unit(foe).x - 40 * c.dir(),
                          .towardsY = c.y()};
        c.arcShot(arrow, SideRef::opponent(), arc, [c](int hit) {
          c.dot(hit, DotType::fire, 10 + 4 * (c.power(1) - 4), c.power(1) * 1000);
          c.sound("10017/skill2");
        });
      }
      return;
  }
}

// Her own: drawn long on the first beat, loosed on the second; it strikes hard and may leave the foe burning.
void func_skill3(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill3");
    case 2: {
      c.sound("common/arrow");
      const std::optional<int> target = c.retarget();
      if (!target) return;
      const int arrow = c.flipBook("13_arrow", 1, 8, 3, {.x = c.x() + 20 * c.dir(), .y = c.aimY() + 5, .scale = 0.75});
      return c.lineShot(arrow, SideRef::opponent(), towards(c, *target, 8, -90), [c](int hit) {
        c.damage(hit, c.atk() + c.power(1), [c](int burnt) {
          if (c.chance(c.power(2), burnt)) c.dot(burnt, DotType::fire, 10, 5000);
        });
        c.sound("10017/skill2");
      });
    }
  }
}

}  // namespace

CharaScripts hero10023() {
  return {.id = HeroId(10023),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1}, {1, 2, 3, 4}, {1, 2}, {1, 2}}},
          .pictures = {{.name = "13_arrow", .from = 1, .to = 8, .width = 72, .height = 24, .shape = Shape::arrow}},
          .sounds = {"10023/skill1", "10017/skill2"}};
}

}  // namespace hm::skills
