// What every script file includes: the words of a script and the binding of four functions of a Cast into the
// plain functions the battle calls.
#pragma once

#include "skills/cast.h"
#include "skills/script_art.h"

namespace hm::skills {

using Script = void (*)(Cast c);

// The battle's call for a script written on a Cast: the kind tells the Cast which skill's power, level and type
// are its own.
template <Script script, SkillKind kind>
void call(ScriptHost& host, BattleUnit& unit, std::optional<int> target, int value) {
  script(Cast(host, unit, target, value, kind));
}

// A script that does nothing, for a kind a character does not use.
inline void none(Cast) {}

template <Script attack, Script askill, Script skill2, Script skill3>
SkillScripts bind() {
  return {call<attack, SkillKind::attack>, call<askill, SkillKind::active>, call<skill2, SkillKind::second>,
          call<skill3, SkillKind::third>};
}

}  // namespace hm::skills
