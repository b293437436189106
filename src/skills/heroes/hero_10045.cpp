// The dark elf: thrown kunai, a whirlwind blade that drifts through the foe line cutting again and again, and
// caltrops that lie on the field until someone steps on them.
#include <algorithm>

#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

void func_attack(SkillCall c) {
  if (c.step != 1) return;
  c.voice("attack");
  const std::optional<int> target = c.retarget();
  if (!target) return;
  const int kunai = c.flipBook("kunai", 7, 8, 2, {.x = c.x() + 10 * c.dir(), .y = c.aimY() + 20, .scale = 0.5});
  c.lineShot(kunai, SideRef::unit(*target),
             {.speed = 12, .hits = 1, .towardsX = c.unit(*target).x, .towardsY = c.aimY(*target), .rotation = -90},
             [c](int hit) {
               c.damage(hit, c.atk());
               c.sound("common/slash");
             });
}

// The blade forgets whom it has cut every half second, so it cuts a foe it still overlaps again.
void forgetCuts(SkillCall c, int blade) {
  c.after(500, true, [c, blade] {
    if (!c.exists(blade)) return;
    if (c.sprite(blade).shot) c.sprite(blade).shot->hitIndex.clear();
    forgetCuts(c, blade);
  });
}

void whirlwind(SkillCall c) {
  double aimX = c.x() + 320 * c.dir(), aimY = c.aimY();
  if (const std::optional<int> target = c.retarget()) {
    aimX = c.unit(*target).x;
    aimY = c.aimY(*target);
  }
  const int blade =
      c.flipBook("shy", 16, 17, 2, {.x = c.x() + 10 * c.dir(), .y = c.aimY(), .size = 0.75, .facing = true});
  c.lineShot(blade, SideRef::opponent(),
             {.speed = 1.5, .hits = 100, .towardsX = aimX, .towardsY = aimY, .rotation = -90}, [c](int hit) {
               c.damage(hit, (c.atk() + c.power(1)) * 0.6);
               c.sound("common/slash");
             });
  forgetCuts(c, blade);
}

void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("a.skill");
    case 2: return whirlwind(c);
    case 3: return c.end();
  }
}

// Where the five caltrops land, ahead of the thrower (times its facing) and up or down the field.
constexpr struct { double dx, dy; } kCaltrops[] = {{70, -10}, {130, 5}, {110, 15}, {100, -35}, {90, 45}};

void caltrop(SkillCall c, double dx, double dy) {
  const int trap = c.image("maki1", {.x = c.x() + 30 * c.dir(), .y = c.y() - 90, .size = 0.5});
  c.standing(trap);
  const double landX = std::clamp(c.x() + dx * c.dir(), 10.0, 310.0);
  c.tween(trap, 200, {to(TweenField::x, landX), to(TweenField::y, c.y() + dy)}, true, [c, trap] {
    if (!c.exists(trap)) return;
    // Once down it lies beneath everyone and waits for the first foe to step on it.
    c.sprite(trap).adjY = -1000;
    c.host().launch(c.caster(), SideRef::opponent(), trap, ShotKind::stop, ShotParams{.hp = 1}, [c](ObjectRef stepped) {
      if (stepped.kind != ObjectRef::Kind::unit) return;
      c.damage(stepped.id, (c.atk() + c.power(1)) * 0.4, [c](int hit) {
        c.sound("common/shoot");
        c.debuff(hit, Stat::animSpeed, 0.004 * c.power(2), 10000);
        c.sound("common/buff_down");
      });
    });
  });
  c.after(20000, false, [c, trap] {
    if (!c.exists(trap)) return;
    c.tween(trap, 500, {to(TweenField::alpha, 0)}, false, [c, trap] { c.remove(trap); });
  });
}

void func_skill2(SkillCall c) {
  if (c.step != 1) return;
  c.voice("skill2");
  c.sound("common/arrow");
  for (const auto& [dx, dy] : kCaltrops) caltrop(c, dx, dy);
  c.tweenUnit(c.id(), 200, {to(TweenField::x, std::clamp(c.x() - 30 * c.dir(), 10.0, 310.0))}, false);
}

void func_skill3(SkillCall c) {
  if (c.step != 1) return;
  c.voice("skill3");
  c.sound("common/buff_up");
  c.buff(c.id(), Stat::hit, c.power(1), 20000);
  c.buff(c.id(), Stat::eva, c.power(2), 20000);
}

}  // namespace

CharaScripts hero10045() {
  return {.id = HeroId(10045),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1}, {1, 2, 3}, {1}, {1}}},
          .pictures = {{.name = "kunai", .from = 7, .to = 8, .width = 56, .height = 20, .shape = Shape::arrow},
                       {.name = "shy", .from = 16, .to = 17, .width = 120, .height = 120, .shape = Shape::blade},
                       {.name = "maki1", .width = 40, .height = 28, .shape = Shape::spark}},
          .sounds = {}};
}

}  // namespace hm::skills
