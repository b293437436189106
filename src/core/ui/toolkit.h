// What the widgets share across screens: the button whose tap is running (which blocks every other button), the
// toast shown and the message box open; and what they read of the player's tables and the masters. Both grow as
// widgets are added, so only the files that read them include this; the rest name the Toolkit (toolkit_base.h).
//
// The game owns one Toolkit; tests make their own over a display of their own.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/ui/toolkit_base.h"
#include "platform/display.h"
#include "platform/tween.h"

namespace hm {

struct OwnedHero {
  int lv = 0;
  int rank = 0;
  int color = 1;
};

// What the widgets read of the player's tables and the masters. Each answers nothing when it does not know.
struct ToolkitLookups {
  std::function<std::optional<int>(int soulNo)> soulLevel;
  std::function<std::optional<std::int64_t>(int itemNo)> ownedQuantity;  // souls and items alike
  std::function<std::optional<int>(int itemNo)> itemColor;
  std::function<std::optional<std::string>(int itemNo)> itemName;
  std::function<std::optional<OwnedHero>(int heroNo)> ownedHero;
  std::function<std::optional<int>(int heroNo)> heroType;
  std::function<std::optional<std::string>(int heroNo)> heroName;
  std::function<std::optional<std::string>(int stageNo)> stageName;
  std::function<std::optional<std::string>(int stageNo)> stageMapPicture;  // the `img` of the stage's map
  // The home screen's cached state, which an unlocked facility makes stale.
  std::function<void()> forgetHomeState;
};

struct WidgetState {
  Node tapPushFlag;  // the button whose tap animation runs; blocks all buttons while it is live
  struct Toast {
    Node group;
    TweenId transObj;  // the wait, then the fade
  } MNW_POINTA;        // the toast shown
  // The rest scales of objects that run a tween loop, so a pulsing button is pressed from its rest size.
  std::vector<std::pair<Node, Point>> restScales;
  Node messageCover;  // the open message box's cover; a box removed with its layer counts as closed
  bool messageClosing = false;
  // A long press's pending transition. Whatever starts one leaves it here, so that the end of any touch (at the
  // scene manager or a button) cancels it and a press that was let go never fires.
  TweenId longTouch;
};

}  // namespace hm
