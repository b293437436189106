// The small pieces the grand arena's views draw with: a picture at a place and scale, a labelled button that grows
// from its own centre when pressed, and the cover between the top bar and the footer.
#pragma once

#include <string_view>

#include "core/ui/announcement.h"
#include "core/ui/pictures.h"

namespace hm::grand {

inline Node image(Toolkit& kit, Node parent, std::string_view path, double x, double y, double scale = 0.5) {
  Node node = setImage(kit, path);
  parent.insert(node);
  node.at(x, y).scale(scale);
  return node;
}

// The button's group stands at `at`, so the press grows it in place.
inline GeneralButton button(Toolkit& kit, Node parent, std::string_view picture, Point at, std::string_view caption,
                            const GeneralButtonOptions& options) {
  Node holder = kit.display.group();
  parent.insert(holder);
  holder.at(at.x, at.y);
  GeneralButton made = makeGeneralButton(kit, holder, picture, {0, 0}, caption, options);
  made.group = holder;
  return made;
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
