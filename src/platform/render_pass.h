// One frame's drawing as data: the tree walked into a single vertex array, cut into batches that share a texture,
// shader, blend mode, masks and effect, so each batch is one draw call.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/display_model.h"
#include "platform/display_transform.h"
#include "platform/render_geometry.h"
#include "platform/render_shaders.h"
#include "platform/shape_cache.h"
#include "platform/texture_cache.h"

namespace hm {

struct Vertex {
  float x, y;  // framebuffer pixels
  float u, v;
  float mask[kMaxMasks][2];
  std::uint8_t color[4];  // premultiplied
};

struct BatchKey {
  ShaderKey shader;
  unsigned texture = 0;
  BlendMode blend = BlendMode::normal;
  std::array<unsigned, kMaxMasks> masks{};
  std::array<float, 16> params{};
  // Framebuffer pixels the batch is limited to, left, top, right, bottom, beside the frame's own limit; all 0: none.
  std::array<int, 4> clip{};

  bool operator==(const BatchKey&) const = default;
};

struct Batch {
  BatchKey key;
  std::size_t first = 0;  // vertex index
  std::size_t count = 0;
};

struct PassOutput {
  std::vector<Vertex> vertices;
  std::vector<Batch> batches;

  void clear() {
    vertices.clear();
    batches.clear();
  }
};

// Walks the tree below `root`, whose parent's space maps to framebuffer pixels by `toPixels`. What lies wholly outside
// `shown` (framebuffer pixels: what the frame can show), wholly beyond a mask whose border is dark, or beneath an
// opaque rectangle over all of `shown` (the white that hides a scene change) adds nothing: its text is laid out when
// it comes into view, its picture read behind the others.
class RenderPass {
 public:
  RenderPass(const DisplayModel& model, TextureCache& textures, ShapeCache& shapes, Resources& resources,
             double pixelsPerPoint, const Bounds& shown, PassOutput& out)
      : model_(model),
        textures_(textures),
        shapes_(shapes),
        resources_(resources),
        pixelsPerPoint_(pixelsPerPoint),
        shown_(shown),
        out_(out) {}

  void run(std::uint32_t root, const Affine& toPixels);

 private:
  struct MaskLayer {
    unsigned texture = 0;
    Affine pixelsToMask;       // framebuffer pixels to the mask's 0..1 coordinates
    bool hidesBeyond = false;  // nothing shows outside 0..1
  };
  struct Inherited {
    Affine toPixels;
    double alpha = 1;
    std::array<MaskLayer, kMaxMasks> masks{};
    int maskCount = 0;
  };

  void visit(std::uint32_t slot, const Inherited& from);
  // The last object drawn that is an opaque rectangle over all that the frame shows, or kNoNode: what is drawn before
  // it cannot be seen.
  std::uint32_t findCover(std::uint32_t root, const Affine& toPixels) const;
  bool covers(std::uint32_t root, std::uint32_t slot, const Affine& toPixels, double alpha) const;
  void keepHidden(std::uint32_t slot);
  void pushMask(const NodeData& node, Inherited& state);
  void drawPicture(const NodeData& node, const PicturePath& picture, const Inherited& state);
  void drawText(const NodeData& node, const Inherited& state);
  void drawShape(const NodeData& node, const Inherited& state);
  BatchKey keyFor(const NodeData& node, Source source, unsigned texture, const Inherited& state) const;
  // A box in the node's space, with the texture's corners.
  void emitQuad(const BatchKey& key, Bounds box, const TextureView& view, Color color, const Inherited& state);
  void emitTriangles(const BatchKey& key, const Triangles& triangles, Color color, const Inherited& state);
  void emit(const BatchKey& key, Point local, float u, float v, const std::uint8_t (&color)[4], const Inherited& state);
  void openBatch(const BatchKey& key, std::size_t vertices);
  bool unseen(const Bounds& box, const Inherited& state) const;
  // A picture with a clear middle, drawn only around it; false when it cannot be (see PictureHole).
  bool drawAroundHole(const BatchKey& key, const Bounds& box, const TextureView& view, Color color,
                      const Inherited& state);

  const DisplayModel& model_;
  TextureCache& textures_;
  ShapeCache& shapes_;
  Resources& resources_;
  double pixelsPerPoint_;
  Bounds shown_;
  PassOutput& out_;
  std::uint32_t cover_ = kNoNode;
  bool covered_ = false;  // the walk has not yet reached the cover
};

}  // namespace hm
