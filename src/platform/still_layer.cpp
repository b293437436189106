// Finding the part of a frame that stands still.
#include "platform/still_layer.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace hm {
namespace {

// Equal fields draw the same pixels; a zero of either sign is one place.
bool sameVertex(const Vertex& a, const Vertex& b) {
  if (a.x != b.x || a.y != b.y || a.u != b.u || a.v != b.v) return false;
  for (std::size_t i = 0; i < std::size(a.mask); ++i) {
    if (a.mask[i][0] != b.mask[i][0] || a.mask[i][1] != b.mask[i][1]) return false;
  }
  return std::equal(std::begin(a.color), std::end(a.color), std::begin(b.color));
}

}  // namespace

std::size_t commonStart(const PassOutput& a, const PassOutput& b) {
  std::size_t shared = 0;
  for (std::size_t i = 0; i < a.batches.size() && i < b.batches.size(); ++i) {
    const Batch& x = a.batches[i];
    const Batch& y = b.batches[i];
    if (!(x.key == y.key) || x.first != y.first) break;
    const std::size_t both = std::min(x.count, y.count);
    std::size_t same = 0;
    while (same < both && sameVertex(a.vertices[x.first + same], b.vertices[y.first + same])) ++same;
    // A triangle drawn in part is not drawn at all.
    shared += same - same % 3;
    if (same < x.count || same < y.count) break;
  }
  return shared;
}

double coveredPixels(const PassOutput& pass, std::size_t vertices, const Bounds& shown) {
  double pixels = 0;
  for (std::size_t i = 0; i + 2 < vertices && i + 2 < pass.vertices.size(); i += 3) {
    const Vertex& a = pass.vertices[i];
    const Vertex& b = pass.vertices[i + 1];
    const Vertex& c = pass.vertices[i + 2];
    const double area = std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    // What lies beyond the shown part costs nothing; the triangle's box inside it bounds the rest.
    const double width = std::max(0.0, std::min<double>(std::max({a.x, b.x, c.x}), shown.xMax) -
                                           std::max<double>(std::min({a.x, b.x, c.x}), shown.xMin));
    const double height = std::max(0.0, std::min<double>(std::max({a.y, b.y, c.y}), shown.yMax) -
                                            std::max<double>(std::min({a.y, b.y, c.y}), shown.yMin));
    pixels += std::min(area, width * height);
  }
  return pixels;
}

StillPart StillPart::of(const PassOutput& pass, std::size_t vertices, const Bounds& shown) {
  StillPart part;
  part.pass.vertices.assign(pass.vertices.begin(), pass.vertices.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                                               vertices, pass.vertices.size())));
  for (const Batch& batch : pass.batches) {
    if (batch.first >= vertices) break;
    Batch kept = batch;
    kept.count = std::min(batch.count, vertices - batch.first);
    part.pass.batches.push_back(kept);
    const auto add = [&part](unsigned texture) {
      if (std::find(part.textures.begin(), part.textures.end(), texture) == part.textures.end()) {
        part.textures.push_back(texture);
      }
    };
    if (batch.key.shader.source != Source::solid) add(batch.key.texture);
    for (int i = 0; i < batch.key.shader.masks; ++i) add(batch.key.masks[static_cast<std::size_t>(i)]);
  }
  part.pixels = coveredPixels(part.pass, part.vertices(), shown);
  return part;
}

void StillStart::saw(std::size_t shared) {
  shared_.push_back(shared);
  if (shared_.size() > static_cast<std::size_t>(kGrowthFrames)) shared_.erase(shared_.begin());
}

std::size_t StillStart::still(int frames) const {
  const auto count = static_cast<std::size_t>(frames);
  if (shared_.size() < count) return 0;
  return *std::min_element(shared_.end() - static_cast<std::ptrdiff_t>(count), shared_.end());
}

}  // namespace hm
