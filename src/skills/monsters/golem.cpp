// Golems of stone or metal: a swing of the great fist at whoever is in reach, the fist fired off as a rocket that
// ploughs through the foes in its way, knocking each back, and a slam on everyone in reach.
#include "skills/monsters/enemy_moves.h"

namespace hm::skills {
namespace {

struct Golem {
  int id;
  std::string_view fist;  // The flying fist's flip-book; the rock golem's, borrowed by the others.
  double punch;           // ATK factor of each of its hits.
};

constexpr std::array<Golem, 4> kGolems = {{
    {20005, "rocketpunch", 0.5},
    {20018, "../105_Rock/rocketpunch", 0.5},
    {20038, "../105_Rock/rocketpunch", 0.5},
    {20048, "../105_Rock/rocketpunch", 0.6},
}};

void fistSwing(SkillCall c) {
  if (c.step == 1) strikeInRange(c, 1, c.type(), "common/blow");
}

void rocketFist(SkillCall c) {
  if (c.step != 1) return;
  const std::optional<int> target = c.retarget();
  if (!target) return;
  const Golem& golem = rowFor(c, kGolems);
  c.sound("common/cannon");
  const int fist =
      c.flipBook(golem.fist, 0, 1, 2, {.x = c.x() + 10 * c.dir(), .y = c.aimY() - 10, .size = 0.5 * imageScale(c)});
  const LineShot path{
      .speed = 6, .hits = 10, .towardsX = c.unit(*target).x, .towardsY = c.aimY(*target), .rotation = -90};
  c.lineShot(fist, SideRef::opponent(), path, [c, punch = golem.punch](int hit) {
    c.damage(hit, c.atk() * punch, [c](int pushed) { c.knockBack(pushed, 50); });
    c.sound("common/blow");
  });
}

void slam(SkillCall c) {
  if (c.step == 1) strikeInRange(c, 1.5, c.type(), "common/blow");
}

}  // namespace

std::vector<CharaScripts> golems() {
  std::vector<CharaScripts> rows;
  for (const Golem& golem : kGolems) {
    rows.push_back(
        {.id = HeroId(golem.id),
         .scripts = bind<fistSwing, none, rocketFist, slam>(),
         .steps = {{{1}, {}, {1}, {1}}},
         .pictures = {
             {.name = std::string(golem.fist), .from = 0, .to = 1, .width = 64, .height = 48, .shape = Shape::rock}}});
  }
  return rows;
}

}  // namespace hm::skills
