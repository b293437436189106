// What the skill scripts may ask of the fight. Scripts see this and nothing else of the battle: they queue attacks,
// HP and gauge changes, draw chances from the recorded source and read units through it.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "battle/sim/battle_unit.h"

namespace hm {

enum class SideWord : std::uint8_t { opponent, own };
enum class Area : std::uint8_t { all, range, vlong, around };

// The judge value a dead skill's script is called with.
inline constexpr int kDeadSkillValue = 99;

class ScriptHost {
 public:
  virtual BattleUnit& unit(int id) = 0;
  virtual double stat(const BattleUnit& unit, Stat stat) const = 0;
  // The units of a side inside an area around the unit, in side-list order.
  virtual std::vector<int> inRange(const BattleUnit& unit, SideWord side, Area area) const = 0;
  // Sets the unit's target to the nearest living opponent and returns it.
  virtual std::optional<int> nearTarget(BattleUnit& unit) = 0;
  // Queues an attack; no damage means the attacker's atk or matk by type.
  virtual void attack(const BattleUnit& attacker, std::vector<int> targets, std::optional<double> damage, HitType type,
                      int attribute) = 0;
  virtual bool hpChange(const BattleUnit& unit, double delta) = 0;
  virtual void energyChange(const BattleUnit& unit, double amount) = 0;
  virtual std::int64_t random(double a, double b) = 0;
  virtual void sound(std::string_view name) = 0;
  // Draws for the voice whenever the unit has voices for the occasion, also when nothing plays.
  virtual void voice(const BattleUnit& unit, std::string_view occasion) = 0;
  virtual void endActiveSkill(BattleUnit& unit) = 0;

 protected:
  ~ScriptHost() = default;
};

// One plain melee blow at the first judge value of the attack motion, so that fights happen before the characters'
// own scripts exist.
void plainAttack(ScriptHost& host, BattleUnit& unit, std::optional<int> target, int value);

}  // namespace hm
