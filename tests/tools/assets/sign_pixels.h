// What the sign tests read of a drawn sign: how much of its square it covers, and that it stays inside it.
#pragma once

#include <gtest/gtest.h>

#include <cairo.h>

#include "assets/paint/canvas.h"
#include "assets/paint/marks.h"

namespace hm::assets {

// The pixels of the canvas that are nearly opaque.
inline int solidPixels(const Canvas& canvas) {
  cairo_surface_flush(canvas.surface());
  const unsigned char* data = cairo_image_surface_get_data(canvas.surface());
  const int stride = cairo_image_surface_get_stride(canvas.surface());
  int solid = 0;
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) solid += data[y * stride + x * 4 + 3] > 200 ? 1 : 0;
  return solid;
}

// A sign covers at least an eighth of its 64-pixel square, so it holds its own at the size the screens show it, and
// (with `inside`) paints nothing past the square, where it would run into the frame it sits in.
inline void expectSignHoldsItsSquare(const char* name, bool inside = true) {
  const std::optional<Mark> mark = markNamed(name);
  ASSERT_TRUE(mark) << name;
  Canvas canvas(64, 64);
  drawMark(canvas, *mark, 32, 32, 64);
  EXPECT_GT(solidPixels(canvas), 64 * 64 / 8) << name;
  if (!inside) return;
  Canvas larger(96, 96);
  drawMark(larger, *mark, 48, 48, 64);
  EXPECT_EQ(solidPixels(larger), solidPixels(canvas)) << name;
}

}  // namespace hm::assets
