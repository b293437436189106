// The combat numbers of a unit, named by an enum so that the fight never looks a stat up by its text. The names are
// those of the unit records and of the skill scripts, for reading records and writing traces.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace hm {

enum class Stat : std::uint8_t {
  STR,
  AGI,
  INT,
  maxhp,
  atk,
  matk,
  def,
  mr,
  eva,
  ac,
  maxac,
  atkCritical,
  magicCritical,
  criticalPlus,
  hpRecover,
  energyRecover,
  energyRecoverPlus,
  hpAbsorption,
  passAtk,
  passMatk,
  hit,
  speed,
  maxatkInterval,
  animSpeed,
  range,
  sizeWidth,
};
inline constexpr std::size_t kStatCount = static_cast<std::size_t>(Stat::sizeWidth) + 1;

inline constexpr std::array<std::string_view, kStatCount> kStatNames = {
    "STR",
    "AGI",
    "INT",
    "maxhp",
    "atk",
    "matk",
    "def",
    "mr",
    "eva",
    "ac",
    "maxac",
    "atkCritical",
    "magicCritical",
    "criticalPlus",
    "hpRecover",
    "energyRecover",
    "energyRecoverPlus",
    "hpAbsorption",
    "passAtk",
    "passMatk",
    "hit",
    "speed",
    "maxatkInterval",
    "animSpeed",
    "range",
    "sizeWidth",
};

constexpr std::size_t slot(Stat stat) { return static_cast<std::size_t>(stat); }
constexpr std::string_view statName(Stat stat) { return kStatNames[slot(stat)]; }
std::optional<Stat> statNamed(std::string_view name);

using StatValues = std::array<double, kStatCount>;

}  // namespace hm
