// Offscreen framebuffers and reading them back.
#include "platform/capture.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <cstring>

#include "platform/picture_file.h"

namespace hm {

namespace {

// A colour texture bound as the framebuffer for the life of this object; the one bound before comes back after.
class OffscreenTarget {
 public:
  OffscreenTarget(int width, int height) {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous_);
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }
  ~OffscreenTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous_));
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
  }
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  bool complete() const { return complete_; }

 private:
  GLint previous_ = 0;
  GLuint texture_ = 0;
  GLuint framebuffer_ = 0;
  bool complete_ = false;
};

// The largest side a capture may have; far beyond any screen, well within what drivers offer.
constexpr int kLargestSide = 8192;

}  // namespace

Result<RgbaImage> captureToMemory(Renderer& renderer, const DisplayModel& model, const CaptureArea& area) {
  const int width = static_cast<int>(std::lround(area.region.width() * area.pixelsPerPoint));
  const int height = static_cast<int>(std::lround(area.region.height() * area.pixelsPerPoint));
  if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) {
    return Failure{"nothing to capture in that region"};
  }
  const OffscreenTarget target(width, height);
  if (!target.complete()) return Failure{"the GL driver cannot draw offscreen"};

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
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  // GL reads the bottom row first.
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> swap(row);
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

Result<> captureToPng(Renderer& renderer, const DisplayModel& model, const CaptureArea& area, const std::string& path) {
  auto image = captureToMemory(renderer, model, area);
  if (!image) return image.failure();
  return writePng(*image, path);
}

}  // namespace hm
