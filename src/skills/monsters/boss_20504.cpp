// The eight-tailed fox: it roars before it bites, breathes a slowing smoke along the ground, and wraps its foes in a
// stunning, poisoning cloud. The white fox spirit breathes the same smoke from this fox's folder and stuns longer.
#include "skills/monsters/bosses.h"

namespace hm::skills {
namespace {

struct Fox {
  HeroId id;
  std::string_view smoke;  // The breath's invisible carrier and the cloud's flip-book.
  double stunMs, poison;
};

constexpr Fox kFoxes[] = {
    {HeroId(20504), "smoke", 2000, 25},
    {HeroId(20508), "../124_eighttailed/smoke", 3000, 35},
};

}  // namespace

void foxRoarAndBite(SkillCall c) {
  switch (c.step) {
    case 1: return c.sound("13/roar");
    case 2: {
      const std::vector<int> victims = c.opponents(Area::range);
      if (victims.empty()) return;
      c.damage(victims, c.atk());
      return c.sound("common/slash");
    }
  }
}

// The smoke rolls along the ground through every foe ahead; only the skill's level makes it slow them.
void foxBreath(SkillCall c) {
  switch (c.step) {
    case 1: return c.sound("10011/skill2");
    case 2: {
      const int carrier = c.image(rowOf(c, kFoxes).smoke, {.x = c.x(), .y = c.aimY(), .size = 0.001, .alpha = 0});
      c.lineShot(carrier, SideRef::opponent(),
                 {.speed = 10, .hits = 999, .towardsX = c.x() + 320 * c.dir(), .towardsY = c.aimY()}, [c](int hit) {
                   c.damage(hit, (c.matk() + c.power(1)) * 0.5, [c](int slowed) {
                     if (c.chance(c.level(), slowed)) c.debuff(slowed, Stat::animSpeed, 0.2, 10000);
                   });
                 });
      return c.sound("common/damage_magic");
    }
  }
}

// No damage: a foe in range whose chance fails is left untouched.
void foxCloud(SkillCall c) {
  if (c.step != 1) return;
  const Fox& fox = rowOf(c, kFoxes);
  c.sound("10011/askill");
  c.standing(c.flipBook(fox.smoke, 0, 11, 7,
                        {.x = c.x() + 70 * c.dir(), .y = c.y() + 10, .size = 1.5, .facing = true, .loop = 1}));
  for (const int foe : c.opponents(Area::range)) {
    if (!c.chance(c.level(), foe)) continue;
    c.stun(foe, fox.stunMs);
    c.dot(foe, DotType::poison, fox.poison, 10000);
  }
}

CharaScripts boss20504() {
  return {.id = HeroId(20504),
          .scripts = bind<foxRoarAndBite, none, foxBreath, foxCloud>(),
          .steps = {{{1, 2}, {}, {1, 2}, {1}}},
          .pictures = {{.name = "smoke", .from = 0, .to = 11, .width = 160, .height = 120, .shape = Shape::cloud}},
          .sounds = {"13/roar", "10011/skill2", "10011/askill"}};
}

}  // namespace hm::skills
