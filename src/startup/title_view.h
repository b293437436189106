// What the title shows: the picture falling into place with its lettering, sparks and logo, then the version, the
// pulsing "TOUCH TO START" and the row of buttons. A tap before the buttons are there puts everything in its place.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/ids.h"
#include "base/random.h"
#include "platform/display.h"
#include "platform/lifetime.h"

namespace hm {

struct Toolkit;

inline constexpr int kSparks = 50;
inline constexpr double kTitleFallMs = 3000;

struct TitleButton {
  TextId label;
  Point at;
  double size = 11;
  double widest = 75;
  std::function<void()> onPush;
};

// The buttons of a build: the carrier build has its page button and moves server choice up to make room.
struct TitleActions {
  std::function<void()> cacheReset, page, serverChoice, transfer;
};
std::vector<TitleButton> titleButtons(bool carrier, TitleActions actions);

class TitleView {
 public:
  // Draws into `background`; what moves belongs to `lifetime`.
  TitleView(Toolkit& kit, Node background, Random& random, LifetimeId lifetime);

  // The animation; the picture takes every tap from its start and tells `onTap` of the end of each.
  void animate(std::function<void()> onTap);
  // Everything where the animation leaves it, at once.
  void skip();
  // The version and the buttons, once.
  void showTitle(const std::string& version, const std::vector<TitleButton>& buttons);
  bool titleShown() const { return shown_; }
  Node picture() const { return picture_; }

 private:
  void spark();
  void lettered();
  void logoIn();

  Toolkit& kit_;
  Node background_;
  Random& random_;
  LifetimeId lifetime_;
  Node picture_;
  Node lettering_;
  Node logo_;
  Node cover_;
  std::vector<Node> sparks_;
  bool shown_ = false;
  std::string version_;
  std::vector<TitleButton> buttons_;
  // The view waits for the animation when it is asked for before the logo has come.
  bool wanted_ = false;
};

}  // namespace hm
