// A black knight whose active skill is a flurry of wide cuts, one on every step its motion sends; his ward turns the
// spells it swallows into skill gauge.
#include "skills/monsters/bosses.h"

namespace hm::skills {
namespace {

struct Flurry {
  HeroId id;
  double share;  // Of ATK, each cut.
};

constexpr Flurry kFlurries[] = {{HeroId(20501), 0.4}, {HeroId(20509), 0.5}};

void func_skill3(SkillCall c) {
  if (c.step != 1) return;
  absorbingWard(c, StateKey::magicAbsorption, 3000);
}

}  // namespace

// A wide cut on every call, whatever the step; the spider queen's claws cut a little deeper.
void knightFlurry(SkillCall c) {
  const double share = rowOf(c, kFlurries).share;
  const std::vector<int> victims = c.widened(Area::range);
  if (victims.empty()) return;
  c.damage(victims, c.atk() * share);
  c.sound("common/slash");
}

void knightSweep(SkillCall c) {
  if (c.step != 1) return;
  const std::vector<int> victims = c.widened(Area::range);
  if (victims.empty()) return;
  c.damage(victims, c.atk() * 1.2);
  c.sound("common/slash");
}

CharaScripts boss20501() {
  return {.id = HeroId(20501),
          .scripts = bind<bossCut, knightFlurry, knightSweep, func_skill3>(),
          .steps = {{{1}, {1, 2, 3}, {1}, {1}}}};
}

}  // namespace hm::skills
