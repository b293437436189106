// Walking the tree into vertices and batches.
#include "platform/render_pass.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace hm {

namespace {

void premultiplied(Color color, double alpha, std::uint8_t (&out)[4]) {
  const double a = std::clamp(color.a / 255.0 * alpha, 0.0, 1.0);
  const auto scaled = [a](std::uint8_t component) { return static_cast<std::uint8_t>(std::lround(component * a)); };
  out[0] = scaled(color.r);
  out[1] = scaled(color.g);
  out[2] = scaled(color.b);
  out[3] = static_cast<std::uint8_t>(std::lround(a * 255));
}

bool hasMask(const NodeData& node) { return !node.mask.picture.path.empty(); }

// How many framebuffer pixels one unit of a space spans, for choosing how finely to cut curves.
double pixelsPerUnit(const Affine& toPixels) {
  return std::sqrt(std::max(std::abs(toPixels.a * toPixels.d - toPixels.b * toPixels.c), 1e-6));
}

Affine translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
Affine scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }

}  // namespace

void RenderPass::run(std::uint32_t root, const Affine& toPixels) {
  if (root >= model_.nodes.size()) return;
  cover_ = findCover(root, toPixels);
  covered_ = cover_ != kNoNode;
  visit(root, Inherited{.toPixels = toPixels});
}

std::uint32_t RenderPass::findCover(std::uint32_t root, const Affine& toPixels) const {
  // Rectangles that may be opaque, in the order drawn, each with the alpha it inherits; only the last few can be the
  // cover, and only those are placed.
  std::vector<std::pair<std::uint32_t, double>> candidates;
  const auto scan = [&](const auto& self, std::uint32_t slot, double alpha) -> void {
    const NodeData& node = model_.nodes[slot];
    if (!node.live || !node.visible || node.alpha <= 0 || hasMask(node)) return;
    alpha *= node.alpha;
    if (node.kind == NodeKind::rect && node.fill.a == 255 && node.effect.kind == Effect::none &&
        node.blend == BlendMode::normal) {
      candidates.emplace_back(slot, alpha);
    }
    for (const std::uint32_t child : node.children) {
      if (child < model_.nodes.size()) self(self, child, alpha);
    }
  };
  scan(scan, root, 1);
  for (auto candidate = candidates.rbegin(); candidate != candidates.rend(); ++candidate) {
    if (covers(root, candidate->first, toPixels, candidate->second)) return candidate->first;
  }
  return kNoNode;
}

bool RenderPass::covers(std::uint32_t root, std::uint32_t slot, const Affine& toPixels, double alpha) const {
  std::uint8_t rgba[4];
  premultiplied(model_.nodes[slot].fill, alpha, rgba);
  if (rgba[3] != 255) return false;
  // Placed as the walk places it, from the root down.
  std::vector<std::uint32_t> chain;
  for (std::uint32_t at = slot; at != kNoNode && at < model_.nodes.size(); at = model_.nodes[at].parent) {
    chain.push_back(at);
    if (at == root) break;
  }
  if (chain.back() != root) return false;
  Affine m = toPixels;
  for (auto at = chain.rbegin(); at != chain.rend(); ++at) m = m * localTransform(model_, *at);
  // Upright, so that its two triangles fill the box it spans in pixels.
  if (m.b != 0 || m.c != 0) return false;
  const Bounds box = m.apply(ownBox(model_.nodes[slot]));
  return box.xMin <= shown_.xMin && box.yMin <= shown_.yMin && box.xMax >= shown_.xMax && box.yMax >= shown_.yMax;
}

void RenderPass::keepHidden(std::uint32_t slot) {
  const NodeData& node = model_.nodes[slot];
  if (!node.live) return;
  for (const PicturePath& picture : node.pictures) textures_.keepPicture(picture);
  if (node.kind == NodeKind::text) textures_.keepText(node.text, node.textStyle, pixelsPerPoint_);
  for (const std::uint32_t child : node.children) {
    if (child < model_.nodes.size()) keepHidden(child);
  }
}

void RenderPass::visit(std::uint32_t slot, const Inherited& from) {
  const NodeData& node = model_.nodes[slot];
  if (!node.live) return;
  if (slot == cover_) covered_ = false;
  // Hidden objects still hold their textures, so showing them again costs no loading. Holding them every other frame
  // is enough, for a texture goes idle only after several frames unused; a battle hides hundreds of pictures.
  if (!node.visible || node.alpha <= 0) {
    if (textures_.holdsHiddenThisFrame()) keepHidden(slot);
    return;
  }

  Inherited here = from;
  here.toPixels = from.toPixels * localTransform(model_, slot);
  here.alpha = from.alpha * node.alpha;
  // Beneath the cover nothing is drawn, so no mask is needed.
  if (hasMask(node) && !covered_) pushMask(node, here);

  switch (node.kind) {
    case NodeKind::group:
      for (const std::uint32_t child : node.children) {
        if (child < model_.nodes.size()) visit(child, here);
      }
      return;
    case NodeKind::image:
      if (!node.pictures.empty()) drawPicture(node, node.pictures.front(), here);
      return;
    case NodeKind::flipBook: {
      if (node.pictures.empty()) return;
      const auto shown = static_cast<std::size_t>(std::clamp<int>(node.frame, 0, int(node.pictures.size()) - 1));
      for (std::size_t i = 0; i < node.pictures.size(); ++i) {
        if (i != shown) textures_.keepPicture(node.pictures[i]);
      }
      drawPicture(node, node.pictures[shown], here);
      return;
    }
    case NodeKind::text: return drawText(node, here);
    default:
      if (!covered_) drawShape(node, here);
      return;
  }
}

void RenderPass::pushMask(const NodeData& node, Inherited& state) {
  const auto texture = textures_.mask(node.mask.picture);
  const auto size = resources_.pictureSize(node.mask.picture);
  // A mask that cannot be read clips nothing, as if it were not set.
  if (!texture || !size) return;
  const double width = std::max(size->width * std::abs(node.mask.xScale), 1e-9) * (node.mask.xScale < 0 ? -1 : 1);
  const double height = std::max(size->height * std::abs(node.mask.yScale), 1e-9) * (node.mask.yScale < 0 ? -1 : 1);
  const Affine localToMask =
      translation(0.5, 0.5) * scaling(1 / width, 1 / height) * translation(-node.mask.x, -node.mask.y);
  const MaskLayer layer{.texture = texture->texture,
                        .pixelsToMask = localToMask * state.toPixels.inverse(),
                        .hidesBeyond = textures_.maskHidesBeyond(node.mask.picture)};
  if (state.maskCount == kMaxMasks) {
    std::rotate(state.masks.begin(), state.masks.begin() + 1, state.masks.end());
    state.masks.back() = layer;
  } else {
    state.masks[static_cast<std::size_t>(state.maskCount++)] = layer;
  }
}

BatchKey RenderPass::keyFor(const NodeData& node, Source source, unsigned texture, const Inherited& state) const {
  BatchKey key{.shader = {.source = source, .effect = node.effect.kind, .masks = state.maskCount},
               .texture = texture,
               .blend = node.blend};
  for (int i = 0; i < state.maskCount; ++i) key.masks[static_cast<std::size_t>(i)] = state.masks[i].texture;
  // Read each frame, so a tween of the parameters shows at once.
  if (node.effect.kind != Effect::none) {
    std::transform(node.effect.params.begin(), node.effect.params.end(), key.params.begin(),
                   [](double value) { return static_cast<float>(value); });
  }
  return key;
}

void RenderPass::openBatch(const BatchKey& key, std::size_t vertices) {
  if (out_.batches.empty() || !(out_.batches.back().key == key)) {
    out_.batches.push_back({.key = key, .first = out_.vertices.size(), .count = 0});
  }
  out_.batches.back().count += vertices;
}

void RenderPass::emit(const BatchKey& key, Point local, float u, float v, const std::uint8_t (&color)[4],
                      const Inherited& state) {
  const Point pixel = state.toPixels.apply(local);
  Vertex vertex{.x = static_cast<float>(pixel.x),
                .y = static_cast<float>(pixel.y),
                .u = u,
                .v = v,
                .mask = {},
                .color = {color[0], color[1], color[2], color[3]}};
  for (int i = 0; i < key.shader.masks; ++i) {
    const Point at = state.masks[static_cast<std::size_t>(i)].pixelsToMask.apply(pixel);
    vertex.mask[i][0] = static_cast<float>(at.x);
    vertex.mask[i][1] = static_cast<float>(at.y);
  }
  out_.vertices.push_back(vertex);
}

void RenderPass::emitQuad(const BatchKey& key, Bounds box, const TextureView& view, Color color,
                          const Inherited& state) {
  std::uint8_t rgba[4];
  premultiplied(color, state.alpha, rgba);
  if (rgba[3] == 0 && key.shader.effect != Effect::polynomial) return;
  openBatch(key, 6);
  const Point corners[4] = {{box.xMin, box.yMin}, {box.xMax, box.yMin}, {box.xMax, box.yMax}, {box.xMin, box.yMax}};
  const float us[4] = {view.u0, view.u1, view.u1, view.u0};
  const float vs[4] = {view.v0, view.v0, view.v1, view.v1};
  for (const int i : {0, 1, 2, 0, 2, 3}) emit(key, corners[i], us[i], vs[i], rgba, state);
}

void RenderPass::emitTriangles(const BatchKey& key, const Triangles& triangles, Color color, const Inherited& state) {
  std::uint8_t rgba[4];
  premultiplied(color, state.alpha, rgba);
  if (triangles.empty() || (rgba[3] == 0 && key.shader.effect != Effect::polynomial)) return;
  openBatch(key, triangles.size());
  for (const Point& point : triangles) emit(key, point, 0, 0, rgba, state);
}

bool RenderPass::unseen(const Bounds& box, const Inherited& state) const {
  if (box.empty()) return false;
  const Point corners[4] = {
      state.toPixels.apply(Point{box.xMin, box.yMin}), state.toPixels.apply(Point{box.xMax, box.yMin}),
      state.toPixels.apply(Point{box.xMax, box.yMax}), state.toPixels.apply(Point{box.xMin, box.yMax})};
  const auto around = [&corners](const Affine& to) {
    Bounds out;
    for (const Point& corner : corners) {
      const Point at = to.apply(corner);
      out = out.united({at.x, at.y, at.x, at.y});
    }
    return out;
  };
  const Bounds pixels = around(Affine{});
  if (pixels.xMax < shown_.xMin || pixels.xMin > shown_.xMax || pixels.yMax < shown_.yMin ||
      pixels.yMin > shown_.yMax) {
    return true;
  }
  // Beyond a mask's picture its border goes on; a dark border hides all there.
  for (int i = 0; i < state.maskCount; ++i) {
    const MaskLayer& mask = state.masks[static_cast<std::size_t>(i)];
    if (!mask.hidesBeyond) continue;
    const Bounds inMask = around(mask.pixelsToMask);
    if (inMask.xMin >= 1 || inMask.xMax <= 0 || inMask.yMin >= 1 || inMask.yMax <= 0) return true;
  }
  return false;
}

bool RenderPass::drawAroundHole(const BatchKey& key, const Bounds& box, const TextureView& view, Color color,
                                const Inherited& state) {
  const PictureHole& hole = view.hole;
  const Affine& m = state.toPixels;
  // Only upright pictures: a turned one's hole is no box in pixels.
  if (hole.empty() || m.b != 0 || m.c != 0) return false;
  const auto toPixels = [&](double x, double y) {
    return m.apply(Point{box.xMin + box.width() * x / hole.width, box.yMin + box.height() * y / hole.height});
  };
  const auto span = [](Point a, Point b) {
    return Bounds{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  };
  const Bounds all = span(toPixels(0, 0), toPixels(hole.width, hole.height));
  const Bounds clear = span(toPixels(hole.x0, hole.y0), toPixels(hole.x1, hole.y1));
  // Whole pixels: the picture's reach rounded out, the hole's in, within what the frame shows.
  const int left = static_cast<int>(std::floor(std::max(all.xMin, shown_.xMin)));
  const int top = static_cast<int>(std::floor(std::max(all.yMin, shown_.yMin)));
  const int right = static_cast<int>(std::ceil(std::min(all.xMax, shown_.xMax)));
  const int bottom = static_cast<int>(std::ceil(std::min(all.yMax, shown_.yMax)));
  const int holeLeft = std::clamp(static_cast<int>(std::ceil(clear.xMin)), left, right);
  const int holeTop = std::clamp(static_cast<int>(std::ceil(clear.yMin)), top, bottom);
  const int holeRight = std::clamp(static_cast<int>(std::floor(clear.xMax)), holeLeft, right);
  const int holeBottom = std::clamp(static_cast<int>(std::floor(clear.yMax)), holeTop, bottom);
  // The same quad in four bands that never overlap: above the hole, below it, and beside it.
  const std::array<std::array<int, 4>, 4> bands{{{left, top, right, holeTop},
                                                 {left, holeBottom, right, bottom},
                                                 {left, holeTop, holeLeft, holeBottom},
                                                 {holeRight, holeTop, right, holeBottom}}};
  for (const auto& band : bands) {
    if (band[2] <= band[0] || band[3] <= band[1]) continue;
    BatchKey clipped = key;
    clipped.clip = band;
    emitQuad(clipped, box, view, color, state);
  }
  return true;
}

void RenderPass::drawPicture(const NodeData& node, const PicturePath& picture, const Inherited& state) {
  if (covered_ || unseen(ownBox(node), state)) return textures_.pictureOffCanvas(picture);
  const auto view = textures_.picture(picture);
  if (!view) return;
  const BatchKey key = keyFor(node, Source::picture, view->texture, state);
  // Where a picture is clear it blends to what lies beneath in every mode, with every effect but the polynomial,
  // which can make colour from nothing.
  if (node.effect.kind != Effect::polynomial && drawAroundHole(key, ownBox(node), *view, node.fill, state)) return;
  emitQuad(key, ownBox(node), *view, node.fill, state);
}

void RenderPass::drawText(const NodeData& node, const Inherited& state) {
  if (node.text.empty()) return;
  // Ink may reach past the text's box, though never by a whole letter.
  const Bounds box = ownBox(node);
  const double reach = std::max(node.textStyle.size, 0.0) + 1;
  if (covered_ || unseen({box.xMin - reach, box.yMin - reach, box.xMax + reach, box.yMax + reach}, state)) {
    return textures_.keepText(node.text, node.textStyle, pixelsPerPoint_);
  }
  const TextTexture* text = textures_.text(node.text, node.textStyle, pixelsPerPoint_);
  if (!text) return;
  const double left = box.xMin - text->originX;
  const double top = box.yMin - text->originY;
  emitQuad(keyFor(node, Source::coverage, text->view.texture, state),
           {left, top, left + text->width, top + text->height}, text->view, node.fill, state);
}

void RenderPass::drawShape(const NodeData& node, const Inherited& state) {
  const BatchKey key = keyFor(node, Source::solid, 0, state);
  if (node.kind == NodeKind::line) {
    // A line is its stroke: drawn in its colour, one point wide unless given a width.
    emitTriangles(key, strokePolyline(node.vertices, node.strokeWidth > 0 ? node.strokeWidth : 1), node.fill, state);
    return;
  }
  if (node.kind != NodeKind::rect && node.kind != NodeKind::roundedRect && node.kind != NodeKind::circle &&
      node.kind != NodeKind::polygon) {
    return;
  }
  const ShapeCache::Shape& shape = shapes_.get(node, ownBox(node), pixelsPerUnit(state.toPixels));
  emitTriangles(key, shape.fill, node.fill, state);
  if (node.strokeWidth > 0) emitTriangles(key, shape.stroke, node.stroke, state);
}

}  // namespace hm
