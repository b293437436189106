// A light-footed courier: a quick blow, a dart to the farthest foe for four strikes and back, and doubles of wind
// that fight beside her for a while.
#include <algorithm>

#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

void func_attack(SkillCall c) {
  if (c.step != 1) return;
  c.voice("attack");
  c.strikeInReach("common/blow", c.atk());
}

// Puts the caster, and the skill effects it is playing, at a place at once.
void jumpTo(SkillCall c, double x, double y) {
  BattleUnit& me = c.caster();
  me.x = x;
  me.y = y;
  for (const int effect : c.effects()) {
    FieldSprite& s = c.sprite(effect);
    s.x = x;
    s.y = y;
  }
}

void func_askill(SkillCall c) {
  BattleUnit& me = c.caster();
  switch (c.step) {
    case 1: return c.voice("a.skill");
    case 2: {
      c.sound("common/spell");
      // The deepest foe in the opposing lines: the last in front-most order.
      const std::vector<int> all = c.opponents();
      const std::vector<int> lined = c.frontMost(all, all.size());
      double x = 160 + 80 * me.d, y = 280;
      me.attackTarget.reset();
      if (!lined.empty()) {
        const BattleUnit& deepest = c.unit(lined.back());
        me.attackTarget = deepest.id;
        x = deepest.x - 20 * c.dir();
        y = deepest.y;
      }
      me.scriptFields.skill1Dx = me.x;
      me.scriptFields.skill1Dy = me.y;
      return jumpTo(c, std::clamp(x, 10.0, 310.0), y);
    }
    case 3:
    case 4:
    case 5:
    case 6:
      if (c.target()) {
        c.damage(*c.target(), (c.atk() + c.power(1)) * 0.4);
        c.sound("common/blow");
      }
      if (c.step == 6) {
        c.sound("10006/skill2");
        c.voice("attack");
      }
      return;
    case 7:
      // Back where she stood; the effects stay where they were played.
      if (me.scriptFields.skill1Dx && me.scriptFields.skill1Dy) {
        me.x = *me.scriptFields.skill1Dx;
        me.y = *me.scriptFields.skill1Dy;
      }
      return c.end();
  }
}

// A double of the caster: half its HP and base atk, fighting with normal attacks until its time is out.
void summonDouble(SkillCall c, double seconds, double x, double y) {
  const BattleUnit& me = c.caster();
  c.host().createClon(ClonRequest{.owner = me.id,
                                  .type = ClonType::clon,
                                  .hp = me.maxhp * 0.5,
                                  .ms = seconds * 1000,
                                  .atk = me.stat(Stat::atk) * 0.5,
                                  .startCycle = std::vector<int>{0},
                                  .loopCycle = std::vector<int>{0},
                                  .x = x,
                                  .y = y});
}

void func_skill2(SkillCall c) {
  switch (c.step) {
    case 1: {
      c.sound("common/spell");
      const double x = static_cast<double>(c.random(c.x() - 10, c.x() + 10));
      const double y = static_cast<double>(c.random(c.y() - 10, c.y() + 10));
      return summonDouble(c, c.power(1), x, y);
    }
    case 2: return c.voice("skill2");
  }
}

void func_skill3(SkillCall c) {
  switch (c.step) {
    case 1: {
      c.sound("common/spell");
      const bool enemy = c.caster().side == Side::enemy;
      const double x = static_cast<double>(enemy ? c.random(10, 160) : c.random(160, 310));
      const double y = static_cast<double>(c.random(180, 350));
      return summonDouble(c, c.power(1), x, y);
    }
    case 2: return c.voice("skill3");
  }
}

}  // namespace

CharaScripts hero10028() {
  return {.id = HeroId(10028),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1}, {1, 2, 3, 4, 5, 6, 7}, {1, 2}, {1, 2}}},
          .pictures = {},
          .sounds = {"10006/skill2"}};
}

}  // namespace hm::skills
