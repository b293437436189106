// Every widget drawn by the real renderer, offscreen, into one picture of the canvas: for the eye (set
// HARROWMERE_SHOTS_DIR to keep the PNGs) and for a few checks that the panels are where they should be and not blank.
// Pictures come from HARROWMERE_RESOURCES, or the generated ones beside the tests; those missing draw white.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <set>

#include "base/file_io.h"
#include "core/net/loading_cover.h"
#include "core/ui/announcement.h"
#include "core/ui/auto_scroll_list.h"
#include "core/ui/digits.h"
#include "core/ui/free_button.h"
#include "core/ui/gauges.h"
#include "core/ui/message_box.h"
#include "core/ui/motion_loops.h"
#include "core/ui/scroll_test_page.h"
#include "core/ui/scroll_view.h"
#include "core/ui/spotlight.h"
#include "core/ui/text.h"
#include "core/ui/thumbnails.h"
#include "core/ui/toast.h"
#include "core/ui/toolkit.h"
#include "core/ui/windows.h"
#include "platform/capture.h"
#include "platform/gl_offscreen.h"
#include "platform/renderer.h"
#include "platform/resources.h"
#include "platform/text_engine.h"

namespace hm::test {
namespace {

// Sets up a real display, text engine and renderer on an offscreen GL context, draws widgets into
// it and reads single pixels back. A test builds its widgets under the stage, lets run() move the
// clock for the tweens and frame listeners, then calls shoot() for a picture and at() for a colour
// at a canvas point. The backdrop's colour, {34, 52, 74, 255}, is the measure for most checks:
// equal where nothing covers it, darker under a cover, redder under a tint. Pictures that can't be
// found are gathered while drawing and listed at the end of each test. Where no GL context can be
// made, the tests are skipped.
std::string resourceFolder() {
  // A folder named by the environment is taken as it is, without a check that it exists.
  if (const char* given = std::getenv("HARROWMERE_RESOURCES")) return given;
  // Both paths are relative to the working directory, so the result depends on where the tests are
  // started. The first that exists wins.
  for (const char* near : {"../share/game", "build/release/share/game"}) {
    if (std::filesystem::is_directory(near)) return std::filesystem::absolute(near).string();
  }
  // Empty means that none was found; SetUp then puts the temporary documents folder in its place.
  return {};
}

// The pictures a download brings (thumbnails, souls), as the local server hands them out beside the game's own.
std::string downloadsFolder(const std::string& resources) {
  if (const char* given = std::getenv("HARROWMERE_DOWNLOADS")) return given;
  if (resources.empty()) return {};
  // The server's folder is a sibling of the resources: /x/share/game leads to /x/share/server. It
  // counts only if it holds image/document; otherwise the result is empty.
  const std::filesystem::path server = std::filesystem::path(resources).parent_path() / "server";
  return std::filesystem::is_directory(server / "image/document") ? server.string() : std::string();
}

class WidgetShots : public testing::Test {
 protected:
  void SetUp() override {
    // The context comes first, as the renderer created further down needs one. The skip leaves
    // SetUp at once, with the pointers below still null.
    auto gl = OffscreenGl::create();
    if (!gl) GTEST_SKIP() << "no GL context: " << gl.error();
    gl_ = std::move(*gl);
    const std::string resources = resourceFolder().empty() ? documents_.path() : resourceFolder();
    const std::string downloads = downloadsFolder(resourceFolder());
    resources_ = std::make_unique<Resources>(
        folderLocator(resources, downloads.empty() ? documents_.path() : downloads, documents_.path()), text_);
    display_ = std::make_unique<Display>(*resources_);
    tweens_ = std::make_unique<Tweens>(*display_, lifetimes_, clock_);
    frames_ = std::make_unique<FrameListeners>(lifetimes_);
    kit_ = std::make_unique<Toolkit>(
        Toolkit{.display = *display_,
                .tweens = *tweens_,
                .frames = *frames_,
                .lifetimes = lifetimes_,
                .text =
                    [](TextId id, const std::vector<std::string>& arguments) {
                      // This one text is built from its first argument, or from nothing if there
                      // is none; every other number gives the same single character.
                      if (id.value == 600087)
                        return (arguments.empty() ? std::string() : arguments[0]) + " が仲間になった！";
                      return std::string("日");
                    },
                .onMissingPicture = [this](const PicturePath& picture) { missing_.insert(picture.path); }});
    auto renderer = Renderer::create(*resources_);
    // A fatal failure in SetUp keeps the test's body from running, so the bodies may use renderer_
    // without a check.
    ASSERT_TRUE(renderer) << renderer.error();
    renderer_ = std::move(*renderer);
    // A dusk backdrop, so that dark panels and light ones both show.
    display_->stage().insert(display_->rect(0, 0, 320, 480).color({34, 52, 74, 255}));
  }
  void TearDown() override {
    // A set holds each path once, however many widgets asked for it. The list is only printed and
    // fails nothing.
    if (!missing_.empty()) {
      std::string list;
      for (const std::string& path : missing_) list += " " + path;
      std::cout << "[ drawn white ]" << list << "\n";
    }
    // The renderer is released while the context it was created on still exists. After a skip both
    // are null, and reset does nothing.
    renderer_.reset();
    gl_.reset();
  }

  // Takes a duration, where the other fixture's until() takes a moment on the clock. Whole frames
  // are run, so it can end slightly past the time asked for. The clock goes first, so that tweens
  // and listeners see the new time.
  void run(double ms) {
    const double end = clock_.now() + ms;
    while (clock_.now() < end) {
      clock_.advance();
      tweens_->advance();
      frames_->run();
    }
  }

  // The picture in memory serves the checks; the PNG is drawn separately, and only if a folder is
  // set. A failed capture is recorded and gives an empty image, so the caller runs on.
  RgbaImage shoot(const std::string& name) {
    auto image = captureToMemory(*renderer_, display_->model(), {});
    EXPECT_TRUE(image) << image.error();
    if (const char* folder = std::getenv("HARROWMERE_SHOTS_DIR")) {
      EXPECT_TRUE(captureToPng(*renderer_, display_->model(), {}, std::string(folder) + "/" + name + ".png"));
    }
    return image ? std::move(*image) : RgbaImage{};
  }
  // At a canvas point, on the 640 x 960 picture.
  static Color at(const RgbaImage& image, double x, double y) {
    // Two pixels make a point, so (160, 80) reads pixel (320, 160). The point must lie on the
    // canvas: x below 320 and y below 480.
    const std::uint8_t* p = image.at(static_cast<int>(x * 2), static_cast<int>(y * 2));
    return {p[0], p[1], p[2], p[3]};
  }

  Toolkit& kit() { return *kit_; }
  Node stage() { return display_->stage(); }

  // Members are destroyed from the bottom up, so the toolkit goes before the listeners, tweens and
  // display it refers to. Keep that order when adding one.
  TemporaryFolder documents_;
  TextEngine text_;
  Lifetimes lifetimes_;
  FrameClock clock_;
  std::unique_ptr<OffscreenGl> gl_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<Display> display_;
  std::unique_ptr<Tweens> tweens_;
  std::unique_ptr<FrameListeners> frames_;
  std::unique_ptr<Toolkit> kit_;
  std::unique_ptr<Renderer> renderer_;
  std::set<std::string> missing_;
};

TEST_F(WidgetShots, TextsWindowsButtonsGaugesAndThumbnails) {
  Node screen = display_->group();
  stage().insert(screen);
  makeGeneralWindow(kit(), screen, 160, 70, 280, 110);
  makeTitleWindow(kit(), screen, 160, 30, 200);
  drawText(kit(), screen, "湖畔の灯り", {.size = 14, .outline = Outline::none}).at(160, 30);
  drawText(kit(), screen, "縁取りの文字", {.size = 16, .color = color::yellow, .outline = Outline::full}).at(100, 70);
  drawText(kit(), screen, "影つきの文字", {.size = 16}).at(220, 70);
  drawText(kit(), screen, "白縁の黒文字", {.size = 16, .color = color::black, .outline = Outline::fullWhite})
      .at(160, 100);

  makeFreeButton(kit(), screen, "送信").at(60, 160);
  makeGeneralButton(kit(), screen, "image/ui/general/button_120x40.png", {160, 160}, "決定");
  GeneralButton off = makeGeneralButton(kit(), screen, "image/ui/general/button_120x40.png", {260, 160}, "無効");
  off.changeEffect();

  Node gauges = display_->group();
  screen.insert(gauges);
  gauges.at(160, 210);
  Gauge hp = makeGauge(kit(), gauges, 110, 6, {50, 50, 50, 255}, {255, 80, 0, 255});
  // The point is relative to the group at (160, 210), which puts the gauge's centre at x 80 on the
  // canvas. The bar, 110 wide when full, starts at 25 and is 66 wide at 60 of 100.
  updateGauge(hp, 60, 100, Point{-80, 0});
  Node framed = display_->group();
  screen.insert(framed);
  framed.at(240, 210);
  Gauge exp = makeImgGauge(kit(), framed, 120, 10);
  updateImgGauge(exp, 30, 100, Point{0, 0});

  drawNumOld(kit(), screen, 1234, 160, 400, {.prefix = "lv", .spacing = 14, .scale = 0.8});
  makeItemThum(kit(), screen, 1001, {.values = ItemThumbValues{.rank = 3, .qty = 12}, .stars = 3}).group.at(50, 320);
  makeHeroThum(kit(), screen, 10006, HeroThumbValues{.lv = 25, .rank = 5, .color = 4}).group.at(120, 320);
  makeHeroThum(kit(), screen, 10007).group.at(190, 320);
  Thumbnail grey = makeItemThum(kit(), screen, 30001);
  grey.group.at(260, 320);
  grey.changeEffect();
  makeNoticeWindow(kit(), "アイテムを手に入れました");
  run(100);
  const RgbaImage shot = shoot("widgets");
  // The panel is dark and framed, over the lighter backdrop around it.
  EXPECT_LT(at(shot, 160, 80).r, 40);
  // Nothing is drawn this far to the left, so the colour must be exactly the backdrop's.
  EXPECT_EQ(at(shot, 10, 400), (Color{34, 52, 74, 255}));
}

TEST_F(WidgetShots, MessageBoxWithButtons) {
  Node layer = display_->group();
  stage().insert(layer);
  makeMessage(kit(), layer, confirmPage("ダイヤを 50 個使って\nスタミナを回復しますか？", [] {}));
  run(400);
  // The corner at (10, 10) would have the backdrop's own blue, 74, if nothing lay over it, so any
  // lower value there comes from the cover.
  const RgbaImage shot = shoot("message_box");
  // The cover dims the backdrop.
  EXPECT_LT(at(shot, 10, 10).b, 74);
}

TEST_F(WidgetShots, AnnouncementAndSpotlight) {
  Node layer = display_->group();
  stage().insert(layer);
  // Set before the view is made, so that the name is there whenever the view asks; each id gets
  // the same one.
  kit().lookups->heroName = [](int) { return std::optional<std::string>("ミナ"); };
  makeRareShopView(kit(), layer, "newhero_10006");
  run(1600);
  shoot("announcement");
  // The announcement has to go before the next picture, as the check in the hole expects the bare
  // backdrop.
  layer.allDelete();
  Node spots = display_->group();
  stage().insert(spots);
  TutorialSpot spot(kit(), spots);
  spot.set({160, 300}, {1.2, 1.2});
  // Gives the cover time to fade in. A cover only half dark would leave the backdrop's blue at
  // about 37, above the 20 allowed below.
  run(200);
  const RgbaImage shot = shoot("spotlight");
  EXPECT_LT(at(shot, 20, 20).b, 20);  // dark away from the hole, beyond the mask picture too
  EXPECT_LT(at(shot, 300, 470).b, 20);
  EXPECT_EQ(at(shot, 160, 300), (Color{34, 52, 74, 255}));  // clear in the hole
}

TEST_F(WidgetShots, ScrollingList) {
  Node rows = display_->group();
  for (int i = 0; i < 12; ++i) {
    makeGeneralWindow(kit(), rows, 160, 30 + i * 56, 260, 50, {.color = {60, 40, 30, 230}});
    drawText(kit(), rows, "一覧の行 " + std::to_string(i + 1), {.size = 13}).at(160, 30 + i * 56);
  }
  // Twelve rows 56 apart make 672 points; less the 400 in view, 272 are left to scroll.
  ScrollView view = makeScrollView(kit(), {.content = rows,
                                           .centreX = 160,
                                           .centreY = 240,
                                           .width = 280,
                                           .height = 400,
                                           .scrollHeight = 12 * 56 - 400,
                                           .bar = ScrollBarStyle{.dx = 274, .color = {150, 122, 85, 255}, .width = 3}});
  stage().insert(view.node());
  // A time of 0 moves the list at once, so no frames are run before the picture. It is for the
  // eye: apart from the capture itself nothing is checked.
  view.setYpos(120, 0);
  shoot("scroll_view");
}

// A cover whose play and stop calls do nothing, for a page that has to be handed one.
class QuietCover : public LoadingCover {
 public:
  void playFunc() override {}
  void noimgPlayFunc() override {}
  void stopFunc() override {}
};

TEST_F(WidgetShots, ScrollTestPageAndAutoScrollingList) {
  Node camera = display_->group();
  stage().insert(camera);
  QuietCover cover;
  {
    // The block ends the page before the list below is built. The cover is declared outside it and
    // so outlives the page that was given it.
    ScrollTestPage page(kit(), camera, cover, kGameLifetime);
    page.buttons().y(-60);
    const RgbaImage shot = shoot("scroll_test_page");
    // The tinted area shows red over the backdrop, beside the bar and below it.
    const Color tinted = at(shot, 160, 395);
    // The backdrop has more blue than red, 74 against 34, so red can only lead where the tint lies
    // over it.
    EXPECT_GT(tinted.r, tinted.b);
    EXPECT_EQ(at(shot, 40, 200), (Color{34, 52, 74, 255}));
  }
  Node parent = display_->group();
  stage().insert(parent);
  Node rows = display_->group();
  parent.insert(rows);
  for (int i = 0; i < 14; ++i) {
    makeGeneralWindow(kit(), rows, 0, -350 + i * 50, 280, 44, {.color = {60, 40, 30, 230}});
    drawText(kit(), rows, "自動の行 " + std::to_string(i + 1), {.size = 13}).at(0, -350 + i * 50);
  }
  // The rows are centred from -350 to 300 in their group, so at y 350 they run from 0 to 650, past
  // the foot of the 480-point canvas. The top given to the list is this same 350.
  rows.at(160, 350);
  AutoScrollList list = setScrollFunc(kit(), parent, rows, {.top = 350, .lowestEdge = 470});
  list.moveTo(200);
  run(250);
  const RgbaImage shot = shoot("auto_scroll_list");
  // The bar's own y is read because it travels with the list; its parent stands at the origin, so
  // that y is a canvas point. The rows end at x 300, and neither the backdrop's red of 34 nor
  // their 60 comes near 200.
  EXPECT_GT(at(shot, 317, list.scrollBar().y()).r, 200);  // the bar shows white while the list moves
}

}  // namespace
}  // namespace hm::test
