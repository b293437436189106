// A trap-laying nurse: a clod flung at a foe, three bombs whose blasts stun all around, and traps thrown at one foe
// or at several.
#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

void func_attack(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("attack");
    case 2: {
      const std::optional<int> target = c.retarget();
      if (!target) return;
      const int clod = c.flipBook("soil5", 0, 0, 10, {.x = c.x() + 30 * c.dir(), .y = c.y() - 5, .scale = 0.5});
      return c.lineShot(clod, SideRef::opponent(),
                        {.speed = 6, .hits = 1, .towardsX = c.unit(*target).x, .towardsY = c.aimY(*target)},
                        [c](int hit) {
                          c.damage(hit, (c.atk() + c.matk()) * 0.5);
                          c.sound("common/blow");
                        });
    }
  }
}

// Where each of the three bombs comes down, ahead of the caster, and how steeply it is thrown.
struct Throw {
  double ahead, angle;
};
constexpr Throw kThrows[] = {{60, -62}, {130, -60}, {140, -70}};

void throwBomb(SkillCall c, const Throw& t) {
  const int bomb = c.flipBook("dynamight", 0, 1, 3,
                              {.x = c.x() + 20 * c.dir(), .y = c.aimY() - 20, .scale = 0.5, .rotation = 75.0 * c.step});
  c.arcShot(
      bomb, SideRef::opponent(),
      {.speed = 0.4, .g = 9.8, .angle = t.angle, .hits = 1, .towardsX = c.x() + t.ahead * c.dir(), .towardsY = c.y()},
      [c, bomb](int hit) {
        const int blast = c.flipBook("../99_ZediD/firing", 0, 8, 2,
                                     {.x = c.sprite(bomb).x, .y = c.sprite(bomb).y + 50, .scale = 2, .loop = 1});
        c.sprite(blast).xScale *= c.caster().d;
        c.animate(blast);
        // The blast reaches the caster's other side even when the bomb struck its own. The new sprite may have
        // moved the others, so the bomb is looked up afresh.
        FieldSprite& b = c.sprite(bomb);
        b.x = c.unit(hit).x;
        b.y = c.unit(hit).y;
        const std::vector<int> caught = c.around(bomb, 160, SideRef::units(-c.caster().d));
        if (!caught.empty()) {
          c.damage(caught, (c.atk() + c.power(1)) * 0.5, [c](int stunned) { c.stun(stunned, 4000); });
        }
        c.sound("10017/skill2");
      });
}

void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("a.skill");
    case 2:
    case 3:
    case 4: return throwBomb(c, kThrows[c.step - 2]);
    case 5: return c.end();
  }
}

// A trap thrown from the caster, facing its way; its shot turns it against the heading.
int trap(SkillCall c) { return c.flipBook("trap", 0, 0, 3, {.x = c.x(), .y = c.aimY(), .scale = 0.5, .facing = true}); }

// The sprung trap on the unit, sinking and fading.
void sprung(SkillCall c, int unit) {
  // Half the size the unit itself is drawn at.
  const int shut = c.image(
      "trap1", {.x = c.unit(unit).x, .y = c.aimY(unit), .size = 0.5 * std::abs(c.unit(unit).imgScaleX), .front = unit});
  c.tween(shut, 1000, {to(TweenField::y, c.aimY(unit) + 20), to(TweenField::alpha, 0)}, true,
          [c, shut] { c.remove(shut); });
}

void func_skill2(SkillCall c) {
  if (c.step != 1) return;
  c.voice("skill2");
  const std::optional<int> target = c.retarget();
  if (!target) return;
  c.lineShot(
      trap(c), SideRef::opponent(),
      {.speed = 6, .hits = 1, .towardsX = c.unit(*target).x, .towardsY = c.aimY(*target), .rotation = -90.0 * c.dir()},
      [c](int hit) {
        sprung(c, hit);
        c.damage(hit, c.atk() + c.power(1), [c](int struck) {
          if (c.chance(c.power(2), struck)) c.stun(struck, 1000);
        });
        c.sound("10015/skill2");
      });
}

void func_skill3(SkillCall c) {
  if (c.step != 1) return;
  c.voice("skill3");
  for (const int victim : c.subset(c.opponents())) {
    c.lineShot(
        trap(c), SideRef::unit(victim),
        {.speed = 8, .hits = 1, .towardsX = c.unit(victim).x, .towardsY = c.aimY(victim), .rotation = -60.0 * c.dir()},
        [c](int hit) {
          if (!c.chance(c.power(3), hit)) return;
          c.stun(hit, 3000);
          c.sound("10015/skill2");
          sprung(c, hit);
        });
  }
}

}  // namespace

CharaScripts hero10025() {
  return {.id = HeroId(10025),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1, 2}, {1, 2, 3, 4, 5}, {1}, {1}}},
          .pictures =
              {{.name = "soil5", .width = 40, .height = 32, .shape = Shape::rock},
               {.name = "dynamight", .from = 0, .to = 1, .width = 48, .height = 48, .shape = Shape::orb},
               {.name = "../99_ZediD/firing", .from = 0, .to = 8, .width = 96, .height = 128, .shape = Shape::flame},
               {.name = "trap", .width = 56, .height = 40, .shape = Shape::blade},
               {.name = "trap1", .width = 72, .height = 48, .shape = Shape::blade}},
          .sounds = {"10017/skill2", "10015/skill2"}};
}

}  // namespace hm::skills
