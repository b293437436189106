// What the renderer asks of the text engine: a text's size, and its coverage at a given pixel density.
#pragma once

#include <string_view>

#include "platform/bitmap.h"
#include "platform/display_model.h"
#include "platform/geometry.h"

namespace hm {

class TextRasterizer {
 public:
  virtual ~TextRasterizer() = default;

  // The text's box in points: the width and height a text node gets. With `style.boxWidth` above 0 the text wraps
  // at that width and the box is that wide; with `style.boxHeight` above 0 the box is that high.
  virtual Size measure(std::string_view text, const TextStyle& style) = 0;

  // The text laid out in that same box, aligned within it by `style.align`, drawn at `pixelsPerPoint` pixels a point
  // (2 on a 640 x 960 canvas). The box, scaled, is about `measure(...) * pixelsPerPoint` pixels, at `origin` in the
  // bitmap. An empty text, or one that cannot be drawn, gives an empty bitmap.
  virtual GlyphBitmap rasterize(std::string_view text, const TextStyle& style, double pixelsPerPoint) = 0;
};

}  // namespace hm
