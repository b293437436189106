// A puppet master: strings that cut, a long dance of blades, a dark light, and a puppet that drops on a foe and
// may turn it against its friends.
#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

void func_attack(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("attack");
    case 2: {
      const std::optional<int> target = c.retarget();
      if (!target) return;
      c.damage(*target, c.atk());
      return c.sound("common/slash");
    }
  }
}

// Six light cuts, one heavier, five sweeping ones a little further out; every one sounds, found or not.
void func_askill(SkillCall c) {
  const double strength = c.atk() + c.power(1);
  if (c.step == 1) return c.voice("a.skill");
  if (c.step >= 2 && c.step <= 7) {
    c.sound("common/arrow");
    const std::vector<int> victims = c.opponents(Area::range);
    if (!victims.empty()) c.damage(victims, strength * 0.1);
    return;
  }
  if (c.step == 8) {
    c.sound("common/shoot");
    const std::vector<int> victims = c.opponents(Area::range);
    if (!victims.empty()) c.damage(victims, strength * 0.4);
    return;
  }
  if (c.step >= 9 && c.step <= 13) {
    c.sound("common/slash");
    const std::vector<int> victims = c.widened();
    if (!victims.empty()) c.damage(victims, strength * 0.5);
    return;
  }
  if (c.step == 14) c.end();
}

void func_skill2(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill2");
    case 2: {
      c.sound("common/spell");
      const std::optional<int> target = c.retarget();
      if (!target) return;
      const int light = c.flipBook("darklight", 0, 7, 2, {.x = c.x() + 40 * c.dir(), .y = c.aimY() + 12, .size = 0.5});
      return c.lineShot(light, SideRef::opponent(), towards(c, *target, 4, -90.0 * c.dir()), [c](int hit) {
        c.damage(hit, c.matk() + c.power(1));
        c.sound("common/damage_magic");
      });
    }
  }
}

// The puppet hangs over the target; a second later it lets go and the charm is tried on the one it hung over.
void func_skill3(SkillCall c) {
  switch (c.step) {
    case 1: c.voice("skill3"); return c.sound("common/spell");
    case 2: {
      const std::optional<int> target = c.retarget();
      if (!target) return;
      const int puppet = c.flipBook(
          "puppet", 0, 1, 10, {.x = c.unit(*target).x, .y = c.aimY(*target) - 100, .size = 0.75, .front = *target});
      c.standing(puppet);
      c.tween(puppet, 700, {to(TweenField::y, c.sprite(puppet).y + 50)});
      return c.after(1000, true, [c, puppet, victim = *target] {
        if (c.exists(puppet)) {
          const FieldSprite& s = c.sprite(puppet);
          c.tween(puppet, 500, {to(TweenField::y, s.y - 20), to(TweenField::xScale, 0.1), to(TweenField::alpha, 0)},
                  true, [c, puppet] { c.remove(puppet); });
        }
        if (c.chance(c.power(1), victim)) c.state(victim, StateKey::confusion, c.power(2) * 1000);
        c.sound("common/buff_down");
      });
    }
  }
}

}  // namespace

CharaScripts hero10024() {
  return {.id = HeroId(10024),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1, 2}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, {1, 2}, {1, 2}}},
          .pictures = {{.name = "darklight", .from = 0, .to = 7, .width = 64, .height = 64, .shape = Shape::orb},
                       {.name = "puppet", .from = 0, .to = 1, .width = 64, .height = 96, .shape = Shape::figure}},
          .sounds = {}};
}

}  // namespace hm::skills
