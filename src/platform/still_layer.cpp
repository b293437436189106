// Finding the part of a frame that stands still, and where the rest moved.
#include "platform/still_layer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>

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

// A pass's triangles in drawing order: each one's first vertex and its batch.
struct Triangle {
  std::size_t first;
  std::size_t batch;
};

std::vector<Triangle> trianglesOf(const PassOutput& pass) {
  std::vector<Triangle> out;
  out.reserve(pass.vertices.size() / 3);
  for (std::size_t b = 0; b < pass.batches.size(); ++b) {
    const Batch& batch = pass.batches[b];
    const std::size_t end = std::min(batch.first + batch.count, pass.vertices.size());
    for (std::size_t i = batch.first; i + 3 <= end; i += 3) out.push_back({i, b});
  }
  return out;
}

bool samplesChanged(const BatchKey& key, const std::function<bool(unsigned)>& changed) {
  if (key.shader.source != Source::solid && changed(key.texture)) return true;
  for (int i = 0; i < key.shader.masks; ++i) {
    if (changed(key.masks[static_cast<std::size_t>(i)])) return true;
  }
  return false;
}

// Whether a triangle of one pass draws exactly as one of the other.
class Matcher {
 public:
  Matcher(const PassOutput& before, const PassOutput& now, const std::function<bool(unsigned)>& changed)
      : before_(before), now_(now), a_(trianglesOf(before)), b_(trianglesOf(now)) {
    stale_.reserve(now.batches.size());
    for (const Batch& batch : now.batches) stale_.push_back(samplesChanged(batch.key, changed));
  }

  std::size_t beforeCount() const { return a_.size(); }
  std::size_t nowCount() const { return b_.size(); }
  const Triangle& beforeAt(std::size_t i) const { return a_[i]; }
  const Triangle& nowAt(std::size_t j) const { return b_[j]; }

  // Past this many comparisons the rest is taken as changed: a frame unlike the last is drawn whole anyway, and
  // searching it through costs the game's own time.
  bool spent() const { return compared_ > 16 * (a_.size() + b_.size()) + 16384; }

  bool same(std::size_t i, std::size_t j) {
    ++compared_;
    const Triangle& x = a_[i];
    const Triangle& y = b_[j];
    if (stale_[y.batch]) return false;
    for (std::size_t k = 0; k < 3; ++k) {
      if (!sameVertex(before_.vertices[x.first + k], now_.vertices[y.first + k])) return false;
    }
    // Neighbours mostly share their batches, so the last answer is usually the one asked for.
    if (x.batch != keysOf_[0] || y.batch != keysOf_[1]) {
      keysOf_ = {x.batch, y.batch};
      sameKeys_ = before_.batches[x.batch].key == now_.batches[y.batch].key;
    }
    return sameKeys_;
  }

 private:
  const PassOutput& before_;
  const PassOutput& now_;
  std::vector<Triangle> a_, b_;
  std::vector<bool> stale_;
  std::array<std::size_t, 2> keysOf_{std::numeric_limits<std::size_t>::max(), std::numeric_limits<std::size_t>::max()};
  bool sameKeys_ = false;
  std::size_t compared_ = 0;
};

// The pixels a triangle can touch, with a pixel to spare on each side, within its batch's clip and the canvas.
PixelBox boxOf(const PassOutput& pass, const Triangle& triangle, const PixelBox& canvas) {
  float xMin = std::numeric_limits<float>::infinity(), yMin = xMin, xMax = -xMin, yMax = -xMin;
  for (std::size_t k = 0; k < 3; ++k) {
    const Vertex& v = pass.vertices[triangle.first + k];
    // A vertex that is no number could be anywhere.
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) return canvas;
    xMin = std::min(xMin, v.x);
    yMin = std::min(yMin, v.y);
    xMax = std::max(xMax, v.x);
    yMax = std::max(yMax, v.y);
  }
  const auto pixel = [](float at, float spare) {
    return static_cast<int>(std::clamp(std::floor(at) + spare, -1e6f, 1e6f));
  };
  PixelBox box{pixel(xMin, -1), pixel(yMin, -1), pixel(std::ceil(xMax), 1), pixel(std::ceil(yMax), 1)};
  const std::array<int, 4>& clip = pass.batches[triangle.batch].key.clip;
  if (clip != std::array<int, 4>{}) box = box.within({clip[0], clip[1], clip[2], clip[3]});
  return box.within(canvas);
}

bool overlap(const PixelBox& a, const PixelBox& b) { return !a.within(b).empty(); }

// Gathers boxes into few that do not overlap, joining first those that grow least when joined.
class Boxes {
 public:
  Boxes(const PixelBox& canvas) : canvas_(canvas) {}

  // So much was gathered that the whole canvas is as good.
  bool full() const { return gathered_ > 2 * canvas_.area(); }

  void add(const PixelBox& box) {
    if (box.empty() || full()) return;
    // The two halves of a quad, the quads of one picture cut in bands, and the copies of a text drawn around itself
    // for its outline come one after the other: what they gather is their union, not their sum.
    if (!boxes_.empty() && overlap(boxes_.back(), box)) {
      const PixelBox joined = boxes_.back().united(box);
      gathered_ += joined.area() - boxes_.back().area();
      boxes_.back() = joined;
    } else {
      gathered_ += box.area();
      boxes_.push_back(box);
    }
    // Past this many, sorting them out costs more than drawing a little more.
    if (boxes_.size() > kMostGathered) {
      PixelBox all;
      for (const PixelBox& b : boxes_) all = all.united(b);
      boxes_ = {all};
    }
  }

  std::vector<PixelBox> finish(std::size_t most) {
    if (full()) return {canvas_};
    for (bool joined = true; joined;) {
      joined = false;
      for (std::size_t i = 0; i < boxes_.size() && !joined; ++i) {
        for (std::size_t j = i + 1; j < boxes_.size() && !joined; ++j) {
          if (overlap(boxes_[i], boxes_[j])) {
            join(i, j);
            joined = true;
          }
        }
      }
    }
    while (boxes_.size() > std::max<std::size_t>(most, 1)) {
      std::size_t bestI = 0, bestJ = 1;
      std::int64_t least = std::numeric_limits<std::int64_t>::max();
      for (std::size_t i = 0; i < boxes_.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes_.size(); ++j) {
          const std::int64_t growth = boxes_[i].united(boxes_[j]).area() - boxes_[i].area() - boxes_[j].area();
          if (growth < least) {
            least = growth;
            bestI = i;
            bestJ = j;
          }
        }
      }
      join(bestI, bestJ);
      // A joined box may reach over a third.
      finishOverlaps();
    }
    return std::move(boxes_);
  }

 private:
  static constexpr std::size_t kMostGathered = 256;

  void join(std::size_t i, std::size_t j) {
    boxes_[i] = boxes_[i].united(boxes_[j]).within(canvas_);
    boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(j));
  }
  void finishOverlaps() {
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
      for (std::size_t j = i + 1; j < boxes_.size();) {
        if (overlap(boxes_[i], boxes_[j])) {
          join(i, j);
          j = i + 1;
        } else {
          ++j;
        }
      }
    }
  }

  PixelBox canvas_;
  std::vector<PixelBox> boxes_;
  std::int64_t gathered_ = 0;
};

}  // namespace

PixelBox PixelBox::united(const PixelBox& other) const {
  if (empty()) return other;
  if (other.empty()) return *this;
  return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
          std::max(bottom, other.bottom)};
}

PixelBox PixelBox::within(const PixelBox& other) const {
  return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
          std::min(bottom, other.bottom)};
}

std::vector<PixelBox> changedBoxes(const PassOutput& before, const PassOutput& now,
                                   const std::function<bool(unsigned texture)>& changed, const PixelBox& canvas,
                                   std::size_t most) {
  // How far ahead a triangle is looked for after one that differs: a moving thing is a few quads, seldom more.
  constexpr std::size_t kLookAhead = 48;
  Matcher match(before, now, changed);
  Boxes boxes(canvas);
  std::size_t i = 0, j = 0;
  std::size_t endI = match.beforeCount(), endJ = match.nowCount();
  while (i < endI && j < endJ && match.same(i, j)) ++i, ++j;
  while (endI > i && endJ > j && match.same(endI - 1, endJ - 1)) --endI, --endJ;
  const auto gone = [&](std::size_t from, std::size_t to) {
    for (; from < to; ++from) boxes.add(boxOf(before, match.beforeAt(from), canvas));
  };
  const auto came = [&](std::size_t from, std::size_t to) {
    for (; from < to; ++from) boxes.add(boxOf(now, match.nowAt(from), canvas));
  };
  // Any order-keeping pairing of alike triangles leaves the pixels outside the boxes right; a close one keeps the
  // boxes small. So after a difference the nearest place where the two go on alike is taken: a few triangles
  // changed, left out or put in.
  while (i < endI && j < endJ && !boxes.full() && !match.spent()) {
    if (match.same(i, j)) {
      ++i, ++j;
      continue;
    }
    // The nearest pair that goes on alike, nearest by the triangles passed over on both sides together: a few
    // changed, some of them left out or put in, as when one of a dozen pulsing glints fades away. Of pairs as near,
    // those that leave out or put in come before those that change: where a picture is drawn twice alike, the one
    // that stayed is not taken for the one that changed.
    bool found = false;
    for (std::size_t d = 1; d <= 2 * kLookAhead && !found && !match.spent(); ++d) {
      for (std::size_t step = 0; step <= d && !found; ++step) {
        // From both ends in: d + 0, 0 + d, d - 1 + 1, 1 + d - 1, ...
        const std::size_t a = step % 2 == 0 ? d - step / 2 : (step + 1) / 2 - 1;
        const std::size_t b = d - a;
        if (a > kLookAhead || b > kLookAhead) continue;
        const bool bothEnd = i + a == endI && j + b == endJ;
        if (bothEnd || (i + a < endI && j + b < endJ && match.same(i + a, j + b))) {
          gone(i, i + a);
          came(j, j + b);
          i += a, j += b;
          found = true;
        }
      }
    }
    if (!found) break;
  }
  gone(i, endI);
  came(j, endJ);
  return boxes.finish(most);
}

std::vector<Batch> batchesTouching(const PassOutput& pass, std::size_t from, const PixelBox& box) {
  std::vector<Batch> out;
  for (std::size_t b = 0; b < pass.batches.size(); ++b) {
    const Batch& batch = pass.batches[b];
    const std::size_t end = std::min(batch.first + batch.count, pass.vertices.size());
    std::size_t first = end, last = end;
    for (std::size_t i = std::max(batch.first, from); i + 3 <= end; i += 3) {
      if (!overlap(boxOf(pass, {i, b}, box), box)) continue;
      if (first == end) first = i;
      last = i + 3;
    }
    if (first == end) continue;
    Batch cut = batch;
    cut.first = first;
    cut.count = last - first;
    out.push_back(cut);
  }
  return out;
}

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
