// Draws the display tree with GL ES 2: the whole canvas into the window's framebuffer, letterboxed, or a part of it
// into an offscreen one for a capture (see capture.h). Needs the GL context current for its whole life.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "base/result.h"
#include "platform/display_model.h"
#include "platform/render_pass.h"
#include "platform/render_shaders.h"
#include "platform/resources.h"
#include "platform/still_layer.h"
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

  bool operator==(const Viewport&) const = default;

  // The canvas as large as fits, centred, with bars on the two other sides.
  static Viewport letterbox(int framebufferWidth, int framebufferHeight);
};

struct FrameStats {
  int drawCalls = 0;
  std::size_t vertices = 0;       // drawn this frame, beside those of the still layer
  std::size_t stillVertices = 0;  // the frame's start drawn from the still layer (see still_layer.h)
  // The canvas's pixels drawn anew; the rest were kept from the frame before (see still_layer.h).
  std::int64_t redrawnPixels = 0;
  std::vector<PixelBox> boxes;  // where it differs from the last frame
  // Pictures the frame waited to read before it could be drawn: what a screen shows first, unless it was made ready
  // behind the frames before.
  int picturesWaited = 0;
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

  // The whole canvas into the framebuffer bound now. What lies outside the canvas stays black. What the last frames
  // began with alike is drawn from a texture (see still_layer.h).
  void draw(const DisplayModel& model, const Viewport& viewport);

  // One object and what it holds, placed as on the canvas but without its parents' alpha or masks, onto a
  // transparent framebuffer bound now. For captures.
  void drawAlone(const DisplayModel& model, std::uint32_t root, const Viewport& viewport);

  // The frame drawn last, again into the framebuffer bound now, every layer of it on black, with nothing kept: what
  // drawing it from the still layer and in boxes must give. For checks; what is kept for the next frame stays.
  void drawLastWhole(const Viewport& viewport);

  const FrameStats& lastFrame() const { return stats_; }
  // The largest texture side the driver allows.
  int maxTextureSize() const;
  TextureCache& textures() { return textures_; }

 private:
  Renderer(Resources& resources, std::size_t idleTextureBytes);
  // `shown`: the framebuffer pixels the frame can show.
  // `canvas`: the framebuffer pixels of the canvas, where the frame draws, as left, top, width, height.
  void render(const DisplayModel& model, std::uint32_t root, const Affine& toPixels, const Viewport& viewport,
              const Bounds& shown, const std::array<int, 4>* canvas);
  // Draws vertices [from, to) of `pass`: uploads them, then draws them.
  void submit(const Viewport& viewport, const PassOutput& pass, std::size_t from, std::size_t to);
  void upload(const PassOutput& pass, std::size_t from, std::size_t to);
  // Draws the batches' vertices within [from, to) of what was uploaded last, which began at `from`.
  void drawUploaded(const Viewport& viewport, const std::vector<Batch>& batches, std::size_t from, std::size_t to);
  // Limits drawing to a batch's clip within the frame's own limit, or to the frame's limit alone (all 0).
  void applyClip(const Viewport& viewport, const std::array<int, 4>& clip);

  // The still layer: the first vertices of this frame that it stands for, drawn into it already; 0 when there is none.
  std::size_t chooseStill(const Viewport& viewport, const Bounds& shown);
  bool layerHolds(const Viewport& viewport);
  // Draws the frame's first `vertices` into the still layer; from `from` on when it holds the ones before already.
  bool buildLayer(const Viewport& viewport, std::size_t from, std::size_t vertices, const Bounds& shown);
  // A texture of the framebuffer's size copied over the canvas, texel for pixel, within the scissor set now.
  void copyTexture(const Viewport& viewport, const std::array<int, 4>& canvas, unsigned texture);
  // The frame on the canvas, from the still layer's `still` vertices on: drawn whole, or only where it changed from
  // the last one when that is kept.
  void drawCanvas(const Viewport& viewport, const std::array<int, 4>& canvas, std::size_t still);
  void redraw(const Viewport& viewport, const std::array<int, 4>& canvas, std::size_t still,
              const std::vector<PixelBox>& boxes);

  struct Target {
    unsigned texture = 0;
    unsigned framebuffer = 0;
    int width = 0;
    int height = 0;
    // A texture of the viewport's framebuffer's size to draw into; false when the driver cannot.
    bool prepare(const Viewport& viewport);
    void release();
  };
  struct Layer : Target {
    bool ready = false;
    StillPart part;
    std::uint64_t generation = 0;  // the texture cache's when it was drawn
    Viewport viewport;
  };

  Resources& resources_;
  TextureCache textures_;
  ShaderCache shaders_;
  ShapeCache shapes_;
  PassOutput pass_;
  unsigned vertexBuffer_ = 0;
  FrameStats stats_;
  // The last frame drawn whole, to find what stood still.
  PassOutput previous_;
  std::optional<Viewport> previousViewport_;
  StillStart stillStart_;
  Layer layer_;
  // The last frame whole, kept while frames change little (see still_layer.h); it shows `previous_` when ready.
  struct Kept : Target {
    bool ready = false;
    Viewport viewport;
  } kept_;
  // Frames in a row that changed little from the one before.
  int littleChanges_ = 0;
  // Frames in a row that changed much.
  int bigChanges_ = 0;
  // The texture cache's generation when the last frame was drawn.
  std::uint64_t drawnGeneration_ = 0;
  unsigned copyBuffer_ = 0;
  // The frame's own limit, left, top, right, bottom in pixels; nothing for none.
  std::optional<std::array<int, 4>> frameClip_;
};

}  // namespace hm
