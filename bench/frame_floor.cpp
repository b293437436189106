// The floor of the frame benchmarks: a bare SDL2 and GL ES 2 program that draws two backdrops (one opaque, one half
// transparent) and 400 moving sprites of four pictures at 640 x 960, as a naive game would, every draw blended. What
// the game costs a frame is read against what this costs in the same rounds on the same driver.
//
// frame_floor [--window] FRAMES: draws FRAMES frames after a short warm-up, back to back, each finished with
// glFinish, and prints one line: "cpu_ms W wall_ms X peak_kib Y", the whole process's processor time a frame (every
// thread of it, the driver's included), the wall time a frame and the peak resident memory. Without --window the
// frames go to a 640 x 960 framebuffer object of a hidden window; with it, to a shown window, each one swapped in.
#include <GLES2/gl2.h>
#include <SDL2/SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 640, kHeight = 960;
constexpr int kSprites = 400, kPictures = 4, kSpritePixels = 64;
constexpr int kWarmFrames = 30;

double processCpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + t.tv_usec / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

long peakKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

GLuint compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  return shader;
}

// Premultiplied pixels: a gradient backdrop, or a round sprite with a soft edge.
std::vector<std::uint8_t> painted(int width, int height, int seed, int alpha) {
  std::vector<std::uint8_t> pixels;
  pixels.reserve(static_cast<std::size_t>(width) * height * 4);
  const bool sprite = width == kSpritePixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const double dx = x - width / 2.0, dy = y - height / 2.0;
      const double edge = sprite ? std::clamp(width / 2.0 - std::hypot(dx, dy), 0.0, 1.0) : 1.0;
      const double a = edge * alpha / 255.0;
      pixels.insert(pixels.end(), {static_cast<std::uint8_t>(((x * 7 + seed * 60) & 255) * a),
                                   static_cast<std::uint8_t>(((y * 3 + seed * 90) & 255) * a),
                                   static_cast<std::uint8_t>(seed * 50 * a), static_cast<std::uint8_t>(255 * a)});
    }
  }
  return pixels;
}

GLuint texture(int width, int height, const std::vector<std::uint8_t>& pixels) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return name;
}

struct Vertex {
  float x, y, u, v;
};

// A quad in pixels (y down), as two triangles in clip space.
void quad(std::vector<Vertex>& out, float x, float y, float w, float h, float u0, float u1) {
  const auto clip = [](float px, float py, float u, float v) {
    return Vertex{px / kWidth * 2 - 1, 1 - py / kHeight * 2, u, v};
  };
  const Vertex a = clip(x, y, u0, 0), b = clip(x + w, y, u1, 0), c = clip(x + w, y + h, u1, 1),
               d = clip(x, y + h, u0, 1);
  out.insert(out.end(), {a, b, c, a, c, d});
}

}  // namespace

int main(int argc, char** argv) {
  bool shown = false;
  int frames = 300;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--window") == 0) {
      shown = true;
    } else {
      frames = std::max(1, std::atoi(argv[i]));
    }
  }
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return std::fprintf(stderr, "no video: %s\n", SDL_GetError()), 1;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                        SDL_WINDOW_OPENGL | (shown ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN));
  if (!window) return std::fprintf(stderr, "no window: %s\n", SDL_GetError()), 1;
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) return std::fprintf(stderr, "no GL ES 2 context: %s\n", SDL_GetError()), 1;
  SDL_GL_SetSwapInterval(0);

  GLuint target = 0, framebuffer = 0;
  if (!shown) {
    glGenTextures(1, &target);
    glBindTexture(GL_TEXTURE_2D, target);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      return std::fprintf(stderr, "no 640 x 960 framebuffer\n"), 1;
    }
  }

  const GLuint program = glCreateProgram();
  glAttachShader(program, compile(GL_VERTEX_SHADER, R"(
attribute vec2 a_position;
attribute vec2 a_uv;
varying vec2 v_uv;
void main() { v_uv = a_uv; gl_Position = vec4(a_position, 0.0, 1.0); })"));
  glAttachShader(program, compile(GL_FRAGMENT_SHADER, R"(
precision mediump float;
varying vec2 v_uv;
uniform sampler2D u_texture;
void main() { gl_FragColor = texture2D(u_texture, v_uv); })"));
  glBindAttribLocation(program, 0, "a_position");
  glBindAttribLocation(program, 1, "a_uv");
  glLinkProgram(program);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) return std::fprintf(stderr, "the driver refused the shader\n"), 1;
  glUseProgram(program);

  const GLuint backdrops[2] = {texture(kWidth, kHeight, painted(kWidth, kHeight, 0, 255)),
                               texture(kWidth, kHeight, painted(kWidth, kHeight, 1, 128))};
  // The four sprites side by side on one sheet, as an atlas holds them.
  std::vector<std::uint8_t> sheet(static_cast<std::size_t>(kSpritePixels) * kPictures * kSpritePixels * 4);
  for (int p = 0; p < kPictures; ++p) {
    const std::vector<std::uint8_t> sprite = painted(kSpritePixels, kSpritePixels, p + 2, 255);
    for (int y = 0; y < kSpritePixels; ++y) {
      std::memcpy(&sheet[(static_cast<std::size_t>(y) * kSpritePixels * kPictures + p * kSpritePixels) * 4],
                  &sprite[static_cast<std::size_t>(y) * kSpritePixels * 4], kSpritePixels * 4);
    }
  }
  const GLuint sprites = texture(kSpritePixels * kPictures, kSpritePixels, sheet);

  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glViewport(0, 0, kWidth, kHeight);

  std::vector<Vertex> vertices;
  double cpuStart = 0;
  auto wallStart = std::chrono::steady_clock::now();
  for (int frame = 0; frame < kWarmFrames + frames; ++frame) {
    if (frame == kWarmFrames) {
      cpuStart = processCpuMs();
      wallStart = std::chrono::steady_clock::now();
    }
    vertices.clear();
    quad(vertices, 0, 0, kWidth, kHeight, 0, 1);
    quad(vertices, 0, 0, kWidth, kHeight, 0, 1);
    for (int i = 0; i < kSprites; ++i) {
      const double t = frame * 0.02 + i;
      const float x = static_cast<float>(2 * (160 + 140 * std::sin(t * 0.7 + i)));
      const float y = static_cast<float>(2 * (240 + 220 * std::cos(t * 0.5 + i * 0.3)));
      const float u0 = static_cast<float>(i % kPictures) / kPictures;
      quad(vertices, x - kSpritePixels / 2.0f, y - kSpritePixels / 2.0f, kSpritePixels, kSpritePixels, u0,
           u0 + 1.0f / kPictures);
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(2 * sizeof(float)));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindTexture(GL_TEXTURE_2D, backdrops[0]);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glBindTexture(GL_TEXTURE_2D, backdrops[1]);
    glDrawArrays(GL_TRIANGLES, 6, 6);
    glBindTexture(GL_TEXTURE_2D, sprites);
    glDrawArrays(GL_TRIANGLES, 12, kSprites * 6);
    if (shown) SDL_GL_SwapWindow(window);
    glFinish();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
  }
  const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
  std::printf("cpu_ms %.3f wall_ms %.3f peak_kib %ld\n", (processCpuMs() - cpuStart) / frames, wall / frames,
              peakKiB());
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
