/*
 * Gives the boss scripts their shared helpers and gathers the rows of the fifteen bosses into one
 * list. Both plain blows run through blow() and differ just in their sound, while absorbingWard()
 * gets its barrier type from the skill's hit type through barrierOf().
 */
#include "skills/monsters/bosses.h"

#include <cmath>
#include <numbers>

#include "skills/script_table.h"

namespace hm::skills {
namespace {

void blow(SkillCall c, std::string_view sound) {
  if (c.step != 1) return;
  const std::vector<int> victims = c.opponents(Area::range);
  // With nobody in range the sound is skipped too.
  if (victims.empty()) return;
  c.damage(victims, c.atk());
  c.sound(sound);
}

}  // namespace

void bossCut(SkillCall c) { blow(c, "common/slash"); }
void bossBlow(SkillCall c) { blow(c, "common/blow"); }

void stretchBetween(const SkillCall& c, int sprite, double fromX, double fromY, double toX, double toY, int front) {
  FieldSprite& s = c.sprite(sprite);
  const double dx = toX - fromX, dy = toY - fromY;
  s.x = (fromX + toX) / 2;
  s.y = (fromY + toY) / 2;
  // From (0, 0) to (30, 40) with a sprite 25 wide, the length is 50, the scale 2 and the rotation
  // about 53 degrees. A width below 1 counts as 1, which keeps a zero width out of the division.
  s.xScale = std::hypot(dx, dy) / std::max(s.width, 1.0);
  s.rotation = std::atan2(dy, dx) * 180 / std::numbers::pi;
  c.inFrontOf(sprite, front);
}

namespace {

BarrierType barrierOf(HitType type) {
  switch (type) {
    case HitType::physical: return BarrierType::physical;
    case HitType::magical: return BarrierType::magical;
    case HitType::other: break;
  }
  return BarrierType::other;
}

}  // namespace

void absorbingWard(const SkillCall& c, StateKey kind, double ms) {
  c.state(c.id(), StateRequest{.kind = StateRequest::Kind::barrier,
                               .flag = kind,
                               .time = ms,
                               .maxbarrier = 100 * c.level(),
                               .barrierType = barrierOf(c.type()),
                               .barrierAbsorption = true});
}

bool onField(const BattleUnit& unit) { return unit.aliveFlag || unit.alpha > 0; }

std::vector<CharaScripts> bosses() {
  return {boss20500(), boss20501(), boss20502(), boss20503(), boss20504(), boss20505(), boss20506(), boss20507(),
          boss20508(), boss20509(), boss20510(), boss20511(), boss20512(), boss20513(), boss20514()};
}

}  // namespace hm::skills
