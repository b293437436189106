// A fighter on the field in the current wave: a copy of its entry's numbers, its motion clock and its run-time state.
// Built afresh for every wave from its UnitEntry; only hp and energy carry over between waves.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "battle/sim/clones.h"
#include "battle/sim/script_fields.h"
#include "battle/sim/sim_constants.h"
#include "battle/sim/skill_script.h"
#include "battle/sim/state_request.h"
#include "battle/sim/unit_entry.h"
#include "battle/sim/unit_states.h"
#include "motion/model/motion_clock.h"

namespace hm {

enum class Side : std::uint8_t { player, enemy };

// By the motion that runs them: attack, a.skill, skill1, skill2.
enum class CycleType : std::uint8_t { start, loop };
// The colour a state lays over the rig until it ends.
enum class UnitTint : std::uint8_t { none, freeze, stone, fire, poison, clon, shadow };

struct BattleUnit {
  BattleUnit(const CharaTables& tables, UnitEntry copied) : entry(std::move(copied)), clock(tables) {}

  UnitEntry entry;  // The copied fields; the battle changes range, cycles, special and hit on it.
  MotionClock clock;
  // The rig of the character's second form, built hidden; a form change swaps it with `clock`.
  std::optional<MotionClock> subMotion;
  int id = -1;  // Position in the battle's unit list, for the whole battle.
  Side side = Side::player;
  int index = 0;  // 1-based build order on its side in this wave.
  int wave = 0;   // The wave it was built for.
  int d = 1;      // 1 own side, -1 enemies.
  int direction = 1;
  double x = -200, y = 280, alpha = 1;
  double imgScaleX = 1, imgScaleY = 1;  // The picture's facing and size.
  double imageY = 0;                    // The picture's lift above the unit's place (a launch).
  UnitTint tint = UnitTint::none;
  double hp = 0, maxhp = 0, energy = 0, maxenergy = kMaxEnergyDefault;
  double atkInterval = 0;
  double ac = 0;
  double startXpos = 0;
  CycleType cycleType = CycleType::start;
  int cycleIndex = 1;
  int special = 1;
  bool specialFlag = false;
  bool actionMotion = false;
  bool aliveFlag = true;
  bool onField = true;  // False once a side-list rebuild has taken the faded corpse off the field.
  bool noDamage = false;
  int damageCount = 0;
  bool motionPlayFlag = true;
  std::optional<int> attackTarget;
  UnitStates abn;
  double barrier = 0, maxbarrier = 0;
  std::optional<BarrierType> barrierType;
  bool barrierAbsorption = false;  // what the barrier soaks fills the skill gauge
  std::optional<int> openSkill, deadSkill;
  bool clon = false;
  ClonType clonType = ClonType::none;
  std::optional<int> master;        // A copy's owner.
  double offsetX = 0, offsetY = 0;  // A copy's place beside its owner when it was made.
  std::vector<int> clonPointa;      // The unit's copies in the order they were made, dead ones included.
  double hpGaugeAlpha = 0;
  SkillScripts scripts{};
  std::optional<double> rangeBeforeWidening;  // Set while a script has widened the unit's reach.
  bool fly = false;
  ScriptFields scriptFields;
  // What the unit's clock played during the last step, in order, for a view to pose its rig from. Not part of the
  // fight: it is neither hashed nor read by any rule.
  struct Played {
    const Motion* motion;
    PlayedFrame what;
  };
  std::vector<Played> played;

  static constexpr double kMaxEnergyDefault = 1000;

  double stat(Stat which) const { return entry.stats[slot(which)]; }
  double& stat(Stat which) { return entry.stats[slot(which)]; }
  bool has(StateKey key) const { return abn.has(key); }
  bool shadow() const { return clonType == ClonType::shadow; }
  bool facesRight() const { return d * direction > 0; }
  double aimY() const { return y - 32; }
};

}  // namespace hm
