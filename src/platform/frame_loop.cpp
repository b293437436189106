/*
 * Turns irregular real time and raw pointer and window changes into the steady steps and single
 * events the game expects. The pacer counts due steps against a moving deadline, the finger stamps
 * its stored position on each touch, and the suspension reports only real changes of state.
 */
#include "platform/frame_loop.h"

#include <cmath>

#include "platform/clock.h"

namespace hm {

FramePacer::FramePacer(double startMs, int maxCatchUp) : nextDue_(startMs), maxCatchUp_(maxCatchUp) {}

int FramePacer::stepsDue(double nowMs) {
  if (nowMs < nextDue_) return 0;
  // With a step due at 100 ms and 140 ms now, floor(40 / 16.67) + 1 gives 3 steps, and the next
  // falls due at 150.
  const auto due = static_cast<std::int64_t>(std::floor((nowMs - nextDue_) / kFrameMs)) + 1;
  if (due > maxCatchUp_) {
    // A stall (a debugger, a slow disk, a dragged window): the lost time is given up, not raced through.
    nextDue_ = nowMs + kFrameMs;
    return maxCatchUp_;
  }
  // Advancing by whole frames, not from now, keeps lateness from adding up.
  nextDue_ += static_cast<double>(due) * kFrameMs;
  return static_cast<int>(due);
}

TouchEvent Finger::press(double x, double y, double timeMs) {
  held_ = true;
  ++id_;
  x_ = xStart_ = x;
  y_ = yStart_ = y;
  return event(TouchPhase::began, timeMs);
}

TouchEvent Finger::frame(double timeMs) const { return event(TouchPhase::moved, timeMs); }

TouchEvent Finger::release(double x, double y, double timeMs) {
  x_ = x;
  y_ = y;
  held_ = false;
  return event(TouchPhase::ended, timeMs);
}

TouchEvent Finger::event(TouchPhase phase, double timeMs) const {
  return {.phase = phase, .x = x_, .y = y_, .xStart = xStart_, .yStart = yStart_, .time = timeMs, .id = id_};
}

std::optional<SystemEvent> Suspension::minimised() {
  if (suspended_) return std::nullopt;
  suspended_ = true;
  return SystemEvent::applicationSuspend;
}

std::optional<SystemEvent> Suspension::shownAgain() {
  if (!suspended_) return std::nullopt;
  suspended_ = false;
  return SystemEvent::applicationResume;
}

}  // namespace hm
