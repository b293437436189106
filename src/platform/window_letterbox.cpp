/*
 * Fits the canvas into a drawable and maps drawable points back through the resulting box.
 */
#include "platform/window_letterbox.h"

#include <algorithm>
#include <cmath>

namespace hm {

Letterbox fitCanvas(int drawableWidth, int drawableHeight) {
  const double scale = std::min(drawableWidth / kCanvasWidth, drawableHeight / kCanvasHeight);
  Letterbox box{.drawableWidth = drawableWidth, .drawableHeight = drawableHeight};
  if (scale <= 0) return box;
  box.width = static_cast<int>(std::lround(kCanvasWidth * scale));
  box.height = static_cast<int>(std::lround(kCanvasHeight * scale));
  // An odd spare pixel goes to the right or bottom band: a 1001 x 960 drawable gives a 640 wide
  // box, 361 spare, left 180.
  box.left = (drawableWidth - box.width) / 2;
  box.top = (drawableHeight - box.height) / 2;
  return box;
}

Point Letterbox::toCanvas(double drawableX, double drawableY) const {
  // A box left empty by a zero-sized drawable would divide by zero below.
  if (width <= 0 || height <= 0) return {};
  return {(drawableX - left) * kCanvasWidth / width, (drawableY - top) * kCanvasHeight / height};
}

}  // namespace hm
