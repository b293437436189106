// The player's own hero, a quick young swordsman: a plain cut, a long step into a wide cut, a cloak that hardens,
// and a whirl of cloud at a foe's feet that may stun it.
#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

// One cut at whoever stands within the sword's reach.
void func_attack(SkillCall c) {
  if (c.step != 1) return;
  c.voice("attack");
  c.strikeInReach("common/slash", c.atk());
}

void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("a.skill");
    case 2: return c.sound("10031/skill1");
    case 3: {
      const std::vector<int> victims = c.widened();
      if (victims.empty()) return;
      return c.damage(victims, c.atk() + c.power(1));
    }
    case 4: return c.end();
  }
}

void func_skill2(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill2");
    case 2: c.sound("common/buff_up"); return c.buff(c.id(), Stat::def, c.power(1), 20000);
  }
}

void func_skill3(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill3");
    case 2: {
      const std::optional<int> target = c.retarget();
      if (!target) return;
      const BattleUnit& t = c.unit(*target);
      // Plays four times at the foe's feet and touches it once, when it first stands inside.
      const int whirl = c.flipBook("../09_Evoker/00_effect1", 1, 9, 3,
                                   {.x = t.x, .y = t.y - 10, .scale = 0.75, .front = *target, .loop = 4});
      FieldSprite& s = c.sprite(whirl);
      s.xScale *= c.caster().d;
      c.host().launch(c.caster(), SideRef::unit(*target), whirl, ShotKind::stop, ShotParams{.hp = 999},
                      [c](ObjectRef hit) {
                        if (hit.kind != ObjectRef::Kind::unit) return;
                        c.damage(hit.id, c.matk() + c.power(2), [c](int struck) {
                          if (c.chance(c.power(1), struck)) c.stun(struck, 4000);
                        });
                      });
      return c.sound("10031/skill3");
    }
  }
}

}  // namespace

CharaScripts hero10031() {
  return {
      .id = HeroId(10031),
      .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
      .steps = {{{1}, {1, 2, 3, 4}, {1, 2}, {1, 2}}},
      .pictures =
          {{.name = "../09_Evoker/00_effect1", .from = 1, .to = 9, .width = 120, .height = 80, .shape = Shape::cloud}},
      .sounds = {"10031/skill1", "10031/skill3"}};
}

}  // namespace hm::skills
