// What the pieces of one visit to the campaign map share: the game and the visit, the display layers, the chapter
// drawn with its nodes, marker and target, the events filed for it, and the strip's scroll state.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/game.h"
#include "core/ui/spotlight.h"
#include "scenes/campaign/map_reply.h"
#include "scenes/campaign/map_rules.h"

namespace hm {

class Scene;

struct MapLayers {
  Node root;
  Node bgGroup;       // the strip: pictures, nodes, marker; the only layer that scrolls
  Node sclGroup;      // the band that takes the drags
  Node overlayGroup;  // the name bar and the two buttons
  Node popupGroup;    // the stage, chapter and spin-off lists
  Node tutorial;      // the map tutorial's spot
  Node title;         // the chapter's title card
  Node noopGroup;     // the cover that holds touches while an event plays
};

struct DrawnNode {
  MapNode node;
  Node picture;
  Node hit;
  Node arrow;
  Node badge;
  Point at;
  double halfHeight = 0;
};

struct MapContext {
  Game& game;
  Scene& scene;
  MapLayers layers;

  int nowChapter = 0;
  int mapImgNum = 0;
  double max_open_x = 0;
  std::optional<MapProduction> mapInit;
  std::map<int, MapProduction> mapSelect;
  std::map<int, std::vector<int>> yetList;
  std::map<int, DrawnNode> nodes;
  Node marker;
  Node ring;
  Node finger;
  int targetStage = 0;
  std::optional<Point> targetPos;
  bool scrolledToTarget = false;

  // The strip's scroll: the limit, the offset with the last move, and whether a finger holds it.
  double scl_disable_x_down = 0;  // the limit
  Glide scroll;
  bool touching = false;
  Point scl_vector;
  bool tutoSclFlag = false;  // while the map tutorial shows
  std::unique_ptr<TutorialSpot> tutorial;

  // The stage list of a node (the stage list piece fills it), and a tap on a node through its event.
  std::function<void(int node)> viewPopup;
  std::function<void(int node)> tapNode;

  LifetimeId visit() const;
  bool visiting() const;
  void notice(const std::string& text) const;
  void setOffset(double offset);
  // Computes the scroll limit anew from the farthest node.
  void blindMapDisable();
  // Hides or shows the top bar and footer.
  void showTopLayer(bool shown);
  // The top bar, footer and return button made anew, as after a server's word that changes the wallet.
  void rebuildMenu();
  // The player's marker, walking in place, 10 points above a node's centre.
  void placeMarker(Point at);
  // The bobbing arrow over a node to go to next.
  void addArrow(DrawnNode& node);
  // The circle that takes a node's taps.
  void addHitArea(DrawnNode& node, Point centre, double radius);
};

}  // namespace hm
