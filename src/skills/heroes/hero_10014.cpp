// A holy knight of the frost: a sword that may freeze what it strikes, an ice bloom on one foe, and a vow that
// hardens her.
#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

void func_attack(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("attack");
    case 2: return slashInRange(c, c.atk());
  }
}

void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: c.sound(c.no() + "/skill1_1"); return c.voice("a.skill");
    case 2: {
      const std::vector<int> victims = c.widened();
      if (victims.empty()) return;
      c.damage(victims, c.atk() + c.power(1), [c](int hit) {
        if (c.chance(c.power(2), hit)) c.freeze(hit, 3000);
      });
      return c.sound(c.no() + "/skill1_2");
    }
    case 3: return c.end();
  }
}

// The reverse of the active skill: power 1 is the chance, power 2 the extra damage.
void func_skill2(SkillCall c) {
  switch (c.step) {
    case 1: c.voice("skill2"); return c.sound("common/spell");
    case 2: {
      const std::optional<int> victim = c.randomOpponent();
      if (!victim) return;
      const int bloom = c.flipBook(
          "ice", 0, 2, 5, {.x = c.unit(*victim).x, .y = c.aimY(*victim), .size = 1, .front = *victim, .loop = 1});
      c.tween(bloom, 1000, {to(TweenField::rotation, 360)});
      c.standing(bloom);
      c.damage(*victim, c.matk() + c.power(2), [c](int hit) {
        if (c.chance(c.power(1), hit)) c.freeze(hit, 3000);
      });
      return c.sound(c.no() + "/skill2_2");
    }
  }
}

void func_skill3(SkillCall c) {
  switch (c.step) {
    case 1: c.voice("skill3"); return c.sound("common/spell");
    case 2:
      c.sound("common/buff_up");
      c.buff(c.id(), Stat::atk, c.power(1), 20000);
      return c.buff(c.id(), Stat::def, c.power(2), 20000);
  }
}

}  // namespace

CharaScripts hero10014() {
  return {.id = HeroId(10014),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1, 2}, {1, 2, 3}, {1, 2}, {1, 2}}},
          .pictures = {{.name = "ice", .from = 0, .to = 2, .width = 96, .height = 96, .shape = Shape::spark}},
          .sounds = {"10014/skill1_1", "10014/skill1_2", "10014/skill2_2"}};
}

}  // namespace hm::skills
