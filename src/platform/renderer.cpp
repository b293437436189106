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
  return renderer;
}

Renderer::~Renderer() {
  if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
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
  render(model, DisplayModel::kStage, toPixels, viewport, shown);
  glDisable(GL_SCISSOR_TEST);
}

void Renderer::drawAlone(const DisplayModel& model, std::uint32_t root, const Viewport& viewport) {
  glViewport(0, 0, viewport.framebufferWidth, viewport.framebufferHeight);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  const Affine toPixels{viewport.scale, 0, 0, viewport.scale, viewport.offsetX, viewport.offsetY};
  // The object keeps its place on the canvas.
  const std::uint32_t parent = root < model.nodes.size() ? model.nodes[root].parent : kNoNode;
  render(model, root, parent == kNoNode ? toPixels : toPixels * canvasTransform(model, parent), viewport,
         {0, 0, static_cast<double>(viewport.framebufferWidth), static_cast<double>(viewport.framebufferHeight)});
}

void Renderer::render(const DisplayModel& model, std::uint32_t root, const Affine& toPixels, const Viewport& viewport,
                      const Bounds& shown) {
  textures_.beginFrame();
  pass_.clear();
  // Pictures not yet loaded are read on workers while the frame is built (texts are laid out meanwhile); once they
  // are uploaded the frame is built again, so a new screen shows whole in its first frame. What lies off the canvas
  // is read behind them and not waited for.
  textures_.readAhead(true);
  RenderPass(model, textures_, resources_, viewport.scale, shown, pass_).run(root, toPixels);
  textures_.readAhead(false);
  if (textures_.finishReads()) {
    pass_.clear();
    RenderPass(model, textures_, resources_, viewport.scale, shown, pass_).run(root, toPixels);
  }
  submit(viewport);
  textures_.collect();
  // Pictures read ahead for a frame that did not show them are not kept for later.
  resources_.dropReadsAhead();
  stats_.textures = textures_.stats();
}

void Renderer::submit(const Viewport& viewport) {
  stats_.drawCalls = 0;
  stats_.vertices = pass_.vertices.size();
  if (pass_.vertices.empty()) return;

  glEnable(GL_BLEND);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // One upload for the whole frame; the batches are ranges of it.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(pass_.vertices.size() * sizeof(Vertex)), pass_.vertices.data(),
               GL_STREAM_DRAW);
  constexpr auto kStride = static_cast<GLsizei>(sizeof(Vertex));
  const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
  glEnableVertexAttribArray(kPosition);
  glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, kStride, at(offsetof(Vertex, x)));
  glEnableVertexAttribArray(kTexCoord);
  glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, kStride, at(offsetof(Vertex, u)));
  glEnableVertexAttribArray(kColor);
  glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, at(offsetof(Vertex, color)));
  for (unsigned i = 0; i < kMaxMasks; ++i) {
    glEnableVertexAttribArray(kFirstMaskCoord + i);
    glVertexAttribPointer(kFirstMaskCoord + i, 2, GL_FLOAT, GL_FALSE, kStride,
                          at(offsetof(Vertex, mask) + i * 2 * sizeof(float)));
  }

  // Pixels (y down) to clip space (y up).
  const float toClip[4] = {2.0f / static_cast<float>(viewport.framebufferWidth),
                           -2.0f / static_cast<float>(viewport.framebufferHeight), -1.0f, 1.0f};
  const ShaderProgram* current = nullptr;
  std::vector<const ShaderProgram*> prepared;
  std::optional<BlendMode> blend;
  std::array<unsigned, 1 + kMaxMasks> bound{};
  bound.fill(~0u);
  const auto bindUnit = [&bound](std::size_t unit, unsigned texture) {
    if (bound[unit] == texture) return;
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture);
    bound[unit] = texture;
  };

  for (const Batch& batch : pass_.batches) {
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
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
    ++stats_.drawCalls;
  }
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace hm
