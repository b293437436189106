/*
 * Cross-checks each script row against the character's motion tables and turns every mismatch into
 * a line of text. A row that lists no steps is passed over before its tables are loaded, and a row
 * whose tables do not load gives one problem instead of a check. For the others, `runs` picks the
 * motions of each kind, and each listed step is looked up in the judge values gathered from them.
 */
#include "assets/script_check.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <set>
#include <string_view>

#include "battle/sim/unit_skills.h"
#include "motion/model/chara_library.h"

namespace hm::assets {
namespace {

struct KindMotions {
  const char* kind;
  const char* motions;  // As a problem names them.
};

// In the order of CharaScripts::steps and kSkillKinds: attack, active skill, second skill, third skill.
constexpr std::array<KindMotions, 4> kKinds = {{
    {"attack", "\"attack\""},
    {"active skill", "\"a.skill\" and its like"},
    {"second skill", "\"skill1\""},
    {"third skill", "\"skill2\""},
}};

// The active skill runs in every motion whose name holds "a", any one character, then "skill": "a.skill",
// "a.skill2".
bool runsActiveSkill(std::string_view name) {
  // The bound keeps `at + 2` inside the name, so names under seven characters never enter the
  // loop. "a.skill2" has eight, so positions 0 and 1 are tried and 0 matches.
  for (std::size_t at = 0; at + 7 <= name.size(); ++at) {
    if (name[at] == 'a' && name.substr(at + 2, 5) == "skill") return true;
  }
  return false;
}

bool runs(std::size_t kind, std::string_view motion) {
  const SkillKind named = kSkillKinds[kind].kind;
  return named == SkillKind::active ? runsActiveSkill(motion) : motion == motionOfKind(named);
}

}  // namespace

std::vector<std::string> scriptStepProblems(const std::string& dataFolder,
                                            const std::vector<skills::CharaScripts>& rows) {
  std::vector<std::string> problems;
  CharaLibrary library(dataFolder);
  for (const skills::CharaScripts& row : rows) {
    const bool listsSteps = std::any_of(row.steps.begin(), row.steps.end(), [](const auto& s) { return !s.empty(); });
    if (!listsSteps) continue;
    const Result<const CharaTables*> tables = library.load(row.id);
    if (!tables) {
      problems.push_back(
          fmt::format("character {}: its script steps cannot be checked: {}", row.id.value, tables.error()));
      continue;
    }
    for (std::size_t kind = 0; kind < kKinds.size(); ++kind) {
      // The set pools the judge values of all motions of this kind, so a step passes if one of
      // them holds it. With no such motion the set stays empty and each listed step is reported.
      std::set<int> judged;
      for (const Motion& motion : (*tables)->MotionData) {
        if (!runs(kind, motion.name)) continue;
        for (const JudgeFrame& frame : motion.actions) judged.insert(frame.values.begin(), frame.values.end());
      }
      for (const int step : row.steps[kind]) {
        if (judged.contains(step)) continue;
        problems.push_back(fmt::format("character {}: {} step {} is no judge value of motion {}", row.id.value,
                                       kKinds[kind].kind, step, kKinds[kind].motions));
      }
    }
  }
  return problems;
}

}  // namespace hm::assets
