// A fire dancer: fireballs, a pillar of flame on whoever stands farthest back, and a blaze that burns one foe twice.
#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

void func_attack(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("attack");
    case 2: {
      c.sound("common/spell");
      return spellBolt(c, "fireball", 4, 0.5, 3.5);
    }
  }
}

// The opponent standing farthest back: the reverse of the front-most order, the first in list order on a tie.
std::optional<int> rearMost(const SkillCall& c, const std::vector<int>& members) {
  std::optional<int> rear;
  for (const int id : members) {
    if (!rear) {
      rear = id;
      continue;
    }
    const double x = c.unit(id).x, best = c.unit(*rear).x;
    const bool playerSide = c.unit(id).d == 1;
    if (playerSide ? x < best : x > best) rear = id;
  }
  return rear;
}

// No end step: the freeze lasts to the end of the motion.
void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("a.skill");
    case 2: {
      c.sound(c.no() + "/skill1");
      const std::optional<int> rear = rearMost(c, c.opponents());
      if (!rear) return;
      const BattleUnit& victim = c.unit(*rear);
      const int pillar = c.flipBook("pillarofflame", 0, 14, 4,
                                    {.x = victim.x, .y = victim.y - 240, .size = 1, .front = *rear, .loop = 1});
      FieldSprite& flame = c.sprite(pillar);
      flame.yScale = 480 / flame.height;
      mirrorBySide(c, pillar);
      c.standing(pillar);
      return c.damage(*rear, c.matk() + c.power(1));
    }
  }
}

void func_skill2(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill2");
    case 2: {
      const std::optional<int> victim = c.randomOpponent();
      if (!victim) return;
      const int blaze =
          c.flipBook("../99_ZediD/firing", 0, 8, 2,
                     {.x = c.unit(*victim).x, .y = c.aimY(*victim), .scale = 1.25, .front = *victim, .loop = 1});
      mirrorBySide(c, blaze);
      // It stands where it was lit and burns whoever it was lit on, twice, if that one still lives.
      c.lineShot(blaze, SideRef::unit(*victim), {.speed = 0, .hits = 999, .rotation = 180}, [c](int hit) {
        const double amount = (c.matk() + c.power(1)) * 0.8;
        c.damage(hit, amount);
        c.damage(hit, amount);
      });
      return c.sound(c.no() + "/skill2");
    }
  }
}

void func_skill3(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill3");
    case 2: c.sound("common/buff_up"); return c.buff(c.id(), Stat::matk, c.power(1), 20000);
  }
}

}  // namespace

CharaScripts hero10017() {
  return {.id = HeroId(10017),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1, 2}, {1, 2}, {1, 2}, {1, 2}}},
          .pictures =
              {{.name = "fireball", .from = 0, .to = 4, .width = 64, .height = 64, .shape = Shape::orb},
               {.name = "pillarofflame", .from = 0, .to = 14, .width = 120, .height = 480, .shape = Shape::pillar},
               {.name = "../99_ZediD/firing", .from = 0, .to = 8, .width = 96, .height = 96, .shape = Shape::flame}},
          .sounds = {"10017/skill1", "10017/skill2"}};
}

}  // namespace hm::skills
