// How the frame loop keeps the game at sixty frames a second whatever the monitor does: it steps the game by a fixed
// 1/60 s for the real time that passed, sleeps until the next step is due, and after a stall gives up the time it
// cannot catch up on, so the game slows down for a moment instead of racing through a burst of frames.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/events.h"

namespace hm {

class FramePacer {
 public:
  // The first step is due at `startMs`. A call finds at most `maxCatchUp` steps due.
  explicit FramePacer(double startMs, int maxCatchUp = 4);

  // How many steps to run now, `nowMs` being the real time in milliseconds. Counts each due step once.
  int stepsDue(double nowMs);
  // The real time at which the next step falls due: the loop sleeps until then.
  double nextDueMs() const { return nextDue_; }
  // Starts counting afresh, as after a suspend: the time away is not caught up.
  void restart(double nowMs) { nextDue_ = nowMs; }

 private:
  double nextDue_;
  int maxCatchUp_;
};

// The one finger of a mouse or of the driver, turned into the touches a phone sends: began, moved once a frame while
// held (even when it stays still, as a finger on glass does), and ended.
class Finger {
 public:
  TouchEvent press(double x, double y, double timeMs);
  // Moves the finger; the move is sent with the next frame.
  void moveTo(double x, double y) { x_ = x, y_ = y; }
  // Nothing when the finger is up.
  bool held() const { return held_; }
  TouchEvent frame(double timeMs) const;
  TouchEvent release(double x, double y, double timeMs);

 private:
  TouchEvent event(TouchPhase phase, double timeMs) const;

  bool held_ = false;
  double x_ = 0;
  double y_ = 0;
  double xStart_ = 0;
  double yStart_ = 0;
  std::int64_t id_ = 0;
};

// Whether the game is away: minimising the window suspends it, and the window coming back resumes it. A desktop sends
// several events for one return (restored, shown, exposed), and the game must hear each change once.
class Suspension {
 public:
  std::optional<SystemEvent> minimised();
  std::optional<SystemEvent> shownAgain();
  bool suspended() const { return suspended_; }

 private:
  bool suspended_ = false;
};

}  // namespace hm
