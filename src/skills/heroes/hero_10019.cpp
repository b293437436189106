// A phantom assassin: a dagger's cut, a vanishing into the middle of the foes and a sweep there, and two knacks
// that sharpen her blows and her footwork.
#include <algorithm>

#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

// The dagger comes down on the second beat, on whatever stands within reach.
void func_attack(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("attack");
    case 2: return slashInRange(c, c.atk());
  }
}

// Into the middle of the opponents, or to a fixed point on her own half when there is no middle to find. She stays
// there when the skill ends, and her effect objects come along.
void vanish(SkillCall c) {
  const std::vector<int> foes = c.opponents();
  double sumX = 0, sumY = 0;
  for (const int foe : foes) {
    sumX += c.unit(foe).x;
    sumY += c.unit(foe).y;
  }
  BattleUnit& self = c.caster();
  double x = 160 + 80 * self.d, y = 280;
  if (sumX > 0) {
    x = sumX / static_cast<double>(foes.size());
    y = sumY / static_cast<double>(foes.size());
  }
  x = std::clamp(x, 10.0, 310.0);
  self.x = x;
  self.y = y;
  for (const int effect : c.host().effectsOf(self)) {
    c.sprite(effect).x = x;
    c.sprite(effect).y = y;
  }
}

void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("a.skill");
    case 2: c.sound("common/spell"); return vanish(c);
    case 3: {
      const std::vector<int> victims = c.opponents(Area::around);
      if (victims.empty()) return;
      c.damage(victims, c.atk() + c.power(1));
      return c.sound("common/slash");
    }
    case 4: return c.end();
  }
}

void func_skill2(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill2");
    case 2: c.sound("common/buff_up"); return c.buff(c.id(), Stat::atkCritical, c.power(1), 20000);
  }
}

void func_skill3(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill3");
    case 2: c.sound("common/buff_up"); return c.buff(c.id(), Stat::eva, c.power(1), 20000);
  }
}

}  // namespace

CharaScripts hero10019() {
  return {.id = HeroId(10019),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1, 2}, {1, 2, 3, 4}, {1, 2}, {1, 2}}},
          .pictures = {},
          .sounds = {}};
}

}  // namespace hm::skills
