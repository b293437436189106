// The battle's rule number as states on units: which state each rule puts on, and its banner text.
#include "battle/sim/battle_parts.h"

namespace hm::fight {
namespace {

constexpr double kRuleStateMs = 100000;
constexpr StateKey kFirstRules[] = {StateKey::physicsDisabled, StateKey::magicDisabled, StateKey::maleDisabled,
                                    StateKey::femaleDisabled};

// Each band subtracts its own base to get the state's number: rule 7 gives atbReduction 3, rule 13
// atbDisabled 2, rule 203 atbOnly 3. The line bands count from 0 instead of 1, so rule 18 gives
// lineReduction 1. A rule outside the bands gives nullopt, 209 among them, which setRuleBarrier
// handles itself.
std::optional<StateKey> ruleState(int rule) {
  if (rule >= 1 && rule <= 4) return kFirstRules[rule - 1];
  if (rule >= 5 && rule <= 10) return StateKey{StateKind::atbReduction, static_cast<std::uint8_t>(rule - 4)};
  if (rule >= 11 && rule <= 16) return StateKey{StateKind::atbDisabled, static_cast<std::uint8_t>(rule - 10)};
  if (rule >= 17 && rule <= 19) return StateKey{StateKind::lineReduction, static_cast<std::uint8_t>(rule - 17)};
  if (rule >= 20 && rule <= 22) return StateKey{StateKind::lineDisabled, static_cast<std::uint8_t>(rule - 20)};
  if (rule == 23) return StateKey::NoRecovery;
  if (rule >= 201 && rule <= 206) return StateKey{StateKind::atbOnly, static_cast<std::uint8_t>(rule - 200)};
  return std::nullopt;
}

}  // namespace

// The match is exact, and any other kind, the empty one included, gives false.
bool ruleStatesForOwnSide(const Battle& battle) {
  const std::string& kind = battle.setup.kind;
  return kind == "arena_replay" || kind == "guildCooperation" || kind == "cave";
}

// One rule number is in force per battle, so a unit gets one flag, or the two buffs of 209, or
// nothing.
void setRuleBarrier(Battle& battle, BattleUnit& unit) {
  const int rule = battle.setup.rule;
  if (const auto key = ruleState(rule)) {
    setAbnormal(battle, unit, StateRequest::flagOf(*key, kRuleStateMs));
  } else if (rule == 209) {
    setAbnormal(battle, unit, StateRequest::buffOf(Stat::def, 9999999, kRuleStateMs));
    setAbnormal(battle, unit, StateRequest::buffOf(Stat::mr, 9999999, kRuleStateMs));
  }
}

}  // namespace hm::fight
