/*
 * Checks how text is measured, wrapped, given a font face and turned into coverage bitmaps. The
 * tests start from a TextStyle and compare numbers the engine returns, such as widths, line
 * counts, face names and summed ink, so no reference picture is needed. Most bounds are ranges,
 * because exact glyph widths depend on the fonts. Measuring and rasterizing are compared with each
 * other as well: the bitmap must cover the measured box, and both must share one layout.
 */
#include "platform/text_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "platform/text_faces.h"

namespace hm {
namespace {

// A box width of 0 sets no width, so the text stays on one line and measures as wide as it runs.
TextStyle sized(double size, double boxWidth = 0) { return {.size = size, .boxWidth = boxWidth}; }

// The 64-bit start value also sets the type that accumulate adds in; a plain 0 would sum in int.
std::uint64_t inkSum(const GlyphBitmap& bitmap) {
  return std::accumulate(bitmap.coverage.begin(), bitmap.coverage.end(), std::uint64_t{0});
}

TEST(TextEngine, MeasuredWidthGrowsWithTheTextAndTheSize) {
  TextEngine engine;
  const Size short_ = engine.measure("Lv", sized(14));
  const Size longer = engine.measure("Lv 120 勇者の剣", sized(14));
  const Size bigger = engine.measure("Lv 120 勇者の剣", sized(21.5));
  EXPECT_GT(short_.width, 0);
  EXPECT_GT(longer.width, short_.width * 2);
  // Width should follow the size almost linearly: 21.5 / 14 is about 1.54, with 0.05 left for
  // rounding.
  EXPECT_NEAR(bigger.width / longer.width, 21.5 / 14, 0.05);
  EXPECT_GT(bigger.height, longer.height);
  EXPECT_EQ(engine.measure("", sized(14)).width, 0);
}

// Digits once came from the emoji face, which draws them an em and a quarter apart: the top bar's gold ran under its
// button. The game's face sets them close, in every language.
TEST(TextEngine, DigitsStandCloseInTheGameFace) {
  for (const Language language : kLanguages) {
    TextEngine engine(language);
    // At size 10, six digits must take between 24 and 48 points; an em and a quarter each would
    // make 75.
    const Size digits = engine.measure("123456", {.size = 10});
    EXPECT_LT(digits.width, 6 * 8.0) << languageCode(language);
    EXPECT_GT(digits.width, 6 * 4.0) << languageCode(language);
  }
}

TEST(TextEngine, CjkTextWrapsBetweenCharactersInANarrowBox) {
  // No spaces at all: only breaks between the characters can make it fit.
  const std::string line = "湖畔の灯火が夕暮れの空を照らしている";
  for (const Language language : kLanguages) {
    SCOPED_TRACE(std::string(languageCode(language)));
    TextEngine engine(language);
    const Size wide = engine.measure(line, sized(12));
    // The line has 18 characters. At about 12 points each it runs to some 216 points, so a
    // 60-point box holds about five to a line and needs at least three lines.
    const Size narrow = engine.measure(line, sized(12, 60));
    EXPECT_EQ(engine.lineCount(line, sized(12)), 1);
    EXPECT_GE(engine.lineCount(line, sized(12, 60)), 3);
    // With a box width given, the measured width is the box itself, not the longest line in it.
    EXPECT_EQ(narrow.width, 60);
    EXPECT_GT(narrow.height, wide.height * 2.5);
  }
}

TEST(TextEngine, AFixedBoxHeightIsTheMeasuredHeight) {
  TextEngine engine;
  const Size size = engine.measure("宝箱", {.size = 10, .boxWidth = 80, .boxHeight = 33.5});
  EXPECT_EQ(size, (Size{80, 33.5}));
}

TEST(TextEngine, ChineseTextsStartFromAFaceThatHasAllTheirCharacters) {
  const TextStyle style{.font = std::string(kGameFont), .size = 14};
  // One engine changes language between the calls, so the face must follow the current language
  // and not the one it was built with.
  TextEngine engine(Language::ja);
  const std::string japanese = engine.faceOf("竜魂", style);
  engine.setLanguage(Language::zHs);
  const std::string simplified = engine.faceOf("龙魂", style);
  engine.setLanguage(Language::zHt);
  const std::string traditional = engine.faceOf("龍魂", style);
  EXPECT_EQ(japanese, "M PLUS 1");
  EXPECT_EQ(simplified, "Noto Sans CJK SC");
  EXPECT_EQ(traditional, "Noto Sans CJK TC");
  // Any other font name is a plain sans face, in every language.
  EXPECT_NE(engine.faceOf("Gold", {.font = "system", .size = 14}), "M PLUS 1");
}

TEST(TextEngine, TheBitmapIsTheMeasuredBoxAtTheDensity) {
  TextEngine engine;
  const struct {
    std::string text;
    TextStyle style;
  } cases[] = {
      {"Harrowmere", sized(14)},
      {"ゴールドが足りません", sized(11.25)},
      {"二行目まで\n続く文", {.size = 13, .boxWidth = 120, .align = TextAlign::center}},
      {"右寄せ", {.size = 9.5, .boxWidth = 100, .boxHeight = 40, .align = TextAlign::right}},
  };
  for (const auto& [text, style] : cases) {
    for (const double density : {1.0, 2.0, 3.37}) {
      SCOPED_TRACE(text + " at " + std::to_string(density));
      const Size box = engine.measure(text, style);
      const GlyphBitmap bitmap = engine.rasterize(text, style, density);
      ASSERT_FALSE(bitmap.empty());
      ASSERT_EQ(bitmap.coverage.size(), static_cast<std::size_t>(bitmap.width) * bitmap.height);
      // The box lies inside the bitmap; only overhanging ink (a pixel or two) makes the bitmap bigger.
      EXPECT_GE(bitmap.originX, 0);
      EXPECT_GE(bitmap.originY, 0);
      // The added pixel allows for rounding: at density 3.37 a 40-point height is 134.8 pixels,
      // and 134 whole ones still pass.
      EXPECT_GE(bitmap.width - bitmap.originX + 1, box.width * density);
      EXPECT_GE(bitmap.height - bitmap.originY + 1, box.height * density);
      // Overhang may add up to 4 points scaled by the density, plus 2 pixels: a 120-point box at
      // density 2 gives at most 250.
      EXPECT_LE(bitmap.width, box.width * density + 4 * density + 2);
      EXPECT_LE(bitmap.height, box.height * density + 4 * density + 2);
      EXPECT_GT(inkSum(bitmap), 0u);
    }
  }
}

TEST(TextEngine, DrawingAtTwiceTheDensityGivesFourTimesTheInk) {
  // Shows the layout is scaled whole rather than laid out again at each density.
  TextEngine engine;
  // Doubling the density doubles both sides of each glyph, so the summed coverage should grow by 2
  // x 2.
  const double once = static_cast<double>(inkSum(engine.rasterize("勇者の剣 +5", sized(12), 2)));
  const double twice = static_cast<double>(inkSum(engine.rasterize("勇者の剣 +5", sized(12), 4)));
  EXPECT_NEAR(twice / once, 4, 0.2);
}

TEST(TextEngine, AlignmentMovesTheInkWithinTheBox) {
  TextEngine engine;
  // Scans column by column from the left and skips coverage of 64 or less, so a faint smoothed
  // edge does not count. Subtracting originX gives a position within the box, and at density 1
  // pixels equal points. It returns -1 if no ink is found.
  auto firstInkColumn = [&](TextAlign align) {
    const GlyphBitmap bitmap = engine.rasterize("金", {.size = 12, .boxWidth = 100, .align = align}, 1);
    for (int x = 0; x < bitmap.width; ++x) {
      for (int y = 0; y < bitmap.height; ++y) {
        if (bitmap.coverage[static_cast<std::size_t>(y) * bitmap.width + x] > 64) return x - bitmap.originX;
      }
    }
    return -1.0;
  };
  const double left = firstInkColumn(TextAlign::left);
  const double centre = firstInkColumn(TextAlign::center);
  const double right = firstInkColumn(TextAlign::right);
  EXPECT_LT(left, 4);
  // A 12-point glyph centred in 100 points starts near 44, and right-aligned near 88; the
  // tolerance of 3 covers the blank margins inside the glyph.
  EXPECT_NEAR(centre, 50 - 6, 3);
  EXPECT_NEAR(right, 100 - 12, 3);
}

TEST(TextEngine, EmojiAndBrokenBytesStillDraw) {
  TextEngine engine;
  // The second string starts with two bytes that are not valid UTF-8; the rest of it must still
  // leave ink.
  for (const std::string text : {"⚔️🛡️💎", "\xff\xfe gem", "🐉\n竜"}) {
    const GlyphBitmap bitmap = engine.rasterize(text, sized(16), 2);
    EXPECT_FALSE(bitmap.empty()) << text;
    EXPECT_GT(inkSum(bitmap), 0u) << text;
  }
  EXPECT_TRUE(engine.rasterize("", sized(16), 2).empty());
}

TEST(TextEngine, MeasuringTheSameTextAgainReusesItsLayout) {
  TextEngine engine;
  const Size first = engine.measure("回復薬", sized(12));
  const std::size_t made = engine.layoutsMade();
  EXPECT_EQ(engine.measure("回復薬", sized(12)), first);
  // Rasterizing takes a density but must use the layout that measuring made, so the count stays
  // put. A new size, 12.5, then costs exactly one more.
  engine.rasterize("回復薬", sized(12), 2);
  EXPECT_EQ(engine.layoutsMade(), made);
  engine.measure("回復薬", sized(12.5));
  EXPECT_EQ(engine.layoutsMade(), made + 1);
}

}  // namespace
}  // namespace hm
