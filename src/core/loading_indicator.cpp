/*
 * Shows, counts and hides the loading cover. playFunc keeps itself going: it counts a tick, turns
 * the two pictures one step and calls itself again when the step ends, until stopFunc cancels the
 * tweens. Both show calls raise count_ through tick, which puts up the time-out alert, and
 * stopFunc sets count_ back to zero. Callers that know just LoadingCover reach the same three
 * calls through AsCover.
 */
#include "core/loading_indicator.h"

#include "core/net/loading_cover.h"
#include "core/ui/pictures.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"
#include "core/ui/windows.h"

namespace hm {

class LoadingIndicator::AsCover final : public LoadingCover {
 public:
  explicit AsCover(LoadingIndicator& indicator) : indicator_(indicator) {}
  void playFunc() override { indicator_.playFunc(); }
  void noimgPlayFunc() override { indicator_.noimgPlayFunc(); }
  void stopFunc() override { indicator_.stopFunc(); }

 private:
  LoadingIndicator& indicator_;
};

LoadingIndicator::LoadingIndicator(Toolkit& kit, Alerts& alerts, std::function<LoadingTexts()> texts,
                                   std::function<void()> giveUp)
    : kit_(kit),
      alerts_(alerts),
      texts_(std::move(texts)),
      giveUp_(std::move(giveUp)),
      asCover_(std::make_unique<AsCover>(*this)) {
  Display& display = kit.display;
  nowLoadingGroup = display.group();
  blocker_ = blocker(kit, nowLoadingGroup, -50, -50, kCanvasWidth + 50, kCanvasHeight + 50, {0, 0, 0, 1});
  window_ = makeGeneralWindow(kit, nowLoadingGroup, 160, 240, 200, 60, {.color = {100, 100, 100, 200}, .style = "1"});
  spinner_ = display.group();
  nowLoadingGroup.insert(spinner_);
  spinner_.at(160, 240);
  imgA = setImage(kit, "image/loading/1.png");
  imgB = setImage(kit, "image/loading/2.png");
  for (Node image : {imgA, imgB}) {
    spinner_.insert(image);
    image.at(-50, 0).scale(0.2);
  }
  label_ =
      drawText(kit, spinner_, "Now Loading...", {.size = 10, .color = color::black, .outline = Outline::fullWhite});
  label_.at(20, 0);
  nowLoadingGroup.alpha(0);
}

LoadingIndicator::~LoadingIndicator() {
  // The turn's onComplete and the alert's onAnswer both hold `this`, so neither may outlive the
  // indicator.
  cancelTick();
  if (timeoutAlert_) alerts_.close(timeoutAlert_);
}

LoadingCover& LoadingIndicator::asCover() { return *asCover_; }

bool LoadingIndicator::otherAlertOpen() const {
  // The own alert is taken off the count: with it and one other open, 2 > 1 is true; with it
  // alone, 1 > 1 is false.
  const int own = timeoutAlert_ && alerts_.isOpen(timeoutAlert_) ? 1 : 0;
  return alerts_.openCount() > own;
}

void LoadingIndicator::cancelTick() {
  kit_.tweens.cancel(turnA_);
  kit_.tweens.cancel(turnB_);
  turnA_ = {};
  turnB_ = {};
}

void LoadingIndicator::setContentAlpha(double alpha) {
  for (Node part : {blocker_, window_, imgA, imgB, label_}) part.alpha(alpha);
}

void LoadingIndicator::tick() {
  // While another alert is open the player is already being asked something; the wait starts again after it.
  if (otherAlertOpen()) {
    count_ = 0;
  } else {
    ++count_;
  }
  // Tested for equality, so that ticks from 601 on, which a running spinner still counts while the
  // alert waits for its answer, do not show it again. An undisturbed spinner gets here after 600
  // times 50 ms, about 30 seconds.
  if (count_ != kLoadingTimeoutTicks) return;
  const LoadingTexts texts = texts_ ? texts_() : LoadingTexts{};
  timeoutAlert_ = alerts_.show({.title = texts.title,
                                .message = texts.message,
                                .buttons = {texts.wait, texts.back},
                                .onAnswer = [this](int button) {
                                  timeoutAlert_ = {};
                                  if (button == 1) {
                                    // The next alert then needs another 600 ticks.
                                    count_ = 0;
                                  } else if (giveUp_) {
                                    giveUp_();
                                  }
                                }});
}

void LoadingIndicator::playFunc() {
  cancelTick();
  nowLoadingGroup.alpha(1);
  tick();
  turnA_ = kit_.tweens.to(imgA, {.rotation = 5}, {.time = kLoadingTickMs, .delta = true, .onComplete = [this] {
                                                    // Cleared before the restart, so that cancelTick in
                                                    // playFunc is not handed a turn that has already
                                                    // ended.
                                                    turnA_ = {};
                                                    playFunc();
                                                  }});
  turnB_ = kit_.tweens.to(imgB, {.rotation = -5}, {.time = kLoadingTickMs, .delta = true});
}

void LoadingIndicator::noimgPlayFunc() {
  cancelTick();
  nowLoadingGroup.alpha(1);
  // The parts turn clear while the group stays at 1, which is the value shown() reads. They stay
  // clear until stopFunc restores them.
  setContentAlpha(0);
  tick();
}

void LoadingIndicator::stopFunc() {
  cancelTick();
  setContentAlpha(1);
  imgA.rotation(0);
  imgB.rotation(0);
  count_ = 0;
  nowLoadingGroup.alpha(0);
}

}  // namespace hm
