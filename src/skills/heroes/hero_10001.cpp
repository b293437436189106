// A swordsman of the cold: dark crawling shots along the ground, a ward against magic, and a dark flare that
// weakens whom it strikes.
#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

// The step numbers come from the step table in hero10001; a step without a case falls through the
// switch and does nothing.
void func_attack(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("attack");
    case 2: {
      return c.strikeInReach("common/slash", c.atk());
    }
  }
}

// One crawling shot along the ground; only the first of the three strikes.
void crawl(SkillCall c, bool strikes) {
  // The shot starts 30 ahead of the caster and keeps one height, aimY() + 10, all along its path.
  // With dir() at -1 the start, the end and the rotation all mirror: x - 30, x - 320 and +90.
  const int shot =
      c.flipBook("darkcrawl", 0, 9, 3, {.x = c.x() + 30 * c.dir(), .y = c.aimY() + 10, .size = 1.2, .facing = true});
  c.tween(shot, 300, {to(TweenField::yScale, 0.5)});
  const LineShot path{.speed = 10,
                      .hits = 100,
                      .towardsX = c.x() + 320 * c.dir(),
                      .towardsY = c.aimY() + 10,
                      .rotation = -90.0 * c.dir()};
  // Without a side to strike or a hit callback this shot is only drawn, so the three shots of one
  // cast deal the damage of one.
  if (!strikes) return c.lineShot(shot, SideRef{}, path);
  c.lineShot(shot, SideRef::opponent(), path, [c](int hit) {
    // The stun is rolled inside the damage callback, once for each unit handed to it, with
    // power(2) as the chance.
    c.damage(hit, c.atk() + c.power(1), [c](int stunned) {
      if (c.chance(c.power(2), stunned)) c.stun(stunned, 4000);
    });
    c.sound("common/slash");
    c.sound("10017/damage_magic");
  });
}

void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("a.skill");
    case 2: return c.sound("common/spell");
    case 3: return c.sound("10001/10001_009");
    case 4:
      // The shots leave 0, 40 and 80 after this step. The callbacks hold c by value because this
      // function has returned by the time they run.
      crawl(c, true);
      c.after(40, false, [c] { crawl(c, false); });
      return c.after(80, false, [c] { crawl(c, false); });
    case 5: return c.end();
  }
}

void func_skill2(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill2");
    case 2: c.sound("common/buff_up"); return c.buff(c.id(), Stat::mr, c.power(1), 20000);
  }
}

void func_skill3(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill3");
    case 2: {
      c.sound("common/spell");
      // Without a target the step stops after its sound: nothing is drawn and nothing is struck.
      const std::optional<int> target = c.retarget();
      if (!target) return;
      c.standing(c.flipBook("../16_LifelikeDouble/darkfiring", 0, 14, 3,
                            {.x = c.unit(*target).x, .y = c.aimY(*target), .scale = 0.75, .loop = 1}));
      // The damage is dealt in the same step that starts the flare and does not wait for its
      // frames. The order of powers is this skill's own: power(3) adds damage, power(2) is the
      // chance and power(1) the size of the debuff, while in crawl power(1) is the damage.
      return c.damage(*target, c.matk() + c.power(3), [c](int hit) {
        if (!c.chance(c.power(2), hit)) return;
        c.debuff(hit, Stat::atk, c.power(1), 10000);
        c.sound("common/buff_down");
      });
    }
  }
}

}  // namespace

// The step lists stand in the order of bind's arguments and match the cases of each switch;
// without the 5 in the second list func_askill would not reach its end().
CharaScripts hero10001() {
  return {.id = HeroId(10001),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1, 2}, {1, 2, 3, 4, 5}, {1, 2}, {1, 2}}},
          .pictures = {{.name = "darkcrawl", .from = 0, .to = 9, .width = 96, .height = 40, .shape = Shape::streak},
                       {.name = "../16_LifelikeDouble/darkfiring",
                        .from = 0,
                        .to = 14,
                        .width = 96,
                        .height = 96,
                        .shape = Shape::burst}},
          .sounds = {"10001/10001_009", "10017/damage_magic"}};
}

}  // namespace hm::skills
