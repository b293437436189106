// What the player sees while files download: the sepia title picture, a blinking line, the gauge with its figure, and
// tips that fade in and out over the picture. Touching the picture moves the tips on.
#pragma once

#include <optional>

#include "base/ids.h"
#include "base/random.h"
#include "platform/display.h"
#include "platform/lifetime.h"
#include "platform/tween.h"

namespace hm {

struct Toolkit;

enum class TipsMode { none, orderedFirst, random };

inline constexpr int kRandomTips = 14;
// Which of the random tips comes next, from 0: uniform over all of them, never the one just shown.
int nextRandomTip(Random& random, std::optional<int> last);

class DownloadScreen {
 public:
  // Draws into `layer`, which it owns until it is destroyed; tweens and tips belong to `lifetime`.
  DownloadScreen(Toolkit& kit, Node layer, Random& random, TipsMode tips, LifetimeId lifetime);
  ~DownloadScreen();
  DownloadScreen(const DownloadScreen&) = delete;
  DownloadScreen& operator=(const DownloadScreen&) = delete;

  // The share of entries taken, from 0 to 100.
  void showProgress(double percent);
  // The figure as shown: "12.5 / 100%".
  static std::string progressText(double percent);

 private:
  enum class TipPhase { fadingIn, staying, fadingOut };
  void nextTip();
  TextId drawTipId();
  void fadeOutTip();

  Toolkit& kit_;
  Node layer_;
  Random& random_;
  TipsMode tips_;
  LifetimeId lifetime_;
  Node loadingBar;
  Node fileDLcount;
  Node tip_;
  TipPhase tipPhase_ = TipPhase::fadingIn;
  TweenId tipTimer_;
  int orderedShown_ = 0;
  std::optional<int> lastRandom_;
};

}  // namespace hm
