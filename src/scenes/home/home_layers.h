// The home screen's display groups, bottom to top, and what its drawing pieces share.
#pragma once

#include <vector>

#include "platform/display.h"
#include "scenes/home/flip_book.h"

namespace hm {

struct HomeLayers {
  Node root;
  Node far;      // the sky and the far shore; parallax 0.3
  Node lake;     // the water; parallax 0.1
  Node stars;    // the night sky's stars and meteors; parallax 0.1
  Node surface;  // follows the map
  Node ground;   // the map itself, with the cloud and the glints; it takes the drag, and its x is the scroll
  Node icons;    // the facilities; follow the map
  Node buttons;
  Node tips;
  Node popup;
  Node window;
};

}  // namespace hm
