// A knight in a dark cloak whose blue sword throws fire: a flame cut sent down the line, a column of blue fire under
// one foe, a fireball for every foe, and a glare that wears down their guard.
#include <cmath>

#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

// The sword's cut leaves the blade as a small flame and strikes the first foe in its way.
void func_attack(SkillCall c) {
  if (c.step != 1) return;
  c.voice("attack");
  const std::optional<int> target = c.retarget();
  if (!target) return;
  const int flame = c.flipBook("fireball", 0, 4, 2, {.x = c.x() + 30 * c.dir(), .y = c.aimY(), .scale = 0.35});
  c.lineShot(flame, SideRef::opponent(),
             {.speed = 8, .hits = 1, .towardsX = c.unit(*target).x, .towardsY = c.aimY(*target)}, [c](int hit) {
               c.damage(hit, c.atk());
               c.sound("common/slash");
             });
}

void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("a.skill");
    case 2: return c.sound("common/spell");
    case 3: {
      const std::optional<int> target = c.retarget();
      if (!target) return;
      const BattleUnit& t = c.unit(*target);
      const int column = c.flipBook("firing", 0, 8, 3,
                                    {.x = t.x,
                                     .y = c.aimY(*target),
                                     .scale = 0.75 * std::abs(c.caster().imgScaleX),
                                     .front = *target,
                                     .loop = 1});
      c.sprite(column).xScale *= c.caster().d;
      const int victim = *target;
      c.lineShot(column, SideRef::unit(victim),
                 {.speed = 0, .hits = 999, .towardsX = t.x, .towardsY = c.aimY(victim), .rotation = 180},
                 [c, victim](int) {
                   c.damage(victim, c.matk() + c.power(1), [c](int hit) {
                     if (!c.chance(c.power(2), hit)) return;
                     c.knockBack(hit, 100);
                     c.stun(hit, 4000);
                   });
                 });
      return c.sound("10017/skill2");
    }
    case 4: return c.end();
  }
}

void func_skill2(SkillCall c) {
  switch (c.step) {
    case 1: c.voice("skill2"); return c.sound("common/spell");
    case 2: {
      const std::vector<int> victims = c.opponents();
      for (std::size_t i = 0; i < victims.size(); ++i) {
        const int victim = victims[i];
        const int ball = c.flipBook("fireball", 0, 4, 2, {.x = c.x() + 5 * c.dir(), .y = c.y() - 70, .scale = 0.5});
        FieldSprite& s = c.sprite(ball);
        s.yScale /= 0.5;  // Half as wide as it is tall.
        s.alpha = 0;
        // Each leaves 100 ms after the one before, during a freeze too, bound to its own foe.
        c.after(100.0 * static_cast<double>(i + 1), false, [c, ball, victim] {
          if (!c.exists(ball)) return;
          c.sprite(ball).alpha = 1;
          c.lineShot(
              ball, SideRef::unit(victim),
              {.speed = 7, .hits = 1, .towardsX = c.unit(victim).x, .towardsY = c.aimY(victim)}, [c](int hit) {
                c.standing(c.flipBook("firing", 0, 8, 3,
                                      {.x = c.unit(hit).x, .y = c.aimY(hit), .scale = 0.75, .front = hit, .loop = 1}));
                c.damage(hit, c.matk() + c.power(1));
                c.sound("10017/skill2");
              });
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
      for (const int victim : c.opponents()) {
        if (!c.chance(c.power(3), victim)) continue;
        c.debuff(victim, Stat::def, c.power(1), 10000);
        c.debuff(victim, Stat::mr, c.power(2), 10000);
        c.sound("common/buff_down");
      }
      return;
  }
}

}  // namespace

CharaScripts hero10032() {
  return {.id = HeroId(10032),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1}, {1, 2, 3, 4}, {1, 2}, {1, 2}}},
          .pictures = {{.name = "fireball", .from = 0, .to = 4, .width = 64, .height = 64, .shape = Shape::orb},
                       {.name = "firing", .from = 0, .to = 8, .width = 96, .height = 96, .shape = Shape::flame}},
          .sounds = {"10017/skill2"}};
}

}  // namespace hm::skills
