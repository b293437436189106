// A hired soldier with a silver tongue: a plain cut, a taunt that strips armour, a word that silences skills (and
// undoes a copy), and a charm that confuses the ladies of the other side.
#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

void func_attack(SkillCall c) {
  if (c.step != 1) return;
  c.voice("attack");
  slashInRange(c, c.atk());
}

void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("a.skill");
    case 2:
      c.sound(c.no() + "/skill1");
      for (const int foe : c.opponents()) {
        if (!c.chance(c.power(2), foe)) continue;
        c.debuff(foe, Stat::def, c.power(1), 10000);
        c.sound("common/buff_down");
      }
      return;
    case 3: return c.end();
  }
}

void func_skill2(SkillCall c) {
  if (c.step != 1) return;
  c.voice("skill2");
  const std::optional<int> target = c.retarget();
  if (!target || !c.chance(c.power(1), *target)) return;
  c.state(*target, StateKey::skillIntercept, c.power(2) * 1000);
  BattleUnit& victim = c.unit(*target);
  if (victim.clon && victim.aliveFlag) c.host().dismissClon(victim);
  c.sound("common/buff_down");
}

void func_skill3(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill3");
    case 2:
      for (const int lady : c.opponents(Area::female)) {
        if (!c.chance(c.power(1), lady)) continue;
        c.state(lady, StateKey::confusion, c.power(2) * 1000);
        c.sound("common/buff_down");
      }
      return;
  }
}

}  // namespace

CharaScripts hero10018() {
  return {.id = HeroId(10018),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1}, {1, 2, 3}, {1}, {1, 2}}},
          .pictures = {},
          .sounds = {"10018/skill1"}};
}

}  // namespace hm::skills
