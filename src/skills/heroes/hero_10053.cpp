// A student of the staff: quick jabs, a combo that slows whom it strikes and grows with every use of her second
// skill, a screen of jabs that knocks shots out of the air, and a last breath that hastens her whole side.
#include <algorithm>

#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

void func_attack(SkillCall c) {
  switch (c.step) {
    case 1: {
      c.voice("attack");
      const std::optional<int> target = c.retarget();
      if (!target) return;
      return c.damage(*target, c.atk() * 0.5, [c](int) { c.sound("common/slash"); });
    }
    case 2: {
      c.voice("attack");
      return c.strikeInReach("common/slash", c.atk() * 0.5);
    }
  }
}

// One blow of the combo: stronger for every second skill used this wave; whom it hits attacks more slowly.
void comboBlow(SkillCall c, std::string_view sound) {
  const double factor = 0.5 + 0.1 * c.caster().scriptFields.skill2count.value_or(0);
  const std::vector<int> victims = c.opponents(Area::range);
  if (victims.empty()) return;
  c.sound(sound);
  c.damage(victims, (c.atk() + c.power(1)) * factor,
           [c](int hit) { c.buff(hit, Stat::maxatkInterval, 2 * c.level(), 10000); });
}

void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: c.sound("common/spell"); return c.voice("a.skill");
    case 2: return comboBlow(c, "common/blow");
    case 3: return comboBlow(c, "common/slash");
    case 4: return c.end();
    case 5: comboBlow(c, "common/blow"); return c.sound("10053/10053_011");
  }
}

// The wall of jabs: it stands before her for a second and knocks the other side's shots out of the air on a chance
// against each shooter; other walls are left standing.
void jabWall(SkillCall c) {
  const int wall = c.image("jab", {.x = c.x() + 50 * c.dir(), .y = c.aimY(), .size = 1});
  c.sprite(wall).noRemove = true;
  c.wallShot(
      wall,
      {.speed = 0, .hits = 1000, .towardsX = c.x() + 100 * c.dir(), .towardsY = c.aimY(), .rotation = -90.0 * c.dir()},
      [c](int shot) {
        const FieldSprite& other = c.sprite(shot);
        if (other.noRemove) return false;
        if (!c.chance(c.power(2), other.owner)) return false;
        c.sound("10010/skill2");
        return true;
      });
  c.after(1000, true, [c, wall] { c.remove(wall); });
}

void func_skill2(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill2");
    case 2: {
      ScriptFields& f = c.caster().scriptFields;
      f.skill2count = f.skill2count.value_or(0) + 0.2;
      c.strikeInReach("common/slash", (c.atk() + c.power(1)) * 0.25);
      return jabWall(c);
    }
  }
}

// The dead skill: she stands again for a moment and spends it hastening her side, then falls for good.
void func_skill3(SkillCall c) {
  if (c.step != kDeadSkillValue) return;
  BattleUnit& u = c.caster();
  c.voice("skill3");
  u.hp = 1;
  u.aliveFlag = true;
  c.state(c.id(), StateKey::invincible, 1500);
  c.after(1500, true, [c] {
    BattleUnit& hero = c.caster();
    if (!onField(hero)) return;
    c.sound("common/buff_up");
    for (const int ally : c.ownSide(Area::all)) {
      // Worked out anew for each: the haste she has just taken herself shortens the next one's.
      const double haste = std::max(50.0, c.stat(Stat::maxatkInterval) * c.power(1) * 0.3);
      c.debuff(ally, Stat::maxatkInterval, haste, 20000);
    }
    c.host().hpUpdateResultFunc(hero, -hero.maxhp);
  });
}

}  // namespace

CharaScripts hero10053() {
  return {.id = HeroId(10053),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1, 2}, {1, 2, 3, 4, 5}, {1, 2}, {}}},
          .pictures = {{.name = "jab", .width = 64, .height = 96, .shape = Shape::wall}},
          .sounds = {"10053/10053_011", "10010/skill2"}};
}

}  // namespace hm::skills
