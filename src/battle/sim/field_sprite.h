// The sprites that skill scripts and motions put on the field. They take part in the depth order and their sizes
// come from data, since walls test boxes and a sprite's end ends its hits. A sprite handed to a launch becomes a
// shot: it moves once per battle step and hits each candidate at most once.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/sim/field_object.h"

namespace hm {

enum class ShotKind : std::uint8_t { stop, liner, parabola };

// Whom a shot or an area test looks at, as the scripts name it; confusion turns it round when it is resolved.
struct SideRef {
  enum class Kind : std::uint8_t { none, opponent, units, bullets, target };
  Kind kind = Kind::none;
  int d = 1;        // units and bullets: the side sign.
  int target = -1;  // target: the unit's id.

  static SideRef opponent() { return {Kind::opponent}; }
  static SideRef units(int d) { return {Kind::units, d}; }
  static SideRef bullets(int d) { return {Kind::bullets, d}; }
  static SideRef unit(int id) { return {Kind::target, 1, id}; }
};

struct ShotParams {
  int hp = 1;                      // Hits before it ends.
  std::optional<double> speed;     // liner: points a step; parabola: a time factor, 0.5 when absent.
  double x = 0, y = 0;             // The aim point.
  std::optional<double> rotation;  // liner: degrees added to the heading.
  std::optional<double> angle;     // parabola: launch angle in degrees, negative upwards.
  std::optional<double> g;         // parabola: gravity, 9.8 when absent.
};

struct Shot {
  ShotKind kind = ShotKind::stop;
  SideRef::Kind aim = SideRef::Kind::none;  // units, bullets, target or none, after confusion.
  int d = 1;
  std::vector<ObjectRef> candidates;  // Fixed at launch, but a liner against shots looks afresh each step.
  int hp = 1;
  std::vector<int> hitIndex;  // Indices of the units (or shots) already hit.
  int index = 0;              // The launch number within the battle.
  bool flying = true;         // False once an arc shot has landed.
  double time = 0;
  double spX = 0, spY = 0;
  double g = 0, dt = 0, endX = 0, endY = 0, dTime = 0, dx = 0, dy = 0;
  int endXd = 1;
  std::function<void(ObjectRef hit)> onHit;
};

// The flip-book of a sprite: one image every `fps` ticks; past the last, `loop` 0 repeats, above 1 counts down, and
// any other ends the sprite.
struct FlipBook {
  int frame = 0, maxFrame = 1, loop = 1;
  double fps = 2, animTimer = 0, speed = 1;
};

// An effect stub: one skill-effect timeline of a motion, waiting for its owner's blend and then advancing by its
// owner's animation speed once per motion frame until its timeline ends. The view draws it from the set and motion.
struct EffectStub {
  std::string set, motion;
  double motionFrame = 0;
  double selectFrame = 1;
  int length = 1;  // The timeline's last frame.
};

struct FieldSprite {
  int owner = -1;
  // What the view draws: a picture path below the downloads without number or extension, such as
  // "image/document/01_ColdSwordsman/darkcrawl"; a flip-book shows number `firstImage` + frame - 1 (0 is the bare
  // name). Empty for an effect stub and for a sprite that shows nothing.
  std::string picture;
  int firstImage = 0;
  bool effect = false;  // An effect stub of a motion.
  std::optional<EffectStub> stub;
  double x = 0, y = 0, width = 0, height = 0, xScale = 1, yScale = 1, alpha = 1, rotation = 0, adjY = 0;
  std::optional<FlipBook> flipBook;
  std::optional<double> stepsLeft;  // A lifetime in steps, when it has one.
  bool motionPlayFlag = true;       // Held by pauses and freezes.
  std::optional<Shot> shot;
  bool removed = false;
  bool fading = false;  // Fading out with the field's clean-up, which takes it 500 ms after it began.
  // Marks a script puts on its own sprites and reads itself: a shot that a wall ends by running out its time
  // rather than its hits, and one a script keeps when others are cleared.
  bool bulletBreak = false;
  bool noRemove = false;
};

// One flip-book tick; false when the flip-book has run out and its sprite ends.
bool tickFlipBook(FlipBook& book);

}  // namespace hm
