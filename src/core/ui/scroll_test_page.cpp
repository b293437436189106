/*
 * Builds a bare page holding one half-size bar picture inside a drag window that moves along y
 * only. Every group hangs from a single root, so the destructor takes the whole page down by
 * removing that root.
 */
#include "core/ui/scroll_test_page.h"

#include "core/net/loading_cover.h"
#include "core/ui/pictures.h"
#include "core/ui/toolkit_base.h"

namespace hm {

ScrollTestPage::ScrollTestPage(Toolkit& kit, Node camera, LoadingCover& loading, LifetimeId lifetime) {
  gameGroup = kit.display.group();
  camera.insert(gameGroup);
  Node bgGroup = kit.display.group();
  Node frontGroup = kit.display.group();
  Node dbgbtnGroup = kit.display.group();
  gameGroup.insert(bgGroup);
  gameGroup.insert(frontGroup);
  gameGroup.insert(dbgbtnGroup);
  buttonGroup = kit.display.group();
  frontGroup.insert(buttonGroup);

  // Nothing loads here; the cover stays out of sight while the page builds.
  loading.noimgPlayFunc();
  buttonGroup.insert(setImage(kit, "image/ui/general/bar_400x110.png").at(160, 190).scale(0.5));
  window_ = makeTestScrollWindow(
      kit, buttonGroup, DragAxes::y, {.centreX = 160, .centreY = 200, .width = 150, .height = 400},
      {.disable_x_top = 0, .disable_x_down = 0, .disable_y_top = 30, .disable_y_down = -150}, true, lifetime);
  // The window is made with a lower limit of -150; this moves it to -300, while the upper limit
  // stays at 30.
  window_.changeParams(std::nullopt, -300);
  loading.stopFunc();
}

ScrollTestPage::~ScrollTestPage() { gameGroup.remove(); }

}  // namespace hm
