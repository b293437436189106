// What stands still from frame to frame, drawn once. Most screens lay their backdrops first, several layers deep,
// and those stay put while the heroes, sparkles and counters above them move; on a driver that rasterises on the
// processor, blending every layer again each frame is most of what a frame costs. So the renderer keeps what the last
// frames began with alike in a texture of the framebuffer's size, and while the frame still begins with it, draws
// that texture in one unblended pass and only the rest over it. Pixels come out exactly as if every layer had been
// drawn: the texture is drawn in the same order on the same black, and copied texel for pixel.
//
// Some screens keep something small moving beneath everything else (home's lake turns its pages and its glints pulse
// under the buildings and signs), so the start that stands still ends low and most of the frame is drawn again. For
// them the renderer keeps the whole last frame too and draws anew only the boxes where this frame's triangles differ
// from the last one's: every layer, on the same black, under a scissor. A pixel outside those boxes is covered by the
// same triangles in the same order as before, so it already holds what drawing it would give.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/render_pass.h"

namespace hm {

// How many leading vertices two frames' passes share, batch keys included; whole triangles only.
std::size_t commonStart(const PassOutput& a, const PassOutput& b);

// The framebuffer pixels that the first `vertices` vertices of `pass` cover inside `shown`, counted with overlaps:
// what drawing them costs.
double coveredPixels(const PassOutput& pass, std::size_t vertices, const Bounds& shown);

// Framebuffer pixels from left and top up to, not including, right and bottom.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool empty() const { return right <= left || bottom <= top; }
  std::int64_t area() const { return empty() ? 0 : std::int64_t{right - left} * (bottom - top); }
  PixelBox united(const PixelBox& other) const;
  PixelBox within(const PixelBox& other) const;
  bool operator==(const PixelBox&) const = default;
};

// Where `now` may draw other pixels than `before` did, within `canvas`: around every triangle of either pass that the
// other has not, the same in the same place among the rest, batch key included. A triangle whose texture or mask
// `changed` says was written since `before` was drawn counts as one the other has not. At most `most` boxes, which
// never overlap; none when the two draw alike.
std::vector<PixelBox> changedBoxes(const PassOutput& before, const PassOutput& now,
                                   const std::function<bool(unsigned texture)>& changed, const PixelBox& canvas,
                                   std::size_t most);

// The batches of `pass` from vertex `from` on, each cut to the run of its triangles that can touch `box`: from the
// first that may draw a pixel there to the last. Batches with none are left out. Drawn under a scissor to `box`, they
// give the same pixels as every batch whole, through fewer draw calls over fewer vertices.
std::vector<Batch> batchesTouching(const PassOutput& pass, std::size_t from, const PixelBox& box);

// What a frame's pass begins with, kept so that later frames can be checked against it.
struct StillPart {
  PassOutput pass;                 // the batches and vertices, cut after the last vertex kept
  double pixels = 0;               // as coveredPixels counts them
  std::vector<unsigned> textures;  // every texture and mask it samples

  std::size_t vertices() const { return pass.vertices.size(); }
  static StillPart of(const PassOutput& pass, std::size_t vertices, const Bounds& shown);
};

// Decides from frame to frame what to keep: a start that three frames in a row have shared with the frame before,
// once it covers enough pixels to be worth the copy. A layer that drifts a pixel every few frames would have a larger
// start kept and broken again and again, each time drawn twice; so a kept start grows only over what has stood
// still for a second.
class StillStart {
 public:
  // Frames a start must have stood still before it is kept, and before a kept one grows.
  static constexpr int kStillFrames = 3;
  static constexpr int kGrowthFrames = 60;
  // A kept start must cover this many times the pixels shown, or the copy costs as much as it saves; a larger one
  // replaces it when it covers this much more.
  static constexpr double kWorthScreens = 1.5;
  static constexpr double kGrowthScreens = 0.5;

  // The vertices this frame shares with the one before.
  void saw(std::size_t shared);
  void forget() { shared_.clear(); }
  // The vertices the last `frames` + 1 frames all began with.
  std::size_t still(int frames) const;

 private:
  std::vector<std::size_t> shared_;  // the newest last, at most kGrowthFrames
};

}  // namespace hm
