// A squid sorceress: three ink bullets in a fan, a slow water ball that drains everyone it rolls through without
// ever finishing them, a water wall for the most hurt friend, and a curse that washes away magic resistance.
#include <cmath>

#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

void func_attack(SkillCall c) {
  switch (c.step) {
    case 1: return c.sound("common/spell");
    case 2: {
      c.voice("attack");
      const std::optional<int> target = c.retarget();
      if (!target) return;
      const double tx = c.unit(*target).x, ty = c.aimY(*target);
      // All three share the target's x and differ only in height: with ty at 150 they aim at 90,
      // 210 and 150.
      for (const double aim : {ty - 60, ty + 60, ty}) {
        const int bullet =
            c.flipBook("bullet", 0, 0, 10, {.x = c.x(), .y = c.aimY() - 10, .size = 0.5, .facing = true});
        // Every bullet has its own single hit and rounds up by itself: matk 101 gives 40.4, so 41
        // each, and 123 if all three land.
        c.lineShot(bullet, SideRef::opponent(),
                   {.speed = 6, .hits = 1, .towardsX = tx, .towardsY = aim, .rotation = -90.0 * c.dir()}, [c](int hit) {
                     c.damage(hit, std::ceil(c.matk() * 0.4));
                     c.sound("common/damage_magic");
                   });
      }
      return;
    }
  }
}

// Whether the water reaches the unit at all: a ward that lets only another element through, or one against magic.
bool shutOut(SkillCall c, int unit) {
  if (c.has(unit, StateKey::magicDisabled)) return true;
  // Element 2 is skipped because a ward that admits only that element lets this water through. A
  // unit holding wards for both 2 and 5 is still shut out, since any one other ward is enough.
  for (std::uint8_t element = 0; element <= 6; ++element) {
    if (element != 2 && c.has(unit, StateKey{StateKind::atbOnly, element})) return true;
  }
  return false;
}

void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("a.skill");
    case 2: return c.sound("common/spell");
    case 3: {
      const std::optional<int> target = c.retarget();
      if (!target) return;
      const int ball = c.flipBook("waterball", 0, 7, 3, {.x = c.x(), .y = c.aimY() - 10, .size = 1, .facing = true});
      // A high hit count lets the slow ball go on past the first foe it touches, and the callback
      // below runs for each hit. The course is set from the target's place at launch.
      return c.lineShot(ball, SideRef::opponent(),
                        {.speed = 2,
                         .hits = 100,
                         .towardsX = c.unit(*target).x,
                         .towardsY = c.aimY(*target),
                         .rotation = -90.0 * c.dir()},
                        [c](int hit) {
                          // The drain grows with the skill's power: power(1) of 500 gives 20 + 20
                          // = 40. A foe that is shut out gets a share of 0, yet the dot call and
                          // the sound still happen.
                          const double share = shutOut(c, hit) ? 0 : 20 + 0.04 * c.power(1);
                          c.dot(hit, DotType::hpDecreaseB, share, 800);
                          c.sound("common/buff_down");
                        });
    }
    // Ending has its own step, so a cast that found no target in step 3 still reaches it.
    case 4: return c.end();
  }
}

void func_skill2(SkillCall c) {
  if (c.step != 1) return;
  c.voice("skill2");
  const std::optional<int> ally = c.weakestAlly();
  if (!ally) return;
  const int wall = c.flipBook("wall", 0, 7, 3,
                              {.x = c.unit(*ally).x + 30 * c.dir(),
                               .y = c.aimY(*ally),
                               .size = 0.5,
                               .facing = true,
                               .front = *ally,
                               .loop = 1});
  // This sets the vertical scale outright instead of multiplying it, so it replaces the one that
  // came from the size given above and must come after the sprite is made.
  c.sprite(wall).yScale = 1;
  c.inFrontOf(wall, *ally);
  c.standing(wall);
  c.sound("common/buff_up");
  // The wall is only the picture; the protection is these two buffs, which run for their own 20000
  // whatever becomes of the sprite. Defence takes power(1), magic resistance power(2).
  c.buff(*ally, Stat::def, c.power(1), 20000);
  c.buff(*ally, Stat::mr, c.power(2), 20000);
}

void func_skill3(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill3");
    case 2:
      for (const int foe : c.otherSide()) {
        // Here power(2) is the chance and power(1) the strength of the curse. The roll is made
        // anew for each foe, and one who escapes it causes no sound.
        if (!c.chance(c.power(2), foe)) continue;
        c.debuff(foe, Stat::mr, c.power(1), 20000);
        c.sound("common/buff_down");
      }
      return;
  }
}

}  // namespace

// The rows of steps follow the order of the bound functions. The third holds only step 1 because
// func_skill2 does all its work there and returns on any other step.
CharaScripts hero10039() {
  return {.id = HeroId(10039),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1, 2}, {1, 2, 3, 4}, {1}, {1, 2}}},
          .pictures = {{.name = "bullet", .from = 0, .to = 0, .width = 32, .height = 32, .shape = Shape::orb},
                       {.name = "waterball", .from = 0, .to = 7, .width = 96, .height = 96, .shape = Shape::orb},
                       {.name = "wall", .from = 0, .to = 7, .width = 80, .height = 120, .shape = Shape::wall}},
          .sounds = {}};
}

}  // namespace hm::skills
