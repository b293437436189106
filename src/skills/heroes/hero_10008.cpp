// A holy knight of purgatory: a burning cut, two flames crawling along the ground, a ward that sets the air about
// her alight, and a battle cry for the whole side.
#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

void func_attack(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("attack");
    case 2: {
      const std::vector<int> victims = c.opponents(Area::range);
      if (victims.empty()) return;
      c.standing(c.flipBook("fireslash", 0, 11, 3,
                            {.x = c.x() + 50 * c.dir(), .y = c.aimY(), .size = 1, .facing = true, .loop = 1}));
      c.damage(victims, c.atk());
      c.sound("common/slash");
      return c.sound("10017/skill2");
    }
  }
}

// One crawling flame along the ground, striking each foe in its path once.
void crawl(SkillCall c) {
  const int flame =
      c.flipBook("firecrawl", 0, 9, 10, {.x = c.x() + 20 * c.dir(), .y = c.aimY(), .size = 1.5, .facing = true});
  c.tween(flame, 300, {to(TweenField::yScale, 0.5)});
  c.lineShot(
      flame, SideRef::opponent(),
      {.speed = 13, .hits = 100, .towardsX = c.x() + 340 * c.dir(), .towardsY = c.aimY(), .rotation = -90.0 * c.dir()},
      [c](int hit) {
        c.damage(hit, (c.matk() + c.power(1)) * 0.5);
        c.sound("common/slash");
        c.sound("10017/skill2");
      });
}

void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("a.skill");
    case 2:
    case 3: return crawl(c);
    case 4: return c.end();
  }
}

// The fire burns the foes beside her, not herself.
void func_skill2(SkillCall c) {
  if (c.step != 1) return;
  c.voice("skill2");
  c.sound("common/buff_up");
  c.buff(c.id(), Stat::mr, c.power(1), 20000);
  c.dot(c.id(), DotType::aroundFire, c.power(2), 2000);
}

void func_skill3(SkillCall c) {
  if (c.step != 1) return;
  c.voice("skill3");
  c.sound("common/buff_up");
  for (const int ally : c.ownSide(Area::all)) c.buff(ally, Stat::atk, c.power(1), 10000);
}

}  // namespace

CharaScripts hero10008() {
  return {.id = HeroId(10008),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1, 2}, {1, 2, 3, 4}, {1}, {1}}},
          .pictures = {{.name = "fireslash", .from = 0, .to = 11, .width = 96, .height = 96, .shape = Shape::slash},
                       {.name = "firecrawl", .from = 0, .to = 9, .width = 96, .height = 40, .shape = Shape::streak}},
          .sounds = {"10017/skill2"}};
}

}  // namespace hm::skills
