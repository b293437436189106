// A cheerful rain-maker: water bolts, a shower of nine arrows from the sky, and showers that sharpen friends' aim
// and blur foes'.
#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

void func_attack(SkillCall c) {
  switch (c.step) {
    case 1: return c.sound("common/spell");
    case 2: {
      c.voice("attack");
      return spellBolt(c, "waterspell", 7, 1.25, 3);
    }
  }
}

// One arrow of the shower: it picks its victim among the opponents alive when it comes, from where the caster
// stands then.
void arrow(SkillCall c, int k) {
  if (!stillShown(c.caster())) return;
  const std::optional<int> victim = c.randomOpponent();
  if (!victim) return;
  const int shot = c.flipBook("waterarrow", 0, 1, 4,
                              {.x = c.x() - (k % 5) * 15 * c.dir(), .y = c.y() - 300 - (k % 3) * 10, .size = 1});
  c.lineShot(shot, SideRef::unit(*victim), {.speed = 10, .hits = 1, .rotation = -90}, [c](int hit) {
    c.damage(hit, (c.matk() + c.power(1)) * 0.4);
    c.sound("common/damage_magic");
  });
}

void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("a.skill");
    case 2:
      c.sound("common/spell");
      // Untagged: the shower keeps falling through the freeze and after the skill has ended.
      for (int k = 1; k <= 9; ++k) c.after(10 + 100 * k, false, [c, k] { arrow(c, k); });
      return;
    case 3: return c.end();
  }
}

void func_skill2(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill2");
    case 2:
      c.sound("common/buff_up");
      for (const int ally : c.ownSide()) c.buff(ally, Stat::hit, c.power(1), 10000);
      return;
  }
}

void func_skill3(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill3");
    case 2: return c.sound("common/spell");
    case 3:
      for (const int foe : c.subset(c.opponents())) {
        if (!c.chance(c.power(2), foe)) continue;
        c.debuff(foe, Stat::hit, c.power(1), 20000);
        c.sound("common/buff_down");
      }
      return;
  }
}

}  // namespace

CharaScripts hero10013() {
  return {.id = HeroId(10013),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1, 2}, {1, 2, 3}, {1, 2}, {1, 2, 3}}},
          .pictures = {{.name = "waterspell", .from = 0, .to = 7, .width = 48, .height = 48, .shape = Shape::orb},
                       {.name = "waterarrow", .from = 0, .to = 1, .width = 72, .height = 24, .shape = Shape::arrow}},
          .sounds = {}};
}

}  // namespace hm::skills
