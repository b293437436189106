/*
 * Pure arithmetic with no shared state; the one chain is the speed choice, where the text is
 * parsed first and speedAt alone checks the range.
 */
#include "battle/view/hud_rules.h"

#include <charconv>
#include <cmath>

namespace hm::hud {

int storedSpeedIndex(const std::optional<std::string>& text) {
  if (!text || text->empty()) return 1;
  int value = 0;
  const char* end = text->data() + text->size();
  const auto [at, error] = std::from_chars(text->data(), end, value);
  // Trailing characters spoil the whole text, so "2x" gives 1, while "-3" passes and is left for
  // speedAt to turn down.
  if (error != std::errc() || at != end) return 1;
  return value;
}

SpeedChoice speedAt(const std::vector<double>& speeds, int index) {
  if (index < 1 || index > static_cast<int>(speeds.size())) return {1, 1};
  return {index, speeds[static_cast<std::size_t>(index - 1)]};
}

SpeedChoice nextSpeed(const std::vector<double>& speeds, const SpeedChoice& now) {
  return speedAt(speeds, now.speedIndex + 1);
}

// From x 290 with 2 dropped: 335 folds back to 265 and the step turns, then 220.
double chestLandingX(double x, int dropped) {
  double step = 45;
  for (int k = 0; k < dropped; ++k) {
    x += step;
    if (x < 20) {
      x = 20 + (20 - x);
      step = 45;
    } else if (x > 300) {
      x = 300 - (x - 300);
      step = -45;
    }
  }
  return x;
}

double goldCounterStep(double shown, double total) {
  if (shown == total) return total;
  // Rounding up keeps a rising counter moving: from 0 towards 100 it shows 20, then 36.
  double next = shown + std::ceil(0.2 * (total - shown));
  if (std::abs(total - next) <= 1) next = total;
  return std::floor(next);
}

double faceGaugeScale(double value, double max) {
  const double ratio = max > 0 ? value / max : 0;
  // 1 of 100 floors to 0 hundredths, so it also takes the 0.001.
  const double scale = std::floor(0.5 * ratio * 100) * 0.01;
  return scale <= 0 ? 0.001 : scale;
}

// Three icons stand at 96, 160 and 224.
double faceIconX(int i, int n) { return 64.0 * i - 64.0 * (n / 2.0 + 0.5) + 160; }

}  // namespace hm::hud
