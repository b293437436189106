// The drawn signs stand in for a skill's kind, a place, a gate's step or a guild: one the table names but the
// generator cannot draw would leave a bare medallion on the screen, and one that paints a sliver reads as nothing.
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

TEST(Marks, EverySignTheTableNamesIsDrawn) {
  const Result<std::vector<Picture>> pictures = readPictureTable(install::sourceFolder() + "/assets/pictures.json");
  ASSERT_TRUE(pictures) << pictures.error();
  int named = 0;
  for (const Picture& picture : *pictures) {
    const std::string mark = picture.params["mark"].text("");
    if (mark.empty()) continue;
    ++named;
    // The guilds' lantern is the game's own paper lantern, drawn by the banner itself.
    if (picture.painter == "guildBanner" && mark == "lantern") continue;
    EXPECT_TRUE(markNamed(mark)) << picture.path << " names " << mark;
  }
  EXPECT_GT(named, 20);
}

// Each sign covers a fair share of its square, so it holds its own at the size the screens show it. (These first
// signs are not held inside their square: the vortex and the crown reach a few pixels past it.)
TEST(Marks, EachSignFillsItsSquare) {
  for (const char* name : {"blade",      "staff",  "flame",  "frost",  "bolt", "leaf",   "moon",  "shield", "house",
                           "lighthouse", "tent",   "shrine", "anchor", "pine", "ruin",   "tower", "island", "castle",
                           "skull",      "vortex", "crown",  "bell",   "wave", "rising", "book"}) {
    expectSignHoldsItsSquare(name, false);
  }
  EXPECT_FALSE(markNamed("torii"));
}

}  // namespace
}  // namespace hm::assets
