// A chakram dancer: a thrown blade that comes back to her hand, a wide sweep, chakrams that ricochet about the
// field, and a whirl under a moment's invincibility.
#include <cmath>

#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

// The blade flies back from the one it struck, as that unit's projectile, so that walls on the dancer's own side
// leave it be; she catches it if she is free to.
void returning(SkillCall c, int thrown, int struck) {
  const int blade = c.flipBook("turn", 0, 5, 1, {.x = c.sprite(thrown).x, .y = c.sprite(thrown).y, .scale = 0.5});
  c.sprite(blade).noRemove = true;
  c.host().launch(c.unit(struck), SideRef::unit(c.id()), blade, ShotKind::liner,
                  ShotParams{.hp = 1, .speed = 6, .rotation = -90}, [c](ObjectRef hit) {
                    if (hit.kind != ObjectRef::Kind::unit) return;
                    BattleUnit& me = c.caster();
                    const Motion* now = me.clock.motion();
                    if (!me.aliveFlag || !now) return;
                    if (now->name == "attack" || now->name == "idle" || now->name == "walk") {
                      c.host().changeMotion(me, "catch");
                    }
                  });
}

void func_attack(SkillCall c) {
  if (c.step != 1) return;
  c.voice("attack");
  const std::optional<int> target = c.retarget();
  if (!target) return;
  const int blade = c.flipBook("turn", 0, 5, 1, {.x = c.x(), .y = c.aimY(), .scale = 0.5});
  c.lineShot(blade, SideRef::unit(*target), {.speed = 6, .hits = 1, .rotation = -90}, [c, blade](int hit) {
    c.damage(hit, c.atk());
    c.sound("common/slash");
    returning(c, blade, hit);
  });
}

void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("a.skill");
    case 2: {
      const std::vector<int> victims = c.widened();
      if (victims.empty()) return;
      c.damage(victims, (c.atk() + c.power(1)) * 0.4);
      return c.sound("common/slash");
    }
    case 3: return c.end();
  }
}

constexpr double kShotSteps = 5400;

// Off the field's edges the chakram turns back, and may then strike again the ones it struck before.
void bounceOffEdges(SkillCall c, int chakram) {
  if (!c.exists(chakram)) return;
  FieldSprite& s = c.sprite(chakram);
  if (s.shot) {
    Shot& shot = *s.shot;
    if (s.y + shot.spY <= 10 || s.y + shot.spY >= 300) {
      shot.spY = -shot.spY;
      shot.time = kShotSteps;
      shot.hitIndex.clear();
    }
    if (s.x + shot.spX <= 10 || s.x + shot.spX >= 310) {
      shot.spX = -shot.spX;
      shot.time = kShotSteps;
      shot.hitIndex.clear();
    }
  }
  c.after(10, true, [c, chakram] { bounceOffEdges(c, chakram); });
}

void chakram(SkillCall c) {
  const auto ahead = static_cast<double>(c.random(10, 100));
  const auto lift = static_cast<double>(c.random(0, 100));
  const int blade = c.flipBook("turn", 0, 5, 1, {.x = c.x(), .y = c.aimY(), .scale = 0.5});
  c.lineShot(blade, SideRef::opponent(),
             {.speed = 10,
              .hits = static_cast<int>(std::floor(c.power(2))),
              .towardsX = c.x() + ahead * c.dir(),
              .towardsY = c.aimY() - 50 + lift,
              .rotation = -90},
             [c, blade](int hit) {
               c.damage(hit, (c.atk() + c.power(1)) * 0.4);
               c.sound("common/slash");
               // It glances off whom it strikes, without forgetting them.
               if (std::optional<Shot>& shot = c.sprite(blade).shot) {
                 shot->spX = -shot->spX;
                 shot->time = kShotSteps;
               }
             });
  bounceOffEdges(c, blade);
  c.after(10000, true, [c, blade] {
    if (!c.exists(blade)) return;
    c.tween(blade, 500, {to(TweenField::alpha, 0)}, true, [c, blade] { c.remove(blade); });
  });
}

void func_skill2(SkillCall c) {
  if (c.step == 1) return c.voice("skill2");
  if (c.step < 2) return;
  c.sound("common/arrow");
  chakram(c);
}

void func_skill3(SkillCall c) {
  switch (c.step) {
    case 1:
      c.voice("skill3");
      c.sound("common/buff_up");
      return c.state(c.id(), StateKey::invincible, 2000);
    case 2: {
      const std::vector<int> victims = c.opponents(Area::around);
      if (victims.empty()) return;
      c.damage(victims, (c.atk() + c.power(1)) * 0.4);
      return c.sound("common/slash");
    }
  }
}

}  // namespace

CharaScripts hero10044() {
  return {.id = HeroId(10044),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1}, {1, 2, 3}, {1, 2, 3, 4}, {1, 2}}},
          .pictures = {{.name = "turn", .from = 0, .to = 5, .width = 48, .height = 48, .shape = Shape::blade}},
          .sounds = {}};
}

}  // namespace hm::skills
