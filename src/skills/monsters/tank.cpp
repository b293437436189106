// Siege engines on wheels: a ball lobbed at a fixed point of the field ahead, which bursts on the first foe it
// meets on the way down and hurts everyone around it; and a ball fired flat across the field.
#include "skills/monsters/enemy_moves.h"

namespace hm::skills {
namespace {

struct Tank {
  int id;
  std::string_view ball;  // The cannon cart's, borrowed by the steam tank.
};

constexpr std::array<Tank, 2> kTanks = {{{20008, "ball"}, {20036, "../108_Tank/ball"}}};

const Tank& tank(const SkillCall& c) { return rowFor(c, kTanks); }

// The ball bursts on the unit it touched: everyone of that side around it takes ATK x factor.
Touch burst(SkillCall c, int ball, double factor, HitType type) {
  return [c, ball, factor, type](int hit) {
    const double x = c.sprite(ball).x, y = c.sprite(ball).y;
    c.animate(c.flipBook("../99_ZediD/firing", 0, 8, 3, {.x = x, .y = y, .scale = 0.75, .front = hit, .loop = 1}));
    // Fetched again: a new sprite may have moved the others.
    FieldSprite& b = c.sprite(ball);
    b.x = c.unit(hit).x;
    b.y = c.unit(hit).y;
    const std::vector<int> victims = c.around(ball, 120, SideRef::units(-c.caster().d));
    if (!victims.empty()) c.damage(victims, c.atk() * factor, type);
    c.sound("10017/skill2");
  };
}

// Lobbed at the point 70 beyond the middle of the field, at the engine's own height, whatever the target: it
// hurts only when a foe is in its way as it falls.
void lob(SkillCall c) {
  if (c.step != 1) return;
  if (!c.retarget()) return;
  c.sound("common/cannon");
  const double s = imageScale(c);
  const int ball = c.image(tank(c).ball, {.x = c.x() + 20 * c.dir() * s, .y = c.aimY() - 20 * s, .size = 0.5 * s});
  const ArcShot path{
      .speed = 0.4, .g = 9.8, .angle = -55, .hits = 1, .towardsX = 160.0 + 70 * c.dir(), .towardsY = c.y()};
  c.arcShot(ball, SideRef::opponent(), path, burst(c, ball, 1, c.type()));
}

// Fired flat across the whole field.
void flatShot(SkillCall c) {
  if (c.step != 1) return;
  if (!c.retarget()) return;
  c.sound("common/cannon");
  const int ball = c.image(tank(c).ball, {.x = c.x(), .y = c.aimY() - 10 * imageScale(c), .size = 0.5});
  const LineShot path{.speed = 10, .hits = 1, .towardsX = c.x() + 320 * c.dir(), .towardsY = c.aimY()};
  c.lineShot(ball, SideRef::opponent(), path, burst(c, ball, 1.5, HitType::physical));
}

}  // namespace

std::vector<CharaScripts> tanks() {
  std::vector<CharaScripts> rows;
  for (const Tank& t : kTanks) {
    rows.push_back(
        {.id = HeroId(t.id),
         .scripts = bind<lob, none, flatShot, flatShot>(),
         .steps = {{{1}, {}, {1}, {1}}},
         .pictures =
             {{.name = std::string(t.ball), .width = 24, .height = 24, .shape = Shape::orb},
              {.name = "../99_ZediD/firing", .from = 0, .to = 8, .width = 96, .height = 96, .shape = Shape::flame}},
         .sounds = {"10017/skill2"}});
  }
  return rows;
}

}  // namespace hm::skills
