/*
 * Holds the Toolkit code that needs the full WidgetState and ToolkitLookups: making and freeing
 * both parts, and working on the shared state.
 */
#include "core/ui/toolkit.h"

#include <algorithm>

namespace hm {

void ToolkitPartDeleter::operator()(WidgetState* part) const { delete part; }
void ToolkitPartDeleter::operator()(ToolkitLookups* part) const { delete part; }

ToolkitPart<WidgetState> newWidgetState() { return ToolkitPart<WidgetState>(new WidgetState()); }
ToolkitPart<ToolkitLookups> newToolkitLookups() { return ToolkitPart<ToolkitLookups>(new ToolkitLookups()); }

bool Toolkit::messageOpen() const { return shared->messageCover.live() && !shared->messageClosing; }

bool Toolkit::buttonsBlocked() const { return shared->tapPushFlag.live(); }

void Toolkit::cancelLongTouch() {
  // The stored id is emptied before cancel runs, so a second call does nothing.
  if (shared->longTouch) tweens.cancel(std::exchange(shared->longTouch, TweenId{}));
}

void Toolkit::setRestScale(Node node, Point scale) {
  // Drops entries of dead objects along with this node's old one, so the list stays short and
  // holds one scale per node.
  std::erase_if(shared->restScales, [&](const auto& entry) { return !entry.first.live() || entry.first == node; });
  shared->restScales.emplace_back(node, scale);
}

std::optional<Point> Toolkit::restScale(Node node) const {
  for (const auto& [object, scale] : shared->restScales) {
    if (object == node && object.live()) return scale;
  }
  return std::nullopt;
}

}  // namespace hm
