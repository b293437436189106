/*
 * Turns the skills file of the world into two things: the numbers a battle script reads and the
 * texts and figures the hero screen prints. Both paths go through skillPowerRules, which reads a
 * skill's written powers into rules, and powerAt, which grows a rule with the level, so screen and
 * battle can't drift apart. checkSkills walks the same path for each hero, and the lookups below
 * lean on the layout it checks.
 */
#include "server/rules/skills.h"

#include <fmt/core.h>

#include <string>

#include "base/strings.h"
#include "server/world.h"

namespace hm::server {
namespace {

// Skills count from 1 but the file's list from 0, so skill 3 is entry 2; `skill` must be at least
// 1.
const Json& skillEntry(const World& world, int hero, int skill) {
  return world.file("skills")["heroes"][std::to_string(hero)].at(static_cast<std::size_t>(skill - 1));
}

// The world writes a text as [ja, zHs, zHt].
std::string pick(const Json& texts, std::string_view language) { return texts.at(languageIndex(language)).text(""); }

// A power is written either as plain text or as an object with a `kind` and perhaps its own
// `growth`. Text such as "up:atk" splits into kind "up" and stat "atk"; without a colon the whole
// text is the kind.
SkillPowerRule ruleOf(const Json& skills, const Json& power) {
  const std::string written = power.isObject() ? power["kind"].text("") : power.text("");
  SkillPowerRule rule;
  const auto colon = written.find(':');
  rule.kind = written.substr(0, colon);
  if (colon != std::string::npos) rule.stat = written.substr(colon + 1);
  const Json& growth = skills["growth"];
  // The power's own growth wins; otherwise the shared table is asked by stat, or by kind when
  // there is no stat, and a name missing there grows by 0.
  rule.growth = power["growth"].number(growth[rule.stat.empty() ? rule.kind : rule.stat].number(0));
  return rule;
}

// A figure as the hero screen writes it: no decimal part when whole.
std::string figure(double value) { return fmt::format("{}", value); }

// The first effective level gives 0: with growth 1.5 an active skill has 0 at level 1, while a
// third skill starts at effective level 41 and so at 40 * 1.5 = 60.
double powerAt(const SkillPowerRule& rule, int skill, int level) {
  return (effectiveSkillLevel(skill, level) - 1) * rule.growth;
}

}  // namespace

Result<> checkSkills(const World& world) {
  const Json& skills = world.file("skills");
  for (const Json& hero : world.file("heroes")["heroes"].items()) {
    const int no = hero["no"].integer(0);
    // The count is checked first, because the loop below indexes the list by skill number.
    if (skills["heroes"][std::to_string(no)].size() != kSkillCount) {
      return Failure{fmt::format("skills.json: hero {} needs {} skills", no, kSkillCount)};
    }
    for (int k = 1; k <= kSkillCount; ++k) {
      const Json& entry = skillEntry(world, no, k);
      for (const char* field : {"name", "dis"}) {
        for (const char* language : {"ja", "zHs", "zHt"}) {
          if (pick(entry[field], language).empty())
            return Failure{fmt::format("skills.json: skill {} of hero {} lacks its {} in {}", k, no, field, language)};
        }
      }
      for (const SkillPowerRule& rule : skillPowerRules(world, no, k)) {
        const bool known = skills["phrases"].has(rule.kind) || rule.kind == "none";
        const bool statKnown = rule.stat.empty() || skills["stats"].has(rule.stat);
        // "none" needs no phrase, but "up" and "down" do need a stat, as their phrase names it.
        if (!known || !statKnown || ((rule.kind == "up" || rule.kind == "down") && rule.stat.empty())) {
          return Failure{fmt::format("skills.json: skill {} of hero {} has a power of unknown kind", k, no)};
        }
      }
    }
  }
  return {};
}

std::vector<SkillPowerRule> skillPowerRules(const World& world, int hero, int skill) {
  const Json& skills = world.file("skills");
  std::vector<SkillPowerRule> rules;
  for (const Json& power : skillEntry(world, hero, skill)["powers"].items()) rules.push_back(ruleOf(skills, power));
  return rules;
}

std::vector<double> skillPowers(const World& world, int hero, int skill, int level) {
  std::vector<double> powers;
  for (const SkillPowerRule& rule : skillPowerRules(world, hero, skill)) {
    // Level 0 needs its own case: the formula would give an unlearnt second skill 19 times its
    // growth.
    powers.push_back(level > 0 ? powerAt(rule, skill, level) : 0);
  }
  return powers;
}

Json skillMasterFields(const World& world, int hero, int skill, std::string_view language) {
  const Json& entry = skillEntry(world, hero, skill);
  if (entry.isNull()) return Json::object();
  const Json& skills = world.file("skills");
  const Json& phrases = skills["phrases"];
  std::vector<std::string> parts, firsts, growths;
  const std::vector<SkillPowerRule> rules = skillPowerRules(world, hero, skill);
  for (std::size_t k = 0; k < rules.size(); ++k) {
    const SkillPowerRule& rule = rules[k];
    // Each power adds to both lists, "none" included, so the figures keep the places the phrases
    // refer to. The value at a level is the first figure plus (level - 1) times the growth.
    firsts.push_back(figure(powerAt(rule, skill, 1)));
    growths.push_back(figure(rule.growth));
    if (rule.kind == "none") continue;
    // The number is the power's place in the whole list, not among the printed phrases: after a
    // leading "none" the next phrase says "(2)".
    std::string phrase = replaceAll(pick(phrases[rule.kind], language), "(k)", fmt::format("({})", k + 1));
    parts.push_back(replaceAll(phrase, "{stat}", pick(skills["stats"][rule.stat], language)));
  }
  const std::string comma = languageIndex(language) == 0 ? "、" : "，";
  std::string effect = pick(phrases["level"], language);
  if (!parts.empty()) effect += "：" + join(parts, comma);
  return Json::object({{"name", pick(entry["name"], language)},
                       {"dis", pick(entry["dis"], language)},
                       {"res", effect},
                       {"def", join(firsts, "/")},
                       {"growth", join(growths, "/")}});
}

}  // namespace hm::server
