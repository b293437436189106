// Hero skills: the powers each skill's script reads, as they grow with the skill's level, and the texts the hero
// screen shows for them. Both come from server/world/skills.json, so the numbers a player reads are the ones the
// battle uses.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "base/result.h"

namespace hm::server {

struct World;

// The active skill is 1, the second and third skills 2 and 3.
inline constexpr int kSkillCount = 3;

// What one power of a skill means to its script: extra damage, a chance in percent, seconds, a count, a stat's rise
// or fall, ...; `stat` names the stat for "up" and "down".
struct SkillPowerRule {
  std::string kind;
  std::string stat;
  double growth = 0;
};

// Later skills count as 20 levels above their own, so that a third skill at level 1 is as strong as an active skill
// at level 41.
constexpr int effectiveSkillLevel(int skill, int level) { return level + 20 * (skill - 1); }

// Every hero has its three skills, named in each language, with powers of known kinds.
Result<> checkSkills(const World& world);

std::vector<SkillPowerRule> skillPowerRules(const World& world, int hero, int skill);

// The list the skill's script reads as its powers, in order. A skill not learnt (level 0) still gets a list of the
// right length, all 0, so that no script reads past its end.
std::vector<double> skillPowers(const World& world, int hero, int skill, int level);

// The skill's columns of the skill master row in one language: name, dis, res (with "(1)", "(2)" ... and "(Lv)" for
// the screen to fill), def and growth (values joined by "/").
Json skillMasterFields(const World& world, int hero, int skill, std::string_view language);

}  // namespace hm::server
