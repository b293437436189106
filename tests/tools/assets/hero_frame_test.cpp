#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "assets/paint/canvas.h"
#include "assets/picture_table.h"
#include "assets/pictures/painters.h"
#include "base/file_io.h"
#include "platform/picture_file.h"

namespace hm::assets {
namespace {

struct Rgb {
  int r, g, b;
};

struct Frame {
  std::string png;
  Rgb metal;  // the middle of the left edge, where only the band's metal lies
};

Frame heroFrame(int quality) {
  Picture picture{.path = "image/ui/frame/hero/rank_1.png", .width = 240, .height = 240, .painter = "heroFrame"};
  picture.params = Json::object();
  picture.params.set("grade", quality);
  Canvas canvas(picture.width, picture.height);
  findPainter("heroFrame")(canvas, picture);
  Frame frame{canvas.png(), {}};
  TemporaryFolder folder;
  const std::string path = folder.path() + "/frame.png";
  EXPECT_TRUE(writeFile(path, frame.png));
  const Result<RgbaImage> image = readPicture(path);
  EXPECT_TRUE(image) << quality;
  if (image) {
    const std::uint8_t* pixel = image->at(11, 120);
    frame.metal = {pixel[0], pixel[1], pixel[2]};
  }
  return frame;
}

// The quality-up result shows the hero in its old frame and its new one: the frame's metal is the colour of the
// quality's name (plain, green, blue, purple, orange), and every step, also within one colour, changes the frame.
TEST(HeroFrame, TakesTheColourOfItsQualityBandAndChangesWithEveryStep) {
  constexpr std::array<int, 12> kBand{0, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3, 4};
  std::array<Frame, 12> frames;
  for (int q = 1; q <= 12; ++q) frames[q - 1] = heroFrame(q);
  for (int a = 0; a < 12; ++a) {
    for (int b = a + 1; b < 12; ++b) {
      EXPECT_NE(frames[a].png, frames[b].png) << "qualities " << a + 1 << " and " << b + 1;
      const Rgb x = frames[a].metal, y = frames[b].metal;
      const bool same = x.r == y.r && x.g == y.g && x.b == y.b;
      EXPECT_EQ(same, kBand[a] == kBand[b]) << "the metal of qualities " << a + 1 << " and " << b + 1;
    }
  }
  const Rgb green = frames[1].metal, blue = frames[3].metal, purple = frames[6].metal, orange = frames[11].metal;
  EXPECT_TRUE(green.g > green.r && green.g > green.b);
  EXPECT_TRUE(blue.b > blue.r && blue.b > blue.g);
  EXPECT_TRUE(purple.r > purple.g && purple.b > purple.g);
  EXPECT_TRUE(orange.r > orange.g && orange.g > orange.b);
}

}  // namespace
}  // namespace hm::assets
