// A sorceress: a magic circle that burns every foe, a bursting bolt, and blessings and a ward for her side.
#include "skills/monsters/bosses.h"

namespace hm::skills {
namespace {

// The circle always stands at the field's middle, 70 ahead, wherever the foes are.
void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: return c.sound("common/spell");
    case 2: {
      c.sound("10011/askill");
      c.standing(c.flipBook("magicB", 0, 14, 3, {.x = 160.0 + 70 * c.dir(), .y = c.aimY(), .size = 2, .loop = 1}));
      const std::vector<int> victims = c.opponents(Area::all);
      if (victims.empty()) return;
      return c.damage(victims, c.matk() + 30 * c.level(), [c](int) { c.sound("common/damage_magic"); });
    }
    case 3: return c.end();
  }
}

// Blessings on allies picked at random, all measured by the third skill's level.
void func_skill2(SkillCall c) {
  if (c.step != 1) return;
  const double l3 = c.level(3);
  for (const int ally : c.subset(c.ownSide(Area::all))) {
    c.buff(ally, Stat::eva, l3, 20000);
    c.buff(ally, Stat::atk, 20 * l3, 20000);
    c.buff(ally, Stat::matk, 20 * l3, 20000);
    c.buff(ally, Stat::hit, l3, 20000);
    c.sound("common/buff_up");
  }
}

}  // namespace

// A bolt that bursts on the first foe it meets and burns everyone around it.
void burstingBolt(SkillCall c) {
  if (c.step != 1) return;
  c.sound("common/spell");
  const std::optional<int> target = c.retarget();
  if (!target) return;
  const int bolt = c.flipBook("magicA", 0, 7, 2, {.x = c.x() + 5 * c.dir(), .y = c.aimY() - 15});
  c.lineShot(bolt, SideRef::opponent(),
             {.speed = 5, .hits = 1, .towardsX = c.unit(*target).x, .towardsY = c.aimY(*target), .rotation = -90},
             [c, bolt](int hit) {
               const double shotX = c.sprite(bolt).x, shotY = c.sprite(bolt).y;
               c.standing(c.flipBook("../99_ZediD/firing", 0, 8, 3,
                                     {.x = shotX, .y = shotY, .scale = 1.25, .front = hit, .loop = 1}));
               // Area burst: the spent shot is moved onto the unit it touched.
               FieldSprite& shot = c.sprite(bolt);
               shot.x = c.unit(hit).x;
               shot.y = c.unit(hit).y;
               const std::vector<int> victims = c.around(bolt, 120, SideRef::units(-c.caster().d));
               if (victims.empty()) return;
               c.damage(victims, c.matk());
               c.sound("common/damage_magic");
             });
}

// Hardens allies picked at random, then wards the caster, even when nobody was picked.
void wardOfAllies(SkillCall c) {
  if (c.step != 1) return;
  for (const int ally : c.subset(c.ownSide(Area::all))) {
    c.buff(ally, Stat::def, 30 * c.level(), 20000);
    c.buff(ally, Stat::mr, 30 * c.level(), 20000);
    c.sound("common/buff_up");
  }
  absorbingWard(c, StateKey::physicsAbsorption, 10000);
}

std::vector<ScriptPicture> boltPictures() {
  return {
      {.name = "magicA", .from = 0, .to = 7, .width = 64, .height = 64, .shape = Shape::orb},
      {.name = "../99_ZediD/firing", .from = 0, .to = 8, .width = 128, .height = 128, .shape = Shape::flame},
  };
}

CharaScripts boss20513() {
  std::vector<ScriptPicture> pictures = boltPictures();
  pictures.push_back({.name = "magicB", .from = 0, .to = 14, .width = 256, .height = 128, .shape = Shape::ring});
  return {.id = HeroId(20513),
          .scripts = bind<burstingBolt, func_askill, func_skill2, wardOfAllies>(),
          .steps = {{{1}, {1, 2, 3}, {1}, {1}}},
          .pictures = std::move(pictures),
          .sounds = {"10011/askill"}};
}

}  // namespace hm::skills
