// Skill powers: what the hero screen shows is what the battle reads, and each power has the kind its script needs.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/strings.h"
#include "server/masters/master_build.h"
#include "server/rules/skills.h"
#include "server/world.h"

namespace hm::server {
namespace {

const World& world() {
  static const World loaded = std::move(*loadWorld());
  return loaded;
}

// The hero screen's balloon: "(k)" becomes (L - 1) times the k-th value of the growth column, L being the skill's
// level plus 20 for each skill before it, for as many values as the def column holds.
std::vector<double> shownFigures(const Json& row, int skill, int level) {
  const std::string prefix = fmt::format("skill{}", skill);
  const std::vector<std::string> def = split(row[prefix + "def"].text(""), "/");
  const std::vector<std::string> growth = split(row[prefix + "growth"].text(""), "/");
  const int effective = level + (skill - 1) * 20;
  std::vector<double> figures;
  for (std::size_t k = 0; k < def.size() && k < growth.size(); ++k) {
    figures.push_back((effective - 1) * std::stod(growth[k]));
  }
  return figures;
}

const Json& skillRow(const MasterTable& table, int hero) {
  static Json found;
  for (const auto& row : table.rows) {
    if (row[0].integer(0) == hero) return found = table.rowJson(row);
  }
  return found = Json();
}

TEST(SkillPowers, TheHeroScreenShowsTheNumbersTheBattleReads) {
  for (const char* language : {"ja", "zHs", "zHt"}) {
    const std::vector<MasterTable> tables = masterTables(world(), language);
    const MasterTable& skills = tables[2];
    ASSERT_EQ(skills.name, "skillMasters");
    for (const Json& hero : world().file("heroes")["heroes"].items()) {
      const int no = hero["no"].integer(0);
      const Json& row = skillRow(skills, no);
      ASSERT_FALSE(row.isNull()) << no;
      for (int skill = 1; skill <= kSkillCount; ++skill) {
        const std::string res = row[fmt::format("skill{}res", skill)].text("");
        const std::vector<SkillPowerRule> rules = skillPowerRules(world(), no, skill);
        for (std::size_t k = 0; k < rules.size(); ++k) {
          const bool shown = res.find(fmt::format("({})", k + 1)) != std::string::npos;
          EXPECT_EQ(shown, rules[k].kind != "none") << no << " skill " << skill << ": " << res;
        }
        for (const int level : {1, 7, 40}) {
          EXPECT_EQ(shownFigures(row, skill, level), skillPowers(world(), no, skill, level))
              << no << " skill " << skill << " level " << level;
        }
      }
    }
  }
}

TEST(SkillPowers, EachPowerHasTheKindItsScriptReads) {
  struct Case {
    int hero;
    int skill;
    std::vector<std::string> kinds;
  };
  // A few scripts whose readings are easy to get wrong: a chance before a damage, a stat's fall, a count of hits.
  const Case cases[] = {
      {10001, 1, {"damage", "chance"}},       {10001, 3, {"down", "chance", "damage"}},
      {10014, 2, {"chance", "damage"}},       {10016, 2, {"seconds"}},
      {10030, 3, {"up", "up", "up"}},         {10044, 2, {"damage", "count"}},
      {10025, 3, {"none", "none", "chance"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> kinds;
    for (const SkillPowerRule& rule : skillPowerRules(world(), c.hero, c.skill)) kinds.push_back(rule.kind);
    EXPECT_EQ(kinds, c.kinds) << c.hero << " skill " << c.skill;
  }
}

TEST(SkillPowers, StayWithinWhatTheirScriptsCanUse) {
  const int top = static_cast<int>(world().file("levels")["hero"].size());
  for (const Json& hero : world().file("heroes")["heroes"].items()) {
    const int no = hero["no"].integer(0);
    for (int skill = 1; skill <= kSkillCount; ++skill) {
      const std::vector<SkillPowerRule> rules = skillPowerRules(world(), no, skill);
      const std::vector<double> first = skillPowers(world(), no, skill, 1);
      const std::vector<double> highest = skillPowers(world(), no, skill, top);
      ASSERT_EQ(first.size(), rules.size());
      EXPECT_EQ(skillPowers(world(), no, skill, 0), std::vector<double>(rules.size(), 0.0));
      for (std::size_t k = 0; k < rules.size(); ++k) {
        if (rules[k].kind == "chance") {
          EXPECT_LE(highest[k], 100) << no;
        }
        // A chakram with no hits when first learnt would be a skill that does nothing.
        if (rules[k].kind == "count" && skill > 1) {
          EXPECT_GE(std::floor(first[k]), 1) << no;
        }
        if (rules[k].kind != "none") {
          EXPECT_GT(highest[k], first[k]) << no << " skill " << skill;
        }
      }
    }
  }
}

}  // namespace
}  // namespace hm::server
