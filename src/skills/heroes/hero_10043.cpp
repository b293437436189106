// A lion knight with a cannon and a great shield: a cannonball that bursts among the foes, a stand that grows
// harder for every fallen unit, a glowing wall that stops the foes' shots, and barriers for the two at the front
// that turn the blows they soak into gauge.
#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

void func_attack(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("attack");
    case 2: {
      // The ball flies straight ahead whether or not anyone stands there.
      c.retarget();
      c.sound("common/cannon");
      const int ball = c.image("../108_Tank/ball", {.x = c.x() + 50 * c.dir(), .y = c.aimY() - 22, .size = 0.5});
      return c.lineShot(
          ball, SideRef::opponent(),
          {.speed = 10, .hits = 1, .towardsX = c.x() + 320 * c.dir(), .towardsY = c.aimY() - 22}, [c, ball](int hit) {
            const int flash =
                c.flipBook("../99_ZediD/firing", 0, 8, 3,
                           {.x = c.sprite(ball).x, .y = c.sprite(ball).y, .scale = 0.75, .front = hit, .loop = 1});
            c.sprite(flash).xScale *= c.caster().d;
            c.animate(flash, true);
            // The burst is taken around the ball, set down on the one it struck.
            c.sprite(ball).x = c.unit(hit).x;
            c.sprite(ball).y = c.unit(hit).y;
            const std::vector<int> victims = c.around(ball, 120, SideRef::units(-c.caster().d));
            if (!victims.empty()) c.damage(victims, c.atk());
            c.sound("10017/skill2");
          });
    }
  }
}

void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("a.skill");
    case 2: c.sound("common/spell"); return c.state(c.id(), StateKey::defAlone, 1000 * c.power(1));
    case 3: return c.end();
  }
}

// The wall breathes in and out for as long as it stands.
void pulse(SkillCall c, int wall, double xScale, double yScale, bool out) {
  const double grow = out ? 1.25 : 1;
  c.tween(wall, 1000, {to(TweenField::xScale, xScale * grow), to(TweenField::yScale, yScale * grow)}, true,
          [c, wall, xScale, yScale, out] {
            if (c.exists(wall)) pulse(c, wall, xScale, yScale, !out);
          });
}

// A shield is raised, and a moment later a glowing wall stands in its place and stops the other side's shots,
// each on a chance taken against its shooter, until its time is up.
void bulletWall(SkillCall c) {
  const Look look{.x = c.x() + 45 * c.dir(), .y = c.aimY() - 30, .size = 0.65, .facing = true, .loop = 1};
  const int raised = c.flipBook("shield", 0, 2, 3, look);
  c.sprite(raised).yScale = 0.75;
  c.sprite(raised).noRemove = true;
  c.standing(raised);
  c.after(100, true, [c, raised, look] {
    if (!c.exists(raised)) return;
    const double x = c.sprite(raised).x, y = c.sprite(raised).y;
    const int wall = c.image("shield2", {.x = x, .y = y, .size = 0.65, .facing = true});
    c.sprite(wall).yScale = 0.75;
    c.sprite(wall).noRemove = true;
    const double xScale = c.sprite(wall).xScale, yScale = c.sprite(wall).yScale;
    pulse(c, wall, xScale, yScale, true);
    c.wallShot(wall, {.speed = 0, .hits = 1000, .towardsX = x + c.dir(), .towardsY = y, .rotation = -90.0 * c.dir()},
               [c](int shot) {
                 const FieldSprite& other = c.sprite(shot);
                 if (other.noRemove) return false;
                 if (!c.chance(c.power(2), other.owner)) return false;
                 c.sound("10010/skill2");
                 return true;
               });
    c.after(1000 * c.power(1), true, [c, wall, look] {
      if (!c.exists(wall)) return;
      const FieldSprite stood = c.sprite(wall);
      Look fall = look;
      fall.x = stood.x;
      fall.y = stood.y;
      const int broken = c.flipBook("shield", 3, 8, 3, fall);
      c.sprite(broken).xScale = stood.xScale;
      c.sprite(broken).yScale = stood.yScale;
      c.sprite(broken).noRemove = true;
      c.standing(broken);
      c.remove(wall);
    });
  });
}

void func_skill2(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill2");
    case 2: c.sound("common/buff_up"); return bulletWall(c);
  }
}

void func_skill3(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill3");
    case 2: {
      const std::vector<int> side = c.ownSide();
      for (const int ally : c.frontMost(side, 2)) {
        c.state(ally, StateRequest{.kind = StateRequest::Kind::barrier,
                                   .flag = StateKey::physicsAbsorption,
                                   .time = 10000,
                                   .maxbarrier = c.power(1),
                                   .barrierType = BarrierType::physical,
                                   .barrierAbsorption = true});
      }
      if (!side.empty()) c.sound("common/buff_up");
      return;
    }
  }
}

}  // namespace

CharaScripts hero10043() {
  return {
      .id = HeroId(10043),
      .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
      .steps = {{{1, 2}, {1, 2, 3}, {1, 2}, {1, 2}}},
      .pictures = {{.name = "../108_Tank/ball", .from = 0, .to = 0, .width = 48, .height = 48, .shape = Shape::orb},
                   {.name = "../99_ZediD/firing", .from = 0, .to = 8, .width = 96, .height = 96, .shape = Shape::flame},
                   {.name = "shield", .from = 0, .to = 8, .width = 96, .height = 128, .shape = Shape::shield},
                   {.name = "shield2", .from = 0, .to = 0, .width = 96, .height = 128, .shape = Shape::wall}},
      .sounds = {"10017/skill2", "10010/skill2"}};
}

}  // namespace hm::skills
