// What every script file includes: the words of a script and the binding of four functions of a SkillCall into the
// plain functions the battle calls.
#pragma once

#include "skills/script_art.h"
#include "skills/skill_call.h"

namespace hm::skills {

using Script = void (*)(SkillCall c);

// The battle's call for a script written on a SkillCall: the kind tells the SkillCall which skill's power, level and
// type are its own.
template <Script script, SkillKind kind>
void call(ScriptHost& host, BattleUnit& unit, std::optional<int> target, int value) {
  script(SkillCall(host, unit, target, value, kind));
}

// A script that does nothing, for a kind a character does not use.
inline void none(SkillCall) {}

template <Script func_attack, Script func_askill, Script func_skill2, Script func_skill3>
SkillScripts bind() {
  return {call<func_attack, SkillKind::attack>, call<func_askill, SkillKind::active>,
          call<func_skill2, SkillKind::second>, call<func_skill3, SkillKind::third>};
}

}  // namespace hm::skills
