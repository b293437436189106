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
#include "sign_pixels.h"

namespace hm::assets {
namespace {

TEST(SignMarks, EachSignFillsItsSquare) {
  for (const char* name : {"compass", "apple",   "cheese", "coin", "hammers", "flask",   "gi",    "scales", "alembic",
                           "letter",  "hand",    "scroll", "drop", "rock",    "sparkle", "gust",  "ban",    "lock",
                           "quill",   "satchel", "sun",    "gift", "lens",    "horn",    "speech"}) {
    expectSignHoldsItsSquare(name);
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
