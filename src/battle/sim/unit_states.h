// A unit's status effects: buffs and debuffs by stat, flag states, the states that take a parameter (an attribute, a
// line, a gender, a kind of damage over time), stops, launches and barriers. They are kept in the order they were
// first applied, since the tick walks them in that order and a refreshed state keeps its place.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/sim/stats.h"

namespace hm {

enum class StateKind : std::uint8_t {
  stop,
  launch,
  invincible,
  noFlinch,
  confusion,
  skillIntercept,
  magicIntercept,
  physicsIntercept,
  physicsDisabled,
  magicDisabled,
  maleDisabled,
  femaleDisabled,
  maleReduction,
  femaleReduction,
  evaEnergy,
  defAlone,
  NoRecovery,
  continueDisabled,
  magicAbsorption,
  physicsAbsorption,
  // The families below carry their parameter in `arg`.
  plus,
  minus,  // arg: the stat's slot.
  atbReduction,
  atbDisabled,
  atbOnly,
  atbKiller,  // arg: the attribute.
  lineReduction,
  lineDisabled,     // arg: the Line.
  fallHit,          // arg: 0 male, 1 female.
  continuedDamage,  // arg: the DotType.
};

enum class DotType : std::uint8_t {
  fire,
  poison,
  aroundFire,
  hpDecrease,
  hpDecreaseB,
  hpDecreaseC,
  hpDecrease209,
  other
};
enum class StopType : std::uint8_t { stun, freeze, stone, crackGround, other };

struct StateKey {
  StateKind kind;
  std::uint8_t arg = 0;

  constexpr bool operator==(const StateKey&) const = default;
  static constexpr StateKey buff(Stat stat, bool up) {
    return {up ? StateKind::plus : StateKind::minus, static_cast<std::uint8_t>(slot(stat))};
  }
  static constexpr StateKey dot(DotType type) { return {StateKind::continuedDamage, static_cast<std::uint8_t>(type)}; }

  // The plain flags by name, so that callers read `StateKey::stop`.
  static const StateKey stop, launch, invincible, noFlinch, confusion, skillIntercept, magicIntercept, physicsIntercept,
      physicsDisabled, magicDisabled, maleDisabled, femaleDisabled, maleReduction, femaleReduction, evaEnergy, defAlone,
      NoRecovery, continueDisabled, magicAbsorption, physicsAbsorption;
};

inline constexpr StateKey StateKey::stop{StateKind::stop}, StateKey::launch{StateKind::launch},
    StateKey::invincible{StateKind::invincible}, StateKey::noFlinch{StateKind::noFlinch},
    StateKey::confusion{StateKind::confusion}, StateKey::skillIntercept{StateKind::skillIntercept},
    StateKey::magicIntercept{StateKind::magicIntercept}, StateKey::physicsIntercept{StateKind::physicsIntercept},
    StateKey::physicsDisabled{StateKind::physicsDisabled}, StateKey::magicDisabled{StateKind::magicDisabled},
    StateKey::maleDisabled{StateKind::maleDisabled}, StateKey::femaleDisabled{StateKind::femaleDisabled},
    StateKey::maleReduction{StateKind::maleReduction}, StateKey::femaleReduction{StateKind::femaleReduction},
    StateKey::evaEnergy{StateKind::evaEnergy}, StateKey::defAlone{StateKind::defAlone},
    StateKey::NoRecovery{StateKind::NoRecovery}, StateKey::continueDisabled{StateKind::continueDisabled},
    StateKey::magicAbsorption{StateKind::magicAbsorption}, StateKey::physicsAbsorption{StateKind::physicsAbsorption};

// The key's name as the records and scripts write it ("atkplus", "atbOnly_3", "lineDisabled_back",
// "continuedDamagefire"); and back. A name that is none of these is nothing.
std::string stateName(StateKey key);
std::optional<StateKey> stateNamed(std::string_view name);
std::optional<DotType> dotTypeNamed(std::string_view name);

// What a state does when it ends, as a value so that the state stays plain data.
enum class StateEnd : std::uint8_t { nothing, stun, stopped, barrier };

struct AbnormalState {
  StateKey key;
  double time = 0;   // Steps left; a state stored with 0 still gets one tick.
  double power = 0;  // Buffs: the signed amount added to the stat.
  double par = 0;    // Damage over time: the fraction of maximum HP per step.
  StateEnd end = StateEnd::nothing;
  std::string sprite;  // The picture the view shows for it, or empty.
};

struct UnitStates {
  std::vector<AbnormalState> list;  // In the order of first application.

  AbnormalState* find(StateKey key);
  const AbnormalState* find(StateKey key) const;
  bool has(StateKey key) const { return find(key) != nullptr; }
  bool empty() const { return list.empty(); }
  // The stat's buff and debuff powers, added in that order.
  double add(Stat stat, double value) const;
  // The lowest attribute of the `atbOnly_<n>` states held (1 to 6), if any.
  std::optional<int> onlyAttribute() const;
};

}  // namespace hm
