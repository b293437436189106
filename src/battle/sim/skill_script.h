// The shape of a skill script: one function per character and kind, called with each judge value of the frames its
// motion plays (and 99 for a dead skill).
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "base/ids.h"

namespace hm {

struct BattleUnit;
class ScriptHost;
using SkillScript = void (*)(ScriptHost& host, BattleUnit& unit, std::optional<int> target, int value);
// By kind: attack, active skill, second skill, third skill. An empty slot does nothing.
using SkillScripts = std::array<SkillScript, 4>;
// A character's scripts by its motion file; nothing for a character it does not know.
using ScriptLookup = std::function<std::optional<SkillScripts>(HeroId)>;

}  // namespace hm
