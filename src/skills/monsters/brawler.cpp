// Bare-fisted brutes: a jab at whoever is in reach for the func_attack, a punch at the target for each skill; the
// heavy ones knock their victim back.
#include "skills/monsters/enemy_moves.h"

namespace hm::skills {
namespace {

struct Brawler {
  int id;
  double punch;          // The second skill's ATK factor.
  bool physical;         // The second skill hits physically whatever its own type.
  double knockBack = 0;  // Of either skill's punch; 0 pushes nobody.
};

constexpr std::array<Brawler, 7> kBrawlers = {{
    {20017, 0.25, false},
    {20019, 0.4, false},
    {20022, 1.5, true, 25},
    {20026, 1.5, true, 50},
    {20027, 1.5, true, 75},
    {20043, 1.5, false},
    {20046, 0.5, false},
}};

const Brawler& brawler(const SkillCall& c) { return rowFor(c, kBrawlers); }

void punch(SkillCall c, double factor, HitType type) {
  const double knock = brawler(c).knockBack;
  if (knock <= 0) return strikeTarget(c, factor, type, "common/blow");
  strikeTarget(c, factor, type, "common/blow", [c, knock](int hit) { c.knockBack(hit, knock); });
}

void jab(SkillCall c) {
  if (c.step == 1) strikeInRange(c, 1, c.type(), "common/blow");
}

void skillPunch(SkillCall c) {
  if (c.step != 1) return;
  const Brawler& b = brawler(c);
  punch(c, b.punch, b.physical ? HitType::physical : c.type());
}

void drivingPunch(SkillCall c) {
  if (c.step == 1) punch(c, 1.5, c.type());
}

}  // namespace

std::vector<CharaScripts> brawlers() {
  std::vector<CharaScripts> rows;
  for (const Brawler& b : kBrawlers) {
    rows.push_back(
        {.id = HeroId(b.id), .scripts = bind<jab, none, skillPunch, drivingPunch>(), .steps = {{{1}, {}, {1}, {1}}}});
  }
  return rows;
}

}  // namespace hm::skills
