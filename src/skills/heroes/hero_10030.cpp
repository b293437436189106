// A sweeper with a broom and a tide of water: a jet of water at her foe, a band of light that runs the field and
// pushes back, a pump that throws a foe up, and a hunter's song for one ally.
#include <cmath>
#include <numbers>

#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

void func_attack(SkillCall c) {
  if (c.step != 1) return;
  c.voice("attack");
  const std::optional<int> target = c.retarget();
  // The broom's effects come back to her hands whether or not there is anyone to hit.
  for (const int effect : c.effects()) {
    FieldSprite& s = c.sprite(effect);
    s.x = c.x();
    s.y = c.y() - 15;
  }
  if (!target) return;
  // The jet stretches from her to the foe's aim point.
  const double x0 = c.x(), y0 = c.aimY(), x1 = c.unit(*target).x, y1 = c.aimY(*target);
  const double distance = std::hypot(x1 - x0, y1 - y0);
  const int jet = c.flipBook("watergun", 0, 3, 3,
                             {.x = (x0 + x1) / 2,
                              .y = (y0 + y1) / 2,
                              .rotation = std::atan2(y1 - y0, x1 - x0) * 180 / std::numbers::pi,
                              .front = *target,
                              .loop = 1});
  FieldSprite& s = c.sprite(jet);
  s.xScale = s.width > 0 ? distance / s.width : 1;
  s.yScale = 0.5;
  c.standing(jet);
  c.damage(*target, c.matk());
  c.sound("common/damage_magic");
}

void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("a.skill");
    case 2: return c.sound("10030/10030_001");
    case 3: {
      c.sound("common/damage_magic");
      // An unseen carrier sweeps the whole field ahead.
      const int band = c.image("kirakira", {.x = c.x(), .y = c.aimY(), .size = 0.001, .alpha = 0});
      return c.lineShot(band, SideRef::opponent(),
                        {.speed = 7, .hits = 999, .towardsX = c.x() + 320 * c.dir(), .towardsY = c.aimY()},
                        [c](int hit) {
                          c.damage(hit, (c.atk() + c.matk()) * 0.5 + c.power(1), [c](int pushed) {
                            c.knockBack(pushed, 50);
                            if (!c.chance(c.power(3), pushed)) return;
                            c.debuff(pushed, Stat::def, c.power(2), 10000);
                            c.sound("common/buff_down");
                          });
                          c.sound("10031/skill3");
                        });
    }
    case 4: return c.end();
  }
}

void func_skill2(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill2");
    case 2: {
      const std::optional<int> victim = c.randomOpponent();
      if (!victim) return;
      const BattleUnit& v = c.unit(*victim);
      const int pump = c.flipBook("pump", 0, 2, 2, {.x = v.x, .y = v.y, .scale = 1.5, .front = *victim});
      c.sprite(pump).yScale = 0.01;
      c.tween(pump, 300, {to(TweenField::yScale, 1), to(TweenField::y, v.y - 74)});
      c.after(1000, true, [c, pump] {
        if (!c.exists(pump)) return;
        c.tween(pump, 500, {to(TweenField::alpha, 0)}, true, [c, pump] { c.remove(pump); });
      });
      c.standing(pump);
      c.damage(*victim, c.matk() + c.power(2), [c](int hit) {
        if (!c.chance(c.power(1), hit)) return;
        c.launch(hit, -150, 1000);
        c.stun(hit, 2000);
      });
      return c.sound("10031/skill3");
    }
  }
}

void func_skill3(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill3");
    case 2: {
      const std::vector<int> allies = c.ownSide();
      if (!allies.empty()) {
        const int ally = allies[static_cast<std::size_t>(c.random(1, static_cast<double>(allies.size())) - 1)];
        c.buff(ally, Stat::atk, c.power(1), 20000);
        c.buff(ally, Stat::matk, c.power(2), 20000);
        c.buff(ally, Stat::animSpeed, 0.004 * c.power(3), 20000);
      }
      return c.sound("common/buff_up");
    }
  }
}

}  // namespace

CharaScripts hero10030() {
  return {.id = HeroId(10030),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1}, {1, 2, 3, 4}, {1, 2}, {1, 2}}},
          .pictures = {{.name = "watergun", .from = 0, .to = 3, .width = 128, .height = 48, .shape = Shape::beam},
                       {.name = "kirakira", .width = 32, .height = 32, .shape = Shape::blank},
                       {.name = "pump", .from = 0, .to = 2, .width = 64, .height = 128, .shape = Shape::pillar}},
          .sounds = {"10030/10030_001", "10031/skill3"}};
}

}  // namespace hm::skills
