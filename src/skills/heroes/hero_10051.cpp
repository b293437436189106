// A nine-tailed fox of the wind: gusts at one foe, a blast that strips every opponent's blessings, a ring that heals
// those around her and a blessing that quickens the whole side's gauges.
#include <cmath>

#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

void func_attack(SkillCall c) {
  switch (c.step) {
    case 1: return c.sound("common/spell");
    case 2: {
      c.voice("attack");
      const std::optional<int> target = c.retarget();
      if (!target) return;
      const int gust = c.flipBook("wind", 0, 19, 3, {.x = c.x() + 10 * c.dir(), .y = c.aimY(), .scale = 0.5});
      return c.lineShot(gust, SideRef::unit(*target),
                        {.speed = 4, .towardsX = c.unit(*target).x, .towardsY = c.aimY(*target), .rotation = -90},
                        [c](int hit) {
                          c.damage(hit, c.matk());
                          c.sound("common/damage_magic");
                        });
    }
  }
}

void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: c.voice("a.skill"); return c.sound("common/spell");
    case 2: {
      c.sound("common/buff_down");
      const std::vector<int> victims = c.opponents(Area::all);
      if (victims.empty()) return;
      c.damage(victims, c.matk() + c.power(1));
      // The blessings go now, before the blast lands: a dodge keeps none of them.
      for (const int victim : victims) {
        c.standing(c.flipBook("off", 0, 9, 3,
                              {.x = c.unit(victim).x, .y = c.aimY(victim), .scale = 2, .front = victim, .loop = 1}));
        c.host().removeBuffs(c.unit(victim));
      }
      return;
    }
    case 3: return c.end();
  }
}

void func_skill2(SkillCall c) {
  switch (c.step) {
    case 1: {
      c.voice("skill2");
      const int ring = c.flipBook("circle", 0, 11, 3, {.x = c.x(), .y = c.y(), .size = 2, .loop = 1});
      c.sprite(ring).yScale = 0.8;
      c.sprite(ring).adjY = -1000;  // Flat on the ground, beneath every unit.
      return c.standing(ring);
    }
    case 2: {
      const double amount = std::ceil(c.matk() * 0.1 + c.stat(Stat::hpRecover) + c.power(1));
      for (const int ally : c.ownSide(Area::around)) c.heal(ally, amount);
      return;
    }
  }
}

void func_skill3(SkillCall c) {
  switch (c.step) {
    case 1: c.voice("skill3"); return c.sound("common/spell");
    case 2:
      c.sound("common/buff_up");
      for (const int ally : c.ownSide(Area::all)) c.buff(ally, Stat::energyRecover, c.power(1), 20000);
      return;
  }
}

}  // namespace

CharaScripts hero10051() {
  return {.id = HeroId(10051),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1, 2}, {1, 2, 3}, {1, 2}, {1, 2}}},
          .pictures = {{.name = "wind", .from = 0, .to = 19, .width = 64, .height = 64, .shape = Shape::streak},
                       {.name = "off", .from = 0, .to = 9, .width = 64, .height = 64, .shape = Shape::burst},
                       {.name = "circle", .from = 0, .to = 11, .width = 128, .height = 64, .shape = Shape::ring}},
          .sounds = {}};
}

}  // namespace hm::skills
