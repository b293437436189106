// An evoker of water: a water bullet at the foe she faces, a mist that makes the side hard to hit, a seal on one
// foe's skills, and barriers for the two in front that turn magic into skill gauge.
#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

// Aimed where the frame's target stands, alive or not; nothing flies without one on the field.
void func_attack(SkillCall c) {
  if (c.step != 1) return;
  c.voice("attack");
  c.sound("common/spell");
  const std::optional<int> target = c.target();
  if (!target || !onField(c.unit(*target))) return;
  const int bullet = c.flipBook("waterbullet", 0, 4, 2, {.x = c.x(), .y = c.aimY(), .scale = 0.5});
  c.lineShot(bullet, SideRef::opponent(),
             {.speed = 3, .hits = 1, .towardsX = c.unit(*target).x, .towardsY = c.aimY(*target), .rotation = -90},
             [c](int hit) {
               c.damage(hit, c.matk());
               c.sound("common/damage_magic");
             });
}

void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: return c.sound("10009/skill1");
    case 2: return c.voice("a.skill");
    case 3:
      c.sound("common/buff_up");
      for (const int ally : c.ownSide(Area::all)) {
        c.standing(c.flipBook("mist", 0, 10, 5,
                              {.x = c.unit(ally).x, .y = c.aimY(ally), .size = 1, .front = ally, .loop = 1}));
        c.buff(ally, Stat::eva, c.power(1), 10000);
      }
      return;
    case 4: return c.end();
  }
}

void func_skill2(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill2");
    case 2: {
      const std::optional<int> foe = c.randomOpponent();
      if (!foe) return;
      if (c.chance(c.power(1), *foe)) c.state(*foe, StateKey::skillIntercept, 10000);
      return c.sound("common/buff_down");
    }
  }
}

void func_skill3(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill3");
    case 2: {
      const std::vector<int> side = c.ownSide(Area::all);
      if (side.empty()) return;
      for (const int ally : c.frontMost(side, 2)) {
        c.state(ally, StateRequest{.kind = StateRequest::Kind::barrier,
                                   .flag = StateKey::magicAbsorption,
                                   .time = 10000,
                                   .maxbarrier = c.power(1) * 5,
                                   .barrierType = BarrierType::magical,
                                   .barrierAbsorption = true});
      }
      return c.sound("common/buff_up");
    }
  }
}

}  // namespace

CharaScripts hero10009() {
  return {.id = HeroId(10009),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1}, {1, 2, 3, 4}, {1, 2}, {1, 2}}},
          .pictures = {{.name = "waterbullet", .from = 0, .to = 4, .width = 48, .height = 48, .shape = Shape::orb},
                       {.name = "mist", .from = 0, .to = 10, .width = 96, .height = 96, .shape = Shape::cloud}},
          .sounds = {"10009/skill1"}};
}

}  // namespace hm::skills
