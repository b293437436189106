// Touches and taps, from the frame loop to the objects' listeners.
//
// A touch goes top-down: each object under it, then that object's groups, until a listener consumes it. Once objects
// have taken the focus, the rest of that touch goes to them alone, in the order they took it. Listeners are copied
// before they run, because a listener may remove its own object (and so its own slot's listener).
#include <algorithm>
#include <cmath>

#include "platform/display.h"

namespace hm {

namespace {

// How far a finger may wander, in canvas points, and still tap.
constexpr double kTapSlop = 10;
// Taps this close in time and place count as one double (or triple) tap.
constexpr double kMultiTapMs = 350;

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

void Display::setFocus(Node node) {
  if (!node) {
    focus_.clear();
    focusTouch_.reset();
    return;
  }
  // During one "began" the focus gathers; at any other time the object takes it over from whoever held it.
  if (!inBegan_ || focusTouch_ != currentTouch_) focus_.clear();
  focusTouch_ = currentTouch_;
  if (std::find(focus_.begin(), focus_.end(), node) == focus_.end()) focus_.push_back(node);
}

void Display::onUnconsumedTouch(TouchListener listener) { unconsumed_ = std::move(listener); }

std::optional<bool> Display::deliverToFocus(const TouchEvent& event) {
  const std::vector<Node> focused = focus_;
  bool anyLive = false;
  bool consumed = false;
  for (const Node& node : focused) {
    const NodeData* data = node.data();
    if (!data) continue;
    anyLive = true;
    if (!data->onTouch) continue;
    const TouchListener listener = data->onTouch;
    consumed = listener(event) || consumed;
  }
  if (!anyLive) return std::nullopt;
  return consumed;
}

void Display::trackTouch(const TouchEvent& event) {
  auto track = std::find_if(touches_.begin(), touches_.end(), [&](const TouchTrack& t) { return t.id == event.id; });
  if (event.phase == TouchPhase::began) {
    if (track == touches_.end()) track = touches_.insert(touches_.end(), TouchTrack{.id = event.id});
    *track = {.id = event.id, .start = {event.xStart, event.yStart}};
    return;
  }
  if (track == touches_.end()) return;
  if (distance(track->start, {event.x, event.y}) > kTapSlop) track->strayed = true;
}

std::optional<TapEvent> Display::tapAfter(const TouchEvent& event) {
  auto track = std::find_if(touches_.begin(), touches_.end(), [&](const TouchTrack& t) { return t.id == event.id; });
  if (track == touches_.end()) return std::nullopt;
  const bool tapped = event.phase == TouchPhase::ended && !track->strayed;
  touches_.erase(track);
  if (!tapped) return std::nullopt;

  const Point at{event.x, event.y};
  const bool again =
      lastTap_.count > 0 && event.time - lastTap_.time <= kMultiTapMs && distance(lastTap_.at, at) <= kTapSlop;
  lastTap_ = {.at = at, .time = event.time, .count = again ? lastTap_.count + 1 : 1};
  return TapEvent{.x = at.x, .y = at.y, .numTaps = lastTap_.count};
}

bool Display::dispatchTouch(const TouchEvent& event) {
  currentTouch_ = event.id;
  trackTouch(event);
  const bool finishing = event.phase == TouchPhase::ended || event.phase == TouchPhase::cancelled;

  std::optional<bool> consumed;
  if (event.phase != TouchPhase::began && focusTouch_ == event.id) consumed = deliverToFocus(event);
  if (!consumed) {
    inBegan_ = event.phase == TouchPhase::began;
    consumed = false;
    for (const Node& target : targetsAt({event.x, event.y}, false)) {
      const NodeData* data = target.data();
      if (!data || !data->onTouch) continue;
      const TouchListener listener = data->onTouch;
      if (listener(event)) {
        consumed = true;
        break;
      }
    }
    inBegan_ = false;
  }
  if (!*consumed && unconsumed_) {
    const TouchListener listener = unconsumed_;
    listener(event);
  }
  if (finishing && focusTouch_ == event.id) setFocus({});

  if (finishing) {
    if (const std::optional<TapEvent> tap = tapAfter(event)) dispatchTap(*tap);
  }
  return *consumed;
}

bool Display::dispatchTap(const TapEvent& event) {
  for (const Node& target : targetsAt({event.x, event.y}, true)) {
    const NodeData* data = target.data();
    if (!data || !data->onTap) continue;
    const TapListener listener = data->onTap;
    if (listener(event)) return true;
  }
  return false;
}

}  // namespace hm
