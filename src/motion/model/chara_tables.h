// The tables of one character as the players read them: the rig's layers, the motions with their keys and judge
// values, the effect-set and voice lists. Built once per run by the loader and shared read-only by every rig, unit and
// screen that shows the character.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ids.h"
#include "motion/model/effect_tables.h"

namespace hm {

// A part is the base (0) or a layer, numbered as in the layer table from 1. Parents are named the same way.
using PartIndex = int;
inline constexpr PartIndex kBase = 0;

struct Layer {
  std::string name;               // Also the stem of its image files and its key in the motions, letter for letter.
  double pivotX = 0, pivotY = 0;  // In the base's coordinates, whatever the parent.
  PartIndex pGroup = kBase;       // the parent layer
  double imageX = 0, imageY = 0, imageRotation = 0, imageScale = 1;
  // Where the part rests inside its parent: its pivot minus the parent's.
  double restX = 0, restY = 0;
};

struct LayerTable {
  std::string CharaFolder;    // The bare art folder, such as "99_ZediD".
  std::vector<Layer> layers;  // layers[i] is layer i + 1.

  const Layer& layer(PartIndex part) const { return layers[static_cast<std::size_t>(part - 1)]; }
  // 0 for "base", the layer's number, or nothing.
  std::optional<PartIndex> find(std::string_view name) const;
  // The parts under `parent`, back to front, with kBase standing for the parent's own images.
  std::vector<PartIndex> drawingOrder(PartIndex parent) const;
};

enum class Field : std::uint8_t { x, y, rotation, xScale, yScale, alpha };
inline constexpr std::size_t kFieldCount = 6;

// The values one key sets on one part: any subset of the six fields.
struct PartValues {
  std::uint8_t given = 0;  // One bit per field.
  std::array<double, kFieldCount> value{};

  bool has(Field field) const { return (given >> static_cast<int>(field)) & 1; }
  double get(Field field) const { return value[static_cast<std::size_t>(field)]; }
  void set(Field field, double v) {
    given = static_cast<std::uint8_t>(given | (1 << static_cast<int>(field)));
    value[static_cast<std::size_t>(field)] = v;
  }
  bool operator==(const PartValues&) const = default;
};

// The rest value of a field: position in the parent, no turn, scales and alpha 1.
double restValue(const LayerTable& rig, PartIndex part, Field field);

struct PartKey {
  PartIndex part = kBase;
  PartValues values;
};

// A key's image entry for one layer: a variant to show, or a flip-book from min to max at spd ms an image. An entry
// without spd, or with spd 0, stops the layer's flip-book.
struct ImageKey {
  PartIndex part = 1;
  std::optional<int> min, max, spd;
};

struct Key {
  int frame = 1;
  // False when the key has no `parts` map at all: the pose is held next to it. An empty map glides to or from rest.
  bool partsGiven = true;
  std::vector<PartKey> parts;    // Ascending part, each once; parts the rig lacks are dropped at load.
  std::vector<ImageKey> images;  // Likewise; "base" entries, which do nothing, are dropped.

  const PartKey* find(PartIndex part) const;
};

struct JudgeFrame {
  int frame = 1;
  std::vector<int> values;  // Dispatched in this order.
};

struct Motion {
  std::string name;
  bool loop = false;
  std::vector<Key> keys;            // Ascending frame; keys.front() is key 1.
  std::vector<JudgeFrame> actions;  // Ascending frame, each within 1 to length().

  int length() const { return keys.back().frame; }
  const Key* keyAt(int frame) const;
  // The key at or below the frame (key 1 when none), and the one above it (the same when none).
  std::pair<const Key*, const Key*> around(int frame) const;
  const JudgeFrame* judgeAt(int frame) const;
  // Every judge value with its frame, in playing order.
  std::vector<std::pair<int, int>> judgeOrder() const;
};

// The character numbers whose second form the battle builds beside the rig (the `change` list).
struct EffectSetLists {
  std::map<std::string, std::vector<std::string>, std::less<>> byMotion;  // Only non-empty lists.
  std::vector<HeroId> secondForms;

  const std::vector<std::string>& forMotion(std::string_view motion) const;
};

struct VoiceLists {
  // Occasion ("decide", "a.skill", "skill2", "skill3", "die", "attack", ...) to stems, in the table's order.
  std::vector<std::pair<std::string, std::vector<std::string>>> occasions;

  // Empty when the occasion is absent: silence, and no draw.
  const std::vector<std::string>& stems(std::string_view occasion) const;
};

struct CharaTables {
  HeroId id;
  LayerTable LoadData;
  std::vector<Motion> MotionData;  // Sorted by name.
  EffectSetLists effectData;
  VoiceLists voices;
  std::map<std::string, EffectSet, std::less<>> effectSets;  // By set name ("1").

  const Motion* motion(std::string_view name) const;
  // The motion, or "idle" for a name the table lacks; every loaded table has "idle".
  const Motion& motionOrIdle(std::string_view name) const;
  // The last key of the motion; 1 when the table lacks it, so a missing "die" or "open" cannot stall a fight.
  int length(std::string_view name) const;
  // An "a.skill" of more than one key gives the unit an active skill.
  bool hasActiveSkill() const;
};

}  // namespace hm
