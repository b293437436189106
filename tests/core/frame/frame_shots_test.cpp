// The frame's furniture drawn by the real renderer offscreen: the top bar and footer over a screen, the loading cover
// and its time-out alert. Set HARROWMERE_SHOTS_DIR to keep the PNGs for the eye; the checks look at a few pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "core/frame/game_fixture.h"
#include "core/loading_indicator.h"
#include "core/menu.h"
#include "core/navigation_marks.h"
#include "core/routes/campaign.h"
#include "core/session.h"
#include "core/top_bar.h"
#include "platform/capture.h"
#include "platform/gl_offscreen.h"
#include "platform/platform.h"
#include "platform/renderer.h"

namespace hm::test {
namespace {

class FrameShots : public GameTest {
 protected:
  void SetUp() override {
    auto gl = OffscreenGl::create();
    if (!gl) GTEST_SKIP() << "no GL context: " << gl.error();
    gl_ = std::move(*gl);
    auto renderer = Renderer::create(platform->resources);
    ASSERT_TRUE(renderer) << renderer.error();
    renderer_ = std::move(*renderer);
    // A dusk sky where the screen would be, as the app shows.
    Node sky = platform->display.rect(0, 0, kCanvasWidth, kCanvasHeight);
    sky.color({22, 58, 66, 255});
    game->scenes.layers().camera.insert(sky);
    http->answer = [](const HttpRequest& request) {
      if (request.url.ends_with("dbio.php")) return ScriptedHttp::reply("1800000100");
      if (request.url.ends_with("dailyevent.php")) return ScriptedHttp::reply(R"([{"flag":1}])");
      return ScriptedHttp::reply(
          R"({"money":"123456","gem":"789","stamina":"42","staminaMax":"60","staminaTime":"1800000000"})");
    };
  }
  void TearDown() override {
    std::string missing;
    for (const PicturePath& picture : platform->seen.missing()) missing += " " + picture.path;
    if (!missing.empty()) std::cout << "[ not found ]" << missing << "\n";
    renderer_.reset();
    gl_.reset();
  }

  RgbaImage shoot(const std::string& name) {
    gl_->makeCurrent();
    auto image = captureToMemory(*renderer_, platform->display.model(), {});
    EXPECT_TRUE(image) << image.error();
    if (const char* folder = std::getenv("HARROWMERE_SHOTS_DIR")) {
      EXPECT_TRUE(captureToPng(*renderer_, platform->display.model(), {}, std::string(folder) + "/" + name + ".png"));
    }
    return image ? std::move(*image) : RgbaImage{};
  }
  static Color at(const RgbaImage& image, double x, double y) {
    const std::uint8_t* p = image.at(static_cast<int>(x * 2), static_cast<int>(y * 2));
    return {p[0], p[1], p[2], p[3]};
  }

  std::unique_ptr<OffscreenGl> gl_;
  std::unique_ptr<Renderer> renderer_;
};

TEST_F(FrameShots, TopBarAndFooterOverAScreen) {
  enter(routes::mode_home);
  game->session.timeMaster = 1'800'000'100;
  setButtonCase(game->navigation, "home");
  game->menu.makeMenu(*game->scenes.current(), MenuMode::set, {Badge::daily});
  http->settle();
  // The furniture as a fade leaves it: the current tab tinted.
  ASSERT_TRUE(game->scenes.setView(routes::mode_map));
  settle();
  step(40);
  const RgbaImage shot = shoot("frame_menu");
  ASSERT_FALSE(shot.pixels.empty());
  const auto& tabs = game->menu.tabs();
  EXPECT_TRUE(game->menu.badge(Badge::daily).live());
  // The orange tint on the home tab, none on the hero tab beside it.
  const Bounds home = tabs.at("home").contentBounds();
  const Bounds hero = tabs.at("hero").contentBounds();
  const Color tinted = at(shot, home.centre().x, home.centre().y);
  const Color plain = at(shot, hero.centre().x, hero.centre().y);
  // In shades of orange, however dark the part of the sign that lies under the middle: no blue, green at 0.7 of red.
  EXPECT_GT(tinted.r, 20);
  EXPECT_LE(tinted.b, 8);
  EXPECT_NEAR(tinted.g, tinted.r * 0.7, 8);
  EXPECT_NE(plain, tinted);
  // The bar is drawn over the sky, and the stamina countdown shows under the cap.
  EXPECT_NE(at(shot, 160, 17.5), (Color{22, 58, 66, 255}));
  EXPECT_TRUE(game->menu.topBar().countdownText().live());
}

TEST_F(FrameShots, LoadingCoverAndItsTimeOutAlert) {
  enter(routes::mode_home);
  game->scenes.loading().playFunc();
  step(3);
  const RgbaImage cover = shoot("frame_loading");
  ASSERT_FALSE(cover.pixels.empty());
  // The window in the middle is grey over the teal sky.
  const Color middle = at(cover, 100, 240);
  EXPECT_NE(middle, (Color{22, 58, 66, 255}));
  step(1850);
  ASSERT_EQ(platform->alerts.openCount(), 1);
  const RgbaImage alert = shoot("frame_loading_alert");
  ASSERT_FALSE(alert.pixels.empty());
  EXPECT_NE(at(alert, 160, 240), middle);
}

}  // namespace
}  // namespace hm::test
