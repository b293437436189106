// Crossbowmen: a bolt at the target, a fan of four bolts (one on each step of the motion) below and above it, and
// a bolt at full draw.
#include "skills/monsters/enemy_moves.h"

namespace hm::skills {
namespace {

struct Gunner {
  int id;
  double fanSpeed;  // The speed of the fan's bolts.
};

constexpr std::array<Gunner, 3> kGunners = {{{20021, 7}, {20028, 8}, {20029, 9}}};

// One bolt at the target's aim point lowered by `lower`; whom it touches first takes ATK x factor.
void bolt(SkillCall c, double speed, double lower, double factor, HitType type) {
  const std::optional<int> target = c.retarget();
  if (!target) return;
  c.sound("common/arrow");
  const int shot = c.image("09_arrow", {.x = c.x(), .y = c.aimY() + 10, .size = imageScale(c)});
  const LineShot path{.speed = speed, .hits = 1, .towardsX = c.unit(*target).x, .towardsY = c.aimY(*target) + lower};
  c.lineShot(shot, SideRef::opponent(), path, [c, factor, type](int hit) {
    c.damage(std::vector<int>{hit}, c.atk() * factor, type);
    c.sound("common/shoot");
  });
}

void func_attack(SkillCall c) {
  if (c.step == 1) bolt(c, 7, 0, 1, c.type());
}

// The step aims the bolt: 45 and 15 below the target, then 15 and 45 above; any other step at the target itself.
void fan(SkillCall c) {
  const double lower = c.step == 1 ? 45 : c.step == 2 ? 15 : c.step == 3 ? -15 : c.step == 4 ? -45 : 0;
  bolt(c, rowFor(c, kGunners).fanSpeed, lower, 1, HitType::physical);
}

void fullDraw(SkillCall c) {
  if (c.step == 1) bolt(c, 7, 0, 1.5, c.type());
}

}  // namespace

std::vector<CharaScripts> gunners() {
  std::vector<CharaScripts> rows;
  for (const Gunner& g : kGunners) {
    rows.push_back({.id = HeroId(g.id),
                    .scripts = bind<func_attack, none, fan, fullDraw>(),
                    .steps = {{{1}, {}, {1, 2, 3, 4}, {1}}},
                    .pictures = {{.name = "09_arrow", .width = 12, .height = 39, .shape = Shape::arrow}}});
  }
  return rows;
}

}  // namespace hm::skills
