// Pictures are loaded once, shared, batched and freed when nothing shows them; broken ones fail quietly.
#include <gtest/gtest.h>

#include "platform/texture_atlas.h"
#include "render_fixture.h"

namespace hm::test {
namespace {

TEST_F(RenderTest, TextureIsFreedAFewFramesAfterItsNodesGo) {
  const auto picture = writePicture("coin.png", 16, 16, [](int, int) { return Color{255, 200, 0, 255}; });
  const auto big = writePicture("backdrop.png", 640, 400, [](int, int) { return Color{0, 0, 80, 255}; });
  add(image(picture, 100, 100));
  add(image(picture, 140, 100));
  add(image(big, 160, 240));
  shoot();
  EXPECT_EQ(renderer_->lastFrame().textures.pictures, 2);
  EXPECT_EQ(renderer_->lastFrame().textures.textures, 2);  // the backdrop, and one page for the coin

  // Hidden objects keep theirs; removed ones do not.
  node(1).visible = false;
  node(2).live = false;
  node(3).live = false;
  for (int frame = 0; frame <= TextureCache::kKeepFrames; ++frame) shoot();
  EXPECT_EQ(renderer_->lastFrame().textures.pictures, 1);
  node(1).live = false;
  for (int frame = 0; frame <= TextureCache::kKeepFrames; ++frame) shoot();
  EXPECT_EQ(renderer_->lastFrame().textures.pictures, 0);
  EXPECT_EQ(renderer_->lastFrame().textures.textures, 0);
  EXPECT_EQ(renderer_->lastFrame().textures.bytes, 0u);
}

TEST_F(RenderTest, FourHundredSpritesOfThreePicturesTakeFewDrawCalls) {
  const Color colours[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
  std::vector<PicturePath> pictures;
  for (int i = 0; i < 3; ++i) {
    pictures.push_back(writePicture("sprite" + std::to_string(i) + ".png", 8, 8, [&](int, int) { return colours[i]; }));
  }
  // 8 points wide, 20 to a row 16 points apart.
  for (int i = 0; i < 400; ++i) add(image(pictures[i % 3], 8 + i % 20 * 16, 8 + i / 20 * 24));
  const RgbaImage shot = shoot();
  EXPECT_LE(renderer_->lastFrame().drawCalls, 2);
  EXPECT_EQ(renderer_->lastFrame().vertices, 400u * 6);
  // Interleaved pictures on one page still each show their own pixels.
  EXPECT_THAT(pixel(shot, 8, 8), NearColor(Rgba{255, 0, 0, 255}, 0));
  EXPECT_THAT(pixel(shot, 24, 8), NearColor(Rgba{0, 255, 0, 255}, 0));
  EXPECT_THAT(pixel(shot, 40, 8), NearColor(Rgba{0, 0, 255, 255}, 0));
  EXPECT_THAT(pixel(shot, 16, 8), NearColor(Rgba{0, 0, 0, 255}, 0));
}

TEST_F(RenderTest, MissingOrDamagedPictureIsAFailedLoad) {
  ASSERT_TRUE(writeFile(folder_.path() + "/broken.png", "\x89PNG\r\n\x1a\n not really"));
  ASSERT_TRUE(writeFile(folder_.path() + "/empty.png", ""));
  for (const char* name : {"broken.png", "empty.png", "absent.png", "../escape.png"}) {
    const PicturePath path{.folder = Folder::resource, .path = name};
    EXPECT_FALSE(resources_->pictureSize(path)) << name;
    EXPECT_EQ(resources_->maskOpacity(path, {0, 0}), 0) << name;
    // Drawing one anyway (a stale node) shows nothing and breaks nothing.
    NodeData ghost;
    ghost.kind = NodeKind::image;
    ghost.pictures = {path};
    ghost.width = ghost.height = 10;
    ghost.mask.picture = path;
    add(ghost);
  }
  add(rect(160, 240, 10, 10, {255, 0, 0, 255}));
  EXPECT_THAT(pixel(shoot(), 160, 240), NearColor(Rgba{255, 0, 0, 255}, 0));
}

TEST_F(RenderTest, PictureSizeIsItsPixelsAndMaskOpacityReadsItsLightness) {
  // 40 x 20 pixels: opaque white on the left, white at alpha 64 in the middle, opaque black on the right.
  const auto mask = writePicture("mask.png", 40, 20, [](int x, int) {
    if (x < 20) return Color{255, 255, 255, 255};
    return x < 30 ? Color{255, 255, 255, 64} : Color{0, 0, 0, 255};
  });
  EXPECT_EQ(resources_->pictureSize(mask), (Size{40, 20}));
  EXPECT_DOUBLE_EQ(resources_->maskOpacity(mask, {-10, 0}), 1);
  EXPECT_NEAR(resources_->maskOpacity(mask, {5, 4}), 64 / 255.0, 1e-9);
  EXPECT_DOUBLE_EQ(resources_->maskOpacity(mask, {15, 0}), 0);  // black hides, opaque or not
  // Beyond its edges the edge pixels go on.
  EXPECT_DOUBLE_EQ(resources_->maskOpacity(mask, {-25, -30}), 1);
  EXPECT_DOUBLE_EQ(resources_->maskOpacity(mask, {30.5, 0}), 0);
}

TEST(ShelfPackerTest, PlacesWithoutOverlapUntilFull) {
  ShelfPacker packer(64, 64);
  std::vector<PixelRect> placed;
  const int sizes[][2] = {{30, 20}, {30, 20}, {10, 10}, {64, 20}, {20, 30}, {40, 40}};
  for (const auto& size : sizes) {
    if (auto rect = packer.place(size[0], size[1])) placed.push_back(*rect);
  }
  // The 10 x 10 one starts a shelf of its own rather than waste half a tall one; then 20 x 30 and 40 x 40 find no room.
  ASSERT_EQ(placed.size(), 4u);
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const PixelRect& a = placed[i];
    EXPECT_LE(a.x + a.width, 64);
    EXPECT_LE(a.y + a.height, 64);
    for (std::size_t j = i + 1; j < placed.size(); ++j) {
      const PixelRect& b = placed[j];
      const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
      EXPECT_TRUE(apart) << i << " and " << j;
    }
  }
  EXPECT_FALSE(packer.place(65, 1));
  EXPECT_FALSE(packer.place(0, 5));
}

}  // namespace
}  // namespace hm::test
