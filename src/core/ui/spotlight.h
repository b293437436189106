// The tutorial spotlight: darkens the screen but for a hole over the one control to touch next, or, without a hole,
// dims it behind a message and closes on any tap. One spot at a time over a group that belongs to it alone.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/ui/toolkit_base.h"
#include "platform/lifetime.h"

namespace hm {

struct SpotOptions {
  bool noMask = false;  // no hole: a tap anywhere closes the spot
  double alpha = 1;     // the cover's final alpha
};

class TutorialSpot {
 public:
  TutorialSpot(Toolkit& kit, Node group) : kit_(kit), tutoGroup(group), lifetime_(kit.lifetimes) {}

  // Nothing while a spot is shown. `shown` gets the spotlight's group once the cover has faded in.
  void set(Point hole, Point scale, std::function<void(Node group)> shown = {}, std::function<void()> ended = {},
           const SpotOptions& options = {});
  // Fades out and deletes what the spot put in the group, then calls its end once; 0 does it at once.
  void remove(double ms = 100);
  bool shown() const { return setFlag; }
  Node group() const { return tutoGroup; }

 private:
  Toolkit& kit_;
  Node tutoGroup;
  bool setFlag = false;
  std::uint64_t showing_ = 0;  // counts the spots set, so a fade-in knows whether its spot still stands
  std::function<void()> ended_;
  // The fades' ends call back into the spot's owner, so they end with the spot: a screen left while its spot fades
  // hears nothing more.
  Lifetime lifetime_;
};

// A spot's message as every hint shows it: white outlined words centred at `centre` over a window 40 points larger
// than the words each way. Gives the words' node.
Node drawSpotMessage(Toolkit& kit, Node group, std::string_view words, Point centre, double size = 12);

// Light with a dark round hole in its middle: the cover shows where it is light.
inline constexpr std::string_view kSpotMask = "image/mask/mask_c.png";

// The pointing finger that shows which control to touch next, without a cover: it stands in the parent with its
// centre at `at`, below and right of the control, and nudges toward it and back for as long as it stands.
Node makeTutorialFinger(Toolkit& kit, Node parent, Point at);

}  // namespace hm
