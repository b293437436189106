// A king on horseback: royal magic shot at a foe, a beam on every foe that quickens one of his own, a gift of gauge
// to the readiest ally, and a decree that sends every double away and strengthens his side for each.
#include <cmath>

#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

void func_attack(SkillCall c) {
  switch (c.step) {
    case 1: return c.sound("common/spell");
    case 2: {
      c.voice("attack");
      const std::optional<int> target = c.retarget();
      if (!target) return;
      const int orb = c.flipBook("kingmagic", 0, 7, 2, {.x = c.x() + 30 * c.dir(), .y = c.aimY() - 70, .scale = 1.5});
      return c.lineShot(
          orb, SideRef::opponent(),
          {.speed = 4, .hits = 1, .towardsX = c.unit(*target).x, .towardsY = c.aimY(*target), .rotation = -90},
          [c](int hit) {
            c.damage(hit, c.matk());
            c.sound("common/damage_magic");
          });
    }
  }
}

// One unit of the own side by a draw, the caster among them; none when the side is empty.
std::optional<int> randomAlly(const SkillCall& c) {
  const std::vector<int> allies = c.ownSide();
  if (allies.empty()) return std::nullopt;
  return allies[static_cast<std::size_t>(c.random(1, static_cast<double>(allies.size())) - 1)];
}

void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("a.skill");
    case 2: return c.sound("10011/askill");
    case 3: {
      const std::vector<int> victims = c.opponents();
      if (!victims.empty()) {
        for (const int victim : victims) {
          c.standing(c.flipBook("kingbeamhit", 0, 6, 4,
                                {.x = c.unit(victim).x, .y = c.aimY(victim), .size = 1.5, .front = victim, .loop = 1}));
        }
        c.damage(victims, c.matk() + c.power(1));
      }
      if (const std::optional<int> ally = randomAlly(c)) c.buff(*ally, Stat::animSpeed, 0.25, 10000);
      return c.sound("common/buff_up");
    }
    case 4: return c.end();
  }
}

void func_skill2(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill2");
    case 2: {
      // The ally whose gauge is the fullest share of its own, the first on a tie.
      std::optional<int> readiest;
      double best = 0;
      for (const int ally : c.ownSide()) {
        const BattleUnit& u = c.unit(ally);
        const double share = u.maxenergy > 0 ? u.energy / u.maxenergy : 0;
        if (!readiest || share > best) {
          readiest = ally;
          best = share;
        }
      }
      if (!readiest) return;
      const int glow = c.flipBook("../29_Cook_r/regain", 0, 14, 2,
                                  {.x = c.unit(*readiest).x,
                                   .y = c.aimY(*readiest),
                                   .size = 2 * ScriptHost::motionSizeMaster(),
                                   .front = *readiest,
                                   .loop = 1});
      c.animate(glow);
      c.gauge(*readiest, std::ceil(c.stat(Stat::energyRecover) + c.power(1)));
      return c.sound("common/buff_up");
    }
  }
}

void func_skill3(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill3");
    case 2: {
      c.sound("common/buff_up");
      int n = 1;
      for (const int d : {-c.caster().d, c.caster().d}) {
        for (const int unit : c.getInRangeTarget(SideRef::units(d), Area::all)) {
          BattleUnit& u = c.unit(unit);
          if (!u.clon || !u.aliveFlag) continue;
          c.host().dismissClon(u);
          ++n;
        }
      }
      // The side as it stands after the dismissals.
      for (const int ally : c.ownSide()) c.buff(ally, Stat::matk, c.power(1) * n, 10000);
      return;
    }
  }
}

}  // namespace

CharaScripts hero10037() {
  return {.id = HeroId(10037),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1, 2}, {1, 2, 3, 4}, {1, 2}, {1, 2}}},
          .pictures =
              {{.name = "kingmagic", .from = 0, .to = 7, .width = 64, .height = 64, .shape = Shape::orb},
               {.name = "kingbeamhit", .from = 0, .to = 6, .width = 64, .height = 64, .shape = Shape::burst},
               {.name = "../29_Cook_r/regain", .from = 0, .to = 14, .width = 96, .height = 96, .shape = Shape::spark}},
          .sounds = {"10011/askill"}};
}

}  // namespace hm::skills
