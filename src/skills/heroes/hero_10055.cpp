// A swordswoman of venom: plain cuts, a sweep whose poison settles on the healthiest foe it struck, a thrust that
// breaks armour, and a ward against fire.
#include <memory>

#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

void func_attack(SkillCall c) {
  if (c.step != 1) return;
  c.voice("attack");
  c.strikeInReach("common/slash", c.atk());
}

void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: c.voice("a.skill"); return c.sound("common/spell");
    case 2: {
      const std::vector<int> victims = c.widened(Area::range);
      if (!victims.empty()) {
        // Those the sweep really cut, in the order they were cut.
        auto cut = std::make_shared<std::vector<int>>();
        c.damage(victims, c.atk() + c.power(1), [cut](int hit) { cut->push_back(hit); });
        c.sound("common/damage_magic");
        c.after(50, true, [c, cut] {
          std::optional<int> healthiest;
          double best = 0;
          for (const int id : *cut) {
            const BattleUnit& u = c.unit(id);
            const double share = u.maxhp > 0 ? u.hp / u.maxhp : 0;
            if (!healthiest || share > best) {
              healthiest = id;
              best = share;
            }
          }
          if (healthiest) c.dot(*healthiest, DotType::poison, 15, 10000);
        });
      }
      return c.sound("common/slash");
    }
    case 3: return c.end();
  }
}

void func_skill2(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill2");
    case 2: {
      c.sound("common/slash");
      c.sound("common/damage_magic");
      const std::vector<int> victims = c.opponents(Area::vlong);
      if (victims.empty()) return;
      return c.damage(victims, c.atk() + c.power(1), [c](int hit) { c.debuff(hit, Stat::def, c.power(2), 10000); });
    }
  }
}

void func_skill3(SkillCall c) {
  if (c.step != 1) return;
  c.voice("skill3");
  c.sound("common/spell");
  c.sound("common/buff_up");
  c.state(c.id(), StateKey{StateKind::atbReduction, 2}, c.power(1) * 1000);
}

}  // namespace

CharaScripts hero10055() {
  return {.id = HeroId(10055),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1}, {1, 2, 3}, {1, 2}, {1}}},
          .pictures = {},
          .sounds = {}};
}

}  // namespace hm::skills
