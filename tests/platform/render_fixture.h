// What the renderer's tests share: an offscreen GL context, pictures written on the spot, a text engine stand-in
// and a display tree filled by hand.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "platform/capture.h"
#include "platform/display.h"
#include "platform/gl_offscreen.h"
#include "platform/picture_file.h"
#include "platform/renderer.h"
#include "platform/resources.h"

namespace hm::test {

// Coverage 255 on the left half of the text's box and 128 on the right, with a 2-pixel margin of nothing around it,
// so the tests see where the box lands and how coverage is tinted. Counts its rasterisations.
class BlockText : public TextRasterizer {
 public:
  Size measure(std::string_view text, const TextStyle& style) override {
    return {static_cast<double>(text.size()) * style.size / 2, style.size};
  }
  GlyphBitmap rasterize(std::string_view text, const TextStyle& style, double pixelsPerPoint) override {
    densities.push_back(pixelsPerPoint);
    const Size box = measure(text, style);
    const int width = static_cast<int>(box.width * pixelsPerPoint);
    const int height = static_cast<int>(box.height * pixelsPerPoint);
    GlyphBitmap bitmap{.width = width + 4, .height = height + 4, .coverage = {}, .originX = 2, .originY = 2};
    bitmap.coverage.assign(static_cast<std::size_t>(bitmap.width) * bitmap.height, 0);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        bitmap.coverage[static_cast<std::size_t>(y + 2) * bitmap.width + x + 2] = x < width / 2 ? 255 : 128;
      }
    }
    return bitmap;
  }
  std::vector<double> densities;
};

struct Rgba {
  int r, g, b, a;
};

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto gl = OffscreenGl::create();
    if (!gl) GTEST_SKIP() << "no GL context: " << gl.error();
    gl_ = std::move(*gl);
    resources_ = std::make_unique<Resources>(folderLocator(folder_.path(), folder_.path(), folder_.path()), text_);
    auto renderer = Renderer::create(*resources_);
    ASSERT_TRUE(renderer) << renderer.error();
    renderer_ = std::move(*renderer);
    NodeData stage;
    stage.live = true;
    stage.parent = kNoNode;
    stage.anchorX = stage.anchorY = 0;
    model_.nodes.push_back(stage);
  }
  void TearDown() override {
    renderer_.reset();
    gl_.reset();
  }
  // A renderer that keeps at most this many bytes of textures no node shows.
  void keepIdleBytes(std::size_t bytes) {
    renderer_.reset();
    auto renderer = Renderer::create(*resources_, bytes);
    ASSERT_TRUE(renderer) << renderer.error();
    renderer_ = std::move(*renderer);
  }

  // A picture of `width` x `height` pixels, each coloured by `paint(x, y)`, written as PNG; its path below the folder.
  template <class Paint>
  PicturePath writePicture(const std::string& name, int width, int height, Paint paint) {
    RgbaImage image{.width = width, .height = height, .pixels = {}};
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const Color c = paint(x, y);
        image.pixels.insert(image.pixels.end(), {c.r, c.g, c.b, c.a});
      }
    }
    EXPECT_TRUE(writePng(image, folder_.path() + "/" + name));
    return {.folder = Folder::resource, .path = name};
  }

  std::uint32_t add(NodeData node, std::uint32_t parent = DisplayModel::kStage) {
    node.live = true;
    node.parent = parent;
    const auto slot = static_cast<std::uint32_t>(model_.nodes.size());
    model_.nodes.push_back(std::move(node));
    model_.nodes[parent].children.push_back(slot);
    return slot;
  }
  NodeData& node(std::uint32_t slot) { return model_.nodes[slot]; }

  static NodeData rect(double x, double y, double width, double height, Color fill) {
    NodeData node;
    node.kind = NodeKind::rect;
    node.x = x;
    node.y = y;
    node.width = width;
    node.height = height;
    node.fill = fill;
    return node;
  }
  NodeData image(const PicturePath& picture, double x, double y) {
    NodeData node;
    node.kind = NodeKind::image;
    node.pictures = {picture};
    const auto size = resources_->pictureSize(picture);
    EXPECT_TRUE(size) << picture.path;
    node.width = size ? size->width : 0;
    node.height = size ? size->height : 0;
    node.x = x;
    node.y = y;
    return node;
  }
  static NodeData group(double x = 0, double y = 0) {
    NodeData node;
    node.x = x;
    node.y = y;
    node.anchorX = node.anchorY = 0;
    return node;
  }

  // The canvas at one pixel a point unless told otherwise.
  RgbaImage shoot(double pixelsPerPoint = 1, std::uint32_t root = DisplayModel::kStage) {
    auto image = captureToMemory(*renderer_, model_, {.root = root, .pixelsPerPoint = pixelsPerPoint});
    EXPECT_TRUE(image) << image.error();
    return image ? std::move(*image) : RgbaImage{};
  }
  static Rgba pixel(const RgbaImage& image, int x, int y) {
    const std::uint8_t* p = image.at(x, y);
    return {p[0], p[1], p[2], p[3]};
  }

  TemporaryFolder folder_;
  BlockText text_;
  std::unique_ptr<OffscreenGl> gl_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<Renderer> renderer_;
  DisplayModel model_;
};

MATCHER_P2(NearColor, expected, tolerance, "") {
  const Rgba& got = arg;
  *result_listener << "got (" << got.r << ", " << got.g << ", " << got.b << ", " << got.a << ")";
  return std::abs(got.r - expected.r) <= tolerance && std::abs(got.g - expected.g) <= tolerance &&
         std::abs(got.b - expected.b) <= tolerance && std::abs(got.a - expected.a) <= tolerance;
}

}  // namespace hm::test
