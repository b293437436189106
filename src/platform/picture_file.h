// Picture files in and out: PNG (and whatever else the image library reads) to pixels, and pixels to PNG.
#pragma once

#include <string>

#include "base/result.h"
#include "platform/bitmap.h"

namespace hm {

// Straight RGBA. A missing, empty or damaged file is a failure, never a crash.
Result<RgbaImage> readPicture(const std::string& path);
Result<> writePng(const RgbaImage& image, const std::string& path);

// Colour times alpha, as the renderer keeps every picture, so that filtering and blending see no dark fringes.
void premultiply(RgbaImage& image);
void unpremultiply(RgbaImage& image);

}  // namespace hm
