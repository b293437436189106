// A display tree on the fake resources, with a top layer for the native elements and a way to tap a text by name.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "platform/display.h"
#include "platform/fake_resources.h"

namespace hm::test {

struct NativeUiFixture {
  FakeResources resources;
  Display display{resources};
  Node layer = display.group();

  // The centre of the topmost text node that reads `text`, on the canvas.
  std::optional<Point> find(std::string_view text) {
    const auto& nodes = display.model().nodes;
    for (std::uint32_t slot = static_cast<std::uint32_t>(nodes.size()); slot-- > 0;) {
      const NodeData& node = nodes[slot];
      if (node.live && node.kind == NodeKind::text && node.text == text) {
        return display.handle(slot).contentBounds().centre();
      }
    }
    return std::nullopt;
  }

  // Taps where the text is, as the player would: the touch that ends near where it began, then the tap.
  void tap(std::string_view text) {
    if (const std::optional<Point> at = find(text)) tapAt(*at);
  }

  void tapAt(Point at) {
    display.dispatchTouch({.phase = TouchPhase::began, .x = at.x, .y = at.y, .xStart = at.x, .yStart = at.y});
    display.dispatchTouch({.phase = TouchPhase::ended, .x = at.x, .y = at.y, .xStart = at.x, .yStart = at.y});
  }
};

}  // namespace hm::test
