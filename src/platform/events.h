// What the player and the system do, as the game receives it. Positions are canvas points.
#pragma once

#include <cstdint>
#include <string>

namespace hm {

enum class TouchPhase { began, moved, ended, cancelled };

struct TouchEvent {
  TouchPhase phase = TouchPhase::began;
  double x = 0;
  double y = 0;
  // Where this touch began.
  double xStart = 0;
  double yStart = 0;
  // Milliseconds on the frame clock.
  double time = 0;
  // One number per finger and press, the same for all phases of it.
  std::int64_t id = 0;
};

// Sent after a touch ended near where it began. It is delivered apart from touches, so a surface that listens only to
// touches does not stop the taps of what lies beneath.
struct TapEvent {
  double x = 0;
  double y = 0;
  int numTaps = 1;
};

enum class KeyPhase { down, up };

struct KeyEvent {
  // "back" for the back key (Escape on a desktop); otherwise the key's own name, in lower case.
  std::string keyName;
  KeyPhase phase = KeyPhase::down;
};

enum class SystemEvent { applicationStart, applicationSuspend, applicationResume, applicationExit };

}  // namespace hm
