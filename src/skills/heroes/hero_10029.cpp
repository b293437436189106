// A lighthouse cook with a ladle: a kick at the foe in front, a flurry ending in a heavy blow that may stun, her
// lamp lit for strength, and its light filling some allies' gauges.
#include <cmath>

#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

// A kick at the nearest foe in reach, the one standing furthest forward.
void func_attack(SkillCall c) {
  if (c.step != 1) return;
  c.voice("attack");
  const std::vector<int> victims = c.frontMost(c.opponents(Area::range), 1);
  if (victims.empty()) return;
  c.sound("common/blow");
  c.damage(victims, c.atk());
}

void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("a.skill");
    case 2: {
      const std::vector<int> victims = c.opponents(Area::range);
      if (victims.empty()) return;
      return c.damage(victims, (c.atk() + c.power(1)) * 0.15, [c](int) { c.sound("common/blow"); });
    }
    case 3: {
      c.sound("10029/skill1");
      const std::vector<int> victims = c.widened();
      if (!victims.empty()) {
        c.damage(victims, (c.atk() + c.power(1)) * 0.8, [c](int hit) {
          c.sound("common/blow");
          if (c.chance(c.power(2), hit)) c.stun(hit, 4000);
        });
      }
      return c.voice("attack");
    }
  }
}

void func_skill2(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill2");
    case 2: c.sound("common/buff_up"); return c.buff(c.id(), Stat::atk, c.power(1), 20000);
  }
}

void func_skill3(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill3");
    case 2: {
      const double amount = std::ceil(c.stat(Stat::energyRecover) + c.power(1));
      for (const int ally : c.subset(c.ownSide())) {
        const int glow = c.flipBook(
            "regain", 0, 14, 2,
            {.x = c.unit(ally).x, .y = c.aimY(ally), .size = ScriptHost::motionSizeMaster(), .front = ally, .loop = 1});
        c.animate(glow);
        c.gauge(ally, amount);
      }
      return c.sound("common/buff_up");
    }
  }
}

}  // namespace

CharaScripts hero10029() {
  return {.id = HeroId(10029),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1}, {1, 2, 3}, {1, 2}, {1, 2}}},
          .pictures = {{.name = "regain", .from = 0, .to = 14, .width = 96, .height = 96, .shape = Shape::spark}},
          .sounds = {"10029/skill1"}};
}

}  // namespace hm::skills
