// Where the 320 x 480 canvas lies in a window of any shape: as large as fits, centred, with black bands on the sides
// it does not fill. Everything is in drawable pixels, which on a HiDPI screen are finer than the window's points.
#pragma once

#include "platform/geometry.h"

namespace hm {

struct Letterbox {
  // The canvas's place in the drawable, whole pixels from its top-left corner.
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int drawableWidth = 0;
  int drawableHeight = 0;

  double scale() const { return width / kCanvasWidth; }
  // A point of the drawable as a canvas point; outside the canvas for points in the bands.
  Point toCanvas(double drawableX, double drawableY) const;
  // GL counts rows from the bottom.
  int viewportBottom() const { return drawableHeight - top - height; }
};

// scale = min(w / 320, h / 480).
Letterbox fitCanvas(int drawableWidth, int drawableHeight);

}  // namespace hm
