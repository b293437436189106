// The story's pictures against where the story player shows them: the message window at half size centred on
// (160, 430), solid over the tails that stand behind it, and figures at half size over the whole height of the
// stage.
#include <gtest/gtest.h>

#include "assets/paint/canvas.h"
#include "assets/picture_table.h"
#include "assets/pictures/painters.h"
#include "base/file_io.h"
#include "platform/picture_file.h"

namespace hm::assets {
namespace {

RgbaImage painted(const std::string& painter, int width, int height, const std::string& params = "{}") {
  Picture picture{.path = "image/test.png", .width = width, .height = height, .painter = painter};
  picture.params = *Json::parse(params);
  Canvas canvas(width, height);
  findPainter(painter)(canvas, picture);
  const std::string file = testing::TempDir() + "/story_art.png";
  EXPECT_TRUE(writeFile(file, canvas.png()));
  Result<RgbaImage> image = readPicture(file);
  EXPECT_TRUE(image) << painter;
  return image ? std::move(*image) : RgbaImage{};
}

int alphaAt(const RgbaImage& image, int x, int y) { return image.at(x, y)[3]; }

TEST(StoryArt, TheWindowIsSolidFromRimToRimSoNoTailShowsThroughIt) {
  const RgbaImage window = painted("storyWindow", 640, 200);
  ASSERT_FALSE(window.empty());
  // Canvas point (x, y) of the window is its pixel (2x, 2 (y - 380)); the first line of text stands at 381 to 398.
  const auto alpha = [&](int x, int y) { return alphaAt(window, 2 * x, 2 * (y - 380)); };
  for (const int x : {20, 95, 160, 255, 300}) {
    for (const int y : {384, 390, 397, 405, 430, 470}) EXPECT_EQ(alpha(x, y), 255) << x << ", " << y;
  }
}

TEST(StoryArt, AFigureStandsFromNearTheTopOfItsPictureToItsBottomEdge) {
  for (const char* params : {R"({})", R"({"headgear": "witchHat", "holds": "staff"})", R"({"holds": "shield"})"}) {
    const RgbaImage figure = painted("storyFigure", 320, 960, params);
    ASSERT_FALSE(figure.empty());
    const auto solidRow = [&](int y) {
      for (int x = 0; x < figure.width; ++x)
        if (alphaAt(figure, x, y) > 200) return true;
      return false;
    };
    int top = 0;
    while (top < figure.height && !solidRow(top)) ++top;
    EXPECT_LT(top, figure.height / 5) << params;
    EXPECT_TRUE(solidRow(figure.height * 97 / 100)) << params << ": no feet near the bottom edge";
    EXPECT_FALSE(solidRow(figure.height - 1)) << params;
  }
}

}  // namespace
}  // namespace hm::assets
