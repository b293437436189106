// A vampire lord: a wind blade thrown straight ahead, a vanishing that leaves him untouchable until he crashes down
// among his foes, and a drain of blood that heals him.
#include <cmath>

#include "skills/monsters/bosses.h"

namespace hm::skills {
namespace {

void func_attack(SkillCall c) {
  if (c.step != 1) return;
  const std::vector<int> victims = c.opponents(Area::range);
  if (victims.empty()) return;
  c.damage(victims, c.atk() * 0.5);
  c.sound("common/slash");
}

// The blade flies straight ahead; the target only decides whether it is thrown.
void func_askill(SkillCall c) {
  if (c.step != 1) return;
  c.sound("common/spell");
  if (!c.retarget()) return;
  const int blade = c.flipBook("windshearB", 0, 0, 10, {.x = c.x(), .y = c.aimY(), .size = 1});
  c.lineShot(blade, SideRef::opponent(),
             {.speed = 10, .hits = 10, .towardsX = c.x() + 500 * c.dir(), .towardsY = c.aimY(), .rotation = -90},
             [c](int hit) {
               c.damage(hit, c.matk());
               c.sound("common/slash");
             });
}

// Gone from sight and untouchable between the two steps; he lands among his foes.
void func_skill2(SkillCall c) {
  switch (c.step) {
    case 1:
      c.sound("10006/skill2");
      c.caster().noDamage = true;
      return;
    case 2: {
      c.sound("10017/skill2");
      const std::vector<int> victims = c.opponents(Area::around);
      if (!victims.empty()) {
        c.damage(victims, c.atk(), [c](int hit) {
          if (!c.chance(33, hit)) return;
          c.knockBack(hit, 50);
          c.stun(hit, 2000);
        });
      }
      c.caster().noDamage = false;
      return;
    }
  }
}

}  // namespace

// One foe at random loses blood that runs back to the caster along a red thread.
void drainBlood(SkillCall c) {
  if (c.step != 1) return;
  const std::optional<int> victim = c.randomOpponent();
  if (!victim) return;
  c.damage(*victim, c.matk() * 0.5, [c](int hit) {
    c.standing(
        c.flipBook("suckbloodC", 0, 7, 3, {.x = c.unit(hit).x, .y = c.aimY(hit), .size = 1, .front = hit, .loop = 1}));
    const double mouthX = c.x() + 75 * c.dir(), mouthY = c.aimY() - 55;
    c.standing(c.flipBook("suckbloodA", 0, 7, 3, {.x = mouthX, .y = mouthY, .size = 0.5, .loop = 1}));
    const int thread = c.flipBook("suckbloodB", 0, 7, 3, {.scale = 0.5, .loop = 1});
    stretchBetween(c, thread, mouthX, mouthY, c.unit(hit).x, c.aimY(hit), hit);
    c.standing(thread);
    c.heal(c.id(), std::ceil(c.matk() * 0.5 * 0.1 + c.stat(Stat::hpRecover)));
  });
}

std::vector<ScriptPicture> drainPictures() {
  return {
      {.name = "suckbloodA", .from = 0, .to = 7, .width = 96, .height = 96, .shape = Shape::orb},
      {.name = "suckbloodB", .from = 0, .to = 7, .width = 128, .height = 32, .shape = Shape::beam},
      {.name = "suckbloodC", .from = 0, .to = 7, .width = 96, .height = 96, .shape = Shape::burst},
  };
}

CharaScripts boss20500() {
  std::vector<ScriptPicture> pictures = {
      {.name = "windshearB", .from = 0, .to = 0, .width = 96, .height = 96, .shape = Shape::slash}};
  for (ScriptPicture& picture : drainPictures()) pictures.push_back(std::move(picture));
  return {.id = HeroId(20500),
          .scripts = bind<func_attack, func_askill, func_skill2, drainBlood>(),
          .steps = {{{1}, {1}, {1, 2}, {1}}},
          .pictures = std::move(pictures),
          .sounds = {"10006/skill2", "10017/skill2"}};
}

}  // namespace hm::skills
