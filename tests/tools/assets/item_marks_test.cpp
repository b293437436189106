// Items and counters are drawn signs, not glyphs of the phone's font, and an item's grade shows in the sign itself:
// a bag of wooden and silver swords must not read as one sword four times.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "assets/paint/canvas.h"
#include "assets/paint/item_marks.h"
#include "assets/picture_table.h"
#include "base/install.h"
#include "base/strings.h"

namespace hm::assets {
namespace {

constexpr int kSide = 64;

std::vector<unsigned char> drawn(Mark mark, int tier) {
  Canvas canvas(kSide, kSide);
  drawItemMark(canvas, mark, kSide / 2.0, kSide / 2.0, kSide, tier);
  cairo_surface_flush(canvas.surface());
  const unsigned char* data = cairo_image_surface_get_data(canvas.surface());
  const int stride = cairo_image_surface_get_stride(canvas.surface());
  return {data, data + stride * kSide};
}

int solidPixels(const std::vector<unsigned char>& pixels) {
  int solid = 0;
  for (std::size_t at = 3; at < pixels.size(); at += 4) solid += pixels[at] > 200 ? 1 : 0;
  return solid;
}

TEST(ItemMarks, EachSignFillsItsSquare) {
  for (const char* name :
       {"sword",  "wand",      "buckler", "coat",   "helmet",   "ring",     "boots", "amulet", "lakeSand",
        "oil",    "thread",    "scale",   "recipe", "potion",   "ticket",   "shard", "grit",   "whetstone",
        "ingot",  "jade",      "elixir",  "map",    "riceBall", "stew",     "purse", "hammer", "swords",
        "trophy", "hourglass", "statue",  "banner", "hire",     "exchange", "gem",   "chest",  "star"}) {
    const std::optional<Mark> mark = markNamed(name);
    ASSERT_TRUE(mark) << name;
    // Drawn alone, as a hint or a coin shows it, and at a grade, as the item plates do: both paint the sign.
    EXPECT_GT(solidPixels(drawn(*mark, 0)), kSide * kSide / 10) << name;
    EXPECT_GT(solidPixels(drawn(*mark, 3)), kSide * kSide / 10) << name;
  }
}

TEST(ItemMarks, EachGradeOfAPieceOfGearLooksItsOwn) {
  for (const char* name : {"sword", "wand", "buckler", "coat", "helmet", "ring", "boots", "amulet", "potion"}) {
    const Mark mark = *markNamed(name);
    for (int low = 1; low <= 4; ++low) {
      for (int high = low + 1; high <= 4; ++high) {
        const std::vector<unsigned char> a = drawn(mark, low), b = drawn(mark, high);
        int changed = 0;
        for (std::size_t at = 0; at < a.size(); at += 4) {
          int difference = 0;
          for (std::size_t channel = 0; channel < 4; ++channel)
            difference += std::abs(a[at + channel] - b[at + channel]);
          changed += difference > 60 ? 1 : 0;
        }
        EXPECT_GT(changed, kSide * kSide / 20) << name << " at grades " << low << " and " << high;
      }
    }
  }
}

// What the inventory, the rewards, the missions and the shop show: every one a sign the generator draws.
TEST(ItemMarks, NoItemOrCounterPictureIsAGlyph) {
  const Result<std::vector<Picture>> pictures = readPictureTable(install::sourceFolder() + "/assets/pictures.json");
  ASSERT_TRUE(pictures) << pictures.error();
  int items = 0;
  for (const Picture& picture : *pictures) {
    const bool counted = picture.path.starts_with("image/document/item/") ||
                         picture.path.starts_with("image/document/daily/") ||
                         picture.path.starts_with("image/document/quest/") ||
                         (picture.path.starts_with("image/ui/general/icon_") && contains(picture.path, "Coin"));
    if (!counted) continue;
    ++items;
    EXPECT_TRUE(picture.params["icon"].text("").empty()) << picture.path << " is still a glyph";
    // A hero's soul stone is cut by its own painter; everything else names its sign.
    if (picture.params["cut"].text("").empty()) {
      EXPECT_TRUE(markNamed(picture.params["mark"].text(""))) << picture.path << " names no sign";
    }
  }
  EXPECT_GT(items, 100);
}

}  // namespace
}  // namespace hm::assets
