// What a skill script asks for when it summons a copy of its unit: a clone that fights on its own, or a shadow that
// keeps its place beside its owner and repeats its motions.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace hm {

enum class ClonType : std::uint8_t { none, clon, shadow };

struct ClonRequest {
  int owner = -1;
  ClonType type = ClonType::clon;
  double hp = 0;  // The copy's HP and maximum HP.
  double ms = 0;  // Its life, in milliseconds of battle time.
  std::optional<double> atk;
  std::optional<std::vector<int>> startCycle, loopCycle;
  std::optional<double> x, y;    // Where it stands, or
  std::optional<double> px, py;  // its offset from the owner, turned with the owner's facing.
};

}  // namespace hm
