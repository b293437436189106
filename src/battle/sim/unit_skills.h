// The four things a unit does by its scripts, each with one name in the code. Outside it they are counted three ways
// that do not agree: a sheet's motions are "attack", "a.skill", "skill1" and "skill2", a record's skill fields
// "skill1..." to "skill3..." (the attack has none), and the lines spoken for them "attack", "a.skill", "skill2" and
// "skill3". This table is the one place that says which is which.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace hm {

enum class SkillKind : std::uint8_t { attack, active, second, third };

struct SkillKindNames {
  SkillKind kind;
  std::string_view motion;  // The motion of a sheet that plays it.
  std::string_view record;  // The prefix of its fields in a unit record; empty for the attack.
  std::string_view voice;   // The occasion of the line a unit speaks for it (a sheet's `voices` key).
};

inline constexpr std::array<SkillKindNames, 4> kSkillKinds{{
    {SkillKind::attack, "attack", "", "attack"},
    {SkillKind::active, "a.skill", "skill1", "a.skill"},
    {SkillKind::second, "skill1", "skill2", "skill2"},
    {SkillKind::third, "skill2", "skill3", "skill3"},
}};

// The three kinds a record gives power, level and type for, in the order of a UnitEntry's skills.
inline constexpr std::array<SkillKind, 3> kRecordedSkills{SkillKind::active, SkillKind::second, SkillKind::third};

constexpr std::size_t kindIndex(SkillKind kind) { return static_cast<std::size_t>(kind); }
constexpr std::string_view motionOfKind(SkillKind kind) { return kSkillKinds[kindIndex(kind)].motion; }
constexpr std::string_view recordOfKind(SkillKind kind) { return kSkillKinds[kindIndex(kind)].record; }
constexpr std::string_view voiceOfKind(SkillKind kind) { return kSkillKinds[kindIndex(kind)].voice; }
// The kind whose motion is named exactly so, if any.
constexpr std::optional<SkillKind> kindOfMotion(std::string_view motion) {
  for (const SkillKindNames& names : kSkillKinds) {
    if (names.motion == motion) return names.kind;
  }
  return std::nullopt;
}
// Where a recorded kind's slot stands among a UnitEntry's skills.
constexpr std::size_t entrySlot(SkillKind kind) { return kindIndex(kind) - 1; }

}  // namespace hm
