/*
 * Drags a content node vertically by touch, lets it coast after release and keeps a scroll bar in
 * step with it. Touches and coasting steps both go through State::moveTo, which holds the limits,
 * places the bar and fades it in. The speed left by the last move feeds a chain of short timed
 * steps, and the step that ends the chain fades the bar out. The AutoScrollList handles own the
 * State, while the touch handler and the steps hold it weakly, so scrolling ends with the last
 * handle.
 */
#include "core/ui/auto_scroll_list.h"
#include "core/ui/toolkit_base.h"
#include "platform/lifetime.h"
#include "platform/tween.h"

#include <cmath>

namespace hm {
namespace {

constexpr double kBarWidth = 3;
constexpr double kBarHeight = 100;
constexpr double kBarX = 317;
constexpr double kBarLowestEnd = 430;  // where the bar's lower end comes to rest with the list at its end
constexpr double kFadeMs = 200;
constexpr double kStepMs = 10;
constexpr double kInertia = 0.9;
// A fling released at speed 10 falls below this after 44 steps, having covered about 99 points.
constexpr double kSlowest = 0.1;

}  // namespace

struct AutoScrollList::State : std::enable_shared_from_this<State> {
  State(Toolkit& toolkit, LifetimeId life) : kit(toolkit), lifetime(life) {}

  Toolkit& kit;
  LifetimeId lifetime;
  Node content;
  Node area;
  Node scrollBar;
  AutoScrollLimits limits;
  double barStart = 0;  // the bar's y with the list at its top
  // The two flags tell which fade was begun last, so that a run of moves starts one fade-in and a
  // rest starts one fade-out.
  bool startFlag = false;
  bool endFlag = false;
  TweenId barFade;
  TweenId autoScroll;  // the fling's step under way
  double speed = 0;
  bool free = true;  // no limit held the last move
  bool tracking = false;
  double touchStart = 0;
  double contentStart = 0;

  double contentHeight() const { return content.contentBounds().height(); }

  // With top 60, lowestEdge 430 and a height of 600, y may run from -170 to 60. The top is checked
  // last so that it wins: content of height 200 would be pushed to 230 by the lower edge, then
  // comes back to 60.
  void moveTo(double y) {
    const double height = contentHeight();
    free = true;
    if (y + height <= limits.lowestEdge) {
      y = limits.lowestEdge - height;
      free = false;
    }
    if (y > limits.top) {
      y = limits.top;
      free = false;
    }
    // Compared after the limits are applied, so pushing against a limit does not bring up the bar.
    const bool moved = y != content.y();
    content.y(y);
    const double range = limits.top - (limits.lowestEdge - height);
    // 0 at the top and 1 at the end; in the example above y -55 gives 115 / 230 = 0.5. Content
    // that fits exactly has no range and keeps the bar at its start.
    const double share = range != 0 ? (limits.top - y) / range : 0;
    scrollBar.y(barStart + (kBarLowestEnd - kBarHeight / 2 - barStart) * share);
    if (moved && !startFlag && scrollBar.alpha() < 1) {
      startFlag = true;
      endFlag = false;
      fadeBar(1);
    }
  }

  void fadeBar(double alpha) {
    // A fade still running would work against the new one on the same alpha.
    kit.tweens.cancel(barFade);
    barFade = kit.tweens.to(scrollBar, {.alpha = alpha}, {.time = kFadeMs, .lifetime = lifetime});
  }

  void fadeOut() {
    if (scrollBar.alpha() <= 0 || endFlag) return;
    startFlag = false;
    endFlag = true;
    fadeBar(0);
  }

  bool touch(const TouchEvent& event) {
    // Any touch takes over from a fling, whatever its phase.
    kit.tweens.cancel(autoScroll);
    autoScroll = {};
    if (!content.live()) return false;
    if (event.phase == TouchPhase::began) {
      tracking = true;
      speed = 0;
      touchStart = event.y;
      contentStart = content.y();
      return false;
    }
    if (!tracking) return false;
    if (event.phase == TouchPhase::moved) {
      const double before = content.y();
      // Measured from where the touch began, so a finger that went 50 points past a limit must
      // come back 50 before the content moves again.
      moveTo(contentStart + (event.y - touchStart));
      // Taken from the content, not the finger, so a move stopped by a limit leaves no speed.
      const double now = content.y() - before;
      // A finger that turns back within one move gives no fling.
      speed = (now > 0 && speed < 0) || (now < 0 && speed > 0) ? 0 : now;
      return false;
    }
    tracking = false;
    // Needed even without speed, because step is also what fades the bar out.
    nextStep();
    return false;
  }

  // A tween with no target serves as a 10 ms timer.
  void nextStep() {
    autoScroll =
        kit.tweens.to(content, {}, {.time = kStepMs, .lifetime = lifetime, .onComplete = [weak = weak_from_this()] {
                                      if (auto self = weak.lock()) self->step();
                                    }});
  }

  void step() {
    autoScroll = {};
    if (!content.live()) return;
    if (speed != 0) {
      const double y = content.y() + speed;
      speed *= kInertia;
      moveTo(y);
    }
    // A limit reached in this step ends the fling, since free is then false.
    if (speed != 0 && free && std::abs(speed) > kSlowest) return nextStep();
    fadeOut();
  }
};

AutoScrollList setScrollFunc(Toolkit& kit, Node parent, Node content, AutoScrollLimits limits, LifetimeId lifetime) {
  AutoScrollList list;
  list.state_ = std::make_shared<AutoScrollList::State>(kit, lifetime);
  auto& s = *list.state_;
  s.content = content;
  s.limits = limits;
  s.area = kit.display.rect(0, 0, 320, 480);
  s.area.color({0, 0, 0, 1});
  parent.insert(s.area);
  s.scrollBar = kit.display.rect(kBarX - kBarWidth / 2, 0, kBarWidth, kBarHeight);
  s.scrollBar.color({255, 255, 255, 255});
  parent.insert(s.scrollBar);
  // Taken once from the content as it stands at this call, whereas moveTo measures the height
  // afresh each time.
  s.barStart = content.y() - s.contentHeight() / 2 + kBarHeight / 2;
  s.scrollBar.y(s.barStart).alpha(0);
  s.area.onTouch([weak = std::weak_ptr(list.state_)](const TouchEvent& event) {
    auto self = weak.lock();
    return self && self->touch(event);
  });
  return list;
}

void AutoScrollList::moveTo(double y) {
  if (state_ && state_->content.live()) state_->moveTo(y);
}
Node AutoScrollList::scrollBar() const { return state_ ? state_->scrollBar : Node(); }
Node AutoScrollList::area() const { return state_ ? state_->area : Node(); }
double AutoScrollList::speed() const { return state_ ? state_->speed : 0; }
// Also true during the single step that follows a release without speed.
bool AutoScrollList::flinging() const { return state_ && state_->kit.tweens.running(state_->autoScroll); }

}  // namespace hm
