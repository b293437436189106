#include "motion/model/motion_clock.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace hm {
namespace {

// Speeds are counted in thousandths of a frame step, so that the battle's sums are exact on every machine.
constexpr int kWhole = 1000;

int thousandths(double speed) {
  const double held = std::clamp(speed, 0.5, 1.5);
  return static_cast<int>(std::lround(held * kWhole));
}

void backToIdle(MotionClock& clock) {
  clock.change("idle", [](MotionClock&) {});
}

}  // namespace

void MotionClock::change(std::string_view motion, MotionEnd onEnd) {
  const Motion& next = tables_->motionOrIdle(motion);
  if (nowAnim == &next) return;
  nowAnim = &next;
  frame_ = -kMorphing;
  blendCounting_ = true;
  blendStep_ = 0;  // The old motion's blend must not play its frame 1 into the new one.
  blendTaken_ = false;
  endFunc = onEnd ? std::move(onEnd) : MotionEnd(backToIdle);
  ++generation_;
}

void MotionClock::set(std::string_view motion) {
  const Motion* next = &tables_->motionOrIdle(motion);
  if (nowAnim == next) return;
  nowAnim = next;
  blendStep_ = 0;
  blendTaken_ = false;
  blendCounting_ = false;
  endFunc = {};
  ++generation_;
}

void MotionClock::swap(MotionClock& other) {
  std::swap(*this, other);
  generation_ = other.generation_ = std::max(generation_, other.generation_) + 1;
  // A blend whose tween a host runs stays with the rig it began on: the swap voids its ticket, so it is dropped here.
  for (MotionClock* clock : {this, &other}) {
    if (clock->blendTaken_) clock->blendStep_ = 0;
    clock->blendTaken_ = false;
  }
}

void MotionClock::step(MotionHost& host, double speed) {
  if (!blendTaken_) advanceBlend(host);
  accumulator_ += thousandths(speed);
  while (accumulator_ >= kWhole) {
    accumulator_ -= 2 * kWhole;
    playFrame(host);
  }
}

void MotionClock::tick(MotionHost& host, TickOptions options) {
  if (!nowAnim) return;
  if (options.repeatOnce && frame_ > nowAnim->length()) frame_ = 1;
  playAnim(host);
}

MotionClock::State MotionClock::state() const {
  return {.motion = nowAnim ? static_cast<int>(nowAnim - tables_->MotionData.data()) : -1,
          .frame = frame_,
          .accumulator = accumulator_,
          .blendStep = blendStep_,
          .hasEnd = static_cast<bool>(endFunc),
          .blendCounting = blendCounting_};
}

void MotionClock::playFrame(MotionHost& host) {
  if (!nowAnim) return;
  // Frame 0 after a loop's last key is no blend: the next call plays key 1 again.
  if (frame_ < 0 || (frame_ == 0 && blendCounting_)) {
    playAnimFunc(host);
  } else {
    playAnim(host);
  }
}

void MotionClock::playAnimFunc(MotionHost& host) {
  ++frame_;
  // Only the first call after a change starts the blend; the others only count, so that the tween's end plays key 1.
  if (frame_ != 1 - kMorphing) return;
  report(host, {.kind = PlayedFrame::Kind::blendBegin, .frame = frame_});
  const Key& first = nowAnim->keys.front();
  if (!first.partsGiven || first.parts.empty()) {
    playAnim(host);
    return;
  }
  blendStep_ = 1;
  blendTaken_ = host.takeBlend(*this, generation_);
}

void MotionClock::advanceBlend(MotionHost& host, long ticket) {
  if (ticket != generation_ || !blendTaken_) return;
  advanceBlend(host);
}

void MotionClock::advanceBlend(MotionHost& host) {
  if (blendStep_ == 0) return;
  if (blendStep_ < kBlendSteps) {
    // The tween moves linearly over 40 ms counted as 2.4 steps, so it stands at 1/2.4 and 2/2.4 before it ends.
    report(host, {.kind = PlayedFrame::Kind::blendAdvance, .frame = frame_, .blend = blendStep_ / 2.4});
    ++blendStep_;
    return;
  }
  blendStep_ = 0;
  blendTaken_ = false;
  playAnim(host);
}

void MotionClock::playAnim(MotionHost& host) {
  const Motion& motion = *nowAnim;
  const long generation = generation_;
  blendCounting_ = false;
  frame_ = std::max(frame_, 0) + 1;
  const int frame = frame_;
  report(host, {.kind = PlayedFrame::Kind::frame, .frame = frame});
  if (const JudgeFrame* judged = motion.judgeAt(frame)) {
    // The list is read from the shared table, which a change of motion inside a judge call leaves alone.
    for (int value : judged->values) host.motionJudgFunc(*this, motion, value);
  }
  if (generation_ != generation || frame < motion.length()) return;
  if (motion.loop) {
    frame_ = 0;
    return;
  }
  if (!endFunc) return;
  // Taken out before the call, which may start another motion with an end of its own.
  MotionEnd end = std::move(endFunc);
  endFunc = {};
  end(*this);
}

void MotionClock::report(MotionHost& host, PlayedFrame what) const { host.played(*this, *nowAnim, what); }

}  // namespace hm
