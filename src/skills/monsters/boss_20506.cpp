// The behemoth: a head-butt, a roar that hardens the hide, a stamp that shakes the whole field, and for the active
// skill a long charge that strikes on its first bound and on every third after it. The iron behemoth roars harder and
// stamps heavier, and has no charge.
#include "skills/monsters/bosses.h"

namespace hm::skills {
namespace {

struct Behemoth {
  HeroId id;
  double hide, hideMs, stamp;
};

constexpr Behemoth kBehemoths[] = {
    {HeroId(20506), 10, 20000, 1},
    {HeroId(20510), 15, 25000, 1.5},
};

// The charge goes on while the beast gallops: alive, and its active motion not past frame 90.
bool galloping(const BattleUnit& beast) {
  const Motion* motion = beast.clock.motion();
  return beast.aliveFlag && motion && motion->name == "a.skill" && beast.clock.frame() <= 90;
}

// One bound of 15 ahead over 100 ms; the counter strikes at 0 and runs 2, 1, 0 between strikes.
void bound(SkillCall c, int counter) {
  if (!galloping(c.caster())) return;
  const double ahead = c.x() + 15 * c.dir();
  const double x = ahead < 10 || ahead > 310 ? c.x() : ahead;
  // Held by the freeze, unless the freeze had already lifted when this bound began.
  const bool held = c.checkSpecialMoving();
  // Its skill effects keep up with it, a little lower.
  for (const int effect : c.effects()) {
    c.tween(effect, 100, {to(TweenField::x, x), to(TweenField::y, c.y() + 20)}, held);
  }
  c.tweenUnit(c.id(), 100, {to(TweenField::x, x)}, held, [c, counter] {
    if (!onField(c.caster())) return;
    bound(c, counter - 1 < 0 ? 2 : counter - 1);
  });
  if (counter != 0) return;
  const std::vector<int> victims = c.opponents(Area::around);
  if (victims.empty()) return;
  c.damage(victims, c.atk() * 0.6);
  c.sound("common/blow");
}

void func_askill(SkillCall c) {
  if (c.step != 1) return;
  c.end();
  bound(c, 0);
}

}  // namespace

void behemothButt(SkillCall c) { bossBlow(c); }

void behemothRoar(SkillCall c) {
  if (c.step != 1) return;
  const Behemoth& beast = rowOf(c, kBehemoths);
  c.sound("common/buff_up");
  c.buff(c.id(), Stat::def, beast.hide * c.level(), beast.hideMs);
}

void behemothStamp(SkillCall c) {
  switch (c.step) {
    case 1: return c.sound("10011/skill2");
    case 2: {
      const std::vector<int> victims = c.opponents(Area::all);
      if (victims.empty()) return;
      return c.damage(victims, c.matk() * rowOf(c, kBehemoths).stamp, [c](int) { c.sound("common/damage_magic"); });
    }
  }
}

CharaScripts boss20506() {
  return {.id = HeroId(20506),
          .scripts = bind<behemothButt, func_askill, behemothRoar, behemothStamp>(),
          .steps = {{{1}, {1}, {1}, {1, 2}}},
          .sounds = {"10011/skill2"}};
}

}  // namespace hm::skills
