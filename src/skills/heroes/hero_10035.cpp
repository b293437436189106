// A cruel samurai with two blades: a plain cut, a black hole that drags the other side towards it, a wind shear
// that cannot miss and poisons, and a blessing against the beasts of one element.
#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

void func_attack(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("attack");
    case 2: {
      const std::optional<int> target = c.retarget();
      if (!target) return;
      return c.damage(*target, c.atk(), [c](int) { c.sound("common/slash"); });
    }
  }
}

// Every 600 ms while the hole is there, each unit of the other side may be pulled half-way to a point just below it.
void pull(SkillCall c, int hole) {
  if (!c.exists(hole)) return;
  const FieldSprite& h = c.sprite(hole);
  const double holeX = h.x, holeY = h.y;
  for (const int unit : c.otherSide()) {
    if (c.random(0, 1) != 1) continue;
    const BattleUnit& u = c.unit(unit);
    c.tweenUnit(unit, 300, {to(TweenField::x, (holeX + u.x) / 2), to(TweenField::y, (holeY + 40 + u.y) / 2)});
  }
  c.after(600, true, [c, hole] { pull(c, hole); });
}

void blackHole(SkillCall c) {
  const int hole = c.flipBook("blackhole", 0, 14, 3, {.x = 160.0 + 70 * c.dir(), .y = c.aimY(), .scale = 1});
  c.standing(hole);
  c.after(1000 + 400 * c.power(1), true, [c, hole] {
    if (!c.exists(hole)) return;
    c.tween(hole, 500, {to(TweenField::xScale, 0.1), to(TweenField::yScale, 0.1), to(TweenField::alpha, 0)}, true,
            [c, hole] { c.remove(hole); });
  });
  pull(c, hole);
}

void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: c.voice("a.skill"); return c.sound("common/spell");
    case 2:
      c.sound("10007/skill2");
      c.sound("common/buff_down");
      return blackHole(c);
    case 3: return c.end();
  }
}

// Gives back the hit that the shear set aside, if it set one aside.
void restoreHit(SkillCall c) {
  BattleUnit& me = c.caster();
  if (me.scriptFields.defhit) me.stat(Stat::hit) = *me.scriptFields.defhit;
}

void func_skill2(SkillCall c) {
  BattleUnit& me = c.caster();
  switch (c.step) {
    case 1: return c.sound("common/spell");
    case 2: {
      c.voice("skill2");
      const std::optional<int> target = c.retarget();
      if (!target) {
        // Nothing was set aside in this cast, so the next step has nothing to give back.
        me.scriptFields.defhit.reset();
        return;
      }
      c.standing(c.flipBook("windshear", 0, 9, 3,
                            {.x = c.unit(*target).x, .y = c.aimY(*target), .scale = 1.5, .front = *target, .loop = 1}));
      // The shear cannot be dodged.
      me.scriptFields.defhit = me.stat(Stat::hit);
      me.stat(Stat::hit) = 99999;
      return c.damage(*target, c.matk() + c.power(1), [c](int hit) {
        c.dot(hit, DotType::poison, 15, 10000);
        if (c.chance(c.power(3), hit)) {
          c.debuff(hit, Stat::eva, c.power(2), 20000);
          c.sound("common/buff_down");
        }
        c.sound("common/damage_magic");
        restoreHit(c);
      });
    }
    case 3:
      // Also when the shear did not land.
      restoreHit(c);
      me.scriptFields.defhit.reset();
      return;
  }
}

void func_skill3(SkillCall c) {
  switch (c.step) {
    case 1: c.voice("skill3"); return c.sound("common/spell");
    case 2: c.sound("common/buff_up"); return c.state(c.id(), StateKey{StateKind::atbKiller, 5}, 1000 * c.power(1));
  }
}

}  // namespace

CharaScripts hero10035() {
  return {.id = HeroId(10035),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1, 2}, {1, 2, 3}, {1, 2, 3}, {1, 2}}},
          .pictures = {{.name = "blackhole", .from = 0, .to = 14, .width = 160, .height = 160, .shape = Shape::hole},
                       {.name = "windshear", .from = 0, .to = 9, .width = 96, .height = 96, .shape = Shape::slash}},
          .sounds = {"10007/skill2"}};
}

}  // namespace hm::skills
