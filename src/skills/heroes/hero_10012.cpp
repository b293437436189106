// A gardener with a seed bow: seeds that sting, vines that bind every foe where it stands, and a bloom that quickens
// the whole party.
#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

// A seed loosed at the target; `struck` is what its touch does.
void seed(SkillCall c, std::string_view picture, int last, double ticks, double scale, Touch struck) {
  const std::optional<int> target = c.retarget();
  if (!target) return;
  const int shot = c.flipBook(picture, 0, last, ticks, {.x = c.x() + 40 * c.dir(), .y = c.y() - 20, .scale = scale});
  c.lineShot(shot, SideRef::opponent(), towards(c, *target, 4, -90.0 * c.dir()), std::move(struck));
}

void func_attack(SkillCall c) {
  switch (c.step) {
    case 1: c.voice("attack"); return c.sound("10031/skill3");
    case 2:
      c.sound("common/arrow");
      return seed(c, "seed", 0, 10, 0.4, [c](int hit) {
        c.damage(hit, c.matk());
        c.sound("common/blow");
      });
  }
}

// The vines only show the way; the binding is tried on every opponent in the next step.
void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("a.skill");
    case 2:
      for (const int foe : c.opponents()) {
        const int vine = c.flipBook("ivy", 0, 0, 10, {.x = c.x(), .y = c.aimY() - 20, .size = 0.5});
        // The vine is drawn turned against its heading.
        c.lineShot(
            vine, SideRef::unit(foe),
            {.speed = 8, .hits = 1, .towardsX = c.unit(foe).x, .towardsY = c.aimY(foe), .rotation = -60.0 * c.dir()},
            [](int) {});
      }
      return;
    case 3:
      c.sound("10031/skill3");
      for (const int foe : c.opponents()) {
        const BattleUnit& u = c.unit(foe);
        const int ivy = c.flipBook("ivy", 1, 3, 10, {.x = u.x, .size = 1, .front = foe, .loop = 1});
        FieldSprite& s = c.sprite(ivy);
        s.y = u.y + 15 - s.height * s.yScale / 2;
        c.inFrontOf(ivy, foe);
        c.standing(ivy);
        if (!c.chance(c.power(1), foe)) continue;
        c.stun(foe, 3000);
        c.sound("common/buff_down");
      }
      return;
    case 4: return c.end();
  }
}

void func_skill2(SkillCall c) {
  switch (c.step) {
    case 1: c.voice("skill2"); return c.sound("10031/skill3");
    case 2:
      c.sound("common/arrow");
      return seed(c, "seedB", 2, 3, 0.5, [c](int hit) {
        c.damage(hit, (c.atk() + c.power(1)) * 2, [c](int stunned) {
          if (c.chance(c.power(2), stunned)) c.stun(stunned, 2000);
        });
        c.sound("common/damage_magic");
      });
  }
}

void func_skill3(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill3");
    case 2:
      c.sound("common/buff_up");
      for (const int ally : c.ownSide()) c.buff(ally, Stat::animSpeed, 0.004 * c.power(1), 10000);
      return;
  }
}

}  // namespace

CharaScripts hero10012() {
  return {.id = HeroId(10012),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1, 2}, {1, 2, 3, 4}, {1, 2}, {1, 2}}},
          .pictures = {{.name = "seed", .from = 0, .to = 0, .width = 40, .height = 40, .shape = Shape::orb},
                       {.name = "seedB", .from = 0, .to = 2, .width = 48, .height = 48, .shape = Shape::orb},
                       {.name = "ivy", .from = 0, .to = 3, .width = 64, .height = 112, .shape = Shape::pillar}},
          .sounds = {"10031/skill3"}};
}

}  // namespace hm::skills
