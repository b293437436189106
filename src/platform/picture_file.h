// Picture files in and out: PNG (and whatever else the image library reads) to pixels, and pixels to PNG.
#pragma once

#include <string>

#include "base/result.h"
#include "platform/bitmap.h"

namespace hm {

// Straight RGBA. A missing, empty or damaged file is a failure, never a crash.
Result<RgbaImage> readPicture(const std::string& path);

struct PictureSize {
  int width = 0;
  int height = 0;
};
// A picture's size in pixels. A PNG's comes from its header alone, so its pixels are not decoded; any other kind of
// file is read whole. A missing file, or a header that is cut or names no size, is a failure.
Result<PictureSize> readPictureSize(const std::string& path);
// Readies the image library, once and on the main thread, before pictures are read on other threads.
void preparePictureReading();

Result<> writePng(const RgbaImage& image, const std::string& path);

// Colour times alpha, as the renderer keeps every picture, so that filtering and blending see no dark fringes.
void premultiply(RgbaImage& image);
void unpremultiply(RgbaImage& image);

}  // namespace hm
