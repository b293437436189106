// A red succubus of fire: fire darts, a stream of hearts that charms whom it reaches into fighting their own side,
// a volley of three fireballs that may throw a foe back, and a ward against water and men.
#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

void func_attack(SkillCall c) {
  switch (c.step) {
    case 1: c.sound("common/spell"); return c.voice("attack");
    case 2: {
      const std::optional<int> target = c.retarget();
      if (!target) return;
      const int dart = c.flipBook("fire", 0, 11, 2, {.x = c.x() + 12 * c.dir(), .y = c.aimY() + 10, .scale = 0.4});
      c.sprite(dart).yScale = 0.2;
      return c.lineShot(dart, SideRef::opponent(),
                        {.speed = 5, .towardsX = c.unit(*target).x, .towardsY = c.aimY(*target), .rotation = -90},
                        [c](int hit) {
                          c.damage(hit, c.matk() * 0.6);
                          c.sound("common/damage_magic");
                        });
    }
  }
}

// The hearts of her motion fly far ahead; whom they strike may be charmed for a while.
void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: c.voice("a.skill"); return c.sound("common/spell");
    case 2: {
      const std::vector<int> victims = c.opponents(Area::vlong);
      if (victims.empty()) return;
      c.sound("common/damage_magic");
      return c.damage(victims, c.matk() + c.power(1), [c](int hit) {
        if (c.chance(c.power(2), hit)) c.state(hit, StateKey::confusion, 3000);
      });
    }
    case 3: return c.end();
  }
}

void func_skill2(SkillCall c) {
  switch (c.step) {
    case 1: return c.sound("common/spell");
    case 2: {
      c.voice("skill2");
      const std::optional<int> target = c.retarget();
      if (!target) return;
      const double aimX = c.unit(*target).x, aimY = c.aimY(*target);
      for (const auto& [dx, dy] : {std::pair{-40.0, -40.0}, std::pair{0.0, -70.0}, std::pair{40.0, -50.0}}) {
        const int ball = c.flipBook("fire", 0, 11, 2, {.x = c.x() + dx * c.dir(), .y = c.aimY() + dy, .scale = 0.4});
        c.sprite(ball).yScale = 0.15;
        c.lineShot(ball, SideRef::opponent(), {.speed = 8, .towardsX = aimX, .towardsY = aimY, .rotation = -90},
                   [c](int touched) {
                     c.damage(touched, (c.matk() + c.power(1)) * 0.6, [c](int hit) {
                       if (c.random(0, 4) == 0) c.knockBack(hit, 50);
                     });
                     c.sound("common/damage_magic");
                   });
      }
      return;
    }
  }
}

void func_skill3(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill3");
    case 2:
      c.sound("common/buff_up");
      c.state(c.id(), StateKey{StateKind::atbReduction, 1}, c.power(1) * 1000);
      return c.state(c.id(), StateKey::maleReduction, c.power(1) * 1000);
  }
}

}  // namespace

CharaScripts hero10054() {
  return {.id = HeroId(10054),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1, 2}, {1, 2, 3}, {1, 2}, {1, 2}}},
          .pictures = {{.name = "fire", .from = 0, .to = 11, .width = 96, .height = 48, .shape = Shape::streak}},
          .sounds = {}};
}

}  // namespace hm::skills
