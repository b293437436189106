#include "render_fixture.h"

namespace hm::test {
namespace {

// A frame over the canvas is drawn only around its clear middle; where it is drawn, and where it blends over its
// edge, it must give the pixels the whole picture gives.
TEST_F(RenderTest, APictureWithAClearMiddleGivesTheSamePixelsDrawnAroundIt) {
  const PicturePath back = writePicture("back.png", 32, 32, [](int x, int y) {
    return Color{static_cast<std::uint8_t>(x * 8), static_cast<std::uint8_t>(y * 8), 120, 255};
  });
  // Large enough for a texture of its own, as a frame over the canvas is.
  const PicturePath frame = writePicture("frame.png", 300, 300, [](int x, int y) {
    const bool border = x < 3 || y < 3 || x >= 297 || y >= 297;
    return border ? Color{230, static_cast<std::uint8_t>(x), 40, static_cast<std::uint8_t>(150 + y % 100)}
                  : Color{0, 0, 0, 0};
  });
  NodeData backdrop = image(back, 0, 0);
  backdrop.anchorX = backdrop.anchorY = 0;
  backdrop.width = kCanvasWidth;
  backdrop.height = kCanvasHeight;
  add(backdrop);
  // Magnified and pushed past the canvas's left and top edges, so its edge blends into the canvas's first pixels.
  NodeData over = image(frame, 60, 90);
  over.xScale = 1.3;
  over.yScale = 3.1;
  const std::uint32_t slot = add(over);

  const RgbaImage around = shoot(2);
  // A full turn is no turn, but it is drawn whole.
  node(slot).rotation = 360;
  const RgbaImage whole = shoot(2);
  ASSERT_EQ(around.pixels.size(), whole.pixels.size());
  EXPECT_TRUE(around.pixels == whole.pixels);
  EXPECT_THAT(pixel(around, 120, 180), NearColor(pixel(shoot(2, 1), 120, 180), 0)) << "the middle shows the backdrop";
}

}  // namespace
}  // namespace hm::test
