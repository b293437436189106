// An insect child: beetles that fly at foes, blood-sucking darts that feed her, poison that softens armour, and a
// pheromone that may turn a foe against its friends.
#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

// With nobody to retarget to, the voice and the sound still play but no beetle flies. Damage is
// dealt from the touch callback, not when the beetle is launched.
void func_attack(SkillCall c) {
  if (c.step != 1) return;
  c.voice("attack");
  c.sound(c.no() + "/attack");
  const std::optional<int> target = c.retarget();
  if (!target) return;
  const int beetle = c.flipBook("beetle", 0, 0, 2, {.x = c.x(), .y = c.aimY() - 20, .size = 0.5, .facing = true});
  c.lineShot(beetle, SideRef::opponent(), towards(c, *target, 3, -90.0 * c.dir()), [c](int hit) {
    c.damage(hit, c.matk());
    c.sound("common/shoot");
  });
}

// Each of the three darts feeds the caster when it touches, whatever the damage comes to.
void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("a.skill");
    case 2: {
      const std::optional<int> target = c.retarget();
      if (!target) return;
      // All three darts leave from the same point in the same step. Only their aim differs: 50 to
      // either side of the target's height, then straight at it.
      for (const double offset : {-50.0, 50.0, 0.0}) {
        const int dart = c.flipBook("suckblood", 0, 1, 2, {.x = c.x(), .y = c.aimY(), .size = 1, .facing = true});
        // The path is built anew for each dart, so the offsets don't add up from one to the next.
        LineShot path = towards(c, *target, 3, -90.0 * c.dir());
        path.towardsY += offset;
        c.lineShot(dart, SideRef::opponent(), path, [c](int hit) {
          // Damage takes 0.6 of this strength, while the heal is power 2 percent of the whole,
          // rounded up. With atk 200 and powers 100 and 20, strength is 300: each touch deals 180
          // and heals 60.
          const double strength = c.atk() + c.power(1);
          c.damage(hit, strength * 0.6);
          c.heal(c.id(), std::ceil(strength * 0.01 * c.power(2)));
          c.sound("common/shoot");
        });
      }
      return c.sound(c.no() + "/attack");
    }
    case 3: return c.end();
  }
}

void func_skill2(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill2");
    case 2: {
      c.sound(c.no() + "/skill2");
      const std::optional<int> target = c.retarget();
      if (!target) return;
      const int venom = c.flipBook("poison", 0, 2, 10, {.x = c.x(), .y = c.aimY() - 10, .size = 0.5, .facing = true});
      return c.lineShot(venom, SideRef::opponent(), towards(c, *target, 3, -90.0 * c.dir()), [c](int hit) {
        // Power 2 adds to the damage and power 1 is the size of the def debuff, which has no
        // chance roll of its own.
        c.damage(hit, c.matk() + c.power(2), [c](int softened) {
          c.debuff(softened, Stat::def, c.power(1), 10000);
          c.sound("common/buff_down");
        });
        c.sound("common/shoot");
      });
    }
  }
}

// The cloud of five puffs where the pheromone touched; it harms nobody.
void puffs(SkillCall c, double x, double y) {
  struct Puff {
    double ms, dx, dy, size;
  };
  // The delays run 100 apart. For a touch at (100, 200), the second puff appears at (50, 150).
  static constexpr Puff kPuffs[] = {
      {10, 0, 0, 0.5}, {110, -50, -50, 0.75}, {210, 10, 30, 0.45}, {310, -25, 15, 0.75}, {410, 5, -10, 0.65}};
  for (const Puff& p : kPuffs) {
    // The puff is captured by value and the centre is fixed at the touch, so the cloud doesn't
    // follow a foe that moves on.
    c.after(p.ms, true, [c, x, y, p] {
      // Asked afresh for each puff, since the caster may have gone during the delay.
      if (!stillShown(c.caster())) return;
      c.standing(c.flipBook("pheromone", 0, 16, 3, {.x = x + p.dx, .y = y + p.dy, .size = p.size, .loop = 1}));
    });
  }
}

void func_skill3(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill3");
    case 2: {
      c.sound("common/spell");
      const std::optional<int> target = c.retarget();
      if (!target) return;
      const int scent = c.flipBook("pheromone4", 0, 0, 1, {.x = c.x() + 50 * c.dir(), .y = c.aimY(), .scale = 0.5});
      return c.lineShot(scent, SideRef::opponent(), towards(c, *target, 3), [c](int hit) {
        // The cloud comes before the roll, so it shows even when the confusion fails.
        puffs(c, c.unit(hit).x, c.aimY(hit));
        if (!c.chance(c.power(1), hit)) return;
        c.state(hit, StateKey::confusion, c.power(2) * 1000);
        c.sound("common/buff_down");
      });
    }
  }
}

}  // namespace

// The step lists follow the order of the bound scripts and match the cases each one handles.
// Picture names and frame ranges match the flipBook calls above.
CharaScripts hero10015() {
  return {.id = HeroId(10015),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1}, {1, 2, 3}, {1, 2}, {1, 2}}},
          .pictures = {{.name = "beetle", .from = 0, .to = 0, .width = 48, .height = 40, .shape = Shape::figure},
                       {.name = "suckblood", .from = 0, .to = 1, .width = 48, .height = 24, .shape = Shape::arrow},
                       {.name = "poison", .from = 0, .to = 2, .width = 48, .height = 48, .shape = Shape::cloud},
                       {.name = "pheromone4", .from = 0, .to = 0, .width = 40, .height = 40, .shape = Shape::cloud},
                       {.name = "pheromone", .from = 0, .to = 16, .width = 96, .height = 96, .shape = Shape::cloud}},
          .sounds = {"10015/attack", "10015/skill2"}};
}

}  // namespace hm::skills
