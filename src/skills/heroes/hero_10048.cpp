// The cannoneer: lobbed shells that burst where they land, a barrage of three shells walking up the field, and a
// long lob onto the rear-most foe.
#include <algorithm>

#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

// A burst at a fallen shell: flame on the spot, and the units of the other side around the hit.
void burst(SkillCall c, int shell, int hit, double size, double width, double amount) {
  const double x = c.sprite(shell).x, y = c.sprite(shell).y;
  const int flame = c.flipBook("explosion", 0, 7, 2, {.x = x, .y = y, .scale = size, .loop = 1});
  c.sprite(flame).xScale *= c.caster().d;
  c.animate(flame);
  // The shell lands among the foes' side, whatever the gunner's state of mind.
  const BattleUnit& u = c.unit(hit);
  const std::vector<int> victims =
      c.host().aroundPoint(c.caster(), SideRef::units(-c.caster().d), u.x, u.aimY(), width);
  if (victims.empty()) return;
  c.damage(victims, amount);
  c.sound("10017/skill2");
}

void func_attack(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("attack");
    case 2: {
      c.sound("common/cannon");
      const std::optional<int> target = c.retarget();
      if (!target) return;
      const int shell = c.flipBook("shell", 0, 0, 100, {.x = c.x() + 20 * c.dir(), .y = c.aimY() - 40, .scale = 0.75});
      c.arcShot(shell, SideRef::opponent(),
                {.speed = 0.4,
                 .g = 9.8,
                 .angle = -75,
                 .hits = 1,
                 .towardsX = c.unit(*target).x - 20 * c.dir(),
                 .towardsY = c.y()},
                [c, shell](int hit) { burst(c, shell, hit, 1, 120, c.atk()); });
      return;
    }
  }
}

// One shell of the barrage: the muzzle flash, then the shell carried to where it lands and bursts.
struct Salvo {
  double muzzleX, muzzleY, landX, landY, ms;
};

void salvo(SkillCall c, const Salvo& s) {
  c.sound("common/cannon");
  const double x = c.x(), y = c.y(), aimY = c.aimY(), dir = c.dir();
  const int flash = c.flipBook(
      "shellingB", 0, 6, 2,
      {.x = x + s.muzzleX * dir, .y = aimY + s.muzzleY, .size = 0.75, .facing = true, .rotation = 50 * dir, .loop = 1});
  c.standing(flash);
  const int shell = c.flipBook("shellB", 0, 0, 100, {.x = x + s.muzzleX * dir, .y = aimY + s.muzzleY, .size = 1});
  const double landX = x + s.landX * dir, landY = y + s.landY;
  c.tween(shell, s.ms, {to(TweenField::x, landX), to(TweenField::y, landY)}, true, [c, shell, landX, landY] {
    if (!c.exists(shell)) return;
    const int flame = c.flipBook("explosion", 0, 7, 2, {.x = landX, .y = landY, .scale = 1.3, .loop = 1});
    c.sprite(flame).xScale *= c.caster().d;
    c.animate(flame);
    const std::vector<int> victims = c.around(shell, 160, SideRef::units(-c.caster().d));
    if (!victims.empty()) c.damage(victims, c.atk() + c.power(1));
    c.remove(shell);
    c.sound("10017/skill2");
  });
}

void func_askill(SkillCall c) {
  switch (c.step) {
    // Each shell ends the freeze again, so the later ones fly while the fight goes on.
    case 2: c.end(); return salvo(c, {.muzzleX = 95, .muzzleY = -10, .landX = 120, .landY = 0, .ms = 100});
    case 3: c.end(); return salvo(c, {.muzzleX = 100, .muzzleY = -25, .landX = 200, .landY = 25, .ms = 120});
    case 4: c.end(); return salvo(c, {.muzzleX = 95, .muzzleY = -50, .landX = 250, .landY = -5, .ms = 140});
    case 6: c.caster().noDamage = true; return;
    case 7: c.caster().noDamage = false; return;
    case 8: return c.voice("attack");
    case 9: c.voice("a.skill"); return c.sound("10048/askill");
  }
}

// The rear-most foe: the smallest x on the player side, the largest on the enemy side; the first in list order on a
// tie.
std::optional<int> rearMost(const SkillCall& c) {
  const std::vector<int> opponents = c.opponents();
  if (opponents.empty()) return std::nullopt;
  const bool playerSide = c.unit(opponents.front()).d == 1;
  return *std::min_element(opponents.begin(), opponents.end(), [&](int a, int b) {
    return playerSide ? c.unit(a).x < c.unit(b).x : c.unit(a).x > c.unit(b).x;
  });
}

void func_skill2(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill2");
    case 2: {
      c.sound("common/cannon");
      c.retarget();
      const std::optional<int> rear = rearMost(c);
      const double landX = rear ? c.unit(*rear).x - 20 * c.dir() : std::clamp(c.x() + 230 * c.dir(), 70.0, 250.0);
      const int shell = c.flipBook("shellB", 0, 0, 100, {.x = c.x() + 10 * c.dir(), .y = c.aimY() - 50, .scale = 0.75});
      return c.arcShot(shell, SideRef::opponent(),
                       {.speed = 0.6, .g = 9.8, .angle = -75, .hits = 1, .towardsX = landX, .towardsY = c.y()},
                       [c, shell](int hit) { burst(c, shell, hit, 1.25, 160, c.atk() + c.power(1)); });
    }
  }
}

void func_skill3(SkillCall c) {
  if (c.step != 1) return;
  c.voice("skill3");
  c.sound("common/buff_up");
  c.buff(c.id(), Stat::atk, c.power(1), 20000);
  c.buff(c.id(), Stat::hit, c.power(2), 20000);
}

}  // namespace

CharaScripts hero10048() {
  return {.id = HeroId(10048),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1, 2}, {2, 3, 4, 6, 7, 8, 9}, {1, 2}, {1}}},
          .pictures = {{.name = "shell", .width = 32, .height = 32, .shape = Shape::orb},
                       {.name = "shellB", .width = 40, .height = 40, .shape = Shape::orb},
                       {.name = "shellingB", .from = 0, .to = 6, .width = 72, .height = 72, .shape = Shape::burst},
                       {.name = "explosion", .from = 0, .to = 7, .width = 128, .height = 128, .shape = Shape::burst}},
          .sounds = {"10017/skill2", "10048/askill"}};
}

}  // namespace hm::skills
