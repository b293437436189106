// An awakened fire mage: a back-step into a long volley of fireballs, fireballs that circle him while he lives and
// fly at his foes once he falls, and a rite that strengthens both his blade and his magic.
#include <algorithm>
#include <array>

#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

// Whether the unit is still on the field: alive, or a body not yet faded.
bool onField(const BattleUnit& u) { return u.aliveFlag || u.alpha > 0; }

bool inMotion(const BattleUnit& u, std::string_view motion, int lastFrame) {
  return u.clock.motion() && u.clock.motion()->name == motion && u.clock.frame() <= lastFrame;
}

// A fireball flying at one foe; where it lands, a burst and the damage of the skill.
void strike(SkillCall c, int fireball, int foe, double amount) {
  c.lineShot(fireball, SideRef::unit(foe), {.speed = 7, .hits = 1}, [c, amount](int hit) {
    c.standing(c.flipBook("../99_ZediD/firing", 0, 8, 3,
                          {.x = c.unit(hit).x, .y = c.aimY(hit), .scale = 0.75, .front = hit, .loop = 1}));
    c.damage(hit, amount);
    c.sound("10017/skill2");
  });
}

void func_attack(SkillCall c) {
  if (c.step != 1) return;
  c.voice("attack");
  c.strikeInReach("common/slash", c.atk());
}

// One tick of the volley: every fifth, from the first, throws a fireball at a random foe. It runs on through the
// active-skill motion, which goes on after the skill's freeze has ended.
void volley(SkillCall c, int tick) {
  const BattleUnit& me = c.caster();
  if (!onField(me) || !me.aliveFlag || !inMotion(me, "a.skill", 226)) return;
  if (tick % 5 == 0) {
    if (const std::optional<int> foe = c.randomOpponent()) {
      const int fireball =
          c.flipBook("../99_ZediD/fireball", 0, 4, 2, {.x = c.x() + 15 * c.dir(), .y = c.y() - 35, .alpha = 0});
      c.sprite(fireball).xScale *= 0.75;
      c.sprite(fireball).yScale *= 0.5625;
      c.inFrontOf(fireball, c.id());
      c.after(100, true, [c, fireball, foe = *foe] {
        if (!c.exists(fireball)) return;
        c.sprite(fireball).alpha = 1;
        strike(c, fireball, foe, c.matk() + c.power(1));
      });
    }
  }
  c.after(100, c.checkSpecialMoving(), [c, tick] { volley(c, tick + 1); });
}

void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: return c.sound("common/spell");
    case 2: {
      c.end();
      BattleUnit& me = c.caster();
      me.noDamage = true;
      const double back = std::clamp(me.x - 60 * c.dir(), 10.0, 310.0);
      return c.tweenUnit(c.id(), 700, {to(TweenField::x, back)}, false, [c] {
        if (onField(c.caster())) c.caster().noDamage = false;
      });
    }
    case 3: return c.voice("a.skill");
    case 4:
      for (const int effect : c.effects()) c.sprite(effect).x = c.x();
      return volley(c, 0);
  }
}

constexpr std::array<std::array<double, 2>, 4> kOrbit = {{{40, -50}, {-40, -50}, {50, 0}, {-50, 0}}};

// A fireball keeps to its place beside the mage while he lives; at his fall it flies at one of his foes.
void circle(SkillCall c, int fireball, double dx, double dy) {
  if (!c.exists(fireball)) return;
  if (!c.caster().aliveFlag) {
    if (const std::optional<int> foe = c.randomOpponent()) strike(c, fireball, *foe, c.matk() + c.power(1));
    return;
  }
  c.tween(fireball, 50, {to(TweenField::x, c.x() + dx), to(TweenField::y, c.y() + dy)}, true,
          [c, fireball, dx, dy] { circle(c, fireball, dx, dy); });
}

void func_skill2(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill2");
    case 2: {
      c.sound("common/spell");
      c.sound("10017/skill1");
      const BattleUnit& me = c.caster();
      const double share = me.maxhp > 0 ? me.hp / me.maxhp : 0;
      const int count = share > 0.9 ? 4 : share > 0.7 ? 3 : share > 0.5 ? 2 : 1;
      for (int k = 0; k < count; ++k) {
        const auto [dx, dy] = kOrbit[static_cast<std::size_t>(k)];
        const int fireball =
            c.flipBook("fireball", 0, 14, 3, {.x = c.x() + dx, .y = c.y() + dy, .size = 1, .facing = true});
        c.standing(fireball);
        c.tween(fireball, 50, {to(TweenField::x, c.x() + dx), to(TweenField::y, c.y() + dy)}, true,
                [c, fireball, dx = dx, dy = dy] { circle(c, fireball, dx, dy); });
      }
      return;
    }
    // His second skill as his dead skill leaves him fallen; the fireballs he keeps fly off.
    case kDeadSkillValue: return;
  }
}

void func_skill3(SkillCall c) {
  if (c.step != 1) return;
  c.sound("common/spell");
  c.voice("skill3");
  c.sound("common/buff_up");
  c.buff(c.id(), Stat::atk, c.power(1), 20000);
  c.buff(c.id(), Stat::matk, c.power(2), 20000);
}

}  // namespace

CharaScripts hero10041() {
  return {
      .id = HeroId(10041),
      .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
      .steps = {{{1}, {1, 2, 3, 4}, {1, 2}, {1}}},
      .pictures = {{.name = "../99_ZediD/fireball", .from = 0, .to = 4, .width = 64, .height = 64, .shape = Shape::orb},
                   {.name = "../99_ZediD/firing", .from = 0, .to = 8, .width = 96, .height = 96, .shape = Shape::flame},
                   {.name = "fireball", .from = 0, .to = 14, .width = 64, .height = 64, .shape = Shape::orb}},
      .sounds = {"10017/skill1", "10017/skill2"}};
}

}  // namespace hm::skills
