// Draws the display tree with GL ES 2: the whole canvas into the window's framebuffer, letterboxed, or a part of it
// into an offscreen one for a capture (see capture.h). Needs the GL context current for its whole life.
#pragma once

#include <cstdint>
#include <memory>

#include "base/result.h"
#include "platform/display_model.h"
#include "platform/render_pass.h"
#include "platform/render_shaders.h"
#include "platform/resources.h"
#include "platform/texture_cache.h"

namespace hm {

// Where the canvas lies in the framebuffer. `scale` is framebuffer pixels per canvas point: texts are drawn at that
// density, so they stay sharp at any window size.
struct Viewport {
  int framebufferWidth = 640;
  int framebufferHeight = 960;
  double scale = 2;
  double offsetX = 0;  // the canvas's top-left corner, in pixels
  double offsetY = 0;

  // The canvas as large as fits, centred, with bars on the two other sides.
  static Viewport letterbox(int framebufferWidth, int framebufferHeight);
};

struct FrameStats {
  int drawCalls = 0;
  std::size_t vertices = 0;
  TextureStats textures;
};

class Renderer {
 public:
  // `idleTextureBytes`: how much of textures no node shows it keeps (see texture_cache.h).
  static Result<std::unique_ptr<Renderer>> create(Resources& resources,
                                                  std::size_t idleTextureBytes = TextureCache::kIdleBytes);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The whole canvas into the framebuffer bound now. What lies outside the canvas stays black.
  void draw(const DisplayModel& model, const Viewport& viewport);

  // One object and what it holds, placed as on the canvas but without its parents' alpha or masks, onto a
  // transparent framebuffer bound now. For captures.
  void drawAlone(const DisplayModel& model, std::uint32_t root, const Viewport& viewport);

  const FrameStats& lastFrame() const { return stats_; }
  // The largest texture side the driver allows.
  int maxTextureSize() const;
  TextureCache& textures() { return textures_; }

 private:
  Renderer(Resources& resources, std::size_t idleTextureBytes);
  // `shown`: the framebuffer pixels the frame can show.
  void render(const DisplayModel& model, std::uint32_t root, const Affine& toPixels, const Viewport& viewport,
              const Bounds& shown);
  void submit(const Viewport& viewport);

  Resources& resources_;
  TextureCache textures_;
  ShaderCache shaders_;
  PassOutput pass_;
  unsigned vertexBuffer_ = 0;
  FrameStats stats_;
};

}  // namespace hm
