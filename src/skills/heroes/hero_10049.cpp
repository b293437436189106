// The hammer maiden: her active skill throws the foe into the air, strikes it twice while it hangs there (only while
// it is still up) and smashes it away; her third skill drains the drinker of life among the foes.
#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

// A victim counts as in the air while its drawing stands this high above its place.
constexpr double kAirborne = -100;

// A two-handed hammer swing through the foes in reach.
void func_attack(SkillCall c) {
  if (c.step != 1) return;
  c.voice("attack");
  const std::vector<int> victims = c.opponents(Area::range);
  if (victims.empty()) return;
  c.damage(victims, c.atk());
  c.sound("common/blow");
}

// The victim reels unless nothing makes it flinch; it starts nothing else until the reel is over.
void reel(SkillCall c, int victim) {
  BattleUnit& u = c.unit(victim);
  if (u.has(StateKey::noFlinch)) return;
  c.host().changeMotion(u, "damage");
  u.actionMotion = true;
}

// Only the drawing rises: the victim's place, aim point and touch box stay on the ground.
void lift(SkillCall c, int victim) {
  reel(c, victim);
  const auto rise = [c, victim](double height, double ms, std::function<void()> then) {
    c.tweenUnit(victim, ms, {to(TweenField::imageY, height)}, false, std::move(then));
  };
  rise(-100, 200, [c, victim, rise] {
    rise(-130, 800, [c, victim, rise] {
      rise(-110, 700, [c, victim] {
        c.tweenUnit(victim, 2000, {}, false, [c, victim] {
          const BattleUnit& u = c.unit(victim);
          if (onField(u) && u.imageY <= -110) c.tweenUnit(victim, 200, {to(TweenField::imageY, 0)}, false);
        });
      });
    });
  });
}

// A follow-up blow on a victim still in the air, which knocks it a little higher; if nothing has moved it since, it
// drops a second later.
void juggle(SkillCall c) {
  const std::optional<int> target = c.target();
  if (target && c.unit(*target).imageY <= kAirborne) {
    const double height = -(110.0 + c.step);
    c.damage(*target, (c.atk() + c.power(1)) * 0.3, [c, height](int hit) {
      reel(c, hit);
      c.tweenUnit(hit, 500, {to(TweenField::imageY, height)}, false, [c, hit, height] {
        c.tweenUnit(hit, 1000, {}, false, [c, hit, height] {
          const BattleUnit& u = c.unit(hit);
          if (onField(u) && u.imageY == height) c.tweenUnit(hit, 200, {to(TweenField::imageY, 0)}, false);
        });
      });
    });
    c.sound("common/blow");
  }
  c.sound(c.step == 3 ? "10049/10049_008" : "10049/10049_011");
}

void func_askill(SkillCall c) {
  const std::optional<int> target = c.target();
  switch (c.step) {
    case 1: return c.voice("a.skill");
    case 2:
      c.sound("10049/10049_009");
      if (!target) return;
      c.damage(*target, (c.atk() + c.power(1)) * 0.5, [c](int hit) { lift(c, hit); });
      return c.sound("common/blow");
    case 3:
    case 4: return juggle(c);
    case 5:
      c.voice("skill2");
      if (!target) return;
      c.damage(*target, (c.atk() + c.power(1)) * 0.6, [c](int hit) {
        c.stun(hit, 5000);
        c.knockBack(hit, 300, 100);
        c.after(150, false, [c] { c.sound("10029/skill1"); });
      });
      c.sound("common/blow");
      return c.sound("10006/skill2");
    case 6: return c.end();
  }
}

void func_skill2(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill2");
    case 2: {
      const std::optional<int> target = c.target();
      if (!target) return;
      c.sound("common/blow");
      return c.damage(*target, c.atk() + c.power(1), [c](int hit) { c.knockBack(hit, 100); });
    }
  }
}

// The foe that drinks the most life from its blows (its own measure, before any buff).
std::optional<int> deepestDrinker(const SkillCall& c) {
  std::optional<int> found;
  for (const int id : c.opponents()) {
    if (!found || c.unit(id).stat(Stat::hpAbsorption) > c.unit(*found).stat(Stat::hpAbsorption)) found = id;
  }
  return found;
}

void func_skill3(SkillCall c) {
  switch (c.step) {
    case 1: return c.sound("common/spell");
    case 2: {
      const std::optional<int> drinker = deepestDrinker(c);
      if (!drinker || !c.chance(c.power(2), *drinker)) return;
      c.debuff(*drinker, Stat::hpAbsorption, c.power(1), 20000);
      return c.sound("common/buff_down");
    }
    case 3: return c.voice("skill3");
  }
}

}  // namespace

CharaScripts hero10049() {
  return {.id = HeroId(10049),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1}, {1, 2, 3, 4, 5, 6}, {1, 2}, {1, 2, 3}}},
          .pictures = {},
          .sounds = {"10049/10049_009", "10049/10049_008", "10049/10049_011", "10029/skill1", "10006/skill2"}};
}

}  // namespace hm::skills
