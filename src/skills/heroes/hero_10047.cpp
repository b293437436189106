// The dark succubus: bolts of dark magic, a burst over the whole foe line, a dark light that blinds, and a curse
// that seals the foes' arms and unmakes their copies.
#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

// Voice and spell sound come before the target check, so with no target the attack is still heard
// but launches no bolt.
void func_attack(SkillCall c) {
  if (c.step != 1) return;
  c.voice("attack");
  c.sound("common/spell");
  const std::optional<int> target = c.retarget();
  if (!target) return;
  const int bolt = c.flipBook("magic", 0, 2, 4, {.x = c.x() + 20 * c.dir(), .y = c.aimY(), .scale = 0.5});
  // The bolt is bound to the chosen unit and aimed at where that unit stands at launch; damage
  // waits for the hit callback.
  c.lineShot(bolt, SideRef::unit(*target),
             {.speed = 3, .hits = 1, .towardsX = c.unit(*target).x, .towardsY = c.aimY(*target), .rotation = -90},
             [c](int hit) {
               c.damage(hit, c.matk());
               c.sound("common/damage_magic");
             });
}

void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("a.skill");
    case 2: return c.sound("common/spell");
    case 3: {
      c.voice("attack");
      // Over the middle of the field, a little towards the foes.
      c.standing(c.flipBook("askillhit", 0, 14, 3, {.x = 160 + 70.0 * c.dir(), .y = c.aimY(), .size = 2, .loop = 1}));
      const std::vector<int> victims = c.opponents();
      // With no opponents only the damage is skipped: the burst picture and the closing sound
      // still play.
      if (!victims.empty()) c.damage(victims, c.matk() + c.power(1), [c](int) { c.sound("common/damage_magic"); });
      return c.sound("10038/askill");
    }
    case 4: return c.end();
  }
}

void func_skill2(SkillCall c) {
  switch (c.step) {
    case 1: c.voice("skill2"); return c.sound("common/spell");
    case 2: {
      const std::optional<int> target = c.retarget();
      if (!target) return;
      c.standing(c.flipBook("darklight", 0, 9, 3,
                            {.x = c.unit(*target).x + 10 * c.dir(), .y = c.aimY(*target), .facing = true, .loop = 1}));
      // power(1) is used twice, as bonus damage here and as the size of the hit debuff below, so
      // changing it moves both.
      c.damage(*target, c.matk() + c.power(1), [c](int hit) {
        // The roll sits in the damage callback, so the debuff depends on a reported hit as well as
        // on power(3).
        if (!c.chance(c.power(3), hit)) return;
        c.debuff(hit, Stat::hit, c.power(1), 10000);
        c.sound("common/buff_down");
      });
      return c.sound("common/damage_magic");
    }
  }
}

void func_skill3(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill3");
    case 2: {
      const std::vector<int> victims = c.opponents();
      if (victims.empty()) return;
      c.sound("common/buff_down");
      for (const int victim : victims) {
        // Each foe rolls separately, and a failed roll spares it both the seal and the dismissal
        // of a copy.
        if (!c.chance(c.power(1), victim)) continue;
        // power(2) counts seconds and the state takes milliseconds: a value of 5 gives 5000.
        c.state(victim, StateKey::physicsIntercept, c.power(2) * 1000);
        BattleUnit& u = c.unit(victim);
        // The loop walks its own list of ids, so dismissing a copy does not disturb the iteration.
        if (u.clon && u.aliveFlag) c.host().dismissClon(u);
      }
      return;
    }
  }
}

}  // namespace

// The step rows follow the order of the bound scripts, and each row matches the cases its function
// handles.
CharaScripts hero10047() {
  return {.id = HeroId(10047),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1}, {1, 2, 3, 4}, {1, 2}, {1, 2}}},
          .pictures = {{.name = "magic", .from = 0, .to = 2, .width = 48, .height = 48, .shape = Shape::orb},
                       {.name = "askillhit", .from = 0, .to = 14, .width = 112, .height = 112, .shape = Shape::burst},
                       {.name = "darklight", .from = 0, .to = 9, .width = 96, .height = 128, .shape = Shape::pillar}},
          .sounds = {"10038/askill"}};
}

}  // namespace hm::skills
