// The campaign map's pictures stand side by side, 320 points apart: where two of a chapter meet, the meadow, the
// road, the shore and the lake must run on across the join with no line or step.
#include <gtest/gtest.h>

#include <cstdlib>

#include "assets/paint/canvas.h"
#include "assets/picture_table.h"
#include "assets/pictures/painters.h"
#include "base/file_io.h"
#include "platform/picture_file.h"

namespace hm::assets {
namespace {

RgbaImage strip(int piece) {
  Picture picture{.path = "image/test.png", .width = 640, .height = 960, .painter = "mapStrip"};
  picture.params =
      *Json::parse(R"({"seed": 2, "land": "6a9a70", "water": "2a6a6a", "piece": )" + std::to_string(piece) + "}");
  Canvas canvas(640, 960);
  findPainter("mapStrip")(canvas, picture);
  const std::string file = testing::TempDir() + "/map_art.png";
  EXPECT_TRUE(writeFile(file, canvas.png()));
  Result<RgbaImage> image = readPicture(file);
  return image ? std::move(*image) : RgbaImage{};
}

TEST(MapArt, NeighbouringPicturesMeetWithoutASeam) {
  for (const int piece : {1, 2}) {
    const RgbaImage left = strip(piece);
    const RgbaImage right = strip(piece + 1);
    ASSERT_FALSE(left.empty());
    ASSERT_FALSE(right.empty());
    int apart = 0;
    for (int y = 0; y < 960; ++y) {
      const auto a = left.at(639, y);
      const auto b = right.at(0, y);
      for (int channel = 0; channel < 3; ++channel) {
        if (std::abs(static_cast<int>(a[channel]) - static_cast<int>(b[channel])) > 48) {
          ++apart;
          break;
        }
      }
    }
    // The road's dashes may end on one side of the join; a cut tree or a broken shore parts far more rows.
    EXPECT_LT(apart, 12) << "pieces " << piece << " and " << piece + 1;
  }
}

}  // namespace
}  // namespace hm::assets
