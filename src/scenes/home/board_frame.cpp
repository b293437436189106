/*
 * Stacks the backdrop, window and title bar in a new group, back to front, and returns it so that
 * the caller can add its list on top.
 */
#include "scenes/home/board_frame.h"

#include "core/ui/pictures.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"
#include "core/ui/windows.h"

namespace hm {

Node makeBoardFrame(Toolkit& kit, Node camera, std::string_view title) {
  Node root = kit.display.group();
  camera.insert(root);
  Node back = setImage(kit, "image/ui/general/base.png");
  root.insert(back);
  back.at(160, 240).scale(0.5);
  makeGeneralWindow(kit, root, 160, 245, 300, 350);
  Node bar = setImage(kit, "image/ui/general/title_bar.png");
  root.insert(bar);
  // Shares its position with the title, drawn afterwards so the words lie over it.
  bar.at(160, 68).scale(0.5);
  drawText(kit, root, title, {.size = 15, .color = {255, 240, 200, 255}, .outline = Outline::full}).at(160, 68);
  return root;
}

}  // namespace hm
