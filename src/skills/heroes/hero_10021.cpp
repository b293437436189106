// A priest of the ruins: dark bolts, a counter-spell that hurts a foe and mends a hurt friend, one that may stun,
// and a seal that bars magic (and undoes copies).
#include <algorithm>

#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

void func_attack(SkillCall c) {
  switch (c.step) {
    case 1: return c.sound("common/spell");
    case 2: {
      c.voice("attack");
      return spellBolt(c, "darkspell", 7, 1.5, 3);
    }
  }
}

// The counter-spell stands on the target and strikes it when it touches.
void counterspell(SkillCall c, int target, double scale, Touch struck) {
  const int seal = c.flipBook("counterspell", 0, 11, 3,
                              {.x = c.unit(target).x, .y = c.aimY(target), .scale = scale, .front = target, .loop = 1});
  c.lineShot(seal, SideRef::unit(target), {.speed = 0, .hits = 999, .rotation = 180}, std::move(struck));
}

// Someone of the own side, as the damage lands: drawn again while the one drawn is unhurt, 30 draws at most. A side
// with nobody left on it draws nothing and is mended by nobody.
std::optional<int> hurtAlly(const SkillCall& c) {
  const std::vector<int> party = c.ownSide();
  if (party.empty()) return std::nullopt;
  const auto draw = [&] {
    const std::int64_t pick = c.random(1, static_cast<double>(party.size()));
    return party[static_cast<std::size_t>(std::clamp<std::int64_t>(pick, 1, std::ssize(party)) - 1)];
  };
  int drawn = draw();
  for (int draws = 1; draws < 30 && c.unit(drawn).hp >= c.unit(drawn).maxhp; ++draws) drawn = draw();
  return drawn;
}

void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: c.voice("a.skill"); return c.sound("common/spell");
    case 2: {
      const std::optional<int> target = c.retarget();
      if (!target) return;
      return counterspell(c, *target, 2, [c](int hit) {
        c.damage(hit, c.matk() + c.power(1), [c](int) {
          const std::optional<int> ally = hurtAlly(c);
          if (ally) c.heal(*ally, std::ceil((c.matk() + c.power(1)) * 0.01 * c.power(2)));
        });
        c.sound("common/damage_magic");
      });
    }
    case 3: return c.end();
  }
}

void func_skill2(SkillCall c) {
  switch (c.step) {
    case 1: c.sound("common/spell"); return c.voice("skill2");
    case 2: {
      const std::optional<int> target = c.retarget();
      if (!target) return;
      return counterspell(c, *target, 1, [c, target = *target](int) {
        c.damage(target, c.matk() + c.power(1), [c, target](int) {
          if (c.chance(c.power(2), target)) c.stun(target, 2000);
        });
        c.sound("common/damage_magic");
      });
    }
  }
}

void func_skill3(SkillCall c) {
  switch (c.step) {
    case 1: c.sound("common/spell"); return c.voice("skill3");
    case 2: {
      const std::vector<int> foes = c.opponents();
      if (foes.empty()) return;
      c.sound("common/buff_down");
      for (const int foe : foes) {
        c.standing(c.flipBook("counterspell", 0, 11, 3,
                              {.x = c.unit(foe).x, .y = c.aimY(foe), .scale = 1, .front = foe, .loop = 1}));
        if (!c.chance(c.power(1), foe)) continue;
        c.state(foe, StateKey::magicIntercept, c.power(2) * 1000);
        BattleUnit& sealed = c.unit(foe);
        if (sealed.clon && sealed.aliveFlag) c.host().dismissClon(sealed);
      }
      return;
    }
  }
}

}  // namespace

CharaScripts hero10021() {
  return {.id = HeroId(10021),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1, 2}, {1, 2, 3}, {1, 2}, {1, 2}}},
          .pictures = {{.name = "darkspell", .from = 0, .to = 7, .width = 48, .height = 48, .shape = Shape::orb},
                       {.name = "counterspell", .from = 0, .to = 11, .width = 64, .height = 64, .shape = Shape::ring}},
          .sounds = {}};
}

}  // namespace hm::skills
