/*
 * Draws the download progress screen into one layer and runs its tips as a loop of tweens. The
 * constructor builds the fixed picture and starts the first tip if tips are wanted; from then on
 * each tip fades in, stays and fades out, and the end of the fade brings the next. A touch on the
 * title picture cuts the stay short. Progress is drawn apart from that loop, whenever showProgress
 * is called.
 */
#include "core/store/download_screen.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "core/ui/motion_loops.h"
#include "core/ui/pictures.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"
#include "platform/lifetime.h"
#include "text/ids.h"

namespace hm {
namespace {

constexpr double kGaugeWidth = 200;
constexpr double kGaugeHeight = 10;
constexpr double kTipFadeMs = 500;
constexpr double kTipStayMs = 7000;
// The first six tips teach the game in order; the fourteen after them come at random.
constexpr int kOrderedTips = 6;
// The random tips are reached by adding 0 to 13 to this id, so their ids must stay consecutive.
constexpr TextId kFirstRandomTip = text::tip7;

Node sepia(Node picture) {
  FillEffect effect{.kind = Effect::sepia};
  effect.params[0] = 1;
  picture.effect(effect);
  return picture;
}

}  // namespace

int nextRandomTip(Random& random, std::optional<int> last) {
  // With one to leave out, the draw is over the other thirteen.
  int pick = random.between(0, last ? kRandomTips - 2 : kRandomTips - 1);
  // Shifts the draw past the tip just shown: with last = 4 the draw is 0 to 12, 3 stays 3, 4
  // becomes 5 and 12 becomes 13.
  if (last && pick >= *last) ++pick;
  return pick;
}

DownloadScreen::DownloadScreen(Toolkit& kit, Node layer, Random& random, TipsMode tips, LifetimeId lifetime)
    : kit_(kit), layer_(layer), random_(random), tips_(tips), lifetime_(lifetime) {
  Display& display = kit_.display;
  // Swallows every touch, so nothing under the screen reacts while files come in.
  Node blocker = display.rect(-50, -50, 420, 580);
  blocker.color({0, 0, 0, 1});
  blocker.onTouch([](const TouchEvent&) { return true; }).onTap([](const TapEvent&) { return true; });
  layer_.insert(blocker);

  Node title = sepia(setImage(kit_, "image/title/title_1.png"));
  title.at(160, 240).scale(0.5);
  title.onTouch([this](const TouchEvent& touch) {
    // Only a finished touch during the stay counts. During a fade it is swallowed without effect,
    // so a fade is never started over.
    if (touch.phase == TouchPhase::ended && tipPhase_ == TipPhase::staying) fadeOutTip();
    return true;
  });
  layer_.insert(title);
  Node lettering = sepia(setImage(kit_, "image/title/title_3.png"));
  lettering.at(195, 90).scale(0.5);
  layer_.insert(lettering);
  Node festival = setImage(kit_, "image/ui/event/events_d.png");
  festival.at(160, 380).scale(0.5);
  layer_.insert(festival);

  Node line = drawText(kit_, layer_, kit_.lookup(text::downloading), {.size = 16, .outline = Outline::full});
  line.at(160, 360).alpha(1);
  repeatMotionB(kit_, line, 1000, {.alpha = 0.2});

  Node loadingBarGroup = display.group();
  layer_.insert(loadingBarGroup);
  loadingBarGroup.at(160, 430);
  Node back = display.rect(-kGaugeWidth / 2, -kGaugeHeight / 2, kGaugeWidth, kGaugeHeight);
  back.color({250, 225, 200, 255});
  loadingBarGroup.insert(back);
  loadingBar = display.rect(-kGaugeWidth / 2, -kGaugeHeight / 2, 0, kGaugeHeight);
  loadingBar.color({50, 25, 0, 255});
  loadingBarGroup.insert(loadingBar);

  if (tips_ != TipsMode::none) nextTip();
}

DownloadScreen::~DownloadScreen() {
  // Each step of the tip loop stores its tween or timer in tipTimer_, so one cancel stops
  // whichever is pending. Its callback holds this object and must not run after it is gone.
  kit_.tweens.cancel(tipTimer_);
  layer_.allDelete();
}

std::string DownloadScreen::progressText(double percent) {
  const double tenths = std::round(std::clamp(percent, 0.0, 100.0) * 10) / 10;
  return numberText(tenths) + " / 100%";
}

void DownloadScreen::showProgress(double percent) {
  fileDLcount.remove();
  fileDLcount = drawText(kit_, layer_, progressText(percent), {.size = 12, .outline = Outline::full});
  const Bounds bounds = fileDLcount.contentBounds();
  // A wider figure moves left by half its width: one 40 wide is placed at x 240.
  fileDLcount.at(260 - bounds.width() / 2, 415);
  // At 25 percent the bar is 50 wide and its centre goes to -100 + 25 = -75.
  loadingBar.size(kGaugeWidth * std::clamp(percent, 0.0, 100.0) / 100, kGaugeHeight);
  // A rectangle keeps its centre when resized; the bar grows from the gauge's left end.
  loadingBar.x(-kGaugeWidth / 2 + loadingBar.width() / 2);
}

TextId DownloadScreen::drawTipId() {
  if (tips_ == TipsMode::orderedFirst && orderedShown_ < kOrderedTips) {
    return TextId{text::tip1.value + orderedShown_++};
  }
  // Remembered so that the next draw can leave it out; the ordered tips don't touch it.
  lastRandom_ = nextRandomTip(random_, lastRandom_);
  return TextId{kFirstRandomTip.value + *lastRandom_};
}

void DownloadScreen::nextTip() {
  tip_.remove();
  tip_ = drawText(kit_, layer_, kit_.lookup(drawTipId()),
                  {.size = 14, .color = {80, 0, 0, 255}, .outline = Outline::none, .align = TextAlign::center});
  tip_.at(160, 140).alpha(0);
  tipPhase_ = TipPhase::fadingIn;
  tipTimer_ = kit_.tweens.to(tip_, {.alpha = 1}, {.time = kTipFadeMs, .lifetime = lifetime_, .onComplete = [this] {
                                                    tipPhase_ = TipPhase::staying;
                                                    // Replaces the finished fade's id, so that a touch
                                                    // or the destructor cancels the stay.
                                                    tipTimer_ = kit_.tweens.after(
                                                        kTipStayMs, [this] { fadeOutTip(); }, lifetime_);
                                                  }});
}

void DownloadScreen::fadeOutTip() {
  // After a touch the stay timer is still pending; left running, it would start a second fade-out
  // over this one.
  kit_.tweens.cancel(tipTimer_);
  tipPhase_ = TipPhase::fadingOut;
  tipTimer_ = kit_.tweens.to(tip_, {.alpha = 0},
                             {.time = kTipFadeMs, .lifetime = lifetime_, .onComplete = [this] { nextTip(); }});
}

}  // namespace hm
