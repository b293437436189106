// A canvas's PNG holds exactly what was painted: read back and premultiplied again, every pixel is cairo's own, and
// a canvas opaque throughout is written without alpha.
#include "assets/paint/canvas.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "base/file_io.h"
#include "platform/picture_file.h"

namespace hm::assets {
namespace {

struct Written {
  RgbaImage image;
  int colourType = -1;  // from the header: 2 without alpha, 6 with
};

Written written(const Canvas& canvas) {
  const std::string bytes = canvas.png();
  const std::string file = testing::TempDir() + "/canvas.png";
  EXPECT_TRUE(writeFile(file, bytes));
  Result<RgbaImage> image = readPicture(file);
  EXPECT_TRUE(image);
  return {image ? std::move(*image) : RgbaImage{}, bytes.size() > 25 ? static_cast<unsigned char>(bytes[25]) : -1};
}

// Every alpha down the rows, every colour across them, in each channel.
void paintRamps(Canvas& canvas, bool opaque) {
  auto* cr = static_cast<cairo_t*>(canvas.context());
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      const double alpha = opaque ? 1.0 : y / 255.0;
      cairo_set_source_rgba(cr, x / 255.0, (255 - x) / 255.0, (x * 7 % 256) / 255.0, alpha);
      cairo_rectangle(cr, x, y, 1, 1);
      cairo_fill(cr);
    }
  }
}

TEST(CanvasTest, PngGivesBackCairosPixelsExactly) {
  for (const bool opaque : {false, true}) {
    Canvas canvas(256, 256);
    paintRamps(canvas, opaque);
    Written read = written(canvas);
    ASSERT_EQ(read.image.width, 256);
    ASSERT_EQ(read.image.height, 256);
    EXPECT_EQ(read.colourType, opaque ? 2 : 6);
    premultiply(read.image);
    auto* surface = static_cast<cairo_surface_t*>(canvas.surface());
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < 256; ++y) {
      for (int x = 0; x < 256; ++x) {
        std::uint32_t word = 0;
        std::memcpy(&word, data + y * stride + x * 4, 4);
        const std::uint8_t* pixel = read.image.at(x, y);
        const std::uint8_t expected[4] = {static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8),
                                          static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 24)};
        ASSERT_EQ(std::memcmp(pixel, expected, 4), 0) << x << ", " << y << (opaque ? " opaque" : "");
      }
    }
  }
}

}  // namespace
}  // namespace hm::assets
