// A winged dragon warrior with four blades: cuts, a wall of fire that sets alight whoever comes near it, a flurry,
// and a last breath that brings him back once from death.
#include <cmath>

#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

void func_attack(SkillCall c) {
  if (c.step != 1) return;
  c.voice("attack");
  const std::vector<int> victims = c.opponents(Area::range);
  if (victims.empty()) return;
  c.damage(victims, c.atk());
  c.sound("common/slash");
}

// Every 100 ms while the wall stands and he lives, the other side's units within 40 of it catch fire.
void burn(SkillCall c, int wall) {
  if (!c.exists(wall) || !c.caster().aliveFlag) return;
  const double x = c.sprite(wall).x;
  for (const int unit : c.otherSide()) {
    if (std::abs(c.unit(unit).x - x) <= 40) c.dot(unit, DotType::fire, 25, 5000);
  }
  c.after(100, true, [c, wall] { burn(c, wall); });
}

void fireWall(SkillCall c) {
  const int wall = c.flipBook("firewall", 0, 11, 3, {.x = c.x() + 80 * c.dir(), .y = 200, .size = 1.5, .facing = true});
  c.standing(wall);
  c.after(5000, true, [c, wall] {
    if (c.exists(wall)) c.remove(wall);
  });
  burn(c, wall);
}

void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: c.voice("a.skill"); return c.sound("common/spell");
    case 2:
    case 3: {
      const std::vector<int> victims = c.widened();
      if (!victims.empty()) {
        c.damage(victims, (c.atk() + c.power(1)) * 0.5);
        c.sound("10017/skill2");
      }
      if (c.step == 3) fireWall(c);
      return;
    }
    case 4: return c.end();
  }
}

void func_skill2(SkillCall c) {
  switch (c.step) {
    case 1:
    case 2:
    case 4: {
      const std::vector<int> victims = c.opponents(Area::range);
      if (victims.empty()) return;
      c.damage(victims, (c.atk() + c.power(1)) * (c.step == 4 ? 0.6 : 0.4));
      return c.sound("common/slash");
    }
    case 3: return c.voice("skill2");
  }
}

void func_skill3(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill3");
    case kDeadSkillValue: {
      c.sound("common/buff_up");
      // Alive first: no state holds on a dead unit.
      BattleUnit& me = c.caster();
      me.hp = 1;
      me.aliveFlag = true;
      c.host().healEffect(me);
      return c.state(c.id(), StateKey::invincible, 3000 + 300 * c.power(1));
    }
  }
}

}  // namespace

CharaScripts hero10036() {
  return {.id = HeroId(10036),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1}, {1, 2, 3, 4}, {1, 2, 3, 4}, {1}}},
          .pictures = {{.name = "firewall", .from = 0, .to = 11, .width = 96, .height = 160, .shape = Shape::pillar}},
          .sounds = {"10017/skill2"}};
}

}  // namespace hm::skills
