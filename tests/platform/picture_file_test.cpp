// Picture files read into our byte order, whatever their own, and premultiplied exactly.
#include "platform/picture_file.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "base/file_io.h"

namespace hm {
namespace {

TEST(PictureFileTest, PremultiplyRoundsColourTimesAlphaForEveryPair) {
  // One pixel for each pair: the column is the colour and the row is the alpha, which is why
  // at(colour, alpha) finds it again.
  RgbaImage image{.width = 256, .height = 256, .pixels = {}};
  for (int alpha = 0; alpha < 256; ++alpha) {
    for (int colour = 0; colour < 256; ++colour) {
      const auto c = static_cast<std::uint8_t>(colour);
      image.pixels.insert(image.pixels.end(), {c, c, c, static_cast<std::uint8_t>(alpha)});
    }
  }
  premultiply(image);
  for (int alpha = 0; alpha < 256; ++alpha) {
    for (int colour = 0; colour < 256; ++colour) {
      const std::uint8_t* pixel = image.at(colour, alpha);
      // Adding 127 before the division rounds to the nearest: 100 at alpha 150 is 15000 / 255 =
      // 58.8, and 15127 / 255 gives 59. No tie can occur, as 255 is odd.
      const int expected = (colour * alpha + 127) / 255;
      ASSERT_EQ(pixel[0], expected) << colour << " at alpha " << alpha;
      ASSERT_EQ(pixel[2], expected) << colour << " at alpha " << alpha;
      ASSERT_EQ(pixel[3], alpha);
    }
  }
}

TEST(PictureFileTest, OpaqueAndTransparentFilesReadAsTheSamePixels) {
  TemporaryFolder folder;
  // Three pixels wide, so that the opaque file's rows are not whole words.
  RgbaImage written{.width = 3, .height = 2, .pixels = {10, 20, 30, 255, 40, 50, 60, 255, 70, 80, 90, 255,
                                                        1,  2,  3,  255, 4,  5,  6,  255, 7,  8,  9,  255}};
  ASSERT_TRUE(writePng(written, folder.path() + "/rgba.png"));
  SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 24, SDL_PIXELFORMAT_RGB24);
  ASSERT_NE(rgb, nullptr);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      // Rows are stepped by pitch, not by width: three pixels take 9 bytes, but SDL pads each row
      // to 12.
      auto* pixel = static_cast<std::uint8_t*>(rgb->pixels) + y * rgb->pitch + x * 3;
      // Copies red, green and blue and drops the alpha, which is 255 throughout.
      std::copy_n(written.at(x, y), 3, pixel);
    }
  }
  ASSERT_EQ(IMG_SavePNG(rgb, (folder.path() + "/rgb.png").c_str()), 0);
  SDL_FreeSurface(rgb);

  for (const char* name : {"/rgba.png", "/rgb.png"}) {
    const Result<RgbaImage> read = readPicture(folder.path() + name);
    ASSERT_TRUE(read) << name;
    EXPECT_EQ(read->width, 3);
    EXPECT_EQ(read->height, 2);
    // The file without alpha must come back with 255 filled in. Full alpha also leaves colours
    // unchanged by premultiplying, so the bytes can be compared directly.
    EXPECT_EQ(read->pixels, written.pixels) << name;
  }
}

}  // namespace
}  // namespace hm
