// A treasure hunter with a lamp and a lucky coin: a flung coin, a beam she feeds with her own life, a ward that turns
// magic aside, and a dash into the midst of the foes that stuns those around her.
#include "skills/heroes/hero_moves.h"

#include <algorithm>
#include <cmath>

namespace hm::skills {
namespace {

void func_attack(SkillCall c) {
  if (c.step != 1) return;
  c.voice("attack");
  c.sound("common/spell");
  const std::optional<int> target = c.retarget();
  if (!target) return;
  const double s = std::abs(c.caster().imgScaleX);
  const int coin = c.image("14_coin1", {.x = c.x() + 20 * c.dir() * s, .y = c.aimY(), .size = 0.75});
  c.lineShot(coin, SideRef::opponent(),
             {.speed = 4, .hits = 1, .towardsX = c.unit(*target).x, .towardsY = c.aimY(*target)}, [c](int hit) {
               c.damage(hit, c.matk());
               c.sound("common/damage_magic");
             });
  // Thirty turns while it flies, the way she faces.
  c.tween(coin, 10000, {to(TweenField::rotation, c.sprite(coin).rotation + 360.0 * 30 * c.dir())});
}

// The beam burns on while she still pays for it: the drain holds and she is still in the motion.
bool beamHolds(SkillCall c, int beam) {
  const BattleUnit& me = c.caster();
  return c.exists(beam) && onField(me) && c.has(c.id(), StateKey::dot(DotType::hpDecrease)) && me.clock.motion() &&
         me.clock.motion()->name == "a.skill";
}

// Ends the beam once, whichever of the pulse and the check finds it spent.
void beamOut(SkillCall c, int beam) {
  if (!c.exists(beam)) return;
  if (c.alive(c.id())) {
    c.host().specialEndFunc(c.caster());
    c.host().changeMotion(c.caster(), "idle", [](BattleUnit&) {});
  }
  c.remove(beam);
}

void pulse(SkillCall c, int beam) {
  if (!beamHolds(c, beam)) return beamOut(c, beam);
  const double y = c.sprite(beam).y;
  const int carrier = c.image("14_coin1", {.x = c.x(), .y = y, .size = 0.001, .alpha = 0});
  c.lineShot(carrier, SideRef::opponent(), {.speed = 10, .hits = 10, .towardsX = c.x() + 320 * c.dir(), .towardsY = y},
             [c](int hit) { c.damage(hit, c.matk() + c.power(1)); });
  c.sound("common/damage_magic");
  c.end();
  c.after(600, true, [c, beam] { pulse(c, beam); });
}

// The watch over the beam is never held: a skill freeze elsewhere does not keep a broken beam on the field.
void check(SkillCall c, int beam) {
  if (!beamHolds(c, beam)) return beamOut(c, beam);
  c.after(50, false, [c, beam] { check(c, beam); });
}

void func_askill(SkillCall c) {
  if (c.step != 1) return;
  c.voice("a.skill");
  c.sound(c.no() + "/askill");
  c.dot(c.id(), DotType::hpDecrease, 90, 6000);
  // Laid from 30 behind her forwards.
  const int beam = c.flipBook("beam", 0, 1, 3, {.x = c.x(), .y = c.aimY() - 13});
  FieldSprite& b = c.sprite(beam);
  b.xScale = 3 * c.dir();
  b.yScale = 1.7;
  b.x = c.x() - 30 * c.dir() + b.width * 1.5 * c.dir();
  c.inFrontOf(beam, c.id());
  c.animate(beam, false);
  pulse(c, beam);
  c.after(50, false, [c, beam] { check(c, beam); });
}

void func_skill2(SkillCall c) {
  switch (c.step) {
    case 1: c.voice("skill2"); return c.sound("common/spell");
    case 2: c.sound("common/buff_up"); return c.state(c.id(), StateKey::magicDisabled, 10000 + c.power(1) * 1000);
  }
}

// Into the midst of the foes, a little short of them and at a drawn height; with none she goes to the middle.
void dash(SkillCall c) {
  BattleUnit& me = c.caster();
  double x = 160 + 80 * me.d, y = 280;
  const std::vector<int> foes = c.opponents(Area::all);
  double sumX = 0, sumY = 0;
  for (const int foe : foes) {
    sumX += c.unit(foe).x;
    sumY += c.unit(foe).y;
  }
  if (sumX > 0) {
    const double n = static_cast<double>(foes.size());
    x = sumX / n + 40 * me.d;
    y = sumY / n + static_cast<double>(c.random(-70, 70));
  }
  x = std::clamp(x, 10.0, 310.0);
  y = std::clamp(y, 180.0, 320.0);
  me.noDamage = true;
  c.tweenUnit(c.id(), 200, {to(TweenField::x, x), to(TweenField::y, y)}, true, [c] {
    if (onField(c.caster())) c.caster().noDamage = false;
  });
}

void func_skill3(SkillCall c) {
  switch (c.step) {
    case 1: return c.sound(c.no() + "/skill2");
    case 2: c.voice("skill3"); return dash(c);
    case 3:
      for (const int foe : c.opponents(Area::around)) {
        if (c.chance(c.power(1), foe)) c.stun(foe, 2000);
      }
      return;
  }
}

}  // namespace

CharaScripts hero10011() {
  return {.id = HeroId(10011),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1}, {1}, {1, 2}, {1, 2, 3}}},
          .pictures = {{.name = "14_coin1", .width = 32, .height = 32, .shape = Shape::spark},
                       {.name = "beam", .from = 0, .to = 1, .width = 128, .height = 40, .shape = Shape::beam}},
          .sounds = {"10011/askill", "10011/skill2"}};
}

}  // namespace hm::skills
