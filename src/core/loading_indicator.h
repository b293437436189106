// The loading cover: a spinner in a small window over a cover that swallows touches, shown while a screen waits for a
// reply. Every show counts a tick and a running spinner ticks every 50 ms; after 600 ticks with no other alert open
// the player may keep waiting or go back to server choice.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/alert.h"
#include "platform/display.h"
#include "platform/tween.h"

namespace hm {

struct Toolkit;

class LoadingCover;

inline constexpr int kLoadingTimeoutTicks = 600;
inline constexpr double kLoadingTickMs = 50;

struct LoadingTexts {
  std::string title, message, wait, back;
};

class LoadingIndicator final {
 public:
  // `giveUp` is the time-out alert's second button: back to server choice.
  LoadingIndicator(Toolkit& kit, Alerts& alerts, std::function<LoadingTexts()> texts, std::function<void()> giveUp);
  ~LoadingIndicator();
  LoadingIndicator(const LoadingIndicator&) = delete;
  LoadingIndicator& operator=(const LoadingIndicator&) = delete;

  // Shows the spinner over the screen and swallows touches; each call counts one tick towards the time-out.
  void playFunc();
  // Counts a tick, draws nothing and lets touches through.
  void noimgPlayFunc();
  void stopFunc();
  // The same indicator as the cover that the asker, the table rebuilds and the story player start and stop; they
  // name only the cover, so the indicator's own header stays out of theirs.
  LoadingCover& asCover();

  // The cover counts as shown for the back key and the driver even when it draws nothing.
  bool shown() const { return nowLoadingGroup.alpha() >= 1; }
  int count() const { return count_; }
  Node cover() const { return nowLoadingGroup; }

 private:
  void tick();
  void cancelTick();
  void setContentAlpha(double alpha);
  // An alert open that is not this cover's own time-out alert.
  bool otherAlertOpen() const;

  Toolkit& kit_;
  Alerts& alerts_;
  std::function<LoadingTexts()> texts_;
  std::function<void()> giveUp_;
  Node nowLoadingGroup;
  Node blocker_;
  Node window_;
  Node spinner_;
  Node imgA;
  Node imgB;
  Node label_;
  TweenId turnA_;
  TweenId turnB_;
  int count_ = 0;
  AlertId timeoutAlert_;
  class AsCover;
  std::unique_ptr<AsCover> asCover_;
};

}  // namespace hm
