// A fortune teller with a floating orb: fire called down on any foe, sparks that may lower one of a foe's powers
// drawn at random, a glare against dodging, and a blessing on her side's magic.
#include <array>

#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

void func_attack(SkillCall c) {
  switch (c.step) {
    case 1: return c.sound("common/spell");
    case 2: {
      c.voice("attack");
      const std::optional<int> victim = c.randomOpponent();
      if (!victim) return;
      const int fire =
          c.flipBook("firing", 0, 8, 5,
                     {.x = c.unit(*victim).x, .y = c.aimY(*victim), .scale = 0.75, .front = *victim, .loop = 1});
      return c.lineShot(
          fire, SideRef::unit(*victim),
          {.speed = 0, .hits = 999, .towardsX = c.unit(*victim).x, .towardsY = c.aimY(*victim), .rotation = 0},
          [c](int hit) {
            c.damage(hit, c.matk());
            c.sound("common/damage_magic");
          });
    }
  }
}

// The powers the sparks may lower, in the order of the draw.
constexpr std::array<Stat, 7> kLowered = {Stat::atk, Stat::matk, Stat::def,      Stat::mr,
                                          Stat::eva, Stat::hit,  Stat::animSpeed};

void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("a.skill");
    case 2:
      for (const int victim : c.opponents()) {
        if (!c.chance(c.power(2), victim)) continue;
        const Stat stat = kLowered[static_cast<std::size_t>(c.random(1, 7) - 1)];
        const double loss = stat == Stat::animSpeed ? 0.004 * c.power(1) : c.power(1);
        c.debuff(victim, stat, loss, 10000);
        c.sound("common/buff_down");
      }
      return;
    case 3: return c.end();
  }
}

void func_skill2(SkillCall c) {
  switch (c.step) {
    case 1: c.sound("common/spell"); return c.voice("skill2");
    case 2: {
      const std::optional<int> target = c.retarget();
      if (!target || !c.chance(c.power(2), *target)) return;
      c.debuff(*target, Stat::eva, c.power(1), 10000);
      return c.sound("common/buff_down");
    }
  }
}

// Light-born allies take the larger blessing.
constexpr int kLight = 6;

void func_skill3(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill3");
    case 2:
      c.sound("common/buff_up");
      for (const int ally : c.ownSide()) {
        c.buff(ally, Stat::matk, c.unit(ally).entry.atb == kLight ? c.power(2) : c.power(1), 10000);
      }
      return;
  }
}

}  // namespace

CharaScripts hero10027() {
  return {.id = HeroId(10027),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1, 2}, {1, 2, 3}, {1, 2}, {1, 2}}},
          .pictures = {{.name = "firing", .from = 0, .to = 8, .width = 96, .height = 96, .shape = Shape::burst}},
          .sounds = {}};
}

}  // namespace hm::skills
