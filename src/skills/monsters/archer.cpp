// Bowmen: an arrow at the target, the heavier shaft (the hooded archer's, which the elves borrow) that pierces
// every foe in its way, or three arrows loosed high to fall on the field ahead; and a harder-drawn arrow.
#include "skills/monsters/enemy_moves.h"

namespace hm::skills {
namespace {

struct Archer {
  int id;
  std::string_view shaft;  // The heavy shaft of the second skill.
  double speed;            // Its speed.
  bool magical;            // It hits as magic whatever the skill's own type.
};

constexpr std::array<Archer, 4> kArchers = {{
    {20006, "11_arrow1", 7, true},
    {20012, "11_arrow1", 7, true},  // The ranger looses its shafts as a volley instead.
    {20024, "../106_Archer/11_arrow1", 8, false},
    {20025, "../106_Archer/11_arrow1", 9, false},
}};

const Archer& archer(const SkillCall& c) { return rowFor(c, kArchers); }

// One arrow at the target; whom it touches first takes ATK x factor.
void arrow(SkillCall c, double factor) {
  const std::optional<int> target = c.retarget();
  if (!target) return;
  c.sound("common/arrow");
  const int shot = c.image("11_arrow", {.x = c.x(), .y = c.aimY(), .size = 0.5 * imageScale(c)});
  const LineShot path{.speed = 7, .hits = 1, .towardsX = c.unit(*target).x, .towardsY = c.aimY(*target)};
  c.lineShot(shot, SideRef::opponent(), path, [c, factor](int hit) {
    c.damage(hit, c.atk() * factor);
    c.sound("common/slash");
  });
}

void func_attack(SkillCall c) {
  if (c.step == 1) arrow(c, 1);
}

void heavyShaft(SkillCall c) {
  if (c.step != 1) return;
  const std::optional<int> target = c.retarget();
  if (!target) return;
  const Archer& a = archer(c);
  c.sound("common/arrow");
  const int shot = c.image(a.shaft, {.x = c.x(), .y = c.aimY(), .size = 0.5 * imageScale(c)});
  const LineShot path{.speed = a.speed, .hits = 10, .towardsX = c.unit(*target).x, .towardsY = c.aimY(*target)};
  const HitType type = a.magical ? HitType::magical : c.type();
  c.lineShot(shot, SideRef::opponent(), path, [c, type](int hit) {
    c.damage(std::vector<int>{hit}, c.matk(), type);
    c.sound("common/shoot");
  });
}

// Three arrows high into the air, each to fall somewhere 70 to 230 points ahead; the target does not matter.
void volley(SkillCall c) {
  if (c.step != 1) return;
  c.sound("common/arrow");
  const double s = imageScale(c);
  for (int n = 0; n < 3; ++n) {
    const int shot = c.image("11_arrow1", {.x = c.x() + 10 * c.dir() * s, .y = c.aimY() - 15 * s, .size = 0.5 * s});
    const ArcShot path{.speed = 0.7,
                       .g = 9.8,
                       .angle = -55,
                       .hits = 1,
                       .towardsX = c.x() + 150 * c.dir() + static_cast<double>(c.random(-80, 80)),
                       .towardsY = c.y()};
    c.arcShot(shot, SideRef::opponent(), path, [c](int hit) {
      c.damage(std::vector<int>{hit}, c.matk() * 0.33, HitType::magical);
      c.sound("common/shoot");
    });
  }
}

void drawnArrow(SkillCall c) {
  if (c.step == 1) arrow(c, 1.5);
}

}  // namespace

std::vector<CharaScripts> archers() {
  std::vector<CharaScripts> rows;
  for (const Archer& a : kArchers) {
    const bool ranger = a.id == 20012;
    rows.push_back({.id = HeroId(a.id),
                    .scripts = ranger ? bind<func_attack, none, volley, drawnArrow>()
                                      : bind<func_attack, none, heavyShaft, drawnArrow>(),
                    .steps = {{{1}, {}, {1}, {1}}},
                    .pictures = {{.name = "11_arrow", .width = 12, .height = 39, .shape = Shape::arrow},
                                 {.name = std::string(a.shaft), .width = 12, .height = 39, .shape = Shape::arrow}}});
  }
  return rows;
}

}  // namespace hm::skills
