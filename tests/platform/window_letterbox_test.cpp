#include "platform/window_letterbox.h"

#include <gtest/gtest.h>

namespace hm {
namespace {

TEST(Letterbox, FitsTheCanvasCentredWithBandsOnTheSpareSides) {
  struct Case {
    int width, height;
    Letterbox expected;
  };
  const Case cases[] = {
      {640, 960, {.left = 0, .top = 0, .width = 640, .height = 960}},
      // Wider than the canvas: bands left and right.
      {1920, 1080, {.left = 600, .top = 0, .width = 720, .height = 1080}},
      // Taller: bands above and below.
      {320, 1000, {.left = 0, .top = 260, .width = 320, .height = 480}},
      // An odd spare pixel goes to the right or bottom band.
      {321, 480, {.left = 0, .top = 0, .width = 320, .height = 480}},
      {0, 0, {}},
  };
  for (const Case& c : cases) {
    const Letterbox box = fitCanvas(c.width, c.height);
    EXPECT_EQ(box.left, c.expected.left) << c.width << " x " << c.height;
    EXPECT_EQ(box.top, c.expected.top) << c.width << " x " << c.height;
    EXPECT_EQ(box.width, c.expected.width) << c.width << " x " << c.height;
    EXPECT_EQ(box.height, c.expected.height) << c.width << " x " << c.height;
  }
}

TEST(Letterbox, MapsDrawablePixelsToCanvasPoints) {
  const Letterbox box = fitCanvas(1920, 1080);
  EXPECT_DOUBLE_EQ(box.scale(), 2.25);
  EXPECT_EQ(box.toCanvas(600, 0), (Point{0, 0}));
  EXPECT_EQ(box.toCanvas(960, 540), (Point{160, 240}));
  EXPECT_EQ(box.toCanvas(1320, 1080), (Point{320, 480}));
  // In a band: off the canvas, so nothing on it is touched.
  EXPECT_LT(box.toCanvas(100, 540).x, 0);
  EXPECT_EQ(box.viewportBottom(), 0);
  EXPECT_EQ(fitCanvas(320, 1000).viewportBottom(), 260);
}

}  // namespace
}  // namespace hm
