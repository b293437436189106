// A wizard of falling stars: a bead of light at one foe, a rain of stars on every foe in volleys, a shield for the
// weakest friend and a dazzle that spoils the aim of some foes.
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
      // The path takes the target's coordinates as they are at the throw. The callback then
      // damages the unit it is handed, not the target chosen here.
      const int shot = c.flipBook("light", 0, 14, 2, {.x = c.x(), .y = c.aimY(), .scale = 0.25});
      return c.lineShot(shot, SideRef::opponent(),
                        {.speed = 3, .hits = 1, .towardsX = c.unit(*target).x, .towardsY = c.aimY(*target)},
                        [c](int hit) {
                          c.damage(hit, c.matk());
                          c.sound("common/damage_magic");
                        });
    }
  }
}

void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("a.skill");
    case 2: return c.sound(c.no() + "/skill1");
    // Steps 3 to 6 share one body, so a cast has four volleys. The foes are asked for anew in
    // each, so a later volley goes by who is on the field then.
    case 3:
    case 4:
    case 5:
    case 6: {
      // A volley: each foe takes its own func_attack.
      const std::vector<int> victims = c.opponents(Area::all);
      // A quarter for each volley: with matk 100 and power(1) 60 a foe is dealt 40 at a time, 160
      // if it is there for all four.
      for (const int foe : victims) c.damage(foe, (c.matk() + c.power(1)) * 0.25);
      // One sound for the whole volley, and none when there is nobody to strike.
      if (!victims.empty()) c.sound("common/damage_magic");
      return;
    }
    case 7: return c.end();
  }
}

void func_skill2(SkillCall c) {
  if (c.step != 1) return;
  c.voice("skill2");
  const std::optional<int> weakest = c.weakestAlly();
  if (!weakest) return;
  // The offset follows the caster's direction, not the ally's: with dir() at 1 and the ally at x
  // 100 the shield stands at 80.
  c.standing(c.flipBook("shield", 0, 11, 3,
                        {.x = c.unit(*weakest).x - 20 * c.dir(),
                         .y = c.aimY(*weakest) - 30,
                         .size = 2,
                         .facing = true,
                         .front = *weakest,
                         .loop = 1}));
  c.sound("common/buff_up");
  // Both wards last equally long but have their own strength, power(1) for def and power(2) for
  // mr.
  c.buff(*weakest, Stat::def, c.power(1), 20000);
  c.buff(*weakest, Stat::mr, c.power(2), 20000);
}

void func_skill3(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill3");
    case 2: {
      const std::vector<int> foes = c.opponents(Area::all);
      if (foes.empty()) return;
      // A foe has to pass twice: it must be in the subset, then its own roll against power(2) must
      // succeed. The sound belongs to the debuff, so a cast on which every roll fails is silent.
      for (const int foe : c.subset(foes)) {
        if (!c.chance(c.power(2), foe)) continue;
        c.debuff(foe, Stat::hit, c.power(1), 10000);
        c.sound("common/buff_down");
      }
      return;
    }
  }
}

}  // namespace

// The picture names and frame ranges repeat what the flipBook calls ask for, and the seven steps
// of the second list are the two openings, the four volleys and the end.
CharaScripts hero10004() {
  return {.id = HeroId(10004),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1, 2}, {1, 2, 3, 4, 5, 6, 7}, {1}, {1, 2}}},
          .pictures = {{.name = "light", .from = 0, .to = 14, .width = 64, .height = 64, .shape = Shape::orb},
                       {.name = "shield", .from = 0, .to = 11, .width = 64, .height = 64, .shape = Shape::shield}},
          .sounds = {"10004/skill1"}};
}

}  // namespace hm::skills
