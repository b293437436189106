// An exorcist who calls lightning: a bolt on any foe of the field, a storm on all of them, and a holy light that
// spares the light-born and doubles on the dark.
#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

constexpr int kLight = 5, kDark = 6;

void func_attack(SkillCall c) {
  if (c.step != 1) return;
  c.sound(c.no() + "/attack");
  c.voice("attack");
  // Anywhere on the field, not only in reach.
  const std::optional<int> struck = c.randomOpponent();
  if (!struck) return;
  c.standing(
      c.flipBook("thunder", 0, 15, 3, {.x = c.unit(*struck).x, .y = c.aimY(*struck) - 50, .scale = 1, .loop = 1}));
  c.damage(*struck, c.matk());
  c.sound("common/damage_magic");
}

void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("a.skill");
    case 2: return c.sound(c.no() + "/skill1");
    case 3: {
      const std::vector<int> victims = c.opponents(Area::all);
      if (victims.empty()) return;
      c.damage(victims, (c.atk() + c.matk()) * 0.5 + c.power(1));
      return c.sound("common/damage_magic");
    }
    case 4: return c.end();
  }
}

void func_skill2(SkillCall c) {
  switch (c.step) {
    case 1: c.sound(c.no() + "/attack"); return c.voice("skill2");
    case 2: c.sound("common/buff_up"); return c.buff(c.id(), Stat::matk, c.power(1), 20000);
  }
}

void func_skill3(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill3");
    case 2:
      c.sound("common/blow");
      c.sound("common/spell");
      // One func_attack for each foe, weighed by what it is made of.
      for (const int foe : c.opponents(Area::all)) {
        const int atb = c.unit(foe).entry.atb;
        if (atb == kLight) continue;
        c.damage(foe, (c.matk() + c.power(1)) * (atb == kDark ? 2 : 1));
        c.sound("common/damage_magic");
      }
      return;
  }
}

}  // namespace

CharaScripts hero10003() {
  return {.id = HeroId(10003),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1}, {1, 2, 3, 4}, {1, 2}, {1, 2}}},
          .pictures = {{.name = "thunder", .from = 0, .to = 15, .width = 64, .height = 160, .shape = Shape::bolt}},
          .sounds = {"10003/attack", "10003/skill1"}};
}

}  // namespace hm::skills
