// The robot girl: a rocket fist that flies back to her hand, an overdrive that burns her own frame and lasts exactly
// as long as the burn, and a self-destruct she also falls back on when she is destroyed.
#include <algorithm>

#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

int fist(SkillCall c, double x, double y, bool returning) {
  const int shot = c.flipBook("rocketpunch", 0, 3, 2, {.x = x, .y = y, .scale = 0.75, .facing = true});
  // Walls let the way back pass: it is only the fist coming home.
  c.sprite(shot).noRemove = returning;
  return shot;
}

void func_attack(SkillCall c) {
  if (c.step != 1) return;
  c.voice("attack");
  const std::optional<int> target = c.retarget();
  if (!target) return;
  c.sound("common/cannon");
  const int shot = fist(c, c.x() + 10 * c.dir(), c.aimY(), false);
  c.lineShot(shot, SideRef::opponent(),
             {.speed = 9,
              .hits = 1,
              .towardsX = c.unit(*target).x,
              .towardsY = c.aimY(*target),
              .rotation = -90.0 * c.caster().d},
             [c, shot](int hit) {
               c.damage(hit, c.atk());
               c.sound("common/blow");
               // The struck foe sends the fist back: it is the shooter of the way home and hits nobody but her.
               const double x = c.sprite(shot).x, y = c.sprite(shot).y;
               const int back = fist(c, x, y, true);
               BattleUnit& me = c.caster();
               c.host().launch(c.unit(hit), SideRef::unit(me.id), back, ShotKind::liner,
                               ShotParams{.hp = 1, .speed = 9, .x = me.x, .y = me.aimY(), .rotation = -90},
                               [c](ObjectRef) {
                                 const BattleUnit& home = c.caster();
                                 const Motion* now = home.clock.motion();
                                 if (!home.aliveFlag || !now) return;
                                 if (now->name == "attack" || now->name == "idle" || now->name == "walk") {
                                   c.host().changeMotion(c.caster(), "catch");
                                 }
                               });
             });
}

constexpr StateKey kSelfDrain = StateKey::dot(DotType::hpDecreaseC);
constexpr StateKey kPowerUp[] = {StateKey::buff(Stat::matk, true), StateKey::buff(Stat::hit, true),
                                 StateKey::buff(Stat::eva, true), StateKey::buff(Stat::maxatkInterval, false)};

// The overdrive lasts as long as the burn: once the burn is gone (run out, cleansed, or stopped low on HP), or she
// is, the four gains end at the same look.
void watchPowerUp(SkillCall c) {
  BattleUnit& me = c.caster();
  if (onField(me) && c.has(c.id(), kSelfDrain)) {
    // The look goes on through every freeze, so the gains never outlast the burn.
    c.after(50, false, [c] { watchPowerUp(c); });
    return;
  }
  for (const StateKey key : kPowerUp) {
    if (AbnormalState* gain = me.abn.find(key)) gain->time = 0;
  }
  std::optional<int>& watching = me.scriptFields.skill1CheckFunc;
  if (watching && --*watching <= 0) watching.reset();
}

void func_askill(SkillCall c) {
  switch (c.step) {
    case 1:
      c.voice("a.skill");
      c.sound("common/spell");
      return c.sound("10003/attack");
    case 2: {
      c.dot(c.id(), DotType::hpDecreaseC, 90, 20000);
      c.sound("common/buff_up");
      c.buff(c.id(), Stat::matk, c.power(1), 20000);
      c.buff(c.id(), Stat::hit, c.power(2), 20000);
      c.buff(c.id(), Stat::eva, c.power(3), 20000);
      c.debuff(c.id(), Stat::maxatkInterval, std::max(50.0, 0.9 * c.stat(Stat::maxatkInterval)), 20000);
      // How many watches look after the overdrive: each use of the skill starts one.
      std::optional<int>& watching = c.caster().scriptFields.skill1CheckFunc;
      watching = watching.value_or(0) + 1;
      watchPowerUp(c);
      return c.end();
    }
  }
}

void selfDestruct(SkillCall c) {
  const std::vector<int> victims = c.widened();
  if (!victims.empty()) {
    c.damage(victims, (c.matk() + c.power(2, 1)) * 2, c.type(2));
    c.sound("common/damage_magic");
  }
  const int blast = c.flipBook("destruct", 9, 18, 3, {.x = c.x(), .y = c.y() - 30, .scale = 2, .loop = 1});
  c.sprite(blast).xScale *= c.caster().d;
  c.animate(blast);
  c.host().hpUpdateResultFunc(c.caster(), -c.caster().maxhp);
}

void func_skill2(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill2");
    case 2: return c.sound("13/shoot");
    case 3:
      if (c.caster().hp > 0) selfDestruct(c);
      return;
    case kDeadSkillValue:
      // Destroyed, she holds together for one last blast.
      c.caster().hp = 1;
      c.caster().aliveFlag = true;
      c.state(c.id(), StateKey::invincible, 5000);
      return c.after(2000, true, [c] { selfDestruct(c); });
  }
}

void func_skill3(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill3");
    case 2: return c.sound("10006/skill2");
    case 3: {
      const std::vector<int> victims = c.widened();
      if (victims.empty()) return;
      c.damage(victims, c.matk() + c.power(1));
      return c.sound("common/damage_magic");
    }
  }
}

}  // namespace

CharaScripts hero10050() {
  return {.id = HeroId(10050),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1}, {1, 2}, {1, 2, 3}, {1, 2, 3}}},
          .pictures = {{.name = "rocketpunch", .from = 0, .to = 3, .width = 72, .height = 44, .shape = Shape::streak},
                       {.name = "destruct", .from = 9, .to = 18, .width = 160, .height = 160, .shape = Shape::burst}},
          .sounds = {"10003/attack", "13/shoot", "10006/skill2"}};
}

}  // namespace hm::skills
