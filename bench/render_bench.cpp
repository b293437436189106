// Two full-screen backdrops and 400 moving sprites of four pictures at 640 x 960: the renderer against the bare GL
// loop that draws the same quads. Run with SDL_VIDEODRIVER=offscreen to measure the software driver. The "CPU" column
// is the calling thread's alone; `process_cpu_ms` is the whole process's a frame, the rasteriser's threads included.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "base/file_io.h"
#include "platform/gl_offscreen.h"
#include "platform/picture_file.h"
#include "platform/render_baseline.h"
#include "platform/renderer.h"
#include "platform/resources.h"

namespace hm {
namespace {

// Draws one moving scene in two ways and reports the time and processor use of each. Both
// benchmarks start from a Scene, which makes the GL context and paints the images in memory, and
// both take sprite positions from spriteAt, so frame n has the same layout in each. One goes
// through image files, Resources and a node tree that the Renderer draws; the other uploads the
// images itself and hands a flat list of quads to BareQuadLoop. Scene::make has to succeed before
// anything that uses GL is built.
constexpr int kSprites = 400;
constexpr int kPictures = 4;
constexpr int kSpritePixels = 64;
constexpr int kWidth = 640;
constexpr int kHeight = 960;

// Stands in for the text rasteriser that Resources takes; the model holds only the stage and image
// nodes, so empty results are enough.
class NoText : public TextRasterizer {
 public:
  Size measure(std::string_view, const TextStyle&) override { return {}; }
  GlyphBitmap rasterize(std::string_view, const TextStyle&, double) override { return {}; }
};

RgbaImage painted(int width, int height, int seed) {
  RgbaImage image{.width = width, .height = height, .pixels = {}};
  image.pixels.reserve(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // A round sprite with soft edges, or an opaque gradient for a backdrop.
      const double dx = x - width / 2.0, dy = y - height / 2.0;
      // The width alone picks the kind of image, so a backdrop must not be 64 pixels wide.
      const bool sprite = width == kSpritePixels;
      // Alpha falls off over the outermost pixel of the circle: in row 32 of a 64-pixel sprite, x
      // = 0 is 32 from the centre and gets 0, while x = 1 is 31 away and gets 1.
      const double edge = sprite ? std::clamp(width / 2.0 - std::hypot(dx, dy), 0.0, 1.0) : 1.0;
      // Seed 1, the second backdrop, has alpha 128, so the first one shows through it and has to
      // be blended.
      image.pixels.insert(image.pixels.end(),
                          {static_cast<std::uint8_t>((x * 7 + seed * 60) & 255),
                           static_cast<std::uint8_t>((y * 3 + seed * 90) & 255), static_cast<std::uint8_t>(seed * 50),
                           static_cast<std::uint8_t>(edge * (sprite ? 255 : (seed == 1 ? 128 : 255)))});
    }
  }
  return image;
}

double processCpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
  };
  // User and system time are added, and RUSAGE_SELF covers all the process's threads.
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Where sprite i is on frame f, in canvas points.
Point spriteAt(int i, std::int64_t frame) {
  // Depends on nothing but i and the frame. Centres stay within 20 to 300 across and 20 to 460
  // down, so a sprite 32 points wide never leaves a 320 x 480 canvas.
  const double t = static_cast<double>(frame) * 0.02 + i;
  return {160 + 140 * std::sin(t * 0.7 + i), 240 + 220 * std::cos(t * 0.5 + i * 0.3)};
}

struct Scene {
  // Declared before the images and the folder, so it is destroyed after them. A benchmark declares
  // its Scene first, so the renderer or quad loop made later is gone before the context is.
  std::unique_ptr<OffscreenGl> gl;
  TemporaryFolder folder;
  std::vector<RgbaImage> backdrops;
  std::vector<RgbaImage> sprites;

  bool make(benchmark::State& state) {
    // The final 0 keeps a driver the caller has already set.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto made = OffscreenGl::create();
    if (!made) {
      state.SkipWithError(made.error().c_str());
      return false;
    }
    gl = std::move(*made);
    for (int i = 0; i < 2; ++i) backdrops.push_back(painted(kWidth, kHeight, i));
    for (int i = 0; i < kPictures; ++i) sprites.push_back(painted(kSpritePixels, kSpritePixels, i + 2));
    return true;
  }
};

void BM_RendererFrame(benchmark::State& state) {
  Scene scene;
  if (!scene.make(state)) return;
  NoText text;
  const std::string root = scene.folder.path();
  Resources resources(folderLocator(root, root, root), text);
  auto renderer = Renderer::create(resources);
  if (!renderer) return state.SkipWithError(renderer.error().c_str());

  DisplayModel model;
  NodeData stage;
  stage.live = true;
  stage.parent = kNoNode;
  model.nodes.push_back(stage);
  const auto add = [&](const std::string& name, const RgbaImage& image) {
    (void)writePng(image, root + "/" + name);
    NodeData node;
    node.live = true;
    node.parent = DisplayModel::kStage;
    node.kind = NodeKind::image;
    node.pictures = {{.folder = Folder::resource, .path = name}};
    node.width = image.width / kPictureScale;
    node.height = image.height / kPictureScale;
    node.x = kCanvasWidth / 2;
    node.y = kCanvasHeight / 2;
    // Taken before the push below, so the size is the index the new node is about to get.
    model.nodes[0].children.push_back(static_cast<std::uint32_t>(model.nodes.size()));
    model.nodes.push_back(std::move(node));
  };
  add("back0.png", scene.backdrops[0]);
  add("back1.png", scene.backdrops[1]);
  for (int i = 0; i < kPictures; ++i) add("sprite" + std::to_string(i) + ".png", scene.sprites[i]);
  for (int i = kPictures; i < kSprites; ++i) add("sprite" + std::to_string(i % kPictures) + ".png", scene.sprites[0]);

  const GlFramebuffer target(kWidth, kHeight);
  // Two pixels to a canvas point, the same factor the bare loop applies by hand.
  const Viewport viewport{.framebufferWidth = kWidth, .framebufferHeight = kHeight, .scale = 2};
  std::int64_t frame = 0;
  const double cpu = processCpuMs();
  for (auto _ : state) {
    for (int i = 0; i < kSprites; ++i) {
      // Node 0 is the stage and nodes 1 and 2 are the backdrops, so sprite 0 is node 3. Adding a
      // node ahead of the sprites would shift this.
      NodeData& sprite = model.nodes[3 + static_cast<std::size_t>(i)];
      const Point at = spriteAt(i, frame);
      sprite.x = at.x;
      sprite.y = at.y;
    }
    (*renderer)->draw(model, viewport);
    OffscreenGl::finish();
    ++frame;
  }
  // The span starts before the first draw, so whatever that draw sets up is averaged in with the
  // rest.
  state.counters["process_cpu_ms"] = (processCpuMs() - cpu) / static_cast<double>(frame);
  state.counters["draw_calls"] = (*renderer)->lastFrame().drawCalls;
}
BENCHMARK(BM_RendererFrame)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_BareGlFrame(benchmark::State& state) {
  Scene scene;
  if (!scene.make(state)) return;
  BareQuadLoop loop;
  if (!loop.ready()) return state.SkipWithError("no shader");
  std::vector<int> textures;
  for (RgbaImage& image : scene.backdrops) {
    // Changes the image in place, so it must run once for each image and before the upload.
    premultiply(image);
    textures.push_back(loop.addTexture(image));
  }
  // The sprites side by side on one texture, as the renderer's atlas holds them.
  RgbaImage sheet{.width = kSpritePixels * kPictures, .height = kSpritePixels, .pixels = {}};
  sheet.pixels.resize(static_cast<std::size_t>(sheet.width) * sheet.height * 4);
  for (int p = 0; p < kPictures; ++p) {
    premultiply(scene.sprites[p]);
    for (int y = 0; y < kSpritePixels; ++y) {
      // Copies one row into the picture's column of the sheet: picture 1, row 2 starts at pixel 2
      // * 256 + 64 = 576, which is byte 2304.
      std::copy_n(scene.sprites[p].at(0, y), kSpritePixels * 4,
                  &sheet.pixels[(static_cast<std::size_t>(y) * sheet.width + p * kSpritePixels) * 4]);
    }
  }
  const int sheetTexture = loop.addTexture(sheet);

  const GlFramebuffer target(kWidth, kHeight);
  std::vector<BareQuad> quads;
  std::int64_t frame = 0;
  const double cpu = processCpuMs();
  for (auto _ : state) {
    // Keeps the capacity, so later frames refill the list without allocating.
    quads.clear();
    for (const int texture : textures) quads.push_back({.texture = texture, .width = kWidth, .height = kHeight});
    for (int i = 0; i < kSprites; ++i) {
      const Point at = spriteAt(i, frame);
      // Sprite 5 shows picture 1, which spans u from 0.25 to 0.5 of the sheet.
      const float u0 = static_cast<float>(i % kPictures) / kPictures;
      constexpr float kHalf = kSpritePixels / 2.0f;
      // Quads are placed by their corner in pixels, while spriteAt gives a centre in points: 160
      // becomes 320, less half a sprite, 288.
      quads.push_back({.texture = sheetTexture,
                       .x = static_cast<float>(at.x * 2) - kHalf,
                       .y = static_cast<float>(at.y * 2) - kHalf,
                       .width = kSpritePixels,
                       .height = kSpritePixels,
                       .u0 = u0,
                       .v0 = 0,
                       .u1 = u0 + 1.0f / kPictures,
                       .v1 = 1});
    }
    loop.draw(quads, kWidth, kHeight);
    OffscreenGl::finish();
    ++frame;
  }
  state.counters["process_cpu_ms"] = (processCpuMs() - cpu) / static_cast<double>(frame);
}
BENCHMARK(BM_BareGlFrame)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
}  // namespace hm
