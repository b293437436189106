// The one clock of the game. It moves only when stepped, a frame at a time, so that a headless run is exact and as fast
// as the processor; the window steps it sixty times a second.
#pragma once

#include <cstdint>

namespace hm {

inline constexpr int kFramesPerSecond = 60;
inline constexpr double kFrameMs = 1000.0 / kFramesPerSecond;

class FrameClock {
 public:
  // Milliseconds since the clock was made: the start of the frame now being run.
  double now() const { return now_; }
  std::int64_t frame() const { return frame_; }

  void advance() {
    ++frame_;
    now_ = static_cast<double>(frame_) * kFrameMs;
  }

 private:
  double now_ = 0;
  std::int64_t frame_ = 0;
};

}  // namespace hm
