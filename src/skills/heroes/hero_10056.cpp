// A guard knight: plain cuts, a guard stance that hardens her while it holds and answers the third blow with a
// counter that grows the longer she has guarded, a stunning thrust, and a stance no blow can make her flinch from.
#include <cmath>

#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

// Counted hits, of the kind that neither kill nor miss, that the guard takes before it strikes back.
constexpr int kHitsToCounter = 3;
constexpr double kGuardGrowth = 0.0025;  // Of the counter's factor, for every battle step of guarding.

void func_attack(SkillCall c) {
  if (c.step != 1) return;
  c.voice("attack");
  c.strikeInReach("common/slash", c.atk());
}

void clearEffects(SkillCall c) {
  for (const int effect : c.effects()) c.remove(effect);
}

// One look of the guard, every battle step while it holds.
void guard(SkillCall c) {
  BattleUnit& u = c.caster();
  ScriptFields& f = u.scriptFields;
  if (!onField(u) || !u.aliveFlag || !f.skill1CheckFlag) return;
  for (const int effect : c.effects()) {
    c.sprite(effect).x = u.x - 10;
    c.sprite(effect).y = u.y + u.imageY + 10;
  }
  f.skill1Time = f.skill1Time.value_or(0) + kGuardGrowth;
  c.buff(c.id(), Stat::def, 25 * c.power(1, 2), 100);
  c.buff(c.id(), Stat::mr, 25 * c.power(1, 2), 100);
  // A flinch, a stun or a knock-back breaks the guard.
  if (playing(u, "damage")) return clearEffects(c);
  if (u.damageCount >= kHitsToCounter) {
    if (u.aliveFlag && (playing(u, "attack") || playing(u, "idle") || playing(u, "walk") || playing(u, "a.skill"))) {
      clearEffects(c);
      u.noDamage = true;
      c.host().changeMotion(u, "a.skill2");
      c.host().skillEditView(u, "a.skill2");
      f.skill1CheckFlag = false;
    }
    return;
  }
  c.after(10, false, [c] { guard(c); });
}

void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: c.voice("a.skill"); return c.sound("common/spell");
    case 2: {
      BattleUnit& u = c.caster();
      u.damageCount = 0;
      u.scriptFields.skill1Time = 0.5;
      u.scriptFields.skill1CheckFlag = true;
      guard(c);
      return c.end();
    }
    case 3:
      // The guard ends at its next look.
      c.caster().scriptFields.skill1CheckFlag = false;
      return;
    // The counter's motion.
    case 101:
      c.caster().noDamage = true;
      c.voice("skill2");
      return c.sound("common/askill");
    case 102: {
      c.sound("common/slash");
      const std::vector<int> victims = c.widened(Area::range);
      if (victims.empty()) return;
      const double grown = c.caster().scriptFields.skill1Time.value_or(1);
      return c.damage(victims, std::ceil((c.atk() + c.power(1)) * grown));
    }
    case 103: c.caster().noDamage = false; return;
  }
}

void func_skill2(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill2");
    case 2: {
      c.sound("common/slash");
      const std::vector<int> victims = c.opponents(Area::range);
      if (victims.empty()) return;
      return c.damage(victims, c.atk() + c.power(1), [c](int hit) {
        if (c.chance(c.power(2), hit)) c.stun(hit, 3000);
      });
    }
  }
}

void func_skill3(SkillCall c) {
  if (c.step != 1) return;
  c.voice("skill3");
  c.sound("common/spell");
  c.sound("common/buff_up");
  c.state(c.id(), StateKey::noFlinch, 1000 * c.power(1));
}

}  // namespace

CharaScripts hero10056() {
  return {.id = HeroId(10056),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1}, {1, 2, 3, 101, 102, 103}, {1, 2}, {1}}},
          .pictures = {},
          .sounds = {}};
}

}  // namespace hm::skills
