// The login bonus over the home screen: the month's calendar of daily gifts, the window of what a claim brought and
// the detail of a cell. The home screen's arrival and its bonus button open it:
//
//   showLoginBonus(*this, {.popup = layers_.popupGroup, .window = layers_.windowGroup,
//                          .onClaimed = [this] { loginBadge_.remove(); }, .done = [this] { next(); }});
#pragma once

#include <functional>

#include "platform/display.h"

namespace hm {

class Scene;

struct LoginBonusOptions {
  Node popup;   // the home screen's popup group, which the calendar empties and fills
  Node window;  // the group above it, for the reward window and a cell's detail
  // After the first claim that succeeded: the home screen takes its bonus badge down.
  std::function<void()> onClaimed;
  // Once the calendar's close button has closed it.
  std::function<void()> done;
};

// Asks for the month's state and shows the calendar; a failed request leaves it unopened and calls nothing.
void showLoginBonus(Scene& home, LoginBonusOptions options);

}  // namespace hm
