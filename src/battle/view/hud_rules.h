// The numbers behind what the battle's controls and counters show: the stored speed choice, the clock's warning,
// where a chest lands, how the gold counter catches up, how long a face-bar gauge is and where the face icons stand.
// Plain functions, so each is tested alone; the HUD asks them and draws.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace hm::hud {

// A place in the battle's list of speeds, from 1, and the factor it stands for.
struct SpeedChoice {
  int speedIndex = 1;
  double factor = 1;
  bool operator==(const SpeedChoice&) const = default;
};

// The index kept in the speed key file: its number, or 1 when it is missing, empty or not a whole number.
int storedSpeedIndex(const std::optional<std::string>& text);
// The entry at the index; past the list (or before it) the first index at factor 1, not the list's first factor.
SpeedChoice speedAt(const std::vector<double>& speeds, int index);
// The choice after a tap: the next index, falling back as speedAt does.
SpeedChoice nextSpeed(const std::vector<double>& speeds, const SpeedChoice& now);

// The clock turns light red and pulses below this many seconds.
inline constexpr int kClockWarningSeconds = 20;
inline bool clockWarns(int secondsLeft) { return secondsLeft < kClockWarningSeconds; }

// Where the chest that follows `dropped` others of its wave lands: 45 apart from the fallen enemy's x, turning back
// at 20 and at 300.
double chestLandingX(double x, int dropped);

// The gold counter's next shown value on its way to the total: a fifth of the distance at least, whole numbers,
// and the total once within 1 of it.
double goldCounterStep(double shown, double total);

// A face-bar gauge's x scale for value of max: half size when full, in hundredths, and 0.001 for empty.
double faceGaugeScale(double value, double max);
// The x of the i-th of n face icons (from 1), 64 apart around the middle.
double faceIconX(int i, int n);

}  // namespace hm::hud
