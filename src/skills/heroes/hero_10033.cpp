// A beast-woman with a claw on each hand: quick cuts, a rush of speed, a strike that steals a foe's gauge, and a
// critical edge that keeps growing with every cast.
#include <algorithm>
#include <cmath>

#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

void func_attack(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("attack");
    case 2: {
      return c.strikeInReach("common/slash", c.atk() * 0.5);
    }
  }
}

void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("a.skill");
    case 2: {
      c.sound("common/buff_up");
      const double ms = 1000 * c.power(1);
      // Half the wait between attacks, but never less than 50 off it.
      const double shorter = std::max(0.5 * c.stat(Stat::maxatkInterval), 50.0);
      c.buff(c.id(), Stat::animSpeed, 0.5, ms);
      c.buff(c.id(), Stat::speed, 1, ms);
      return c.debuff(c.id(), Stat::maxatkInterval, shorter, ms);
    }
  }
}

void func_skill2(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill2");
    case 2: {
      // The target as it came: one that has died since takes no hit, so no gauge moves.
      if (!c.target()) return;
      c.sound("common/slash");
      return c.damage(*c.target(), (c.atk() + c.power(1)) * 0.3, [c](int hit) {
        const double drained = std::ceil((c.atk() + c.power(1)) * 0.002 * c.power(2));
        c.host().addEN(c.unit(hit), -drained);
        c.gauge(c.id(), drained);
      });
    }
  }
}

void func_skill3(SkillCall c) {
  switch (c.step) {
    case 1:
      c.voice("skill3");
      c.sound("common/buff_up");
      // Written into her own number and never taken back: every cast adds to it for the rest of the fight.
      c.caster().stat(Stat::criticalPlus) += c.power(2) * 0.01;
      return c.buff(c.id(), Stat::criticalPlus, 1, 90000);
    case 2: {
      const std::vector<int> victims = c.opponents(Area::vlong);
      if (victims.empty()) return;
      c.sound("common/slash");
      return c.damage(victims, (c.atk() + c.power(1)) * 0.25, [c](int hit) {
        if (c.chance(c.power(3), hit)) c.stun(hit, 1500);
      });
    }
  }
}

}  // namespace

CharaScripts hero10033() {
  return {.id = HeroId(10033),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1, 2}, {1, 2}, {1, 2}, {1, 2}}},
          .pictures = {},
          .sounds = {}};
}

}  // namespace hm::skills
