// The bare quad loop.
#include "platform/render_baseline.h"

#include <GLES2/gl2.h>

namespace hm {

namespace {

constexpr const char* kVertex = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
uniform vec4 u_toClip;
varying vec2 v_texCoord;
void main() {
  v_texCoord = a_texCoord;
  gl_Position = vec4(a_position * u_toClip.xy + u_toClip.zw, 0.0, 1.0);
}
)";
constexpr const char* kFragment = R"(
precision mediump float;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord); }
)";

// Returns 0 when the source does not compile; the constructor then links no program.
GLuint compile(GLenum type, const char* source) {
  const GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

// Needs a current GL context. When compiling or linking fails, program_ stays at or returns to 0,
// which is what ready() reports and draw() tests before doing anything.
BareQuadLoop::BareQuadLoop() {
  const GLuint vertex = compile(GL_VERTEX_SHADER, kVertex);
  const GLuint fragment = compile(GL_FRAGMENT_SHADER, kFragment);
  if (vertex && fragment) {
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    // Attribute slots take effect at linking, so they are bound before it; draw() feeds positions
    // to 0 and texture coordinates to 1.
    glBindAttribLocation(program_, 0, "a_position");
    glBindAttribLocation(program_, 1, "a_texCoord");
    glLinkProgram(program_);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
      glDeleteProgram(program_);
      program_ = 0;
    }
  }
  // Attached shaders live on until their program is deleted, and GL ignores deleting 0, so a
  // failed compile needs no test.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  if (program_) toClip_ = glGetUniformLocation(program_, "u_toClip");
  glGenBuffers(1, &buffer_);
}

BareQuadLoop::~BareQuadLoop() {
  for (const GLuint texture : textures_) glDeleteTextures(1, &texture);
  glDeleteBuffers(1, &buffer_);
  if (program_) glDeleteProgram(program_);
}

// Returns the texture's index in textures_, the number a BareQuad must carry.
int BareQuadLoop::addTexture(const RgbaImage& image) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // The default minifying filter needs mipmaps, and only level 0 is uploaded, so without this the
  // texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  textures_.push_back(texture);
  return static_cast<int>(textures_.size()) - 1;
}

void BareQuadLoop::draw(const std::vector<BareQuad>& quads, int framebufferWidth, int framebufferHeight) {
  if (!program_ || quads.empty()) return;
  vertices_.clear();
  for (const BareQuad& q : quads) {
    const float x1 = q.x + q.width, y1 = q.y + q.height;
    // Two triangles sharing the diagonal from top left to bottom right, four floats a vertex: x,
    // y, u, v.
    vertices_.insert(vertices_.end(), {q.x, q.y, q.u0, q.v0, x1, q.y, q.u1, q.v0, x1,  y1, q.u1, q.v1,
                                       q.x, q.y, q.u0, q.v0, x1, y1,  q.u1, q.v1, q.x, y1, q.u0, q.v1});
  }
  glViewport(0, 0, framebufferWidth, framebufferHeight);
  glUseProgram(program_);
  // Pixels to clip space with y flipped: at 800 by 600, the corner (0, 0) becomes (-1, 1) and
  // (800, 600) becomes (1, -1).
  glUniform4f(toClip_, 2.0f / static_cast<float>(framebufferWidth), -2.0f / static_cast<float>(framebufferHeight), -1,
              1);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)), vertices_.data(),
               GL_STREAM_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), reinterpret_cast<const void*>(2 * sizeof(float)));
  glActiveTexture(GL_TEXTURE0);
  std::size_t first = 0;
  // Goes one step past the last quad to flush the final run: for textures 0, 0, 1, i = 2 draws
  // vertices 0 to 11 and i = 3 draws 12 to 17.
  for (std::size_t i = 1; i <= quads.size(); ++i) {
    if (i < quads.size() && quads[i].texture == quads[first].texture) continue;
    glBindTexture(GL_TEXTURE_2D, textures_[static_cast<std::size_t>(quads[first].texture)]);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first * 6), static_cast<GLsizei>((i - first) * 6));
    first = i;
  }
}

}  // namespace hm
