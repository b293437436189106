// Arachne, the spider queen: she rises untouchable, fires her web beam at foes picked at random, and settles again;
// her claws cut twice. The queen of the spiders fires the same beam from this folder, harder and slower to shake.
#include "skills/monsters/bosses.h"

namespace hm::skills {
namespace {

struct Weaver {
  HeroId id;
  std::string_view beam;
  double share, slow;
};

constexpr Weaver kWeavers[] = {
    {HeroId(20505), "kumobeam", 0.5, 0.3},
    {HeroId(20509), "../123_Arachne/kumobeam", 0.6, 0.4},
};

}  // namespace

// Untouchable from the first step to the third: hits on her only count, states on her are refused.
void webBeam(SkillCall c) {
  switch (c.step) {
    case 1: c.caster().noDamage = true; return;
    case 2: {
      const Weaver& weaver = rowOf(c, kWeavers);
      for (const int victim : c.subset(c.opponents(Area::all))) {
        c.damage(victim, c.matk() * weaver.share, [c, &weaver](int hit) {
          const int beam = c.flipBook(weaver.beam, 0, 18, 2, {.scale = 2, .loop = 1});
          stretchBetween(c, beam, c.x(), c.aimY() - 130, c.unit(hit).x, c.aimY(hit), hit);
          c.standing(beam);
          if (!c.chance(c.level(), hit)) return;
          c.debuff(hit, Stat::animSpeed, weaver.slow, 20000);
          c.sound("common/buff_down");
        });
      }
      return c.sound("common/damage_magic");
    }
    case 3: c.caster().noDamage = false; return;
  }
}

// Two attacks, one after the other, on every foe in range.
void doubleCut(SkillCall c) {
  if (c.step != 1) return;
  const std::vector<int> victims = c.opponents(Area::range);
  if (victims.empty()) return;
  c.damage(victims, c.atk());
  c.damage(victims, c.atk());
  c.sound("common/slash");
}

CharaScripts boss20505() {
  return {.id = HeroId(20505),
          .scripts = bind<bossCut, none, webBeam, doubleCut>(),
          .steps = {{{1}, {}, {1, 2, 3}, {1}}},
          .pictures = {{.name = "kumobeam", .from = 0, .to = 18, .width = 256, .height = 48, .shape = Shape::beam}}};
}

}  // namespace hm::skills
