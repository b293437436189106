// The endless small motions that decorate screens (spins, pulses, blinks, bobs, flashes), the safe ways to delete
// objects, and three small utilities. The flip-book drivers are in ticked_flip_book.h.
//
// A loop lives on its object: removing the object ends it at the end of its current leg, and cancelling the object's
// tweens (as a tap on a button does) ends it at once. So a screen never has to stop one.
#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/display.h"
#include "platform/lifetime.h"

namespace hm {

struct Toolkit;

// What a loop moves; a field left empty keeps the value the object had when the loop started.
struct Pose {
  std::optional<double> x, y, xScale, yScale, alpha, rotation;
};

// From the rest pose to the target in tTime ms, then a jump back: an endless spin.
void repeatMotion(Toolkit& kit, Node node, double tTime, const Pose& target);
// To the target and back, each in tTime ms: pulses, blinks, bobs.
void repeatMotionB(Toolkit& kit, Node node, double tTime, const Pose& target);
// Waits tTime ms before jumping to each pose in turn, then back to the rest pose.
void roopMotion(Toolkit& kit, Node node, double tTime, const std::vector<Pose>& poses);
// Scales to rest x factor and back, each in tTime ms.
void breathing(Toolkit& kit, Node node, double tTime = 1000, double factor = 1.05);
// Jumps between the rest and rest x factor with the given alpha, every tTime ms.
void breathingB(Toolkit& kit, Node node, double tTime = 1000, double factor = 1.05, double alpha = 1);
// An exposure that rises to 0.5 and falls back, 300 ms each way.
void flashing(Toolkit& kit, Node image);

// Removes a live object and gives an empty handle; gives anything else back as it was: `x = del(x)`.
Node del(Node node);
// Empties each group, leaving the groups themselves.
void resetView(const std::vector<Node>& groups);
void resetViewB(Node group);

void screenshot(Toolkit& kit, Node object, std::string_view fileName = "screenshot.jpg",
                Folder folder = Folder::documents);

// Seconds since the epoch of a local date and time; a missing date part is today's, a missing time part 0.
struct LocalTime {
  std::optional<int> year, month, day;
  int hour = 0, minute = 0, second = 0;
};
std::time_t mkTime(const LocalTime& when);

struct Heading {
  double distance = 0;
  double angle = 0;  // degrees
  double stepX = 0;
  double stepY = 0;
};
// A step of distance / steps when steps > 0, else a step of length -steps.
Heading getAngle(Point from, Point to, double steps);

}  // namespace hm
