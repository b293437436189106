// A shrine maiden: paper spirits of fire, an ogre of flame that burns those near, a rite for her own magic, and a
// cleansing for the women of her side.
#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

// Step 2 aims at one foe, but the shot is open to the whole opposing side and spends its single
// hit on the first it meets, so a foe in between takes the blow.
void func_attack(SkillCall c) {
  switch (c.step) {
    case 1: c.voice("attack"); return c.sound("common/spell");
    case 2: {
      c.sound("common/spell");
      const std::optional<int> target = c.retarget();
      // Leaving before the picture is made keeps a spirit with no shot to carry it off the field.
      if (!target) return;
      const int spirit = c.flipBook("shikigamifire", 0, 7, 3, {.x = c.x(), .y = c.aimY(), .scale = 0.75});
      return c.lineShot(
          spirit, SideRef::opponent(),
          {.speed = 5, .hits = 1, .towardsX = c.unit(*target).x, .towardsY = c.aimY(*target), .rotation = -90},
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
    case 2:
      c.sound("10004/skill1");
      // The ogre is only a picture: the blow in step 3 picks its victims by reach, not by where
      // this sprite stands.
      return c.standing(c.flipBook(
          "ogre", 0, 19, 5, {.x = c.x() + 50 * c.dir(), .y = c.y() - 100, .size = 1.5, .facing = true, .loop = 1}));
    case 3: {
      const std::vector<int> victims = c.widened();
      if (victims.empty()) return;
      // With matk 100 and power(1) 40 each victim is dealt (100 + 40) * 1.5 = 210. The burn sits
      // in the hit callback, so it follows the blow instead of being laid on the list beforehand.
      c.damage(victims, (c.matk() + c.power(1)) * 1.5, [c](int hit) {
        c.dot(hit, DotType::fire, 20, 5000);
        c.sound("10017/skill2");
      });
      return c.sound("common/damage_magic");
    }
    case 4: return c.end();
  }
}

void func_skill2(SkillCall c) {
  if (c.step != 1) return;
  c.voice("skill2");
  c.sound("common/buff_up");
  c.buff(c.id(), Stat::matk, c.power(1), 20000);
}

void func_skill3(SkillCall c) {
  switch (c.step) {
    case 1: c.voice("skill3"); return c.sound("common/spell");
    case 2:
      c.sound("common/buff_up");
      for (const int ally : c.ownSide(Area::female)) {
        c.host().removeDebuffs(c.unit(ally));
        // A power(1) of 6 gives 30.
        c.buff(ally, Stat::hpRecover, 5 * c.power(1), 20000);
      }
      return;
  }
}

}  // namespace

// The step lists follow the order of the bound scripts, so a timed case added to a switch needs
// its number here too.
CharaScripts hero10034() {
  return {.id = HeroId(10034),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1, 2}, {1, 2, 3, 4}, {1}, {1, 2}}},
          .pictures = {{.name = "shikigamifire", .from = 0, .to = 7, .width = 64, .height = 64, .shape = Shape::orb},
                       {.name = "ogre", .from = 0, .to = 19, .width = 160, .height = 192, .shape = Shape::figure}},
          .sounds = {"10004/skill1", "10017/skill2"}};
}

}  // namespace hm::skills
