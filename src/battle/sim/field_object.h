// How the fight names the things on its field: units, and the sprites and effect stubs that skill scripts and motions
// put there. A reference outlives its object; asking for a removed one finds nothing.
#pragma once

#include <cstdint>

namespace hm {

struct ObjectRef {
  enum class Kind : std::uint8_t { none, unit, sprite };
  Kind kind = Kind::none;
  int id = -1;

  static ObjectRef unit(int id) { return {Kind::unit, id}; }
  static ObjectRef sprite(int id) { return {Kind::sprite, id}; }
  bool operator==(const ObjectRef&) const = default;
};

// The numbers a frame tween may move.
enum class TweenField : std::uint8_t { x, y, alpha, xScale, yScale, rotation, imageY };

// Tags decide what a pause or a skill freeze holds: battle and special are held, the others never.
enum class TweenTag : std::uint8_t { none, battle, special, eff, effect, font, black };

}  // namespace hm
