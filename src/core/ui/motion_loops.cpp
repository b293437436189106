/*
 * Runs endless tween loops on display objects, and adds a few independent helpers for deletion,
 * capture, time and direction. Each loop reads the object's resting values at the call, puts the
 * closure for one leg on the heap and starts it through a one-millisecond wait. When a leg's tween
 * or wait completes, its callback checks that the object is still live and calls the same closure
 * again. The code keeps no list of running loops: the pending callback is what holds a loop.
 */
#include "core/ui/motion_loops.h"
#include "core/ui/toolkit_base.h"
#include "platform/clock.h"
#include "platform/lifetime.h"
#include "platform/tween.h"

#include <cmath>
#include <numbers>

namespace hm {
namespace {

struct Rest {
  double Dx, Dy, DxScale, DyScale, Dalpha, Drotation;
};

Rest restOf(Node node) { return {node.x(), node.y(), node.xScale(), node.yScale(), node.alpha(), node.rotation()}; }

// Fills all six fields, the pose's value first and the rest's where the pose has none. A pose with
// only alpha set therefore still tweens position, scale and rotation towards their resting values.
TweenTarget towards(const Pose& pose, const Rest& rest) {
  TweenTarget target;
  target.x = pose.x.value_or(rest.Dx);
  target.y = pose.y.value_or(rest.Dy);
  target.xScale = pose.xScale.value_or(rest.DxScale);
  target.yScale = pose.yScale.value_or(rest.DyScale);
  target.alpha = pose.alpha.value_or(rest.Dalpha);
  target.rotation = pose.rotation.value_or(rest.Drotation);
  return target;
}

TweenTarget towards(const Rest& rest) { return towards(Pose{}, rest); }

// Dereferences every optional unchecked, so it may only be given targets built by towards(), not
// partial ones such as the scale-only targets in breathing().
void jump(Node node, const TweenTarget& to) {
  node.at(*to.x, *to.y).scale(*to.xScale, *to.yScale).alpha(*to.alpha).rotation(*to.rotation);
}

// A wait that belongs to the object, so that cancelling its tweens ends the loop too.
void wait(Toolkit& kit, Node node, double ms, std::function<void()> then) {
  // The empty target changes no property, which leaves the tween as a plain timer tied to the
  // node.
  kit.tweens.to(node, {}, {.time = ms, .onComplete = std::move(then)});
}

// Every loop starts a millisecond late, after the caller has finished placing the object.
void startLoop(Toolkit& kit, Node node, std::function<void()> first) { wait(kit, node, 1, std::move(first)); }

}  // namespace

void repeatMotion(Toolkit& kit, Node node, double tTime, const Pose& target) {
  if (!node) return;
  // Read at the call, not when the first leg starts, so a move made in between is not part of the
  // pose the loop returns to.
  const Rest rest = restOf(node);
  // push() looks this scale up, so a button pressed in mid-pulse grows from its resting size and
  // not from the size the loop has it at.
  kit.setRestScale(node, {rest.DxScale, rest.DyScale});
  auto leg = std::make_shared<std::function<void()>>();
  *leg = [&kit, node, tTime, rest, to = towards(target, rest), weak = std::weak_ptr(leg)] {
    // The closure holds itself only weakly, since a strong capture would be a cycle that never
    // frees. The lock succeeds because whoever runs the leg, the starting wait or the previous
    // callback, still owns it; the new callback then takes that ownership over.
    auto self = weak.lock();
    kit.tweens.to(node, to, {.time = tTime, .onComplete = [node, rest, self] {
                               if (!node.live()) return;
                               jump(node, towards(rest));
                               (*self)();
                             }});
  };
  startLoop(kit, node, [leg] { (*leg)(); });
}

void repeatMotionB(Toolkit& kit, Node node, double tTime, const Pose& target) {
  if (!node) return;
  const Rest rest = restOf(node);
  kit.setRestScale(node, {rest.DxScale, rest.DyScale});
  auto leg = std::make_shared<std::function<void()>>();
  *leg = [&kit, node, tTime, rest, to = towards(target, rest), weak = std::weak_ptr(leg)] {
    auto self = weak.lock();
    // The way out hands self on to the way back, so the closure has an owner throughout both
    // halves of a cycle of 2 x tTime.
    kit.tweens.to(node, to, {.time = tTime, .onComplete = [&kit, node, tTime, rest, self] {
                               if (!node.live()) return;
                               kit.tweens.to(node, towards(rest), {.time = tTime, .onComplete = [node, self] {
                                                                     if (!node.live()) return;
                                                                     (*self)();
                                                                   }});
                             }});
  };
  startLoop(kit, node, [leg] { (*leg)(); });
}

void roopMotion(Toolkit& kit, Node node, double tTime, const std::vector<Pose>& poses) {
  if (!node) return;
  const Rest rest = restOf(node);
  kit.setRestScale(node, {rest.DxScale, rest.DyScale});
  // Shared, because each wait's callback captures by copy: a plain counter would start at 0 again
  // on every leg.
  auto index = std::make_shared<std::size_t>(0);
  auto leg = std::make_shared<std::function<void()>>();
  *leg = [&kit, node, tTime, rest, poses, index, weak = std::weak_ptr(leg)] {
    auto self = weak.lock();
    wait(kit, node, tTime, [node, rest, poses, index, self] {
      if (!node.live()) return;
      // With poses A and B and tTime 100, the object shows A 100 ms after the first leg starts, B
      // at 200, rest at 300 and A again at 400. An empty list just jumps to rest every time.
      if (*index < poses.size()) {
        jump(node, towards(poses[(*index)++], rest));
      } else {
        jump(node, towards(rest));
        *index = 0;
      }
      (*self)();
    });
  };
  startLoop(kit, node, [leg] { (*leg)(); });
}

void breathing(Toolkit& kit, Node node, double tTime, double factor) {
  if (!node) return;
  const double brDx = node.xScale();
  const double brDy = node.yScale();
  auto leg = std::make_shared<std::function<void()>>();
  *leg = [&kit, node, tTime, brDx, brDy, factor, weak = std::weak_ptr(leg)] {
    auto self = weak.lock();
    // Both targets are computed from the scale read at the call, so rounding or a late frame can't
    // build up: 0.5 with factor 1.05 goes to 0.525 and back to exactly 0.5. Position, alpha and
    // rotation stay free for other code.
    TweenTarget out{.xScale = brDx * factor, .yScale = brDy * factor};
    kit.tweens.to(node, out, {.time = tTime, .onComplete = [&kit, node, tTime, brDx, brDy, self] {
                                if (!node.live()) return;
                                TweenTarget back{.xScale = brDx, .yScale = brDy};
                                kit.tweens.to(node, back, {.time = tTime, .onComplete = [node, self] {
                                                             if (!node.live()) return;
                                                             (*self)();
                                                           }});
                              }});
  };
  startLoop(kit, node, [leg] { (*leg)(); });
}

void breathingB(Toolkit& kit, Node node, double tTime, double factor, double alpha) {
  if (!node) return;
  const double brDx = node.xScale();
  const double brDy = node.yScale();
  const double restAlpha = node.alpha();
  auto leg = std::make_shared<std::function<void()>>();
  *leg = [&kit, node, tTime, brDx, brDy, restAlpha, factor, alpha, weak = std::weak_ptr(leg)] {
    auto self = weak.lock();
    wait(kit, node, tTime, [&kit, node, tTime, brDx, brDy, restAlpha, factor, alpha, self] {
      if (!node.live()) return;
      // Captures are const inside this lambda, so the setters are called on a copy of the handle,
      // which names the same object.
      Node(node).scale(brDx * factor, brDy * factor).alpha(alpha);
      wait(kit, node, tTime, [node, brDx, brDy, restAlpha, self] {
        if (!node.live()) return;
        Node(node).scale(brDx, brDy).alpha(restAlpha);
        (*self)();
      });
    });
  };
  startLoop(kit, node, [leg] { (*leg)(); });
}

void flashing(Toolkit& kit, Node image) {
  if (!image) return;
  FillEffect exposure{.kind = Effect::exposure};
  // Attached once, before the loop, because the legs only tween the parameter of an effect already
  // on the image.
  image.effect(exposure);
  auto leg = std::make_shared<std::function<void()>>();
  *leg = [&kit, image, weak = std::weak_ptr(leg)] {
    auto self = weak.lock();
    kit.tweens.to(image, {.effectParams = {{0, 0.5}}}, {.time = 300, .onComplete = [&kit, image, self] {
                                                          if (!image.live()) return;
                                                          kit.tweens.to(image, {.effectParams = {{0, 0}}},
                                                                        {.time = 300, .onComplete = [image, self] {
                                                                           if (!image.live()) return;
                                                                           (*self)();
                                                                         }});
                                                        }});
  };
  startLoop(kit, image, [leg] { (*leg)(); });
}

Node del(Node node) {
  if (!node.live()) return node;
  node.remove();
  return {};
}

void resetView(const std::vector<Node>& groups) {
  for (Node group : groups) resetViewB(group);
}

void resetViewB(Node group) {
  // Counts down because a removal shifts the children after it: three children go as 2, 1, 0. An
  // empty group never enters the body.
  for (int i = group.childCount(); i-- > 0;) del(group.child(i));
}

void screenshot(Toolkit& kit, Node object, std::string_view fileName, Folder folder) {
  if (object && kit.capture) kit.capture(object, fileName, folder);
}

std::time_t mkTime(const LocalTime& when) {
  const std::time_t now = std::time(nullptr);
  std::tm today{};
  localtime_r(&now, &today);
  std::tm moment{};
  // std::tm counts years from 1900 and months from 0, so 2024 and month 3 become 124 and 2;
  // today's parts are already in that form.
  moment.tm_year = when.year ? *when.year - 1900 : today.tm_year;
  moment.tm_mon = when.month ? *when.month - 1 : today.tm_mon;
  moment.tm_mday = when.day.value_or(today.tm_mday);
  moment.tm_hour = when.hour;
  moment.tm_min = when.minute;
  moment.tm_sec = when.second;
  // A negative value lets mktime work out whether daylight saving applies on that date. It also
  // carries over days past the month's end: 30 February 2023 gives 2 March.
  moment.tm_isdst = -1;
  return std::mktime(&moment);
}

Heading getAngle(Point from, Point to, double steps) {
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  Heading heading;
  heading.distance = std::hypot(dx, dy);
  heading.angle = std::atan2(dy, dx) * 180 / std::numbers::pi;
  // From (0, 0) to (30, 40) the distance is 50; steps 10 and steps -5 both give length 5, and so a
  // step of (3, 4).
  const double length = steps > 0 ? heading.distance / steps : -steps;
  // Equal points would divide by zero, so their step stays (0, 0).
  if (heading.distance > 0) {
    heading.stepX = dx / heading.distance * length;
    heading.stepY = dy / heading.distance * length;
  }
  return heading;
}

}  // namespace hm
