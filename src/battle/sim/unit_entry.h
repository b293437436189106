// The first two records a fighter passes through on its way to the field: the record a server or a setup file gives
// (read leniently from JSON) and the battle-ready UnitEntry with its derived combat numbers. Entries last the whole
// battle; each wave builds its BattleUnits from them.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ids.h"
#include "base/json.h"
#include "base/result.h"
#include "battle/sim/stats.h"
#include "battle/sim/unit_skills.h"

namespace hm {

enum class Line : std::uint8_t { front, middle, back };
// "p" and "m"; a type that is neither counts as physical for the damage rule but meets only its own barriers.
enum class HitType : std::uint8_t { physical, magical, other };

Line lineNamed(std::string_view name);  // An unknown line is front.
HitType hitTypeNamed(std::string_view name);

struct SkillSlot {
  std::vector<double> power;
  double lv = 0;
  HitType type = HitType::physical;

  bool operator==(const SkillSlot&) const = default;
};

struct UnitEntry {
  HeroId no;
  std::string dataIndex;
  std::string gender;
  int atb = 0;
  StatValues stats{};  // STR ... sizeWidth; maxac mirrors ac, maxatkInterval mirrors atkInterval.
  double hp = 0;
  double energy = 0;
  double maxenergy = 1000;
  double atkInterval = 140;
  std::vector<int> startCycle, loopCycle;
  Line line = Line::front;
  std::array<SkillSlot, 3> skills;  // By kRecordedSkills: the active, the second and the third skill.
  // `motionFile` names the character whose scripts the unit runs, and `artFile` the one whose sheet it wears (its
  // motions, judge frames, layers and pictures); a zero is the unit's own number and the scripts' number in turn.
  HeroId motionFile, voiceFile;
  HeroId artFile;
  std::vector<ItemId> drop;
  std::optional<double> gold;
  std::optional<int> lv, color, rank, masterNo;
  std::optional<HitType> attackType;
  std::optional<std::string> size;
  bool bigUnit = false;
  bool fly = false;
  std::optional<std::string> resist;
  std::optional<int> openSkill, deadSkill;

  // The entry before dragon souls changed it, kept for the clones of a unit whose souls were applied. Written to a
  // record under one optional key; a record without it makes clones of the entry as it stands.
  std::shared_ptr<const UnitEntry> beforeSouls;

  double stat(Stat which) const { return stats[slot(which)]; }
  const SkillSlot& skill(SkillKind kind) const { return skills[entrySlot(kind)]; }
  HeroId scriptsId() const { return motionFile.value != 0 ? motionFile : no; }
  HeroId artId() const { return artFile.value != 0 ? artFile : scriptsId(); }
};

// A unit record, with the numbers as the server sends them (text or number). `no`, STR, AGI, INT, maxhp, hpRecover,
// ac and def are required; an absent `lv` is 1.
Result<UnitEntry> makeUnitEntry(const Json& record);

// The entry as a battle record keeps it: every number as it stands, nothing left to derive, and the entry before its
// souls under "beforeSouls". readUnitEntry gives back the same entry; it derives nothing again. A record that comes
// from another player is outside text: `no`, STR, AGI, INT, maxhp, hp and atkInterval must be numbers, and a
// number that is there must be one.
Json writeUnitEntry(const UnitEntry& entry);
Result<UnitEntry> readUnitEntry(const Json& written);

}  // namespace hm
