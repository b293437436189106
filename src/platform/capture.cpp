// Offscreen framebuffers and reading them back.
#include "platform/capture.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <cstring>

#include "platform/gl_offscreen.h"
#include "platform/picture_file.h"

namespace hm {

namespace {

// The largest side a capture may have; far beyond any screen, well within what drivers offer.
constexpr int kLargestSide = 8192;

}  // namespace

Result<RgbaImage> captureToMemory(Renderer& renderer, const DisplayModel& model, const CaptureArea& area) {
  // Rounded to whole pixels: 20.3 points at 2 pixels a point make 41.
  const int width = static_cast<int>(std::lround(area.region.width() * area.pixelsPerPoint));
  const int height = static_cast<int>(std::lround(area.region.height() * area.pixelsPerPoint));
  // An empty or inverted region comes out as 0 or less and is refused here, before a framebuffer
  // or a buffer is made for it.
  if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) {
    return Failure{"nothing to capture in that region"};
  }
  const GlFramebuffer target(width, height);
  if (!target.complete()) return Failure{"the GL driver cannot draw offscreen"};

  // The offsets bring the region's corner to pixel 0: with xMin 10 and scale 2 the offset is -20,
  // which cancels the 20 that point 10 scales to.
  const Viewport viewport{.framebufferWidth = width,
                          .framebufferHeight = height,
                          .scale = area.pixelsPerPoint,
                          .offsetX = -area.region.xMin * area.pixelsPerPoint,
                          .offsetY = -area.region.yMin * area.pixelsPerPoint};
  if (area.root == DisplayModel::kStage) {
    renderer.draw(model, viewport);
  } else {
    renderer.drawAlone(model, area.root, viewport);
  }

  RgbaImage image{.width = width, .height = height, .pixels = {}};
  image.pixels.resize(static_cast<std::size_t>(width) * height * 4);
  // The image has no padding between rows. With an alignment of 8 left set in the context, an odd
  // width would make GL pad each row and write past the buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  // GL reads the bottom row first.
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> swap(row);
  // Swaps rows from the outside in. With height 5, rows 0 and 4 change places, then 1 and 3, and
  // the middle row stays.
  for (int y = 0; y < height / 2; ++y) {
    std::uint8_t* upper = &image.pixels[row * y];
    std::uint8_t* lower = &image.pixels[row * (height - 1 - y)];
    std::memcpy(swap.data(), upper, row);
    std::memcpy(upper, lower, row);
    std::memcpy(lower, swap.data(), row);
  }
  unpremultiply(image);
  return image;
}

// A failed capture returns before writePng, so the path is not touched; a failure to write is
// passed on as it is.
Result<> captureToPng(Renderer& renderer, const DisplayModel& model, const CaptureArea& area, const std::string& path) {
  auto image = captureToMemory(renderer, model, area);
  if (!image) return image.failure();
  return writePng(*image, path);
}

}  // namespace hm
