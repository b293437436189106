#include "platform/still_layer.h"

#include <functional>

#include "render_fixture.h"

namespace hm::test {
namespace {

// Three layers of backdrop, one opaque and two half transparent, under a square that moves every frame.
class StillLayerTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    if (IsSkipped()) return;
    sky_ = writePicture("sky.png", 64, 96, [](int x, int y) {
      return Color{static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 2), 90, 255};
    });
    mist_ = writePicture("mist.png", 64, 96, [](int x, int y) {
      return Color{200, static_cast<std::uint8_t>((x * 7 + y) & 255), 40, static_cast<std::uint8_t>(60 + y)};
    });
    for (const PicturePath& picture : {sky_, mist_, mist_}) {
      NodeData layer = image(picture, kCanvasWidth / 2, kCanvasHeight / 2);
      layer.width = kCanvasWidth;
      layer.height = kCanvasHeight;
      layers_.push_back(add(layer));
    }
    square_ = add(rect(40, 40, 30, 30, {250, 240, 20, 200}));
  }

  // The canvas from the renderer that drew every frame before, and from one that never drew.
  void expectSameAsAFreshRenderer(int frame) {
    node(square_).x = 40 + frame * 7;
    const RgbaImage kept = shoot();
    auto fresh = Renderer::create(*resources_);
    ASSERT_TRUE(fresh) << fresh.error();
    auto again = captureToMemory(**fresh, model_, {.pixelsPerPoint = 1});
    ASSERT_TRUE(again) << again.error();
    ASSERT_EQ(kept.pixels.size(), again->pixels.size());
    EXPECT_TRUE(kept.pixels == again->pixels) << "frame " << frame;
  }

  PicturePath sky_, mist_;
  std::vector<std::uint32_t> layers_;
  std::uint32_t square_ = 0;
};

TEST_F(StillLayerTest, DrawsExactlyWhatEveryLayerWouldUntilTheBackdropChanges) {
  const struct {
    const char* change;
    std::function<void()> apply;
  } cases[] = {
      {"nothing", [] {}},
      {"a layer moved", [this] { node(layers_[1]).x += 3; }},
      {"a layer faded", [this] { node(layers_[2]).alpha = 0.5; }},
      {"a layer hidden", [this] { node(layers_[0]).visible = false; }},
      {"the picture written again",
       [this] {
         writePicture("sky.png", 64, 96, [](int x, int) {
           return Color{10, static_cast<std::uint8_t>(x * 3), 200, 255};
         });
         resources_->forget(sky_);
       }},
  };
  int frame = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    c.apply();
    for (int i = 0; i < 6; ++i) expectSameAsAFreshRenderer(frame++);
  }
  // The backdrop stood still long enough to be drawn from the layer.
  EXPECT_GT(renderer_->lastFrame().stillVertices, 0u);
}

TEST(CommonStart, CountsWholeTrianglesOfBatchesThatMatch) {
  const auto pass = [](std::vector<float> xs, unsigned secondTexture) {
    PassOutput out;
    for (const float x : xs) out.vertices.push_back(Vertex{.x = x, .y = 0, .u = 0, .v = 0, .mask = {}, .color = {}});
    out.batches.push_back({.key = {.texture = 1}, .first = 0, .count = 6});
    out.batches.push_back({.key = {.texture = secondTexture}, .first = 6, .count = xs.size() - 6});
    return out;
  };
  const std::vector<float> base{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  std::vector<float> late = base;
  late[10] = 99;  // inside the second batch's second triangle
  std::vector<float> early = base;
  early[4] = 99;

  EXPECT_EQ(commonStart(pass(base, 2), pass(base, 2)), 12u);
  EXPECT_EQ(commonStart(pass(base, 2), pass(late, 2)), 9u);
  EXPECT_EQ(commonStart(pass(base, 2), pass(early, 2)), 3u);
  EXPECT_EQ(commonStart(pass(base, 2), pass(base, 3)), 6u);
}

}  // namespace
}  // namespace hm::test
