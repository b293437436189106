/*
 * Turns state keys into the names that records and scripts use and back, and looks up and sums the
 * states a unit holds. stateName and stateNamed work from the same tables, which are indexed by
 * enum values, so their order must follow the enums in the header. A name that does not parse
 * gives no key, while stateName expects a key whose arg fits its kind. The lookups on UnitStates
 * walk the list from the state applied first.
 */
#include "battle/sim/unit_states.h"

#include <array>
#include <charconv>

namespace hm {
namespace {

// Position equals the StateKind value, and stateNamed casts the position back to a kind. The flags
// must stay the first twenty kinds: stateName takes any kind below this size as a flag, and plus,
// at 20, is the first that is not.
constexpr std::array<std::string_view, 20> kFlagNames = {
    "stop",           "launch",         "invincible",       "noFlinch",        "confusion",
    "skillIntercept", "magicIntercept", "physicsIntercept", "physicsDisabled", "magicDisabled",
    "maleDisabled",   "femaleDisabled", "maleReduction",    "femaleReduction", "evaEnergy",
    "defAlone",       "NoRecovery",     "continueDisabled", "magicAbsorption", "physicsAbsorption",
};
constexpr std::array<std::string_view, 8> kDotNames = {"fire",        "poison",      "aroundFire",    "hpDecrease",
                                                       "hpDecreaseB", "hpDecreaseC", "hpDecrease209", "other"};
constexpr std::array<std::string_view, 3> kLineNames = {"front", "middle", "back"};

struct Family {
  StateKind kind;
  std::string_view prefix;
};
// The families written "<prefix><attribute>".
constexpr std::array<Family, 4> kAttributeFamilies = {{{StateKind::atbReduction, "atbReduction_"},
                                                       {StateKind::atbDisabled, "atbDisabled_"},
                                                       {StateKind::atbOnly, "atbOnly_"},
                                                       {StateKind::atbKiller, "atbKiller_"}}};
constexpr std::array<Family, 2> kLineFamilies = {
    {{StateKind::lineReduction, "lineReduction_"}, {StateKind::lineDisabled, "lineDisabled_"}}};

// Whole names are compared, so "hpDecreaseB" is never taken for "hpDecrease". The position fits
// the byte, as the longest table has 20 names.
template <std::size_t N>
std::optional<std::uint8_t> indexIn(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == name) return static_cast<std::uint8_t>(i);
  }
  return std::nullopt;
}

}  // namespace

std::string stateName(StateKey key) {
  const auto i = static_cast<std::size_t>(key.kind);
  if (i < kFlagNames.size()) return std::string(kFlagNames[i]);
  switch (key.kind) {
    case StateKind::plus: return std::string(kStatNames[key.arg]) + "plus";
    case StateKind::minus: return std::string(kStatNames[key.arg]) + "minus";
    case StateKind::fallHit: return key.arg == 0 ? "fallHit_m" : "fallHit_f";
    case StateKind::continuedDamage: return "continuedDamage" + std::string(kDotNames[key.arg]);
    case StateKind::lineReduction:
    case StateKind::lineDisabled:
      for (const Family& f : kLineFamilies) {
        // The remainder keeps the index within the three line names.
        if (f.kind == key.kind) return std::string(f.prefix) + std::string(kLineNames[key.arg % 3]);
      }
      break;
    default:
      for (const Family& f : kAttributeFamilies) {
        if (f.kind == key.kind) return std::string(f.prefix) + std::to_string(key.arg);
      }
  }
  return {};
}

std::optional<StateKey> stateNamed(std::string_view name) {
  if (const auto flag = indexIn(kFlagNames, name)) return StateKey{static_cast<StateKind>(*flag)};
  if (name == "fallHit_m") return StateKey{StateKind::fallHit, 0};
  if (name == "fallHit_f") return StateKey{StateKind::fallHit, 1};
  for (const Family& f : kAttributeFamilies) {
    if (!name.starts_with(f.prefix)) continue;
    const std::string_view digits = name.substr(f.prefix.size());
    unsigned value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The number must fill the rest of the name and fit the byte of arg: "atbOnly_3" gives 3,
    // while "atbOnly_", "atbOnly_3x" and "atbOnly_300" give nothing.
    if (error != std::errc{} || end != digits.data() + digits.size() || value > 255) return std::nullopt;
    return StateKey{f.kind, static_cast<std::uint8_t>(value)};
  }
  for (const Family& f : kLineFamilies) {
    if (!name.starts_with(f.prefix)) continue;
    const auto line = indexIn(kLineNames, name.substr(f.prefix.size()));
    if (!line) return std::nullopt;
    return StateKey{f.kind, *line};
  }
  if (name.starts_with("continuedDamage")) {
    // 15 is the length of "continuedDamage"; what follows must be a whole entry of kDotNames.
    const auto type = dotTypeNamed(name.substr(15));
    if (!type) return std::nullopt;
    return StateKey::dot(*type);
  }
  for (const std::string_view suffix : {std::string_view("plus"), std::string_view("minus")}) {
    if (!name.ends_with(suffix)) continue;
    if (const auto stat = statNamed(name.substr(0, name.size() - suffix.size()))) {
      return StateKey::buff(*stat, suffix == "plus");
    }
  }
  return std::nullopt;
}

std::optional<DotType> dotTypeNamed(std::string_view name) {
  if (const auto i = indexIn(kDotNames, name)) return static_cast<DotType>(*i);
  return std::nullopt;
}

// The pointer leads into `list`, so adding or erasing states can leave it dangling.
AbnormalState* UnitStates::find(StateKey key) {
  for (AbnormalState& state : list) {
    if (state.key == key) return &state;
  }
  return nullptr;
}

const AbnormalState* UnitStates::find(StateKey key) const {
  for (const AbnormalState& state : list) {
    if (state.key == key) return &state;
  }
  return nullptr;
}

double UnitStates::add(Stat stat, double value) const {
  if (list.empty()) return value;
  // Debuff powers carry their own sign, so both are added: 100 with a plus of 30 and a minus of
  // -20 gives 110.
  if (const AbnormalState* up = find(StateKey::buff(stat, true))) value = value + up->power;
  if (const AbnormalState* down = find(StateKey::buff(stat, false))) value = value + down->power;
  return value;
}

std::optional<int> UnitStates::onlyAttribute() const {
  std::optional<int> lowest;
  for (const AbnormalState& state : list) {
    // Attributes outside 1 to 6 do not count: with atbOnly_0, atbOnly_5 and atbOnly_2 held, the
    // result is 2.
    if (state.key.kind != StateKind::atbOnly || state.key.arg < 1 || state.key.arg > 6) continue;
    if (!lowest || state.key.arg < *lowest) lowest = state.key.arg;
  }
  return lowest;
}

}  // namespace hm
