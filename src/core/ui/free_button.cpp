/*
 * Builds the button as a group in the parent, the half-size face first so that the caption lies
 * over it.
 */
#include "core/ui/free_button.h"

#include "core/ui/pictures.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"

namespace hm {

Node makeFreeButton(Toolkit& kit, Node parent, std::string_view caption, const FreeButtonOptions& options) {
  Node group = kit.display.group();
  parent.insert(group);
  group.insert(setImage(kit, "image/ui/button.png").scale(0.5).at(0, 0));
  Node label = drawText(kit, group, caption, {.size = 13, .color = options.color, .outline = options.outline});
  label.at(1, 0);
  const double width = label.childCount() > 0 ? label.child(label.childCount() - 1).width() : 0;
  // Measured on the label's last child: a caption 60 wide is squeezed to 42 / 60 = 0.7.
  if (width >= 42) label.xScale(42 / width);
  return group;
}

}  // namespace hm
