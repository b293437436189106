// The framed panel under every popup, dialog and list, the title bar in the same frame, and the grow-and-shrink
// animation that opens and closes popups.
#pragma once

#include <functional>

#include "core/ui/window_style.h"
#include "platform/display.h"
#include "platform/lifetime.h"

namespace hm {

struct Toolkit;

// A new group in parent holding a panel of width x height centred at (x, y).
Node makeGeneralWindow(Toolkit& kit, Node parent, double x, double y, double width, double height,
                       const WindowOptions& options = {});
// A title bar width x 25 centred at (x, y).
Node makeTitleWindow(Toolkit& kit, Node parent, double x, double y, double width, const WindowOptions& options = {});

enum class PopupMode { open, close };

// A rectangle that swallows every touch and tap, by its top-left corner.
Node blocker(Toolkit& kit, Node parent, double left, double top, double width, double height, Color color);

// Grows a full-canvas popup group out of (x, y), or shrinks it back there; touches are blocked while it moves. After a
// close the group is put back as it was, so it can be opened again.
void popupWindow(Toolkit& kit, Node group, Node dim, Point from, double ms, PopupMode mode,
                 std::function<void()> onDone = {}, LifetimeId lifetime = kGameLifetime);

}  // namespace hm
