// The small pieces the grand arena's views draw with: a picture at a place and scale, and the cover between the top
// bar and the footer.
#pragma once

#include <string_view>

#include "core/ui/pictures.h"

namespace hm::grand {

inline Node image(Toolkit& kit, Node parent, std::string_view path, double x, double y, double scale = 0.5) {
  Node node = setImage(kit, path);
  parent.insert(node);
  node.at(x, y).scale(scale);
  return node;
}

// Swallows every touch between the top bar and the footer, which stay usable.
inline Node bandCover(Toolkit& kit, Node parent, double alpha) {
  Node cover = kit.display.rect(0, 35, 320, 390);
  cover.color({0, 0, 0, 255}).alpha(alpha);
  parent.insert(cover);
  cover.onTouch([](const TouchEvent&) { return true; });
  return cover;
}

}  // namespace hm::grand
