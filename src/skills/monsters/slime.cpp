// Slimes: they bump into whoever is in reach, bite at the target, and land on everyone in reach from a leap.
#include "skills/monsters/enemy_moves.h"

namespace hm::skills {
namespace {

void bump(SkillCall c) {
  if (c.step == 1) strikeInRange(c, 1, c.type(), "common/blow");
}

void bite(SkillCall c) {
  if (c.step == 1) strikeTarget(c, 1.5, c.type(), "common/blow");
}

void leap(SkillCall c) {
  if (c.step == 1) strikeInRange(c, 1.5, c.type(), "common/blow");
}

}  // namespace

std::vector<CharaScripts> slimes() {
  // The first slime's sheet has no second-skill motion, so that script never runs.
  std::vector<CharaScripts> rows = {
      {.id = HeroId(20004), .scripts = bind<bump, none, none, leap>(), .steps = {{{1}, {}, {}, {1}}}}};
  for (const int id : {20014, 20032, 20040}) {
    rows.push_back({.id = HeroId(id), .scripts = bind<bump, none, bite, leap>(), .steps = {{{1}, {}, {1}, {1}}}});
  }
  return rows;
}

}  // namespace hm::skills
