/*
 * Changes the game from one scene to the next and keeps the layers they draw into. setView only
 * records the wanted route, post and slide; play, run once a frame, then carries the change out as
 * a fade or a slide. Both ways meet in swap, which ends the old scene before it makes the new one.
 * play steps the fade frame by frame, while a slide moves on by its tweens' completions. The phase
 * and the fade's state together tell whether a change runs, and setView, touch and onSystem check
 * that first.
 */
#include "core/scene_manager.h"

#include <cmath>
#include <numbers>

#include "base/random.h"
#include "core/fade.h"
#include "core/loading_indicator.h"
#include "core/navigation.h"
#include "core/scene.h"
#include "core/ui/motion_loops.h"
#include "core/ui/pictures.h"
#include "core/ui/toolkit_base.h"
#include "core/ui/windows.h"
#include "platform/easing.h"
#include "platform/frame_loop.h"
#include "platform/tween.h"

namespace hm {
namespace {

// Where the camera layer goes while the old scene leaves. For `left` it moves to x = 100, then
// startSlide puts it at x = -100 and the new scene comes in to 0. `downUp` leaves like `up`, but
// comes back from the same side, y = 100.
Point slideOffset(Slide slide) {
  switch (slide) {
    case Slide::left: return {100, 0};
    case Slide::right: return {-100, 0};
    case Slide::up: return {0, 100};
    case Slide::down: return {0, -100};
    case Slide::downUp: return {0, 100};
  }
  return {};
}

}  // namespace

SceneManager::SceneManager(Parts parts)
    : parts_(std::move(parts)), fade_(std::make_unique<ScreenFade>(parts_.kit.display)) {
  Display& display = parts_.kit.display;
  Node stage = display.stage();
  // Each layer goes on top as it is made, so the order here is the order on screen.
  const auto layer = [&] {
    Node group = display.group();
    stage.insert(group);
    return group;
  };
  layers_.back_ui = layer();
  layers_.camera = layer();
  stage.insert(fade_->group());
  layers_.fade = fade_->group();
  layers_.front_ui = layer();
  layers_.status_view = layer();
  layers_.button_ui = layer();
  layers_.front_adv = layer();
  layers_.front_message = layer();
  layers_.now_front = layer();
  layers_.web_view = layer();
  layers_.touch_effect = layer();
  layers_.overlay = layer();
  // The handler is looked up when the cover gives up, not here, because `onLoadingGiveUp` is still
  // empty during construction.
  loading_ = std::make_unique<LoadingIndicator>(parts_.kit, parts_.alerts, parts_.loadingTexts, [this] {
    if (onLoadingGiveUp) onLoadingGiveUp();
  });
  stage.insert(loading_->cover());
  slideCover_ = display.group();
  stage.insert(slideCover_);
  blocker(parts_.kit, slideCover_, -50, -50, kCanvasWidth + 50, kCanvasHeight + 50, {0, 0, 0, 1});
  slideCover_.alpha(0);
}

SceneManager::~SceneManager() {
  // The scene's visit ends before the layers it drew into.
  nowView.reset();
}

// A request that play has not begun yet leaves the phase idle and does not count, so a second
// setView before the next frame replaces the first.
bool SceneManager::changing() const {
  if (phase_ == Phase::idle) return false;
  return !(phase_ == Phase::fadingIn && fade_->state() == FadeState::complete);
}

bool SceneManager::setView(Route route, std::optional<Post> post, std::optional<Slide> slide) {
  if (changing()) return false;
  if (parts_.has && !parts_.has(route)) return false;
  nextView = route;
  // Recorded before the post moves on, so that going back returns with the post whole.
  parts_.navigation.lastVisit = Visit{route, post.value_or(NoPost{})};
  if (post) post_ = std::move(post);
  layers_.now_front.allDelete();
  if (slide) fadeCase = slide;
  return true;
}

void SceneManager::setViewWhenFree(Route route, std::optional<Post> post) {
  // Checked here as well because setView answers false both for an unknown route and for a running
  // change; without this an unknown route would be held. Of several held requests only the last is
  // kept.
  if (parts_.has && !parts_.has(route)) return;
  if (setView(route, post)) {
    held_.reset();
    return;
  }
  held_ = Visit{route, post.value_or(NoPost{})};
}

void SceneManager::play() {
  if (held_ && !changing()) {
    Visit held = std::move(*held_);
    held_.reset();
    setView(held.route, std::move(held.post));
  }
  const bool sliding = phase_ == Phase::slidingOut || phase_ == Phase::slidingIn;
  // Stepped before the scene plays, so that on the fade's last frame changing() is already false
  // when the scene asks for its next screen. The fade stands still while a slide is asked for or
  // running.
  if (!fadeCase && !sliding) fade_->fadePlay();
  if (nowView) nowView->play();
  if (nextView) {
    layers_.status_view.allDelete();
    // A change asked for on a fade's last frame: that fade is over, and the new change starts from nothing.
    if (phase_ == Phase::fadingIn && fade_->state() == FadeState::complete) {
      fade_->fadeOn();
      fade_->fadeStop();
      phase_ = Phase::idle;
    }
    if (!fadeCase) {
      // `nextView` stays set during the whole fade out, so this is tested each frame until the
      // fade is complete; swap then clears it and the fade back in starts.
      if (phase_ == Phase::fadingOut && fade_->state() == FadeState::complete) {
        swap();
        fade_->setFade(1, 0, kFadeFrames);
        phase_ = Phase::fadingIn;
        if (afterFadeSwap) afterFadeSwap();
      } else if (phase_ == Phase::idle) {
        fade_->setFade(0, 1, kFadeFrames);
        phase_ = Phase::fadingOut;
      }
    } else if (phase_ == Phase::idle && fade_->state() == FadeState::stop) {
      startSlide(*fadeCase);
    }
  }
  // Worked out again, since startSlide may have changed the phase above.
  const bool slidingNow = phase_ == Phase::slidingOut || phase_ == Phase::slidingIn;
  if (!slidingNow && fade_->state() == FadeState::complete) {
    fade_->fadeOn();
    fade_->fadeStop();
    if (phase_ == Phase::fadingIn) phase_ = Phase::idle;
  }
}

// Runs while the phase still counts as a change, so a setView from the new scene's `init` is
// refused and a setViewWhenFree is held.
void SceneManager::swap() {
  if (nowView) nowView->final();
  // The old visit ends here, with everything it left running. Its replies end with it, so a cover it left waiting
  // for one would stand over the next screen with nothing to take it down.
  nowView.reset();
  loading_->stopFunc();
  const Route route = *nextView;
  // The request is taken and cleared before the new scene exists, so its post and slide cannot
  // carry over into the next change.
  nextView.reset();
  const Post post = post_.value_or(NoPost{});
  post_.reset();
  fadeCase.reset();
  nowView = parts_.make ? parts_.make(route) : nullptr;
  currentRoute_ = route;
  if (nowView) nowView->init(post);
}

void SceneManager::startSlide(Slide slide) {
  phase_ = Phase::slidingOut;
  slideCover_.alpha(1);
  const Point offset = slideOffset(slide);
  Tweens& tweens = parts_.kit.tweens;
  tweens.to(layers_.camera, {.x = offset.x, .y = offset.y, .alpha = 0},
            {.time = kSlideMs, .easing = Easing::outExpo, .onComplete = [this, slide, offset] {
               if (slide == Slide::downUp) {
                 layers_.camera.at(0, 100);
               } else {
                 layers_.camera.at(-offset.x, -offset.y);
               }
               phase_ = Phase::slidingIn;
               if (nextView) swap();
               parts_.kit.tweens.to(layers_.camera, {.x = 0, .y = 0, .alpha = 1},
                                    {.time = kSlideMs, .easing = Easing::outExpo, .onComplete = [this] {
                                       slideCover_.alpha(0);
                                       phase_ = Phase::idle;
                                     }});
             }});
}

// False only while a change runs. With no scene the touch is accepted and dropped.
bool SceneManager::touch(const TouchEvent& event) {
  if (changing()) return false;
  if (!nowView) return true;
  nowView->touch(event);
  if (event.phase == TouchPhase::began && parts_.navigation.touchEff) sparkle({event.x, event.y});
  if (event.phase == TouchPhase::ended || event.phase == TouchPhase::cancelled) parts_.kit.cancelLongTouch();
  return true;
}

void SceneManager::sparkle(Point at) {
  // The last burst goes first, so quick taps never leave more than kSparkles pictures in the
  // layer.
  layers_.touch_effect.allDelete();
  static constexpr double kScales[] = {0.1, 0.2, 0.3, 0.4, 0.5};
  Random& random = parts_.random;
  for (int i = 0; i < kSparkles; ++i) {
    Node spark = setImage(parts_.kit, kSparklePicture);
    layers_.touch_effect.insert(spark);
    // The bounds are the first and last index of the five scales and must change with the table.
    const double scale = kScales[random.between(0, 4)];
    const double distance = random.between(35, 45);
    const double angle = random.between(0, 359) * std::numbers::pi / 180;
    // Whole turns only, from -720 to 720 degrees.
    const double turns = random.between(-2, 2) * 360.0;
    spark.at(at.x, at.y).scale(scale);
    parts_.kit.tweens.to(spark,
                         {.x = at.x + distance * std::cos(angle),
                          .y = at.y + distance * std::sin(angle),
                          .xScale = 0.01,
                          .yScale = 0.01,
                          .rotation = turns},
                         {.time = 500, .onComplete = [spark]() mutable { spark.remove(); }});
  }
}

void SceneManager::onSystem(SystemEvent event) {
  if (changing() || !nowView) return;
  nowView->onSystem(event);
}

// The scene object itself lives on until the destructor.
void SceneManager::final() {
  if (nowView) nowView->final();
  layers_.camera.allDelete();
  fade_->group().allDelete();
}

}  // namespace hm
