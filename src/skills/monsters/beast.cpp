// Four-footed hunters (wolves, boars, bears and their kind): a bite at whoever is in reach, a harder bite at the
// target, and a rush that bowls over everyone in reach.
#include "skills/monsters/enemy_moves.h"

namespace hm::skills {
namespace {

void bite(SkillCall c) {
  if (c.step == 1) strikeInRange(c, 1, c.type(), "common/slash");
}

void hardBite(SkillCall c) {
  if (c.step == 1) strikeTarget(c, 1.5, c.type(), "common/slash");
}

void rush(SkillCall c) {
  if (c.step == 1) strikeInRange(c, 1.5, c.type(), "common/blow");
}

}  // namespace

std::vector<CharaScripts> beasts() {
  std::vector<CharaScripts> rows;
  for (const int id : {20013, 20015, 20031, 20037, 20041, 20047}) {
    rows.push_back({.id = HeroId(id), .scripts = bind<bite, none, hardBite, rush>(), .steps = {{{1}, {}, {1}, {1}}}});
  }
  return rows;
}

}  // namespace hm::skills
