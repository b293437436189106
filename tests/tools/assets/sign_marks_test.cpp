// The village's signs, the footer's tabs and the interface's small pictures are drawn signs: a picture that still
// names a glyph is drawn bare by a painter that no longer reads it, and a sign that paints a sliver reads as nothing
// at the 20 to 40 points the screens give it.
#include <gtest/gtest.h>

#include <cairo.h>

#include <string>

#include "assets/paint/canvas.h"
#include "assets/paint/marks.h"
#include "assets/picture_table.h"
#include "base/install.h"

namespace hm::assets {
namespace {

int solidPixels(const Canvas& canvas) {
  cairo_surface_flush(canvas.surface());
  const unsigned char* data = cairo_image_surface_get_data(canvas.surface());
  const int stride = cairo_image_surface_get_stride(canvas.surface());
  int solid = 0;
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) solid += data[y * stride + x * 4 + 3] > 200 ? 1 : 0;
  return solid;
}

TEST(SignMarks, EachSignFillsItsSquare) {
  for (const char* name : {"compass", "apple",   "cheese", "coin", "hammers", "flask",   "gi",    "scales", "alembic",
                           "letter",  "hand",    "scroll", "drop", "rock",    "sparkle", "gust",  "ban",    "lock",
                           "quill",   "satchel", "sun",    "gift", "lens",    "horn",    "speech"}) {
    const std::optional<Mark> mark = markNamed(name);
    ASSERT_TRUE(mark) << name;
    Canvas canvas(64, 64);
    drawMark(canvas, *mark, 32, 32, 64);
    EXPECT_GT(solidPixels(canvas), 64 * 64 / 8) << name;
    // Nothing spills past its square, where it would run into the frame it sits in.
    Canvas small(96, 96);
    drawMark(small, *mark, 48, 48, 64);
    EXPECT_EQ(solidPixels(small), solidPixels(canvas)) << name;
  }
}

// No picture carries a glyph of the phone's any more: every one names a sign.
TEST(SignMarks, NoPictureNamesAGlyph) {
  const Result<std::vector<Picture>> pictures = readPictureTable(install::sourceFolder() + "/assets/pictures.json");
  ASSERT_TRUE(pictures) << pictures.error();
  int signs = 0;
  for (const Picture& picture : *pictures) {
    if (!picture.params["mark"].text("").empty()) ++signs;
    EXPECT_EQ(picture.params["icon"].text(""), "") << picture.path;
    EXPECT_EQ(picture.params["glyph"].text(""), "") << picture.path;
  }
  EXPECT_GT(signs, 150);
}

}  // namespace
}  // namespace hm::assets
