// What the driver reports of the game: the visible texts and pictures with their centres on the canvas, the topmost
// alert and what was needed and not found.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "core/game.h"
#include "platform/geometry.h"
#include "platform/platform.h"

namespace hm::drive {

struct VisibleNode {
  enum class Kind { text, image } kind = Kind::text;
  // The text, or the picture's path.
  std::string name;
  Bounds bounds;
};

// Bottom first, as drawn: only what is shown (visible and not transparent, with all its groups) and on the canvas.
std::vector<VisibleNode> visibleNodes(const Display& display);

// The topmost (last drawn) node of that kind whose name matches: equal for texts, ending with `name` for pictures.
std::optional<VisibleNode> findVisible(const Display& display, VisibleNode::Kind kind, const std::string& name);

Json playerOf(const Player& player);
// Each picture, sound or text that was needed and not found, since the game started.
std::vector<std::string> missingOf(Platform& platform, const Game& game);
Json stateOf(Platform& platform, const Game& game);

}  // namespace hm::drive
