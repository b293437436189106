/*
 * Scrolls a list by moving one holder group: its y is 0 at the top and falls to the negative limit
 * at the end. A touch drags the holder directly; its release starts a fling, which hands over to
 * settling once it slows, and settling tweens the holder back if it lies past an end. Meanwhile a
 * frame listener keeps the bar in step until the list rests. Copies of a view share one state,
 * which frame listeners and tween callbacks hold weakly and the touch area holds strongly.
 */
#include "core/ui/scroll_view.h"
#include "core/ui/toolkit_base.h"
#include "platform/easing.h"
#include "platform/tween.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace hm {
namespace {

constexpr double kBand = 0.4;
// The fling's speed is multiplied by one of these each frame. Released at 10 and staying inside,
// it falls to 8, 6.4 and so on, dropping below 1 on the 11th frame after about 37 units.
constexpr double kInsideBrake = 0.8;
constexpr double kOutsideBrake = 0.6;
constexpr double kSettleMs = 400;
// Both slacks are measured on each axis from where the touch began, not from the previous event.
constexpr double kTapSlack = 20;
constexpr double kHoldSlack = 5;
// These three count frames, not milliseconds.
constexpr int kLongAfter = 15;
constexpr int kRepeatAfter = 20;
constexpr int kRepeatEvery = 5;
constexpr double kAreaMaskLight = 92;  // of the mask's 100 pixels, those inside its border

}  // namespace

struct ScrollView::State : std::enable_shared_from_this<State> {
  explicit State(Toolkit& toolkit) : kit(toolkit) {}

  Toolkit& kit;
  Node view;
  Node holder;
  Node bar;
  Node area;
  double visibleHeight = 0;
  double creationHeight = 0;  // the bar's travel keeps to this
  double limit = 0;           // -height
  double barLength = 0;
  double barHome = 0;
  bool longPress = false;

  bool focused = false;
  double startOffset = 0;
  double previousOffset = 0;
  std::vector<TweenId> settles;
  TweenId positioning;
  double velocity = 0;
  std::optional<std::uint64_t> barListener, flingListener, counterListener, repeatListener;
  int counter = 0;
  bool longState = false;
  std::function<void()> longHandler;

  double offset() const { return holder.y(); }
  void setOffset(double y) { holder.y(y); }

  // Every listener asks this first, so a list removed in mid-motion stops them all.
  bool gone() {
    if (view.live()) return false;
    stopAll();
    return true;
  }
  void stop(std::optional<std::uint64_t>& listener) {
    if (listener) kit.frames.remove(*listener);
    listener.reset();
  }
  void stopAll() {
    stop(barListener);
    stop(flingListener);
    stop(counterListener);
    stop(repeatListener);
  }
  // The listener holds the state weakly, so it does not keep a dropped list alive; the locked
  // pointer keeps the state alive through the tick, even if the tick removes its own listener.
  std::uint64_t every(void (State::*tick)()) {
    return kit.frames.add([weak = weak_from_this(), tick] {
      if (auto self = weak.lock(); self && !self->gone()) ((*self).*tick)();
    });
  }

  // The bar covers its free track while the content covers its reach. With 480 visible, a reach of
  // 480 and a bar of 70, offset -240 puts the bar 240 * 410 / 480 = 205 below its home. No reach
  // means no travel, and the return avoids dividing by zero.
  void placeBar() {
    if (creationHeight <= 0) return;
    bar.y(barHome - offset() * (visibleHeight - barLength) / creationHeight);
  }
  void countLong() {
    if (++counter > kLongAfter) longState = true;
  }
  // Uses the count kept by countLong, so the handler runs on frames 25, 30, 35 and so on of a
  // hold.
  void repeat() {
    if (!longState) return stop(repeatListener);
    if (counter % kRepeatEvery != 0 || !longHandler) return;
    auto handler = longHandler;  // a copy: the handler may set another
    handler();
  }
  void fling() {
    const bool inside = offset() < 0 && offset() > limit;
    velocity *= inside ? kInsideBrake : kOutsideBrake;
    setOffset(offset() + velocity);
    if (std::abs(velocity) < 1) {
      stop(flingListener);
      settle();
    }
  }
  // Clearing longState also ends the repeat listener, which removes itself on its next frame.
  void resetLong() {
    counter = 0;
    longState = false;
    stop(counterListener);
  }
  void settled() {
    stop(barListener);
    if (longPress) resetLong();
  }
  // An offset between the ends is its own target, so the list comes to rest at once without a
  // tween. With a limit of -300, an offset of -340 glides back to -300.
  void settle() {
    const double target = offset() > 0 ? 0 : offset() < limit ? limit : offset();
    if (target == offset()) return settled();
    settles.push_back(kit.tweens.to(
        holder, {.y = target}, {.time = kSettleMs, .easing = Easing::outExpo, .onComplete = [weak = weak_from_this()] {
                                  if (auto self = weak.lock(); self && !self->gone()) self->settled();
                                }}));
  }

  bool touch(const TouchEvent& event) {
    if (gone()) return false;
    if (event.phase == TouchPhase::began) {
      stop(flingListener);
      // A settling tween still running would pull the holder away from the finger, so it is
      // cancelled before the start offset is read.
      for (TweenId id : settles) kit.tweens.cancel(id);
      settles.clear();
      kit.display.setFocus(area);
      focused = true;
      startOffset = previousOffset = offset();
      if (!barListener) barListener = every(&State::placeBar);
      if (longPress) {
        counter = 0;
        longState = false;
        if (!counterListener) counterListener = every(&State::countLong);
      }
      return false;
    }
    // Moves and ends count only after a touch that began on this area.
    if (!focused) return false;
    const double dx = std::abs(event.x - event.xStart);
    const double dy = std::abs(event.y - event.yStart);
    if (event.phase == TouchPhase::moved) {
      // A nearly still finger held for more than 20 frames repeats the handler instead of
      // dragging. The repeat is armed by a moved event, not by the counter alone.
      if (dx <= kHoldSlack && dy <= kHoldSlack && longPress && counter > kRepeatAfter) {
        if (longHandler && !repeatListener) repeatListener = every(&State::repeat);
        return false;
      }
      previousOffset = offset();
      const double target = (event.y - event.yStart) + startOffset;
      // The case depends on where the holder stands before this move. Past an end only 0.4 of the
      // overshoot counts: with a limit of -300 and the holder at -310, a target of -350 gives
      // -320.
      if (offset() > 0) {
        setOffset(target * kBand);
      } else if (offset() < limit) {
        setOffset(limit + (target - limit) * kBand);
      } else {
        setOffset(target);
      }
      return false;
    }
    // Ended or cancelled.
    focused = false;
    kit.display.setFocus({});
    if (dx <= kTapSlack && dy <= kTapSlack) {
      stop(barListener);
      if (longPress) resetLong();
      return false;
    }
    if (offset() < 0 && offset() > limit) {
      // The step of the last move becomes the fling's speed per frame: from -100 to -112 gives
      // -12.
      velocity = offset() - previousOffset;
      if (!flingListener) flingListener = every(&State::fling);
    } else {
      settle();
    }
    return false;
  }
};

// The bar is to the visible height as the visible height is to the whole content: 200 visible with
// a reach of 600 gives 40000 / 800 = 50.
double scrollBarLength(double visibleHeight, double scrollHeight) {
  const double length = visibleHeight * visibleHeight / (visibleHeight + scrollHeight);
  return std::clamp(length, 30.0, 70.0);
}

ScrollView makeScrollView(Toolkit& kit, const ScrollViewOptions& options) {
  ScrollView view;
  view.state_ = std::make_shared<ScrollView::State>(kit);
  auto& s = *view.state_;
  s.visibleHeight = options.height;
  s.creationHeight = options.scrollHeight;
  s.limit = -options.scrollHeight;
  s.longPress = options.longPress;
  s.view = kit.display.group();
  s.holder = kit.display.group();
  s.view.insert(s.holder);
  s.holder.insert(options.content);

  const double left = options.centreX - options.width / 2;
  const double top = options.centreY - options.height / 2;
  s.barLength = scrollBarLength(options.height, options.scrollHeight);
  const ScrollBarStyle style = options.bar.value_or(ScrollBarStyle{});
  Node barGroup = kit.display.group();
  s.view.insert(barGroup);
  s.bar = kit.display.rect(left + style.dx, top + style.dy, style.width, s.barLength);
  s.bar.color(style.color);
  // Anchored at its top left corner, so the bar's y is its top edge, which placeBar counts on.
  s.bar.anchor(0, 0).at(left + style.dx, top + style.dy);
  s.barHome = top + style.dy;
  barGroup.insert(s.bar);
  // A hidden bar is still built, so placeBar can move it without checking for one.
  if (!options.bar || options.scrollHeight == 0) s.bar.visible(false);

  s.area = kit.display.rect(left, top, options.width, options.height);
  s.area.color({0, 0, 0, 1});
  s.view.insert(s.area);
  s.area.onTouch([state = view.state_](const TouchEvent& event) { return state->touch(event); });
  return view;
}

Node ScrollView::node() const { return state_ ? state_->view : Node(); }
double ScrollView::getYpos() const { return state_ ? -state_->offset() : 0; }
double ScrollView::barLength() const { return state_ ? state_->barLength : 0; }
bool ScrollView::moving() const {
  return state_ && (state_->flingListener || !state_->settles.empty() || state_->barListener);
}

// The height is the reach beyond the visible area: 200 makes the lowest offset -200. The holder
// stays where it is, and the bar's travel keeps the reach given at creation.
void ScrollView::setViewHeight(double height) {
  if (state_) state_->limit = -height;
}

void ScrollView::setLongFunc(std::function<void()> handler) {
  if (state_) state_->longHandler = std::move(handler);
}

// Takes a distance scrolled down, so 120 puts the holder at -120; it is not clamped to the reach.
// A newer call cancels the one still gliding.
void ScrollView::setYpos(double y, double ms) {
  if (!state_) return;
  auto& s = *state_;
  s.kit.tweens.cancel(s.positioning);
  const auto arrive = [weak = std::weak_ptr(state_), y] {
    auto self = weak.lock();
    if (!self || self->gone()) return;
    self->setOffset(-y);
    self->placeBar();
  };
  if (ms <= 0) return arrive();
  s.positioning = s.kit.tweens.to(s.holder, {.y = -y}, {.time = ms, .easing = Easing::outExpo, .onComplete = arrive});
}

// The mask is scaled so that its light part, not its full width, spans the area: for a width of
// 320 the scale is 320 / 92, about 3.48.
void maskToArea(Node group, double centreX, double centreY, double width, double height) {
  group.mask({Folder::resource, std::string(kAreaMask)}, centreX, centreY, width / kAreaMaskLight,
             height / kAreaMaskLight);
}

double scrollReach(double contentEnd, double visibleHeight) { return std::max(0.0, contentEnd - visibleHeight); }

// The options come by value, so a content group can be filled in here without touching the
// caller's.
ScrollList makeScrollList(Toolkit& kit, Node parent, ScrollViewOptions options) {
  ScrollList list;
  list.clip = kit.display.group();
  parent.insert(list.clip);
  if (!options.content) options.content = kit.display.group();
  list.content = options.content;
  list.view = makeScrollView(kit, options);
  list.clip.insert(list.view.node());
  maskToArea(list.clip, options.centreX, options.centreY, options.width, options.height);
  return list;
}

}  // namespace hm
