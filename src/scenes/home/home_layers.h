// The home screen's display groups, bottom to top, and what its drawing pieces share.
#pragma once

#include <vector>

#include "platform/display.h"
#include "scenes/home/flip_book.h"

namespace hm {

struct HomeLayers {
  Node root;
  Node farGroup;      // the sky and the far shore; parallax 0.3
  Node lakeGroup;     // the water; parallax 0.1
  Node starGroup;     // the night sky's stars and meteors; parallax 0.1
  Node surfaceGroup;  // follows the map
  Node bgGroup;       // the map itself, with the cloud and the glints; it takes the drag, and its x is the scroll
  Node iconGroup;     // the facilities; follow the map
  Node buttonGroup;
  Node tipsGroup;
  Node popupGroup;
  Node windowGroup;
};

}  // namespace hm
