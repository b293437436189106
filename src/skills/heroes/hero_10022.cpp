// A healer: orbs of light, a mending of the whole party, a mending of the one worst hurt, and a lull that slows
// the other side.
#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

void func_attack(SkillCall c) {
  if (c.step != 1) return;
  c.voice("attack");
  c.sound("common/spell");
  const std::optional<int> target = c.retarget();
  if (!target) return;
  const BattleUnit& self = c.caster();
  const int orb = c.flipBook("light", 0, 14, 2,
                             {.x = c.x() + 20 * c.dir() * std::abs(self.imgScaleX),
                              .y = c.aimY() - 20 * std::abs(self.imgScaleY),
                              .scale = 0.2});
  c.lineShot(orb, SideRef::opponent(), towards(c, *target, 2, -90.0 * self.d), [c](int hit) {
    c.damage(hit, c.matk());
    c.sound("common/damage_magic");
  });
}

double mending(const SkillCall& c, int skill) {
  return std::ceil(c.matk() * 0.1 + c.stat(Stat::hpRecover) + c.power(skill, 1));
}

// No end step: the freeze lasts to the end of the motion.
void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("a.skill");
    case 2: {
      const std::vector<int> party = c.ownSide();
      if (party.empty()) return;
      const double amount = mending(c, 1);
      for (const int ally : party) c.heal(ally, amount);
      return;
    }
  }
}

// The target is not used: the one with the lowest share of HP is mended.
void func_skill2(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill2");
    case 2: {
      const std::optional<int> weakest = c.weakestAlly();
      if (!weakest) return;
      return c.heal(*weakest, mending(c, 2));
    }
  }
}

void func_skill3(SkillCall c) {
  if (c.step != 1) return;
  c.voice("skill3");
  c.sound(c.no() + "/skill3");
  for (const int foe : c.opponents()) {
    if (c.chance(c.power(2), foe)) c.debuff(foe, Stat::animSpeed, 0.004 * c.power(1), 10000);
  }
}

}  // namespace

CharaScripts hero10022() {
  return {.id = HeroId(10022),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1}, {1, 2}, {1, 2}, {1}}},
          .pictures = {{.name = "light", .from = 0, .to = 14, .width = 64, .height = 64, .shape = Shape::orb}},
          .sounds = {"10022/skill3"}};
}

}  // namespace hm::skills
