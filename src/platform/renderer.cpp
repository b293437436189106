// GL state and draw calls for the batches a render pass built.
#include "platform/renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace hm {

namespace {

// Premultiplied colour throughout; the framebuffer's alpha always gathers coverage the same way, so a capture's
// transparent parts come out right.
void setBlend(BlendMode mode) {
  switch (mode) {
    case BlendMode::normal: glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    case BlendMode::add: glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    // src * dst + dst * (1 - src alpha): the colour beneath, darkened where the object is.
    case BlendMode::multiply:
      glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::screen: glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_COLOR, GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
  }
}

// The attributes of the vertices in the buffer bound now; the copy of the still layer reads no masks.
void pointAttributes(bool masks) {
  constexpr auto kStride = static_cast<GLsizei>(sizeof(Vertex));
  const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
  glEnableVertexAttribArray(kPosition);
  glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, kStride, at(offsetof(Vertex, x)));
  glEnableVertexAttribArray(kTexCoord);
  glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, kStride, at(offsetof(Vertex, u)));
  glEnableVertexAttribArray(kColor);
  glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, at(offsetof(Vertex, color)));
  for (unsigned i = 0; i < kMaxMasks; ++i) {
    if (!masks) {
      glDisableVertexAttribArray(kFirstMaskCoord + i);
      continue;
    }
    glEnableVertexAttribArray(kFirstMaskCoord + i);
    glVertexAttribPointer(kFirstMaskCoord + i, 2, GL_FLOAT, GL_FALSE, kStride,
                          at(offsetof(Vertex, mask) + i * 2 * sizeof(float)));
  }
}

}  // namespace

Viewport Viewport::letterbox(int framebufferWidth, int framebufferHeight) {
  const double scale = std::min(framebufferWidth / kCanvasWidth, framebufferHeight / kCanvasHeight);
  return {.framebufferWidth = framebufferWidth,
          .framebufferHeight = framebufferHeight,
          .scale = scale,
          .offsetX = (framebufferWidth - kCanvasWidth * scale) / 2,
          .offsetY = (framebufferHeight - kCanvasHeight * scale) / 2};
}

Renderer::Renderer(Resources& resources, std::size_t idleTextureBytes)
    : resources_(resources), textures_(resources, idleTextureBytes) {}

Result<std::unique_ptr<Renderer>> Renderer::create(Resources& resources, std::size_t idleTextureBytes) {
  if (!glGetString(GL_VERSION)) return Failure{"no GL context is current"};
  std::unique_ptr<Renderer> renderer(new Renderer(resources, idleTextureBytes));
  // The simplest program proves the driver takes our shaders before anything is drawn.
  if (!renderer->shaders_.get({})) return Failure{"the GL driver refused a shader: " + renderer->shaders_.lastError()};
  glGenBuffers(1, &renderer->vertexBuffer_);
  glGenBuffers(1, &renderer->copyBuffer_);
  return renderer;
}

Renderer::~Renderer() {
  if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
  if (copyBuffer_) glDeleteBuffers(1, &copyBuffer_);
  layer_.release();
  kept_.release();
}

bool Renderer::Target::prepare(const Viewport& viewport) {
  // A size the driver refused once is not tried again.
  if (width == viewport.framebufferWidth && height == viewport.framebufferHeight) return framebuffer != 0;
  release();
  width = viewport.framebufferWidth;
  height = viewport.framebufferHeight;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // Copied texel for pixel: nothing to filter.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glGenFramebuffers(1, &framebuffer);
  GLint bound = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
  if (complete) return true;
  // A driver that cannot draw into such a texture gets every layer drawn every frame.
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteTextures(1, &texture);
  framebuffer = texture = 0;
  return false;
}

void Renderer::Target::release() {
  if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
  if (texture) glDeleteTextures(1, &texture);
  framebuffer = texture = 0;
  width = height = 0;
}

int Renderer::maxTextureSize() const {
  GLint pixels = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &pixels);
  return pixels;
}

void Renderer::draw(const DisplayModel& model, const Viewport& viewport) {
  glViewport(0, 0, viewport.framebufferWidth, viewport.framebufferHeight);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // Objects may reach past the canvas; the bars beside it stay clean.
  glEnable(GL_SCISSOR_TEST);
  const auto left = static_cast<int>(std::lround(viewport.offsetX));
  const auto top = static_cast<int>(std::lround(viewport.offsetY));
  const auto width = static_cast<int>(std::lround(kCanvasWidth * viewport.scale));
  const auto height = static_cast<int>(std::lround(kCanvasHeight * viewport.scale));
  glScissor(left, viewport.framebufferHeight - top - height, width, height);
  const Affine toPixels{viewport.scale, 0, 0, viewport.scale, viewport.offsetX, viewport.offsetY};
  // What the frame can show: the canvas, within the framebuffer.
  const Bounds shown{static_cast<double>(std::max(left, 0)), static_cast<double>(std::max(top, 0)),
                     static_cast<double>(std::min(left + width, viewport.framebufferWidth)),
                     static_cast<double>(std::min(top + height, viewport.framebufferHeight))};
  const std::array<int, 4> canvas{left, top, width, height};
  frameClip_ = std::array<int, 4>{left, top, left + width, top + height};
  render(model, DisplayModel::kStage, toPixels, viewport, shown, &canvas);
  glDisable(GL_SCISSOR_TEST);
  // Kept whole, to be compared with the next frame's.
  std::swap(pass_, previous_);
  previousViewport_ = viewport;
}

void Renderer::drawLastWhole(const Viewport& viewport) {
  const FrameStats stats = stats_;
  const std::optional<std::array<int, 4>> frame = frameClip_;
  glViewport(0, 0, viewport.framebufferWidth, viewport.framebufferHeight);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  const auto left = static_cast<int>(std::lround(viewport.offsetX));
  const auto top = static_cast<int>(std::lround(viewport.offsetY));
  frameClip_ = std::array<int, 4>{left, top, left + static_cast<int>(std::lround(kCanvasWidth * viewport.scale)),
                                  top + static_cast<int>(std::lround(kCanvasHeight * viewport.scale))};
  submit(viewport, previous_, 0, previous_.vertices.size());
  glDisable(GL_SCISSOR_TEST);
  frameClip_ = frame;
  stats_ = stats;
}

void Renderer::drawAlone(const DisplayModel& model, std::uint32_t root, const Viewport& viewport) {
  glViewport(0, 0, viewport.framebufferWidth, viewport.framebufferHeight);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  const Affine toPixels{viewport.scale, 0, 0, viewport.scale, viewport.offsetX, viewport.offsetY};
  frameClip_.reset();
  // The object keeps its place on the canvas.
  const std::uint32_t parent = root < model.nodes.size() ? model.nodes[root].parent : kNoNode;
  render(model, root, parent == kNoNode ? toPixels : toPixels * canvasTransform(model, parent), viewport,
         {0, 0, static_cast<double>(viewport.framebufferWidth), static_cast<double>(viewport.framebufferHeight)},
         nullptr);
}

void Renderer::render(const DisplayModel& model, std::uint32_t root, const Affine& toPixels, const Viewport& viewport,
                      const Bounds& shown, const std::array<int, 4>* canvas) {
  textures_.beginFrame();
  pass_.clear();
  // Pictures not yet loaded are read on workers while the frame is built (texts are laid out meanwhile); once they
  // are uploaded the frame is built again, so a new screen shows whole in its first frame. What lies off the canvas
  // is read behind them and not waited for.
  textures_.readAhead(true);
  RenderPass(model, textures_, shapes_, resources_, viewport.scale, shown, pass_).run(root, toPixels);
  textures_.readAhead(false);
  stats_.picturesWaited = textures_.finishReads();
  if (stats_.picturesWaited > 0) {
    pass_.clear();
    RenderPass(model, textures_, shapes_, resources_, viewport.scale, shown, pass_).run(root, toPixels);
  }
  stats_.drawCalls = 0;
  stats_.stillVertices = 0;
  stats_.redrawnPixels = 0;
  stats_.boxes.clear();
  if (canvas) {
    stats_.stillVertices = chooseStill(viewport, shown);
    drawCanvas(viewport, *canvas, stats_.stillVertices);
  } else {
    submit(viewport, pass_, 0, pass_.vertices.size());
  }
  shapes_.endFrame();
  textures_.collect();
  // Pictures read ahead for a frame that did not show them are not kept for later.
  resources_.dropReadsAhead();
  stats_.textures = textures_.stats();
}

bool Renderer::layerHolds(const Viewport& viewport) {
  if (!layer_.ready || !(layer_.viewport == viewport)) return false;
  for (const unsigned texture : layer_.part.textures) {
    if (textures_.changedSince(texture, layer_.generation)) return false;
  }
  return commonStart(pass_, layer_.part.pass) == layer_.part.vertices();
}

std::size_t Renderer::chooseStill(const Viewport& viewport, const Bounds& shown) {
  if (previousViewport_ == viewport) {
    stillStart_.saw(commonStart(pass_, previous_));
  } else {
    stillStart_.forget();
  }
  const double screen = (shown.xMax - shown.xMin) * (shown.yMax - shown.yMin);
  bool holds = layerHolds(viewport);
  if (!holds) layer_.ready = false;
  const std::size_t still = stillStart_.still(holds ? StillStart::kGrowthFrames : StillStart::kStillFrames);
  if (still > (holds ? layer_.part.vertices() : 0)) {
    const double pixels = coveredPixels(pass_, still, shown);
    const bool worth = pixels >= StillStart::kWorthScreens * screen &&
                       (!holds || pixels >= layer_.part.pixels + StillStart::kGrowthScreens * screen);
    if (worth) holds = buildLayer(viewport, holds ? layer_.part.vertices() : 0, still, shown);
  }
  return holds ? layer_.part.vertices() : 0;
}

bool Renderer::buildLayer(const Viewport& viewport, std::size_t from, std::size_t vertices, const Bounds& shown) {
  layer_.ready = false;
  if (!layer_.prepare(viewport)) return false;
  GLint target = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
  glBindFramebuffer(GL_FRAMEBUFFER, layer_.framebuffer);
  // The same black beneath, and the same scissor, as the frame's own. A layer that grows holds its first `from`
  // vertices drawn already, as drawing them again would leave them, so only the rest is drawn over it.
  if (from == 0) {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glEnable(GL_SCISSOR_TEST);
  submit(viewport, pass_, from, vertices);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
  layer_.part = StillPart::of(pass_, vertices, shown);
  layer_.generation = textures_.generation();
  layer_.viewport = viewport;
  layer_.ready = true;
  return true;
}

void Renderer::copyTexture(const Viewport& viewport, const std::array<int, 4>& canvas, unsigned texture) {
  const ShaderProgram* program = shaders_.get({.source = Source::picture});
  if (!program) return;
  const auto [left, top, width, height] = canvas;
  const float w = static_cast<float>(viewport.framebufferWidth);
  const float h = static_cast<float>(viewport.framebufferHeight);
  // Pixels run down, the texture's rows up.
  const auto corner = [&](int x, int y) {
    return Vertex{.x = static_cast<float>(x),
                  .y = static_cast<float>(y),
                  .u = static_cast<float>(x) / w,
                  .v = 1 - static_cast<float>(y) / h,
                  .mask = {},
                  .color = {255, 255, 255, 255}};
  };
  const Vertex a = corner(left, top), b = corner(left + width, top), c = corner(left + width, top + height),
               d = corner(left, top + height);
  const Vertex quad[6] = {a, b, c, a, c, d};
  glBindBuffer(GL_ARRAY_BUFFER, copyBuffer_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STREAM_DRAW);
  pointAttributes(false);
  glUseProgram(program->program);
  const float toClip[4] = {2.0f / w, -2.0f / h, -1.0f, 1.0f};
  glUniform4fv(program->pixelToClip, 1, toClip);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  // Every pixel replaced, nothing blended: what lay beneath was black, as in the texture.
  glDisable(GL_BLEND);
  glDrawArrays(GL_TRIANGLES, 0, 6);
  ++stats_.drawCalls;
}

namespace {

// Frames that change in no more than this share of the canvas are drawn only where they changed, into the frame kept
// from before, which is then copied whole: drawing every layer on more than that costs more than the copy saves.
constexpr double kRedrawShare = 0.5;
// Each box drawn anew walks every triangle of the frame again.
constexpr std::size_t kMostBoxes = 6;

}  // namespace

void Renderer::drawCanvas(const Viewport& viewport, const std::array<int, 4>& canvas, std::size_t still) {
  const auto [left, top, width, height] = canvas;
  const PixelBox whole = PixelBox{left, top, left + width, top + height}.within(
      {0, 0, viewport.framebufferWidth, viewport.framebufferHeight});
  std::vector<PixelBox> boxes{whole};
  if (previousViewport_ == viewport) {
    boxes = changedBoxes(
        previous_, pass_, [this](unsigned texture) { return textures_.changedSince(texture, drawnGeneration_); }, whole,
        kMostBoxes);
  }
  std::int64_t changed = 0;
  for (const PixelBox& box : boxes) changed += box.area();
  stats_.boxes = boxes;
  const bool little = static_cast<double>(changed) <= kRedrawShare * static_cast<double>(whole.area());
  littleChanges_ = little ? littleChanges_ + 1 : 0;
  bigChanges_ = little ? 0 : bigChanges_ + 1;
  const bool keptHolds = kept_.ready && kept_.viewport == viewport;
  if (little && keptHolds) {
    redraw(viewport, canvas, still, boxes);
  } else if (keptHolds && bigChanges_ < StillStart::kStillFrames) {
    // A frame that changed much among frames that change little (a page turned while a glint faded) is drawn whole
    // into the kept frame, so that the next one is drawn in its boxes again rather than whole until it is kept anew.
    redraw(viewport, canvas, still, {whole});
  } else if (little && littleChanges_ >= StillStart::kStillFrames && kept_.prepare(viewport)) {
    // Kept from now on: drawn whole once.
    kept_.viewport = viewport;
    redraw(viewport, canvas, still, {whole});
  } else {
    kept_.ready = false;
    if (still) copyTexture(viewport, canvas, layer_.texture);
    submit(viewport, pass_, still, pass_.vertices.size());
    stats_.redrawnPixels = whole.area();
  }
  drawnGeneration_ = textures_.generation();
}

void Renderer::redraw(const Viewport& viewport, const std::array<int, 4>& canvas, std::size_t still,
                      const std::vector<PixelBox>& boxes) {
  GLint target = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
  glBindFramebuffer(GL_FRAMEBUFFER, kept_.framebuffer);
  upload(pass_, still, pass_.vertices.size());
  const std::optional<std::array<int, 4>> frame = frameClip_;
  for (const PixelBox& box : boxes) {
    // Each box as the whole frame would draw it: black, the still layer, then every layer above it.
    frameClip_ = std::array<int, 4>{box.left, box.top, box.right, box.bottom};
    applyClip(viewport, {});
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (still) copyTexture(viewport, canvas, layer_.texture);
    // What cannot reach the box draws nothing in it: only the rest is sent.
    drawUploaded(viewport, batchesTouching(pass_, still, box), still, pass_.vertices.size());
    stats_.redrawnPixels += box.area();
  }
  frameClip_ = frame;
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
  applyClip(viewport, {});
  copyTexture(viewport, canvas, kept_.texture);
  kept_.ready = true;
}

void Renderer::applyClip(const Viewport& viewport, const std::array<int, 4>& clip) {
  std::optional<std::array<int, 4>> rect = frameClip_;
  if (clip != std::array<int, 4>{}) {
    rect = rect ? std::array<int, 4>{std::max(clip[0], (*rect)[0]), std::max(clip[1], (*rect)[1]),
                                     std::min(clip[2], (*rect)[2]), std::min(clip[3], (*rect)[3])}
                : clip;
  }
  if (!rect) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  const auto [left, top, right, bottom] = *rect;
  glEnable(GL_SCISSOR_TEST);
  // GL counts rows from the bottom.
  glScissor(left, viewport.framebufferHeight - std::max(bottom, top), std::max(right - left, 0),
            std::max(bottom - top, 0));
}

void Renderer::submit(const Viewport& viewport, const PassOutput& pass, std::size_t from, std::size_t to) {
  upload(pass, from, to);
  drawUploaded(viewport, pass.batches, from, to);
}

void Renderer::upload(const PassOutput& pass, std::size_t from, std::size_t to) {
  stats_.vertices = to > from ? to - from : 0;
  if (to <= from) return;
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // One upload for what is drawn; the batches are ranges of it.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>((to - from) * sizeof(Vertex)), pass.vertices.data() + from,
               GL_STREAM_DRAW);
}

void Renderer::drawUploaded(const Viewport& viewport, const std::vector<Batch>& batches, std::size_t from,
                            std::size_t to) {
  if (to <= from) return;
  glEnable(GL_BLEND);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  pointAttributes(true);
  // The frame's own limit, which batches without a clip of their own keep.
  applyClip(viewport, {});

  // Pixels (y down) to clip space (y up).
  const float toClip[4] = {2.0f / static_cast<float>(viewport.framebufferWidth),
                           -2.0f / static_cast<float>(viewport.framebufferHeight), -1.0f, 1.0f};
  const ShaderProgram* current = nullptr;
  std::vector<const ShaderProgram*> prepared;
  std::optional<BlendMode> blend;
  std::array<int, 4> clip{};
  std::array<unsigned, 1 + kMaxMasks> bound{};
  bound.fill(~0u);
  const auto bindUnit = [&bound](std::size_t unit, unsigned texture) {
    if (bound[unit] == texture) return;
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture);
    bound[unit] = texture;
  };

  for (const Batch& batch : batches) {
    // The part of the batch within the range, counted from its start.
    const std::size_t first = std::max(batch.first, from);
    const std::size_t last = std::min(batch.first + batch.count, to);
    if (first >= last) continue;
    const ShaderProgram* program = shaders_.get(batch.key.shader);
    if (!program) continue;
    if (program != current) {
      glUseProgram(program->program);
      current = program;
      if (std::find(prepared.begin(), prepared.end(), program) == prepared.end()) {
        glUniform4fv(program->pixelToClip, 1, toClip);
        prepared.push_back(program);
      }
    }
    if (batch.key.shader.effect != Effect::none) glUniform4fv(program->params, 4, batch.key.params.data());
    if (blend != batch.key.blend) {
      setBlend(batch.key.blend);
      blend = batch.key.blend;
    }
    if (batch.key.shader.source != Source::solid) bindUnit(0, batch.key.texture);
    for (int i = 0; i < batch.key.shader.masks; ++i) {
      bindUnit(1 + static_cast<std::size_t>(i), batch.key.masks[static_cast<std::size_t>(i)]);
    }
    if (batch.key.clip != clip) {
      applyClip(viewport, batch.key.clip);
      clip = batch.key.clip;
    }
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first - from), static_cast<GLsizei>(last - first));
    ++stats_.drawCalls;
  }
  if (clip != std::array<int, 4>{}) applyClip(viewport, {});
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace hm
