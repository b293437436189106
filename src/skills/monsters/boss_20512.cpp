// A stone colossus that never moves from where it stands: it swats foes far back and flings every foe into the air.
// The battle keeps it in place; its scripts act from there whatever the distance.
#include "skills/monsters/bosses.h"

namespace hm::skills {
namespace {

// Every foe is thrown back, flung up, stunned, set alight and laid open; the burn grows with the second skill's
// level and the weakness with the third's.
void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: return c.sound("common/spell");
    case 2: {
      const std::vector<int> victims = c.opponents(Area::all);
      if (!victims.empty()) {
        c.damage(victims, c.matk(), [c](int hit) {
          c.knockBack(hit, 400);
          c.launch(hit, -100, 1000);
          c.stun(hit, 2000);
          c.dot(hit, DotType::fire, 10 + 0.2 * c.level(2), 5000);
          c.debuff(hit, Stat::def, 20 * c.level(3), 20000);
          c.debuff(hit, Stat::mr, 20 * c.level(3), 20000);
          c.debuff(hit, Stat::eva, 20 * c.level(3), 20000);
        });
        c.sound("common/damage_magic");
      }
      return c.sound("10017/skill1");
    }
    case 3: return c.end();
  }
}

void func_attack(SkillCall c) {
  if (c.step != 1) return;
  const std::optional<int> target = c.retarget();
  if (!target) return;
  c.damage(*target, c.atk(), [c](int hit) {
    c.knockBack(hit, 100);
    c.stun(hit, 2000);
  });
  c.sound("common/blow");
  c.sound("10017/skill2");
}

void func_skill2(SkillCall c) {
  if (c.step != 1) return;
  const std::vector<int> victims = c.opponents(Area::vlong);
  if (!victims.empty()) {
    c.damage(victims, c.atk() * 1.2, [c](int hit) {
      c.knockBack(hit, 200);
      c.launch(hit, -200, 1000);
      c.stun(hit, 7000);
    });
    c.sound("common/blow");
  }
  c.sound("10017/skill2");
}

}  // namespace

void warCry(SkillCall c) {
  if (c.step != 1) return;
  c.buff(c.id(), Stat::atk, 30 * c.level(), 10000);
  c.buff(c.id(), Stat::matk, 30 * c.level(), 10000);
  c.sound("common/buff_up");
}

CharaScripts boss20512() {
  return {.id = HeroId(20512),
          .scripts = bind<func_attack, func_askill, func_skill2, warCry>(),
          .steps = {{{1}, {1, 2, 3}, {1}, {1}}},
          .sounds = {"10017/skill1", "10017/skill2"}};
}

}  // namespace hm::skills
