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
  Color color;  // a text's colour, a picture's tint
  // Where it is drawn: the stage's child it lies in ("2"), or the popup that holds it, as the places of the groups
  // down to it ("0.3.1"). A popup is a group that opens with a touch-taking cover over most of the canvas.
  std::string layer;
};

// Bottom first, as drawn: only what is shown (visible and not transparent, with all its groups) and on the canvas.
std::vector<VisibleNode> visibleNodes(const Display& display);

// The topmost (last drawn) node of that kind whose name matches: equal for texts, ending with `name` for pictures.
std::optional<VisibleNode> findVisible(const Display& display, VisibleNode::Kind kind, const std::string& name);

// For each visible `label` (a text equal to it, or a picture whose path ends with it), topmost first, the text nearest
// to its right in the same layer and on its line (its vertical middle within the label's height), if there is one.
struct Beside {
  VisibleNode label;
  std::optional<VisibleNode> text;
};
std::vector<Beside> besideOf(const Display& display, const std::string& label);

Json playerOf(const Player& player);
// Each picture, sound or text that was needed and not found, since the game started.
std::vector<std::string> missingOf(Platform& platform, const Game& game);
Json stateOf(Platform& platform, const Game& game);

}  // namespace hm::drive
