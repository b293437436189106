#include "platform/still_layer.h"

#include <algorithm>
#include <functional>
#include <set>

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

// A layer laid over a kept backdrop that then stands still joins it: the kept start grows over it, drawn on what the
// start held already, and the pixels stay those of every layer drawn.
TEST_F(StillLayerTest, AKeptStartThatGrowsDrawsWhatEveryLayerWould) {
  int frame = 0;
  for (; frame < 10; ++frame) expectSameAsAFreshRenderer(frame);
  const std::size_t kept = renderer_->lastFrame().stillVertices;
  ASSERT_GT(kept, 0u);
  const PicturePath haze = writePicture("haze.png", 64, 96, [](int x, int y) {
    return Color{static_cast<std::uint8_t>(y * 2), 90, static_cast<std::uint8_t>(x * 3), 120};
  });
  NodeData hazeNode = image(haze, kCanvasWidth / 2, kCanvasHeight / 2);
  hazeNode.width = kCanvasWidth;
  hazeNode.height = kCanvasHeight;
  const std::uint32_t slot = add(hazeNode);
  // Over the backdrop, beneath the square that moves.
  auto& children = node(DisplayModel::kStage).children;
  children.erase(std::find(children.begin(), children.end(), slot));
  children.insert(children.begin() + static_cast<std::ptrdiff_t>(layers_.size()), slot);
  // The square goes on moving across the canvas, so that the frames after the growth draw from the layer.
  for (const int end = frame + StillStart::kGrowthFrames + 6; frame < end; ++frame)
    expectSameAsAFreshRenderer(frame % 40);
  EXPECT_GT(renderer_->lastFrame().stillVertices, kept);
}

// A small picture beneath the half transparent layers, as home's lake lies beneath its buildings and signs.
TEST_F(StillLayerTest, DrawsAnewOnlyWhereSomethingBeneathChangedAndTheRestAsBefore) {
  const auto paint = [](std::uint8_t tone) {
    return [tone](int x, int y) {
      return Color{tone, static_cast<std::uint8_t>(x * 20), static_cast<std::uint8_t>(y * 20), 180};
    };
  };
  // Too large to share a texture with others, so written again it may come back as the same texture, drawn by the
  // same vertices: only the texture's own change tells the frame apart from the last.
  constexpr int kSide = 300;
  const PicturePath spark = writePicture("spark.png", kSide, kSide, paint(40));
  NodeData sparkNode = image(spark, 200, 300);
  sparkNode.width = sparkNode.height = 12;
  const std::uint32_t slot = add(sparkNode);
  // Beneath both mists.
  auto& children = node(DisplayModel::kStage).children;
  children.erase(std::find(children.begin(), children.end(), slot));
  children.insert(children.begin() + 1, slot);

  const struct {
    const char* change;
    std::function<void(int)> apply;
  } cases[] = {
      {"it pulses", [&](int i) { node(slot).alpha = 0.3 + 0.1 * (i % 5); }},
      {"it drifts", [&](int i) { node(slot).x = 200 + i * 0.6; }},
      {"its picture is written again",
       [&](int i) {
         writePicture("spark.png", kSide, kSide, paint(static_cast<std::uint8_t>(60 + i * 30)));
         resources_->forget(spark);
       }},
      {"it comes and goes", [&](int i) { node(slot).visible = i % 2 == 0; }},
  };
  int frame = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    for (int i = 0; i < 6; ++i) {
      c.apply(i);
      expectSameAsAFreshRenderer(frame++);
    }
    // The spark and the square are a sliver of the canvas.
    EXPECT_LT(renderer_->lastFrame().redrawnPixels, static_cast<std::int64_t>(kCanvasWidth * kCanvasHeight / 8));
  }
}

// Signs scattered over the lake, each a picture of its own, and only the square moving: a box drawn anew draws what
// reaches it, not every sign again, for the driver keeps a record of each draw until the frame is rasterised.
TEST_F(StillLayerTest, ABoxDrawnAnewDrawsOnlyWhatReachesIt) {
  constexpr int kSigns = 8;
  for (int i = 0; i < kSigns; ++i) {
    const auto tone = static_cast<std::uint8_t>(30 * i);
    const PicturePath sign = writePicture("sign" + std::to_string(i) + ".png", 300, 300, [tone](int x, int y) {
      return Color{tone, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 200};
    });
    NodeData signNode = image(sign, 60 + (i % 2) * 200, 120 + (i / 2) * 90);
    signNode.width = signNode.height = 30;
    add(signNode);
  }
  for (int frame = 0; frame < 12; ++frame) expectSameAsAFreshRenderer(frame);
  EXPECT_LT(renderer_->lastFrame().redrawnPixels, static_cast<std::int64_t>(kCanvasWidth * kCanvasHeight / 8));
  // The still backdrop and the mists over the square's box, the square, and the kept frame copied out.
  EXPECT_LT(renderer_->lastFrame().drawCalls, kSigns);
}

// A page turned over the whole canvas while a square goes on moving, as home's lake turns under its glints.
TEST_F(StillLayerTest, AFrameThatChangedMuchLeavesTheNextDrawnOnlyWhereItChanged) {
  int frame = 0;
  for (; frame < 6; ++frame) expectSameAsAFreshRenderer(frame);
  node(layers_[1]).x += 3;
  expectSameAsAFreshRenderer(frame++);
  EXPECT_EQ(renderer_->lastFrame().redrawnPixels, static_cast<std::int64_t>(kCanvasWidth * kCanvasHeight));
  expectSameAsAFreshRenderer(frame++);
  EXPECT_LT(renderer_->lastFrame().redrawnPixels, static_cast<std::int64_t>(kCanvasWidth * kCanvasHeight / 8));
}

// Passes of quads made by hand, a batch for each run of alike keys, as a render pass cuts them.
struct Quad {
  float x, y, size;
  unsigned texture = 1;
  std::uint8_t alpha = 255;
  std::array<int, 4> clip{};
};

PassOutput passOf(const std::vector<Quad>& quads) {
  PassOutput out;
  for (const Quad& q : quads) {
    const BatchKey key{.shader = {.source = Source::picture}, .texture = q.texture, .clip = q.clip};
    if (out.batches.empty() || !(out.batches.back().key == key)) {
      out.batches.push_back({.key = key, .first = out.vertices.size(), .count = 0});
    }
    out.batches.back().count += 6;
    const float xs[] = {q.x, q.x + q.size, q.x + q.size, q.x, q.x + q.size, q.x};
    const float ys[] = {q.y, q.y, q.y + q.size, q.y, q.y + q.size, q.y + q.size};
    for (int i = 0; i < 6; ++i) {
      out.vertices.push_back(
          Vertex{.x = xs[i], .y = ys[i], .u = 0, .v = 0, .mask = {}, .color = {q.alpha, q.alpha, q.alpha, q.alpha}});
    }
  }
  return out;
}

bool inAny(const std::vector<PixelBox>& boxes, int x, int y) {
  return std::any_of(boxes.begin(), boxes.end(),
                     [&](const PixelBox& b) { return x >= b.left && x < b.right && y >= b.top && y < b.bottom; });
}

TEST(ChangedBoxes, CoverWhatChangedAndLittleElse) {
  const PixelBox canvas{0, 0, 640, 960};
  // A row of quads 40 pixels apart, and one over all of them at the end, as a top bar lies over the lake.
  std::vector<Quad> base;
  for (int i = 0; i < 10; ++i) base.push_back({.x = 20.0f + 60 * i, .y = 100, .size = 40, .texture = i == 5 ? 3u : 1u});
  base.push_back({.x = 0, .y = 400, .size = 600, .texture = 2});

  const auto with = [&](auto change) {
    std::vector<Quad> quads = base;
    change(quads);
    return quads;
  };
  const struct {
    const char* change;
    std::vector<Quad> now;
    std::set<unsigned> changedTextures;
    std::vector<std::array<float, 4>> mustCover;  // left, top, right, bottom
  } cases[] = {
      {"nothing", base, {}, {}},
      {"one moved", with([](auto& q) { q[3].x += 5; }), {}, {{200, 100, 245, 140}}},
      {"one faded", with([](auto& q) { q[6].alpha = 100; }), {}, {{380, 100, 420, 140}}},
      {"one left out", with([](auto& q) { q.erase(q.begin() + 4); }), {}, {{260, 100, 300, 140}}},
      {"one put in",
       with([](auto& q) { q.insert(q.begin() + 2, Quad{.x = 500, .y = 700, .size = 30}); }),
       {},
       {{500, 700, 530, 730}}},
      {"two far apart",
       with([](auto& q) { q[0].alpha = q[9].alpha = 9; }),
       {},
       {{20, 100, 60, 140}, {560, 100, 600, 140}}},
      {"another picture", with([](auto& q) { q[5].texture = 4; }), {}, {{320, 100, 360, 140}}},
      {"its picture written again", base, {3}, {{320, 100, 360, 140}}},
      {"clipped",
       with([](auto& q) {
         q[1].clip = {80, 100, 100, 140};
       }),
       {},
       {{80, 100, 100, 140}}},
      {"off the canvas", with([](auto& q) { q[9].x = 700; }), {}, {{560, 100, 600, 140}}},
      {"every one",
       with([](auto& q) {
         for (int i = 0; i < 10; ++i) q[static_cast<std::size_t>(i)].alpha = 7;
       }),
       {},
       {{20, 100, 60, 140},
        {80, 100, 120, 140},
        {140, 100, 180, 140},
        {200, 100, 240, 140},
        {260, 100, 300, 140},
        {320, 100, 360, 140},
        {380, 100, 420, 140},
        {440, 100, 480, 140},
        {500, 100, 540, 140},
        {560, 100, 600, 140}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    const PassOutput before = passOf(base);
    const PassOutput now = passOf(c.now);
    const std::vector<PixelBox> boxes = changedBoxes(
        before, now, [&](unsigned texture) { return c.changedTextures.contains(texture); }, canvas, 4);
    EXPECT_LE(boxes.size(), 4u);
    std::int64_t area = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      area += boxes[i].area();
      EXPECT_EQ(boxes[i], boxes[i].within(canvas));
      for (std::size_t j = i + 1; j < boxes.size(); ++j) EXPECT_TRUE(boxes[i].within(boxes[j]).empty());
    }
    for (const auto& r : c.mustCover) {
      for (int y = static_cast<int>(r[1]); y < static_cast<int>(r[3]); ++y) {
        for (int x = static_cast<int>(r[0]); x < static_cast<int>(r[2]); ++x) {
          ASSERT_TRUE(inAny(boxes, x, y)) << x << ", " << y;
        }
      }
    }
    // Only what changed, with a little to spare; never the bar over them all.
    double needed = 0;
    for (const auto& r : c.mustCover) needed += (r[2] - r[0]) * (r[3] - r[1]);
    EXPECT_LE(static_cast<double>(area), needed * 1.5 + 2000) << boxes.size() << " boxes";
    EXPECT_FALSE(inAny(boxes, 300, 500));
  }
}

// A dozen glints pulse at once and one of them fades away, beneath a bar that stands still, while a marker above it
// all moves.
TEST(ChangedBoxes, GoOnAlikeAfterSomeLeftOutAmongOthersChanged) {
  const auto drawn = [](bool later) {
    std::vector<Quad> quads;
    for (int i = 0; i < 12; ++i) {
      if (later && i == 4) continue;
      quads.push_back(
          {.x = 20.0f + 50 * i, .y = 100, .size = 30, .alpha = static_cast<std::uint8_t>(later ? 90 : 200)});
    }
    quads.push_back({.x = 0, .y = 300, .size = 600, .texture = 2});
    quads.push_back({.x = later ? 605.0f : 600.0f, .y = 920, .size = 20, .texture = 3});
    return passOf(quads);
  };
  const auto boxes = changedBoxes(
      drawn(false), drawn(true), [](unsigned) { return false; }, {0, 0, 640, 960}, 6);
  for (int i = 0; i < 12; ++i) EXPECT_TRUE(inAny(boxes, 35 + 50 * i, 115)) << i;
  EXPECT_TRUE(inAny(boxes, 615, 930));
  EXPECT_FALSE(inAny(boxes, 300, 600));
}

// An outlined text is its picture drawn nine times, a pixel or two apart; together they cover little more than one.
TEST(ChangedBoxes, CopiesOfOneLargePictureCountOnce) {
  const auto drawn = [](float x) {
    std::vector<Quad> quads;
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) quads.push_back({.x = x + dx, .y = 100.0f + dy, .size = 300, .texture = 5});
    }
    quads.push_back({.x = 0, .y = 600, .size = 300, .texture = 2});
    return passOf(quads);
  };
  const auto boxes = changedBoxes(
      drawn(100), drawn(103), [](unsigned) { return false; }, {0, 0, 640, 960}, 6);
  EXPECT_TRUE(inAny(boxes, 250, 250));
  EXPECT_FALSE(inAny(boxes, 150, 700));
}

TEST(ChangedBoxes, AFrameUnlikeTheLastIsCoveredInFewBoxes) {
  std::vector<Quad> before, now;
  for (int i = 0; i < 400; ++i) {
    before.push_back({.x = static_cast<float>(i % 20) * 30, .y = static_cast<float>(i / 20) * 45, .size = 20});
    now.push_back({.x = static_cast<float>(i % 20) * 30 + 3, .y = static_cast<float>(i / 20) * 45, .size = 20});
  }
  const PixelBox canvas{0, 0, 640, 960};
  const auto boxes = changedBoxes(
      passOf(before), passOf(now), [](unsigned) { return false; }, canvas, 6);
  ASSERT_LE(boxes.size(), 6u);
  for (int y = 0; y < 900; y += 7) {
    for (int x = 0; x < 600; x += 5) {
      const bool drawn = (x % 30) < 23 && (y % 45) < 20;
      if (drawn) {
        ASSERT_TRUE(inAny(boxes, x, y)) << x << ", " << y;
      }
    }
  }
}

TEST(BatchesTouching, KeepOnlyTheRunOfEachBatchThatReachesTheBox) {
  // Two batches of three quads in a row, 100 pixels apart, and a clipped one that cannot reach far.
  const PassOutput pass = passOf({{.x = 0, .y = 0, .size = 50, .texture = 1},
                                  {.x = 100, .y = 0, .size = 50, .texture = 1},
                                  {.x = 200, .y = 0, .size = 50, .texture = 1},
                                  {.x = 0, .y = 100, .size = 50, .texture = 2},
                                  {.x = 100, .y = 100, .size = 50, .texture = 2},
                                  {.x = 200, .y = 100, .size = 50, .texture = 2},
                                  {.x = 50, .y = 0, .size = 200, .texture = 3, .clip = {0, 60, 80, 80}}});
  const auto runs = [&](std::size_t from, const PixelBox& box) {
    std::vector<std::array<std::size_t, 2>> out;
    for (const Batch& b : batchesTouching(pass, from, box)) out.push_back({b.first, b.count});
    return out;
  };
  using Runs = std::vector<std::array<std::size_t, 2>>;
  // The middle column: the second quad of each row.
  EXPECT_EQ(runs(0, {110, 10, 140, 140}), (Runs{{6, 6}, {24, 6}}));
  // From the first quad's right edge to the third: the whole first row.
  EXPECT_EQ(runs(0, {45, 10, 210, 20}), (Runs{{0, 18}}));
  // The still part is left out.
  EXPECT_EQ(runs(12, {0, 0, 640, 960}), (Runs{{12, 6}, {18, 18}, {36, 6}}));
  // The clipped quad is drawn only where its clip reaches.
  EXPECT_EQ(runs(0, {60, 60, 70, 70}), (Runs{{36, 6}}));
  EXPECT_TRUE(runs(0, {400, 400, 500, 500}).empty());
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
