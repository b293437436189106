// The renderer draws the tree where and how it should: placement, shapes, alpha, mirroring, masks, text.
#include <gtest/gtest.h>

#include "render_fixture.h"

namespace hm::test {
namespace {

constexpr Color kRed{255, 0, 0, 255};
constexpr Color kWhite{255, 255, 255, 255};
const Rgba kBlack{0, 0, 0, 255};

TEST_F(RenderTest, RectangleCoversExactlyItsBoxAroundItsAnchor) {
  add(rect(100, 100, 40, 20, kRed));  // covers 80..120 by 90..110
  NodeData corner = rect(300, 400, 10, 10, kRed);
  corner.anchorX = corner.anchorY = 0;  // covers 300..310 by 400..410
  add(corner);
  const RgbaImage shot = shoot(2);
  ASSERT_EQ(shot.width, 640);
  EXPECT_THAT(pixel(shot, 200, 200), NearColor(Rgba{255, 0, 0, 255}, 0));
  EXPECT_THAT(pixel(shot, 161, 181), NearColor(Rgba{255, 0, 0, 255}, 0));
  EXPECT_THAT(pixel(shot, 238, 218), NearColor(Rgba{255, 0, 0, 255}, 0));
  EXPECT_THAT(pixel(shot, 158, 200), NearColor(kBlack, 0));
  EXPECT_THAT(pixel(shot, 200, 222), NearColor(kBlack, 0));
  EXPECT_THAT(pixel(shot, 605, 805), NearColor(Rgba{255, 0, 0, 255}, 0));
  EXPECT_THAT(pixel(shot, 598, 805), NearColor(kBlack, 0));
}

TEST_F(RenderTest, RotationAndScaleTurnAboutTheAnchor) {
  NodeData bar = rect(160, 240, 40, 4, kRed);
  bar.rotation = 90;
  bar.yScale = 2;  // 40 x 8 before turning: 8 wide and 40 high after
  add(bar);
  const RgbaImage shot = shoot();
  EXPECT_THAT(pixel(shot, 160, 224), NearColor(Rgba{255, 0, 0, 255}, 0));
  EXPECT_THAT(pixel(shot, 163, 258), NearColor(Rgba{255, 0, 0, 255}, 0));
  EXPECT_THAT(pixel(shot, 175, 240), NearColor(kBlack, 0));
}

TEST_F(RenderTest, RoundedCornerLeavesTheCornerTransparent) {
  NodeData box = rect(160, 240, 100, 60, kWhite);
  box.kind = NodeKind::roundedRect;
  box.cornerRadius = 20;
  const auto slot = add(box);
  // Alone, on transparency: the box spans 110..210 by 210..270.
  const RgbaImage shot = shoot(1, slot);
  EXPECT_EQ(pixel(shot, 111, 211).a, 0);  // the very corner
  EXPECT_EQ(pixel(shot, 208, 268).a, 0);
  EXPECT_EQ(pixel(shot, 160, 211).a, 255);  // the middle of an edge
  EXPECT_EQ(pixel(shot, 116, 216).a, 255);  // inside the curve
}

TEST_F(RenderTest, StrokeSurroundsTheFill) {
  NodeData box = rect(160, 240, 40, 40, kWhite);
  box.stroke = kRed;
  box.strokeWidth = 4;  // centred on the edge at 140: 138..142
  add(box);
  const RgbaImage shot = shoot();
  EXPECT_THAT(pixel(shot, 139, 240), NearColor(Rgba{255, 0, 0, 255}, 0));
  EXPECT_THAT(pixel(shot, 150, 240), NearColor(Rgba{255, 255, 255, 255}, 0));
  EXPECT_THAT(pixel(shot, 135, 240), NearColor(kBlack, 0));
}

TEST_F(RenderTest, AlphaMultipliesDownTheTree) {
  NodeData outer = group(0, 0);
  outer.alpha = 0.5;
  const auto middle = add(outer);
  NodeData inner = group(0, 0);
  inner.alpha = 0.5;
  const auto holder = add(inner, middle);
  add(rect(160, 240, 20, 20, kWhite), holder);
  const RgbaImage shot = shoot();
  EXPECT_THAT(pixel(shot, 160, 240), NearColor(Rgba{64, 64, 64, 255}, 2));
}

TEST_F(RenderTest, GroupsPlaceTheirChildrenAndHiddenOnesDrawNothing) {
  const auto moved = add(group(100, 50));
  add(rect(10, 10, 4, 4, kRed), moved);  // at 110, 60 on the canvas
  NodeData hidden = rect(200, 200, 10, 10, kWhite);
  hidden.visible = false;
  add(hidden);
  const RgbaImage shot = shoot();
  EXPECT_THAT(pixel(shot, 110, 60), NearColor(Rgba{255, 0, 0, 255}, 0));
  EXPECT_THAT(pixel(shot, 10, 10), NearColor(kBlack, 0));
  EXPECT_THAT(pixel(shot, 200, 200), NearColor(kBlack, 0));
}

TEST_F(RenderTest, NegativeScaleMirrorsAPicture) {
  // 20 x 10 pixels, red on the left and blue on the right: 20 x 10 points.
  const auto picture = writePicture("halves.png", 20, 10, [](int x, int) {
    return x < 10 ? kRed : Color{0, 0, 255, 255};
  });
  NodeData upright = image(picture, 80, 240);
  upright.xScale = upright.yScale = 2;  // 40 x 20 points
  add(upright);
  NodeData mirrored = upright;
  mirrored.x = 240;
  mirrored.xScale = -2;
  add(mirrored);
  const RgbaImage shot = shoot();
  EXPECT_THAT(pixel(shot, 70, 240), NearColor(Rgba{255, 0, 0, 255}, 2));
  EXPECT_THAT(pixel(shot, 90, 240), NearColor(Rgba{0, 0, 255, 255}, 2));
  EXPECT_THAT(pixel(shot, 230, 240), NearColor(Rgba{0, 0, 255, 255}, 2));
  EXPECT_THAT(pixel(shot, 250, 240), NearColor(Rgba{255, 0, 0, 255}, 2));
}

TEST_F(RenderTest, FlipBookShowsOnlyItsCurrentFrame) {
  const auto red = writePicture("frame0.png", 8, 8, [](int, int) { return kRed; });
  const auto green = writePicture("frame1.png", 8, 8, [](int, int) { return Color{0, 255, 0, 255}; });
  NodeData book = image(red, 160, 240);
  book.kind = NodeKind::flipBook;
  book.pictures = {red, green};
  book.frame = 1;
  add(book);
  EXPECT_THAT(pixel(shoot(), 160, 240), NearColor(Rgba{0, 255, 0, 255}, 0));
}

TEST_F(RenderTest, MaskClipsAGroupAndNestedMasksMultiply) {
  // 20 x 20 pixels (20 x 20 points): opaque white on the left half, clear on the right.
  const auto leftHalf = writePicture("mask_left.png", 20, 20, [](int x, int) {
    return Color{255, 255, 255, static_cast<std::uint8_t>(x < 10 ? 255 : 0)};
  });
  const auto topHalf = writePicture("mask_top.png", 20, 20, [](int, int y) {
    return Color{255, 255, 255, static_cast<std::uint8_t>(y < 10 ? 255 : 0)};
  });
  NodeData clipped = group(160, 240);
  clipped.mask = {.picture = leftHalf, .x = 0, .y = 0, .xScale = 2, .yScale = 2};  // 40 x 40 points
  const auto outer = add(clipped);
  add(rect(0, 0, 100, 100, kWhite), outer);
  const RgbaImage shot = shoot();
  EXPECT_THAT(pixel(shot, 150, 230), NearColor(Rgba{255, 255, 255, 255}, 0));
  EXPECT_THAT(pixel(shot, 150, 250), NearColor(Rgba{255, 255, 255, 255}, 0));
  EXPECT_THAT(pixel(shot, 170, 240), NearColor(kBlack, 0));  // the clear half
  // Beyond the mask's edges its edge pixels go on: its opaque side to the left, its clear side to the right.
  EXPECT_THAT(pixel(shot, 125, 240), NearColor(Rgba{255, 255, 255, 255}, 0));
  EXPECT_THAT(pixel(shot, 195, 240), NearColor(kBlack, 0));

  // A rectangle inside with a mask of its own shows only where both masks are opaque: the top-left quarter.
  model_.nodes[outer].children.resize(1);
  node(model_.nodes[outer].children[0]).mask = {.picture = topHalf, .x = 0, .y = 0, .xScale = 2, .yScale = 2};
  const RgbaImage both = shoot();
  EXPECT_THAT(pixel(both, 150, 230), NearColor(Rgba{255, 255, 255, 255}, 0));
  EXPECT_THAT(pixel(both, 150, 250), NearColor(kBlack, 0));
  EXPECT_THAT(pixel(both, 170, 230), NearColor(kBlack, 0));
}

TEST_F(RenderTest, MaskFollowsTheMaskedObjectsScale) {
  const auto leftHalf = writePicture("mask_left.png", 20, 20, [](int x, int) {
    return Color{255, 255, 255, static_cast<std::uint8_t>(x < 10 ? 255 : 0)};
  });
  NodeData box = rect(160, 240, 40, 40, kWhite);
  box.xScale = -1;  // mirrored: the mask's opaque half lands on the right
  box.mask = {.picture = leftHalf, .x = 0, .y = 0, .xScale = 2, .yScale = 2};
  add(box);
  const RgbaImage shot = shoot();
  EXPECT_THAT(pixel(shot, 170, 240), NearColor(Rgba{255, 255, 255, 255}, 0));
  EXPECT_THAT(pixel(shot, 150, 240), NearColor(kBlack, 0));
}

TEST_F(RenderTest, TextCoverageIsTintedAndPlacedByItsBox) {
  TextStyle style{.size = 20};
  NodeData label;
  label.kind = NodeKind::text;
  label.text = "abcd";
  label.textStyle = style;
  label.width = 40;  // as measured: 4 characters of 10 points
  label.height = 20;
  label.x = 160;
  label.y = 240;
  label.fill = {0, 255, 0, 255};
  add(label);
  const RgbaImage shot = shoot(2);
  // The box spans 140..180 by 230..250 points: full coverage on its left half, half on its right.
  EXPECT_THAT(pixel(shot, 290, 480), NearColor(Rgba{0, 255, 0, 255}, 1));
  EXPECT_THAT(pixel(shot, 350, 480), NearColor(Rgba{0, 128, 0, 255}, 2));
  EXPECT_THAT(pixel(shot, 277, 480), NearColor(kBlack, 0));
  EXPECT_THAT(text_.densities, ::testing::ElementsAre(2.0));
}

TEST_F(RenderTest, OutlinedTextSharesOneRasterisationAndFollowsThePixelDensity) {
  NodeData label;
  label.kind = NodeKind::text;
  label.text = "ok";
  label.width = 14;
  label.height = 14;
  for (int i = 0; i < 9; ++i) {
    const int row = i / 3;
    label.x = 100 + i % 3;
    label.y = 100 + row;
    label.fill = i == 8 ? kWhite : Color{0, 0, 0, 255};
    add(label);
  }
  shoot(2);
  shoot(2);
  EXPECT_EQ(text_.densities.size(), 1u);
  EXPECT_EQ(renderer_->lastFrame().textures.texts, 1);
  shoot(3);
  EXPECT_THAT(text_.densities, ::testing::ElementsAre(2.0, 3.0));
}

TEST_F(RenderTest, CaptureWritesAPngOfTheCanvasAtTwicePoints) {
  add(rect(160, 240, 50, 50, kRed));
  const std::string file = folder_.path() + "/shot.png";
  ASSERT_TRUE(captureToPng(*renderer_, model_, {}, file));
  const auto saved = readPicture(file);
  ASSERT_TRUE(saved) << saved.error();
  EXPECT_EQ(saved->width, 640);
  EXPECT_EQ(saved->height, 960);
  EXPECT_THAT(pixel(*saved, 320, 480), NearColor(Rgba{255, 0, 0, 255}, 0));
}

TEST_F(RenderTest, LetterboxFitsTheCanvasAndCentresIt) {
  const Viewport wide = Viewport::letterbox(1000, 480);
  EXPECT_DOUBLE_EQ(wide.scale, 1);
  EXPECT_DOUBLE_EQ(wide.offsetX, 340);
  EXPECT_DOUBLE_EQ(wide.offsetY, 0);
  const Viewport tall = Viewport::letterbox(640, 1200);
  EXPECT_DOUBLE_EQ(tall.scale, 2);
  EXPECT_DOUBLE_EQ(tall.offsetY, 120);
}

}  // namespace
}  // namespace hm::test

namespace hm::test {
namespace {

TEST_F(RenderTest, DrawsWhereTheTreeSaysObjectsAre) {
  Display display(*resources_);
  display.rect(10, 20, 30, 10).color({255, 0, 0, 255});  // by its top-left corner: 10..40 by 20..30
  const auto picture = writePicture("green.png", 20, 20, [](int, int) { return Color{0, 255, 0, 255}; });
  display.image(picture).anchor(0, 0).at(100, 100);  // 20 points square, top-left on (100, 100)
  Node holder = display.group();
  holder.at(200, 200).rotation(90);
  Node arm = display.rect(0, 0, 40, 4);
  holder.insert(arm);
  arm.anchor(0, 0.5).at(0, 0).color({0, 0, 255, 255});  // from the holder's origin, turned to point down
  const RgbaImage shot = captureToMemory(*renderer_, display.model(), {.pixelsPerPoint = 1}).operator*();
  EXPECT_THAT(pixel(shot, 11, 21), NearColor(Rgba{255, 0, 0, 255}, 0));
  EXPECT_THAT(pixel(shot, 39, 29), NearColor(Rgba{255, 0, 0, 255}, 0));
  EXPECT_THAT(pixel(shot, 41, 25), NearColor(kBlack, 0));
  EXPECT_THAT(pixel(shot, 101, 101), NearColor(Rgba{0, 255, 0, 255}, 0));
  EXPECT_THAT(pixel(shot, 98, 101), NearColor(kBlack, 0));
  EXPECT_THAT(pixel(shot, 200, 235), NearColor(Rgba{0, 0, 255, 255}, 0));
  EXPECT_THAT(pixel(shot, 230, 200), NearColor(kBlack, 0));
  const Point end = arm.toCanvas({20, 0});  // the far end of the arm's own box
  EXPECT_NEAR(end.x, 200, 1e-9);
  EXPECT_NEAR(end.y, 240, 1e-9);
}

}  // namespace
}  // namespace hm::test
