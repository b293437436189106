// Pictures are loaded once, read on workers (ahead of the frame that shows them, too), shared, batched and freed beyond
// a budget once nothing shows them; broken ones fail quietly.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/texture_atlas.h"
#include "render_fixture.h"

namespace hm::test {
namespace {

TEST_F(RenderTest, IdleTexturesStayWithinTheirBudgetAndTheLeastRecentlyUsedGoFirst) {
  // Three backdrops of 104,000 bytes each, textures of their own; a budget of two of them. The coin's page alone is
  // more than the budget.
  keepIdleBytes(250'000);
  const auto paint = [](std::uint8_t shade) {
    return [shade](int x, int y) {
      return Color{shade, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 255};
    };
  };
  const PicturePath backdrops[] = {writePicture("a.png", 100, 260, paint(40)),
                                   writePicture("b.png", 100, 260, paint(120)),
                                   writePicture("c.png", 100, 260, paint(200))};
  const auto coin = writePicture("coin.png", 16, 16, [](int, int) { return Color{255, 200, 0, 255}; });
  const auto a = add(image(backdrops[0], 60, 240));
  const RgbaImage alone = shoot();
  const auto b = add(image(backdrops[1], 160, 240));
  const auto c = add(image(backdrops[2], 260, 240));
  const auto shown = add(image(coin, 300, 20));
  shoot();
  EXPECT_EQ(renderer_->lastFrame().textures.pictures, 4);
  EXPECT_EQ(renderer_->lastFrame().textures.textures, 4);  // three backdrops, and one page for the coin

  const auto idleFor = [this](std::uint32_t slot) {
    node(slot).live = false;
    for (int frame = 0; frame <= TextureCache::kKeepFrames; ++frame) shoot();
    return renderer_->lastFrame().textures.pictures;
  };
  // A hidden object keeps its picture however long; gone ones stay idle while they fit, the oldest going first.
  node(shown).visible = false;
  EXPECT_EQ(idleFor(a), 4);
  EXPECT_EQ(idleFor(b), 4);
  EXPECT_EQ(idleFor(c), 3);
  EXPECT_EQ(idleFor(shown), 0);
  EXPECT_EQ(renderer_->lastFrame().textures.textures, 0);
  EXPECT_EQ(renderer_->lastFrame().textures.bytes, 0u);

  // Read again, the first backdrop is the same picture.
  add(image(backdrops[0], 60, 240));
  EXPECT_EQ(shoot().pixels, alone.pixels);
}

TEST_F(RenderTest, ManyPicturesReadOnWorkersAllShowInTheirFirstFrame) {
  // Forty small pictures on pages, two large ones and a missing one, each in a colour of its own, several shown twice.
  const auto colour = [](int i) {
    return Color{static_cast<std::uint8_t>(i * 6), static_cast<std::uint8_t>(255 - i * 5),
                 static_cast<std::uint8_t>(i % 7 * 30), 255};
  };
  std::vector<PicturePath> pictures;
  for (int i = 0; i < 42; ++i) {
    const int width = i < 40 ? 12 : 100;
    const int height = i < 40 ? 12 : 260;
    pictures.push_back(
        writePicture("p" + std::to_string(i) + ".png", width, height, [&](int, int) { return colour(i); }));
  }
  for (int i = 0; i < 40; ++i) {
    add(image(pictures[static_cast<std::size_t>(i)], 10 + i % 10 * 20, 10 + i / 10 * 20));
    if (i % 4 == 0) add(image(pictures[static_cast<std::size_t>(i)], 10 + i % 10 * 20, 100 + i / 10 * 20));
  }
  add(image(pictures[40], 80, 340));
  add(image(pictures[41], 240, 340));
  NodeData ghost;
  ghost.kind = NodeKind::image;
  ghost.pictures = {{.folder = Folder::resource, .path = "absent.png"}};
  ghost.width = ghost.height = 10;
  add(ghost);

  const RgbaImage shot = shoot();
  for (int i = 0; i < 40; ++i) {
    const Color c = colour(i);
    EXPECT_THAT(pixel(shot, 10 + i % 10 * 20, 10 + i / 10 * 20), NearColor(Rgba{c.r, c.g, c.b, 255}, 0)) << i;
    if (i % 4 == 0) {
      EXPECT_THAT(pixel(shot, 10 + i % 10 * 20, 100 + i / 10 * 20), NearColor(Rgba{c.r, c.g, c.b, 255}, 0)) << i;
    }
  }
  for (int i : {40, 41}) {
    const Color c = colour(i);
    EXPECT_THAT(pixel(shot, i == 40 ? 80 : 240, 340), NearColor(Rgba{c.r, c.g, c.b, 255}, 0)) << i;
  }
  EXPECT_EQ(renderer_->lastFrame().textures.pictures, 42);
}

TEST_F(RenderTest, PicturesShownAreReadAheadAndDrawnFromWhatWasRead) {
  const auto plain = [this](const std::string& name, Color colour) {
    return writePicture(name, 20, 20, [colour](int, int) { return colour; });
  };
  const PicturePath shown = plain("shown.png", {255, 0, 0, 255});
  const PicturePath mask = plain("mask.png", {255, 255, 255, 255});
  const PicturePath first = plain("first.png", {0, 0, 255, 255});
  const PicturePath second = plain("second.png", {0, 255, 0, 255});
  const PicturePath hidden = plain("hidden.png", {9, 9, 9, 255});
  const PicturePath faded = plain("faded.png", {9, 9, 9, 255});
  const PicturePath gone = plain("gone.png", {9, 9, 9, 255});
  NodeData masked = image(shown, 40, 40);
  masked.mask.picture = mask;
  add(masked);
  NodeData book = image(first, 100, 40);
  book.kind = NodeKind::flipBook;
  book.pictures = {first, second};
  book.frame = 1;
  add(book);
  NodeData off = group();
  off.visible = false;
  add(image(hidden, 10, 10), add(off));
  NodeData clear = group();
  clear.alpha = 0;
  add(image(faded, 10, 10), add(clear));
  node(add(image(gone, 10, 10))).live = false;

  resources_->readAhead(model_);
  const std::pair<PicturePath, bool> expected[] = {{shown, true},   {mask, true},   {second, true}, {first, false},
                                                   {hidden, false}, {faded, false}, {gone, false}};
  for (const auto& [picture, read] : expected) EXPECT_EQ(resources_->readingAhead(picture), read) << picture.path;
  const RgbaImage shot = shoot();
  EXPECT_THAT(pixel(shot, 40, 40), NearColor(Rgba{255, 0, 0, 255}, 0));
  EXPECT_THAT(pixel(shot, 100, 40), NearColor(Rgba{0, 255, 0, 255}, 0));
  for (const auto& [picture, read] : expected) EXPECT_FALSE(resources_->readingAhead(picture)) << picture.path;

  // A file written again after its read began is read again.
  add(image(shown, 200, 40));
  resources_->readAhead(model_);
  plain("shown.png", {0, 0, 255, 255});
  resources_->forget(shown);
  EXPECT_FALSE(resources_->readingAhead(shown));
  EXPECT_THAT(pixel(shoot(), 200, 40), NearColor(Rgba{0, 0, 255, 255}, 0));
}

TEST_F(RenderTest, WhatLiesOffTheCanvasIsReadLaterAndShowsWholeWhenItComesIntoView) {
  // A strip three canvases wide, as a map one drags: a backdrop and a text on the second canvas, none of it in view.
  const auto backdrop = writePicture("far.png", 100, 260, [](int, int) { return Color{30, 160, 90, 255}; });
  const auto strip = add(group());
  add(image(backdrop, 480, 240), strip);
  NodeData label;
  label.kind = NodeKind::text;
  label.text = "far";
  label.textStyle.size = 20;
  label.width = 30;
  label.height = 20;
  label.x = 480;
  label.y = 60;
  label.fill = {255, 255, 255, 255};
  add(label, strip);
  // And one just past the edge whose ink may reach in: laid out all the same.
  NodeData edge = label;
  edge.text = "edge";
  edge.width = 40;
  edge.x = 345;
  add(edge, strip);

  const RgbaImage first = shoot();
  EXPECT_EQ(text_.densities.size(), 1u);
  EXPECT_EQ(renderer_->lastFrame().textures.texts, 1);
  EXPECT_THAT(pixel(first, 160, 240), NearColor(Rgba{0, 0, 0, 255}, 0));
  // The backdrop is read meanwhile and held, though nothing has shown it.
  for (int frame = 0; frame < 500 && renderer_->lastFrame().textures.pictures == 0; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    shoot();
  }
  EXPECT_EQ(renderer_->lastFrame().textures.pictures, 1);

  node(strip).x = -320;
  const RgbaImage dragged = shoot();
  EXPECT_THAT(pixel(dragged, 160, 240), NearColor(Rgba{30, 160, 90, 255}, 0));
  EXPECT_THAT(pixel(dragged, 160 - 15 + 2, 60), NearColor(Rgba{255, 255, 255, 255}, 0));
  EXPECT_EQ(text_.densities.size(), 2u);
}

// A new screen laid out under the white that hides a scene change: nothing it shows can be seen until the white
// fades, so its pictures are read behind the frame, its texts wait, and it shows whole once the white thins.
TEST_F(RenderTest, WhatAnOpaqueCoverOverTheCanvasHidesIsReadBehindIt) {
  const struct {
    const char* cover;
    double alpha;
    double x, y, width, height;  // its top left corner and size
    bool hides;
  } cases[] = {
      {"opaque, over the canvas", 1, 0, 0, kCanvasWidth, kCanvasHeight, true},
      {"opaque, past every edge", 1, -10, -10, kCanvasWidth + 20, kCanvasHeight + 20, true},
      {"nearly opaque", 0.98, 0, 0, kCanvasWidth, kCanvasHeight, false},
      {"a point short of the bottom", 1, 0, 0, kCanvasWidth, kCanvasHeight - 1, false},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cover);
    model_.nodes.resize(1);
    model_.nodes[0].children.clear();
    // A fresh renderer and a picture of its own for each case, so that nothing is loaded yet.
    keepIdleBytes(TextureCache::kIdleBytes);
    const auto backdrop = writePicture("beneath" + std::to_string(n++) + ".png", 100, 260, [](int, int) {
      return Color{30, 160, 90, 255};
    });
    add(image(backdrop, 160, 240));
    NodeData label;
    label.kind = NodeKind::text;
    label.text = "beneath";
    label.width = 40;
    label.height = 14;
    label.x = 160;
    label.y = 100;
    label.fill = {255, 255, 255, 255};
    add(label);
    const std::size_t laidOut = text_.densities.size();
    NodeData white = rect(c.x + c.width / 2, c.y + c.height / 2, c.width, c.height, {255, 255, 255, 255});
    white.alpha = c.alpha;
    const auto cover = add(white);

    const RgbaImage covered = shoot();
    EXPECT_EQ(renderer_->lastFrame().picturesWaited, c.hides ? 0 : 1);
    EXPECT_EQ(text_.densities.size(), laidOut + (c.hides ? 0 : 1));
    if (c.hides) {
      // White all over, as if everything beneath had been drawn.
      EXPECT_TRUE(std::all_of(covered.pixels.begin(), covered.pixels.end(), [](std::uint8_t v) { return v == 255; }));
    }

    node(cover).alpha = 0.5;
    const RgbaImage thinned = shoot();
    auto fresh = Renderer::create(*resources_);
    ASSERT_TRUE(fresh) << fresh.error();
    auto whole = captureToMemory(**fresh, model_, {.pixelsPerPoint = 1});
    ASSERT_TRUE(whole) << whole.error();
    EXPECT_TRUE(thinned.pixels == whole->pixels);
    EXPECT_THAT(pixel(thinned, 160, 240), NearColor(Rgba{143, 208, 173, 255}, 1));
  }
}

TEST_F(RenderTest, BeyondAMaskWithADarkBorderNothingIsLaidOutUntilItScrollsIn) {
  // A list window 80 points square about (160, 240): light inside, a dark border of two pixels. A light-edged mask
  // hides nothing beyond it, so what lies past that one is laid out all the same.
  const auto window = writePicture("window.png", 20, 20, [](int x, int y) {
    const bool inside = x >= 2 && x < 18 && y >= 2 && y < 18;
    return inside ? Color{255, 255, 255, 255} : Color{0, 0, 0, 255};
  });
  const auto lightEdge = writePicture("light.png", 20, 20, [](int, int) { return Color{255, 255, 255, 255}; });
  const auto row = [](const char* text, double y) {
    NodeData label;
    label.kind = NodeKind::text;
    label.text = text;
    label.textStyle.size = 20;
    label.width = 10.0 * static_cast<double>(std::string_view(text).size());
    label.height = 20;
    label.x = 160;
    label.y = y;
    label.fill = {255, 255, 255, 255};
    return label;
  };
  NodeData clip = group();
  clip.mask = {.picture = window, .x = 160, .y = 240, .xScale = 4, .yScale = 4};
  const auto list = add(clip);
  const auto content = add(group(), list);
  add(row("in", 240), content);
  add(row("below", 400), content);
  NodeData open = group();
  open.mask = {.picture = lightEdge, .x = 160, .y = 60, .xScale = 1, .yScale = 1};
  add(row("past", 100), add(open));

  shoot();
  EXPECT_EQ(text_.densities.size(), 2u);  // "in" and "past"
  node(content).y = -160;
  const RgbaImage scrolled = shoot();
  EXPECT_EQ(text_.densities.size(), 3u);
  EXPECT_THAT(pixel(scrolled, 160 - 25 + 3, 240), NearColor(Rgba{255, 255, 255, 255}, 0));
}

TEST_F(RenderTest, FourHundredSpritesOfThreePicturesTakeFewDrawCalls) {
  const Color colours[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
  std::vector<PicturePath> pictures;
  for (int i = 0; i < 3; ++i) {
    pictures.push_back(writePicture("sprite" + std::to_string(i) + ".png", 8, 8, [&](int, int) { return colours[i]; }));
  }
  // 8 points wide, 20 to a row 16 points apart.
  for (int i = 0; i < 400; ++i) add(image(pictures[i % 3], 8 + i % 20 * 16, 8 + i / 20 * 24));
  const RgbaImage shot = shoot();
  EXPECT_LE(renderer_->lastFrame().drawCalls, 2);
  EXPECT_EQ(renderer_->lastFrame().vertices, 400u * 6);
  // Interleaved pictures on one page still each show their own pixels.
  EXPECT_THAT(pixel(shot, 8, 8), NearColor(Rgba{255, 0, 0, 255}, 0));
  EXPECT_THAT(pixel(shot, 24, 8), NearColor(Rgba{0, 255, 0, 255}, 0));
  EXPECT_THAT(pixel(shot, 40, 8), NearColor(Rgba{0, 0, 255, 255}, 0));
  EXPECT_THAT(pixel(shot, 16, 8), NearColor(Rgba{0, 0, 0, 255}, 0));
}

TEST_F(RenderTest, MissingOrDamagedPictureIsAFailedLoad) {
  ASSERT_TRUE(writeFile(folder_.path() + "/broken.png", "\x89PNG\r\n\x1a\n not really"));
  ASSERT_TRUE(writeFile(folder_.path() + "/empty.png", ""));
  for (const char* name : {"broken.png", "empty.png", "absent.png", "../escape.png"}) {
    const PicturePath path{.folder = Folder::resource, .path = name};
    EXPECT_FALSE(resources_->pictureSize(path)) << name;
    EXPECT_EQ(resources_->maskOpacity(path, {0, 0}), 0) << name;
    // Drawing one anyway (a stale node) shows nothing and breaks nothing.
    NodeData ghost;
    ghost.kind = NodeKind::image;
    ghost.pictures = {path};
    ghost.width = ghost.height = 10;
    ghost.mask.picture = path;
    add(ghost);
  }
  add(rect(160, 240, 10, 10, {255, 0, 0, 255}));
  EXPECT_THAT(pixel(shoot(), 160, 240), NearColor(Rgba{255, 0, 0, 255}, 0));
}

TEST_F(RenderTest, PictureWithASoundHeaderButDamagedPixelsIsMissingOnceDrawn) {
  // A size is read from the header alone; the pixels show the fault only when they are read.
  writePicture("whole.png", 40, 40, [](int x, int) { return Color{static_cast<std::uint8_t>(x * 6), 0, 0, 255}; });
  const auto bytes = readFile(folder_.path() + "/whole.png");
  ASSERT_TRUE(bytes);
  ASSERT_TRUE(writeFile(folder_.path() + "/cut.png", bytes->substr(0, 40)));
  const PicturePath cut{.folder = Folder::resource, .path = "cut.png"};
  EXPECT_EQ(resources_->pictureSize(cut), (Size{40, 40}));
  add(image(cut, 100, 100));
  add(rect(160, 240, 10, 10, {255, 0, 0, 255}));
  const RgbaImage shot = shoot();
  EXPECT_THAT(pixel(shot, 100, 100), NearColor(Rgba{0, 0, 0, 255}, 0));
  EXPECT_THAT(pixel(shot, 160, 240), NearColor(Rgba{255, 0, 0, 255}, 0));
  EXPECT_FALSE(resources_->pictureSize(cut));
}

TEST_F(RenderTest, PictureSizeIsItsPixelsAndMaskOpacityReadsItsLightness) {
  // 40 x 20 pixels: opaque white on the left, white at alpha 64 in the middle, opaque black on the right.
  const auto mask = writePicture("mask.png", 40, 20, [](int x, int) {
    if (x < 20) return Color{255, 255, 255, 255};
    return x < 30 ? Color{255, 255, 255, 64} : Color{0, 0, 0, 255};
  });
  EXPECT_EQ(resources_->pictureSize(mask), (Size{40, 20}));
  EXPECT_DOUBLE_EQ(resources_->maskOpacity(mask, {-10, 0}), 1);
  EXPECT_NEAR(resources_->maskOpacity(mask, {5, 4}), 64 / 255.0, 1e-9);
  EXPECT_DOUBLE_EQ(resources_->maskOpacity(mask, {15, 0}), 0);  // black hides, opaque or not
  // Beyond its edges the edge pixels go on.
  EXPECT_DOUBLE_EQ(resources_->maskOpacity(mask, {-25, -30}), 1);
  EXPECT_DOUBLE_EQ(resources_->maskOpacity(mask, {30.5, 0}), 0);
}

TEST(ShelfPackerTest, PlacesWithoutOverlapUntilFull) {
  ShelfPacker packer(64, 64);
  std::vector<PixelRect> placed;
  const int sizes[][2] = {{30, 20}, {30, 20}, {10, 10}, {64, 20}, {20, 30}, {40, 40}};
  for (const auto& size : sizes) {
    if (auto rect = packer.place(size[0], size[1])) placed.push_back(*rect);
  }
  // The 10 x 10 one starts a shelf of its own rather than waste half a tall one; then 20 x 30 and 40 x 40 find no room.
  ASSERT_EQ(placed.size(), 4u);
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const PixelRect& a = placed[i];
    EXPECT_LE(a.x + a.width, 64);
    EXPECT_LE(a.y + a.height, 64);
    for (std::size_t j = i + 1; j < placed.size(); ++j) {
      const PixelRect& b = placed[j];
      const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
      EXPECT_TRUE(apart) << i << " and " << j;
    }
  }
  EXPECT_FALSE(packer.place(65, 1));
  EXPECT_FALSE(packer.place(0, 5));
}

}  // namespace
}  // namespace hm::test
