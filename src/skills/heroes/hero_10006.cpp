// A brawler with a little bird: plain blows, a second wind that toughens her, a flying kick that can knock a foe
// down, and a gift of her own life to the weakest friend.
#include "skills/heroes/hero_moves.h"

#include <algorithm>
#include <cmath>

namespace hm::skills {
namespace {

void func_attack(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("attack");
    case 2: {
      return c.strikeInReach("common/blow", c.atk());
    }
  }
}

// No end step: the freeze lasts as long as the motion.
void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("a.skill");
    case 2:
      c.heal(c.id(), std::ceil(c.matk() * 0.1 + c.stat(Stat::hpRecover) + c.power(1)));
      return c.buff(c.id(), Stat::def, c.power(2), 20000);
  }
}

// The kick lands on the foe she chose; one that has died since takes nothing.
void func_skill2(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill2");
    case 2: {
      const std::optional<int> target = c.target();
      if (!target) return;
      c.sound(c.no() + "/skill2");
      return c.damage(*target, c.atk() + c.power(1), [c](int hit) {
        if (!c.chance(c.power(2), hit)) return;
        c.knockBack(hit, 50, 200);
        c.stun(hit, 2000);
      });
    }
  }
}

// Her own HP goes to the weakest friend, never her last point; when she is the weakest she heals herself.
void func_skill3(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill3");
    case 2: {
      const std::optional<int> weakest = c.weakestAlly();
      if (!weakest) return;
      // A recovery lowered below nothing costs her nothing, and the gift then takes from the one she means to help.
      double amount = c.stat(Stat::hpRecover) + c.power(1);
      if (*weakest != c.id()) {
        if (amount >= c.caster().hp) amount = c.caster().hp - 1;
        if (amount > 0) {
          c.hpUpdateFunc(c.id(), -amount);
          c.number(c.id(), -amount);
        }
      }
      return c.heal(*weakest, amount);
    }
  }
}

}  // namespace

CharaScripts hero10006() {
  return {.id = HeroId(10006),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1, 2}, {1, 2}, {1, 2}, {1, 2}}},
          .pictures = {},
          .sounds = {"10006/skill2"}};
}

}  // namespace hm::skills
