// Pixels handed between the platform's parts: a text's coverage from the text engine to the renderer, and a capture
// from the renderer to whoever reads it.
#pragma once

#include <cstdint>
#include <vector>

namespace hm {

// How much of each pixel a text covers, from 0 to 255, rows top first. The renderer tints it with the node's colour.
struct GlyphBitmap {
  int width = 0;  // pixels
  int height = 0;
  std::vector<std::uint8_t> coverage;  // width * height bytes, no padding
  // Where the top-left corner of the text's box (the size `measure` gives) lies in the bitmap, in pixels. Ink that
  // overhangs the box to the left or above makes these positive.
  double originX = 0;
  double originY = 0;

  bool empty() const { return width <= 0 || height <= 0; }
};

// Straight (not premultiplied) RGBA, 4 bytes a pixel, rows top first.
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  bool empty() const { return width <= 0 || height <= 0; }
  const std::uint8_t* at(int x, int y) const { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

}  // namespace hm
