// The motion clock of one rig, with no display: which motion plays, its frame, the blend into it, its judge values and
// its end. The battle simulation steps it in battle steps and hashes its state; the screens step it the same way or
// in 17 ms ticks, and the view poses the rig from what it reports.
#pragma once

#include <functional>
#include <string_view>

#include "motion/model/chara_tables.h"

namespace hm {

class MotionClock;

// What a clock has just played, for the side that poses the rig.
struct PlayedFrame {
  enum class Kind {
    blendBegin,    // Key 1's fields but rotation jump; rotations start turning towards key 1. No key 1: nothing.
    blendAdvance,  // Rotations stand `blend` of the way from where the blend began towards key 1.
    frame,         // Frame `frame` of the motion: a key, or a frame between keys or after the last.
  };
  Kind kind = Kind::frame;
  int frame = 0;
  double blend = 0;
};

// Whoever runs clocks. Both calls happen inside `step` or `tick`.
class MotionHost {
 public:
  // A judge value of the frame just played, in list order. It may change the clock's motion.
  virtual void motionJudgFunc(MotionClock& clock, const Motion& motion, int value) = 0;
  // Called before the frame's judge values.
  virtual void played(const MotionClock& /*clock*/, const Motion& /*motion*/, const PlayedFrame& /*what*/) {}
  // A blend-in's tween has begun. A host that runs frame tweens of its own may take it among them and return true:
  // it then calls `advanceBlend` with the ticket once a pass, before it steps its rigs, the completing pass included.
  // Otherwise the clock counts the tween at the start of its own steps.
  virtual bool takeBlend(MotionClock& /*clock*/, long /*ticket*/) { return false; }

 protected:
  ~MotionHost() = default;
};

// Runs once when a motion that plays once reaches its last key, after that frame's judge values.
using MotionEnd = std::function<void(MotionClock&)>;

class MotionClock {
 public:
  // Blend-in frames: a change sets the frame this far below 1.
  static constexpr int kMorphing = 4;
  // The blend's tween is 40 ms, which the fixed-step hosts round to three steps: two advances, then the end.
  static constexpr int kBlendSteps = 3;

  explicit MotionClock(const CharaTables& tables) : tables_(&tables) {}

  // Starts a motion with the blend-in; a name the table lacks plays "idle". Without `onEnd` the clock goes to
  // "idle" when a motion that plays once ends. Asking for the motion already playing changes nothing, not even
  // its end. A change cancels a blend still pending.
  void change(std::string_view motion, MotionEnd onEnd = {});
  // The light hosts: the motion starts where the frame stands (0 after loading), with no blend and no end. A name
  // the table lacks plays "idle" here too.
  void set(std::string_view motion);
  // Trades everything with another rig's clock, as a form change swaps a unit's two rigs. A frame that is playing
  // on either clock when it happens sees a change of motion, so it plays no further judge values or end.
  void swap(MotionClock& other);

  // One host step at the unit's animation speed (held within 0.5 and 1.5): one motion frame every two steps at 1.
  void step(MotionHost& host, double speed = 1);
  struct TickOptions {
    // The challenge screen: a motion that plays once goes on from frame 2 one frame after its last key.
    bool repeatOnce = false;
  };
  // One pass of a blend's tween that the host took; a ticket of a blend since cancelled or swapped away does nothing.
  void advanceBlend(MotionHost& host, long ticket);
  // One 17 ms tick of a light host: exactly one frame.
  void tick(MotionHost& host, TickOptions options);
  void tick(MotionHost& host) { tick(host, {}); }

  // A copy of a unit steps its rig together with its owner's: it takes the owner's step counter, not its motion.
  void stepWith(const MotionClock& other) { accumulator_ = other.accumulator_; }

  const CharaTables& tables() const { return *tables_; }
  // Nothing before the first change or set.
  const Motion* motion() const { return nowAnim; }
  // The frame last played: 0 after loading and after the last key of a loop, negative during the blend-in.
  int frame() const { return frame_; }
  bool blending() const { return blendStep_ > 0; }
  // Makes `frame` the frame last played, so that the motion goes on from the one after it: a skill that repeats
  // part of its motion sends it back.
  void setFrame(int frame) { frame_ = frame; }

  // Everything that decides what happens next, for hashing and replay checks. The end callback is not in it.
  struct State {
    int motion = -1;  // Index in the table's motions.
    int frame = 0;
    int accumulator = 0;  // Thousandths of a step.
    int blendStep = 0;    // 0: none pending.
    bool hasEnd = false;
    bool blendCounting = false;
    bool operator==(const State&) const = default;
  };
  State state() const;

 private:
  void playFrame(MotionHost& host);
  void playAnimFunc(MotionHost& host);
  void advanceBlend(MotionHost& host);
  void playAnim(MotionHost& host);
  void report(MotionHost& host, PlayedFrame what) const;

  const CharaTables* tables_;
  const Motion* nowAnim = nullptr;
  int frame_ = 0;
  int accumulator_ = 0;
  int blendStep_ = 0;
  bool blendCounting_ = false;  // From a change until key 1 plays: frames up to 1 only count.
  bool blendTaken_ = false;     // The host runs the pending blend's tween.
  MotionEnd endFunc;
  long generation_ = 0;  // Counts real changes, so that playAnim() can tell whether a judge or end call made one.
};

}  // namespace hm
