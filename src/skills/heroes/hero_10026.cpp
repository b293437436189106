// A magician who grants flame: a bird of fire at one foe, and the strength of fire lent to the whole side or to the
// two who stand in front.
#include <cmath>

#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

void func_attack(SkillCall c) {
  if (c.step != 1) return;
  c.voice("attack");
  c.sound("common/spell");
  const std::optional<int> target = c.retarget();
  if (!target) return;
  const BattleUnit& me = c.caster();
  const double x = c.x() + 20 * c.dir() * std::abs(me.imgScaleX);
  const double y = c.aimY() - 10 * std::abs(me.imgScaleY);
  // One path serves both sprites, which also start from the same x and y, so flame and bird travel
  // together. The end point is where the target stands at launch.
  const LineShot path{
      .speed = 5, .hits = 1, .towardsX = c.unit(*target).x, .towardsY = c.aimY(*target), .rotation = 90};
  // The flame the bird rises from flies with it and shrinks away.
  const int flame = c.flipBook("../08_PurgatoryHolyKnight/firewall", 0, 9, 2, {.x = x, .y = y, .scale = 0.75});
  // With an empty SideRef and no hit callback, the flame is only for show; the damage comes from
  // the bird's shot alone.
  c.lineShot(flame, SideRef{}, path);
  // This reference is for use before the bird is created below, since a new sprite may move the
  // others. Both scales shrink to a hundredth, then the callback removes the flame by its id.
  const FieldSprite& f = c.sprite(flame);
  c.tween(flame, 300, {to(TweenField::xScale, f.xScale / 100), to(TweenField::yScale, f.yScale / 100)}, true,
          [c, flame] { c.remove(flame); });
  const int bird = c.flipBook("firebird", 0, 11, 2, {.x = x, .y = y, .scale = 0.65});
  c.lineShot(bird, SideRef::opponent(), path, [c](int hit) {
    // Damage goes to the unit the bird struck, which need not be the target it was aimed at.
    c.damage(hit, c.matk());
    c.sound("common/damage_magic");
  });
}

void func_askill(SkillCall c) {
  if (c.step != 1) return;
  c.sound("common/spell");
  c.voice("a.skill");
  const std::vector<int> allies = c.ownSide();
  for (const int ally : allies) c.buff(ally, Stat::atk, c.power(1), 20000);
  // Played once after the loop, not per ally, and skipped when nobody was there to buff.
  if (!allies.empty()) c.sound("common/buff_up");
}

// Both later skills choose their allies here, so a change to the count or the order alters the two
// together.
std::vector<int> frontTwo(const SkillCall& c) { return c.frontMost(c.ownSide(), 2); }

void func_skill2(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill2");
    case 2: {
      c.sound("common/spell");
      const std::vector<int> allies = frontTwo(c);
      // The dot is laid on the allies in front, not on foes, with power(1) as its strength and
      // 10000 as its time.
      for (const int ally : allies) c.dot(ally, DotType::aroundFire, c.power(1), 10000);
      if (!allies.empty()) c.sound("common/buff_up");
      return;
    }
  }
}

void func_skill3(SkillCall c) {
  switch (c.step) {
    case 1: return c.sound("common/spell");
    case 2: {
      c.voice("skill3");
      const std::vector<int> allies = frontTwo(c);
      // Same stat as func_askill raises, but for 10000 instead of 20000 and for the front allies
      // only.
      for (const int ally : allies) c.buff(ally, Stat::atk, c.power(1), 10000);
      if (!allies.empty()) c.sound("common/buff_up");
      return;
    }
  }
}

}  // namespace

// The step lists follow the order of the bound functions, and each number must match a step its
// function handles: the first two act on 1 alone, the last two on 1 and 2.
CharaScripts hero10026() {
  return {.id = HeroId(10026),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1}, {1}, {1, 2}, {1, 2}}},
          .pictures = {{.name = "../08_PurgatoryHolyKnight/firewall",
                        .from = 0,
                        .to = 9,
                        .width = 96,
                        .height = 128,
                        .shape = Shape::pillar},
                       {.name = "firebird", .from = 0, .to = 11, .width = 96, .height = 64, .shape = Shape::figure}},
          .sounds = {}};
}

}  // namespace hm::skills
