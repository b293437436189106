// Tweens that advance by exactly one battle step per step: the sprites of skill scripts, the slides of units and the
// step timers inside skills. They speed up with the battle, hold with it and replay identically. Always linear.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/hash.h"
#include "battle/sim/field_object.h"

namespace hm {

class FrameTweens {
 public:
  struct Move {
    TweenField field;
    double target;
    std::optional<double> start;  // Taken at the entry's first step, not at registration.
  };
  using Done = std::function<void()>;
  // The field of an object, or nullptr when the object is gone or lacks it.
  using Resolve = std::function<double*(ObjectRef, TweenField)>;

  // `ms` becomes steps at 0.06 a millisecond, fraction kept. A tween with no moves is a step timer.
  void ownTransSet(ObjectRef object, double ms, std::vector<Move> moves, TweenTag tag = TweenTag::none, Done done = {});
  // An untagged tween that moves nothing itself and calls `pass` on every one of its passes, the completing one
  // included: the blend of a rig into a motion, which the unit's clock carries out pass by pass.
  void addPaced(ObjectRef object, double ms, Done pass);
  // One pass: every entry present when the pass began, in registration order.
  void ownTransPlay(const Resolve& resolve);
  void clear();

  void hold(TweenTag tag, bool held);
  bool held(TweenTag tag) const;
  std::size_t size() const { return transList_.size(); }
  std::uint64_t hash(std::uint64_t seed) const;

 private:
  struct Entry {
    ObjectRef object;
    double time = 0;
    std::vector<Move> moves;
    TweenTag tag = TweenTag::none;
    Done done;
    Done each;  // Called on the passes before the completing one.
    int now = 0;
    bool dropped = false;
  };
  std::vector<Entry> transList_;
  bool battleHeld_ = false, specialHeld_ = false;
};

}  // namespace hm
