/*
 * Flattens the display tree into a list of the texts and pictures on show, in drawing order, and
 * builds the lookups and the JSON state from that list. The order carries meaning: searches walk
 * the list backwards to meet the topmost node first. Each call walks the tree afresh, so a result
 * describes the moment of the call and does not follow later changes.
 */
#include "tools/drive/state.h"

#include <fmt/core.h>

#include <cmath>

#include "battle/view/battle_scene.h"
#include "core/player.h"
#include "core/scene_calls.h"

namespace hm::drive {
namespace {

// Keeps one decimal: 160.26 becomes 160.3.
double rounded(double value) { return std::round(value * 10) / 10; }

// A node partly off the canvas still counts, even one that only touches its edge; empty bounds
// never do.
bool onCanvas(const Bounds& bounds) {
  return !bounds.empty() && bounds.xMax >= 0 && bounds.yMax >= 0 && bounds.xMin <= kCanvasWidth &&
         bounds.yMin <= kCanvasHeight;
}

// A dim: a cover that takes touches over most of the canvas, first in its group.
bool opensWithCover(const Display& display, const NodeData& group) {
  // The check for children comes first, since front() on an empty list is undefined.
  if (group.kind != NodeKind::group || group.children.empty()) return false;
  const NodeData& first = display.model().nodes[group.children.front()];
  return first.live && first.kind == NodeKind::rect && first.onTap && first.width >= kCanvasWidth * 0.9 &&
         first.height >= kCanvasHeight * 0.6;
}

// Adds a node before its children and the children in their order, which is what keeps `found`
// bottom first. `layer` is handed down: a child of the stage or a group that opens with a cover
// starts a layer of its own, and any other child keeps its parent's.
void collect(const Display& display, std::uint32_t slot, std::string layer, std::vector<VisibleNode>& found) {
  const NodeData& data = display.model().nodes[slot];
  // Returning here leaves out the whole subtree, so a hidden or fully transparent group hides its
  // children whatever their own flags say.
  if (!data.live || !data.visible || data.alpha <= 0) return;
  if (data.kind == NodeKind::text || data.kind == NodeKind::image || data.kind == NodeKind::flipBook) {
    const Node node = display.handle(slot);
    const Bounds bounds = node.contentBounds();
    const bool isText = data.kind == NodeKind::text;
    const int frame = data.kind == NodeKind::flipBook ? data.frame : 0;
    // A flip book counts by the frame it stands on, an image by its first picture. The frame must
    // lie within the list, as it indexes `pictures` just below; an image without pictures drops
    // out here.
    if (onCanvas(bounds) && (isText ? !data.text.empty() : frame < static_cast<int>(data.pictures.size()))) {
      found.push_back({.kind = isText ? VisibleNode::Kind::text : VisibleNode::Kind::image,
                       .name = isText ? data.text : data.pictures[frame].path,
                       .bounds = bounds,
                       .color = data.fill,
                       .layer = layer});
    }
  }
  for (std::size_t i = 0; i < data.children.size(); ++i) {
    const std::uint32_t child = data.children[i];
    std::string place = slot == DisplayModel::kStage ? std::to_string(i) : layer + "." + std::to_string(i);
    const bool owns = slot == DisplayModel::kStage || opensWithCover(display, display.model().nodes[child]);
    collect(display, child, owns ? place : layer, found);
  }
}

}  // namespace

std::vector<VisibleNode> visibleNodes(const Display& display) {
  std::vector<VisibleNode> found;
  collect(display, DisplayModel::kStage, "", found);
  return found;
}

std::optional<VisibleNode> findVisible(const Display& display, VisibleNode::Kind kind, const std::string& name) {
  const std::vector<VisibleNode> nodes = visibleNodes(display);
  for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
    if (node->kind != kind) continue;
    if (kind == VisibleNode::Kind::text ? node->name == name : node->name.ends_with(name)) return *node;
  }
  return std::nullopt;
}

// Walks the labels from the top down, but looks through all the nodes for each label's neighbour.
// A label with no text beside it is still returned, with `text` empty, so a caller can tell it
// from a label that is not shown.
std::vector<Beside> besideOf(const Display& display, const std::string& label) {
  const std::vector<VisibleNode> nodes = visibleNodes(display);
  std::vector<Beside> found;
  for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
    const bool text = node->kind == VisibleNode::Kind::text;
    if (!(text ? node->name == label : node->name.ends_with(label))) continue;
    // An outlined text is drawn several times over: its copies are one label.
    if (!found.empty() && found.back().label.name == node->name && found.back().label.layer == node->layer &&
        std::abs(found.back().label.bounds.centre().y - node->bounds.centre().y) < 2) {
      continue;
    }
    Beside beside{.label = *node};
    const Bounds& at = node->bounds;
    for (const VisibleNode& other : nodes) {
      if (other.kind != VisibleNode::Kind::text || other.layer != node->layer) continue;
      const double middle = other.bounds.centre().y;
      // For a label spanning x 20 to 60 and y 100 to 120, a text with its middle at 110 counts if
      // it starts at 59 or further right. This also keeps a label wider than one unit from being
      // its own neighbour.
      if (middle < at.yMin || middle > at.yMax || other.bounds.xMin < at.xMax - 1) continue;
      // The leftmost text wins, but a later one must start more than half a unit further left to
      // replace it: after one at 70, a text at 69.7 changes nothing. Copies drawn almost on the
      // same spot thus leave the first in place.
      if (!beside.text || other.bounds.xMin < beside.text->bounds.xMin - 0.5) beside.text = other;
    }
    found.push_back(std::move(beside));
  }
  return found;
}

Json playerOf(const Player& player) {
  const Wallet& wallet = player.wallet;
  return Json::object({{"AID", player.aid},
                       {"NAME", player.name},
                       {"LEVEL", player.level},
                       {"VIPLV", player.vipLv},
                       {"MONEY", wallet.money},
                       {"GEM", wallet.gem},
                       {"STAMINA", wallet.stamina},
                       {"STAMINA_MAX", wallet.staminaMax}});
}

// Pictures come first, then the game's own list; an entry found in both stays twice.
std::vector<std::string> missingOf(Platform& platform, const Game& game) {
  std::vector<std::string> missing;
  for (const PicturePath& picture : platform.seen.missing()) missing.push_back(picture.path);
  missing.insert(missing.end(), game.missing.begin(), game.missing.end());
  return missing;
}

// The keys `scene`, `alert`, `player`, `nodes` and `missing` are present in every state, with null
// for a scene or alert that is not there. `battle` is added only while a battle scene holds a
// fight, so a reader must allow for its absence.
Json stateOf(Platform& platform, const Game& game) {
  // The key that holds the name, `text` or `image`, also tells the node's kind. `x` and `y` are
  // the centre, not a corner, so they can serve as the place of a tap.
  Json nodes = Json::arrayOf(visibleNodes(platform.display), [](const VisibleNode& node) {
    const Point centre = node.bounds.centre();
    return Json::object(
        {{node.kind == VisibleNode::Kind::text ? "text" : "image", node.name},
         {"x", rounded(centre.x)},
         {"y", rounded(centre.y)},
         {"w", rounded(node.bounds.width())},
         {"h", rounded(node.bounds.height())},
         {"color", fmt::format("#{:02x}{:02x}{:02x}{:02x}", node.color.r, node.color.g, node.color.b, node.color.a)},
         {"layer", node.layer}});
  });
  Json alert = nullptr;
  if (const auto top = platform.alerts.topmost()) {
    alert = Json::object({{"title", top->title}, {"message", top->message}, {"buttons", Json::arrayOf(top->buttons)}});
  }
  Json missing = Json::arrayOf(missingOf(platform, game));
  const std::optional<Route> route = game.scenes.currentRoute();
  Json scene = route ? Json(std::string(routeName(*route))) : Json(nullptr);
  Json state = Json::object({{"scene", std::move(scene)},
                             {"alert", std::move(alert)},
                             {"player", playerOf(game.player)},
                             {"nodes", std::move(nodes)},
                             {"missing", std::move(missing)}});
  // A battle tells where its fight stands, so that a script can compare runs.
  if (const auto* battleScene = dynamic_cast<const BattleScene*>(game.scenes.current())) {
    if (const Battle* fight = battleScene->battle()) {
      const char* outcome = fight->outcome() == Outcome::won    ? "won"
                            : fight->outcome() == Outcome::lost ? "lost"
                                                                : "undecided";
      // The hash goes out as sixteen hex digits in a text, since a double holds whole numbers
      // exactly only up to 2^53 and two different hashes could come out equal.
      state.set("battle", Json::object({{"steps", static_cast<double>(fight->steps())},
                                        {"hash", fmt::format("{:016x}", fight->hash())},
                                        {"outcome", outcome},
                                        {"speed", fight->masterSpeed}}));
    }
  }
  return state;
}

}  // namespace hm::drive
