/*
 * Runs the home screen from entry to exit. `init` builds the layers and the helper views, then
 * asks for the home status, and `buildHomeView` draws the facilities, landscape and arrival pieces
 * from it once. From then on touches feed `scroll_`, and `play` turns its `x` into the position of
 * the moving layers and name plates. The helper views reach back into the scene through hooks that
 * capture `this`, so their lifetime stays within `init` and `final`.
 */
#include "scenes/home/home_scene.h"

#include <algorithm>

#include "base/random.h"
#include "core/audio/scene_music.h"
#include "core/game.h"
#include "core/loading_indicator.h"
#include "core/menu_calls.h"
#include "core/navigation.h"
#include "core/scene_calls.h"
#include "core/session_fields.h"
#include "core/ui/motion_loops.h"
#include "core/ui/toolkit_base.h"
#include "panels/install_report.h"
#include "panels/invite_windows.h"
#include "panels/web_pages.h"
#include "platform/platform.h"
#include "scenes/home/facilities.h"
#include "scenes/home/home_rules.h"
#include "scenes/home/home_status_ask.h"
#include "scenes/home/landscape.h"
#include "scenes/home/login_bonus.h"

namespace hm {
namespace {

constexpr std::string_view kMusicKey = "home";
constexpr int kMusicFadeFrames = 300;

}  // namespace

HomeScene::HomeScene(Game& game) : Scene(game) {}

void HomeScene::init(const Post&) {
  Game& g = game();
  g.scenes.layers().front_ui.alpha(1);
  // `final` undoes this and empties `buttonCase` again.
  g.platform.device.setIdleTimer(false);
  g.navigation.backKeyActive = true;
  g.navigation.backStack.reset();
  g.navigation.buttonCase = "home";
  checkBGM(g.bgm, sessionAppMasters(g), kMusicKey, kMusicFadeFrames);

  makeLayers();
  sky_ = drawScenery(g.kit, layers_);
  makeMenu(g.menu, *this, MenuMode::set, {Badge::daily, Badge::quest, Badge::hero});
  setupBackKey(g.menu, *this, BackButtonMode::title);
  g.scenes.loading().playFunc();

  // The greeting, the news and the player's corner exist before any status is drawn, so that a status taken from
  // the cache behaves as one that has just come.
  news_ = std::make_unique<NewsView>(*this, layers_.popupGroup);
  menu_ = std::make_unique<PlayerMenu>(*this, layers_);
  arrival_ = std::make_unique<HomeArrival>(
      *this, layers_,
      HomeArrival::Hooks{.showNews = [this](const auto& entries) { news_->eventView(entries); },
                         .moveMap = [this](double x) { glideMap(x); },
                         .freezeMap = [this](bool frozen) { tutoSclFlag_ = frozen; }});
  arrival_->loginBonus = [this](std::function<void()> next) {
    showLoginBonus(*this, {.popup = layers_.popupGroup,
                           .window = layers_.windowGroup,
                           .onClaimed = [this] { arrival_->loginBadge().remove(); },
                           .done = std::move(next)});
  };
  arrival_->invite = [this] { makeInviteView(*this); };
  arrival_->inviteCode = [this] { makeCodeInputView(*this); };
  menu_->hooks = {.support = [this] { supportFunc(*this); },
                  .invite = [this] { makeInviteView(*this); },
                  .inviteCode = [this] { makeCodeInputView(*this); },
                  .webPage = [this](const std::string& url) { webViewFunc(*this, url); }};
  menu_->drawHeader();

  scroll_.x = g.navigation.homeScroll;
  layers_.bgGroup.onTouch([this](const TouchEvent& event) { return dragMap(event); });
  // One frame is run by hand, so that the layers already stand at the restored scroll. The request
  // comes last because a cached status is drawn inside that very call, which needs the layers,
  // `sky_` and `arrival_`.
  play();
  requestHomeStatus(g, visit(), [this](const HomeStatus& status) { buildHomeView(status); });
}

void HomeScene::final() {
  Game& g = game();
  g.navigation.buttonCase = std::string();
  g.platform.device.setIdleTimer(true);
  // The root goes first: `play` and `buildHomeView` test it before anything else, so a late call
  // stops before it reaches the views freed below.
  layers_.root = del(layers_.root);
  books_.clear();
  // Released before `news_`, which its `showNews` hook uses.
  arrival_.reset();
  menu_.reset();
  news_.reset();
}

void HomeScene::makeLayers() {
  Toolkit& kit = game().kit;
  layers_.root = kit.display.group();
  game().scenes.layers().camera.insert(layers_.root);
  kit.display.addGroups(layers_.root, {&layers_.farGroup, &layers_.lakeGroup, &layers_.starGroup, &layers_.surfaceGroup,
                                       &layers_.bgGroup, &layers_.iconGroup, &layers_.buttonGroup, &layers_.tipsGroup,
                                       &layers_.popupGroup, &layers_.windowGroup});
}

bool HomeScene::dragMap(const TouchEvent& event) {
  // While a hint freezes the map the touch is still reported as handled, but the scroll never
  // hears of it.
  if (tutoSclFlag_) return true;
  switch (event.phase) {
    case TouchPhase::began:
      scroll_.began(event.x);
      // The map holds the focus from here until the touch ends or is cancelled; both ways out must
      // release it.
      game().kit.display.setFocus(layers_.bgGroup);
      break;
    case TouchPhase::moved: scroll_.moved(event.x); break;
    case TouchPhase::ended:
    case TouchPhase::cancelled:
      scroll_.ended(event.x);
      game().kit.display.setFocus({});
      break;
  }
  return true;
}

void HomeScene::play() {
  if (!layers_.root.live()) return;
  // The scroll is stepped before its `x` is read, so every layer below uses the same, current
  // value.
  scroll_.frame();
  const double x = scroll_.x;
  layers_.bgGroup.x(x);
  // With the map at -200 the far shore stands at -60 and the water and stars at -20, which gives
  // the depth.
  layers_.farGroup.x(0.3 * x);
  layers_.lakeGroup.x(0.1 * x);
  layers_.starGroup.x(0.1 * x);
  layers_.iconGroup.x(x);
  layers_.surfaceGroup.x(x);
  for (const Plate& plate : plates_) {
    if (!plate.node.live()) continue;
    // `mapX` is in the map's space but a node's `x` counts from its parent, so the parent's place
    // is taken off. For `mapX` 500 under a parent at 480 that is 20; with the map at -490 and half
    // width 30 the slide adds 26. Starting from `under` each frame keeps slides from adding up.
    const double under = plate.mapX - Node(plate.node).parent().x();
    Node(plate.node).x(under + plateSlide(x + plate.mapX, plate.halfWidth)).alpha(plateAlpha(x + plate.mapX));
  }
  runHomeFlipBook(books_);
}

// Over 800 ms, easing out, and held there: the edge spring must not pull a facility near the end out of its hint's
// hole.
void HomeScene::glideMap(double x) {
  const double from = scroll_.x;
  scroll_.held = true;
  scroll_.move_delta = 0;
  auto step = std::make_shared<int>(0);
  constexpr int kSteps = 48;
  // 48 steps of a sixtieth of a second make the 800 ms. The repeats are bound to `visit()`, since
  // the step works on `this`.
  game().kit.tweens.every(
      1000.0 / 60,
      [this, from, x, step] {
        const double t = static_cast<double>(++*step) / kSteps;
        // Halfway through, at step 24, `t` is 0.5 and the map has covered 1 - 0.25 = 75% of the
        // way; at step 48 the factor is 1 and it lands exactly on `x`.
        scroll_.x = from + (x - from) * (1 - (1 - t) * (1 - t));
        scroll_.move_delta = 0;
      },
      kSteps, visit());
}

void HomeScene::buildHomeView(const HomeStatus& status) {
  // Only the first status is drawn; a second call would otherwise put another set of facilities
  // over the first.
  if (!layers_.root.live() || drawnOnce_) return;
  drawnOnce_ = true;
  Game& g = game();
  g.scenes.loading().stopFunc();
  // Kept for the end of this method, where news on show rules out a hint.
  const bool newsShown = arrival_->newsCheck(status);
  for (const FacilityIcon& facility : facilities()) drawFacility(facility, status);
  // A facility lower on the map stands in front of the one behind it.
  std::vector<Node> groups = layers_.iconGroup.children();
  // Bringing groups to the front by rising `y` leaves the lowest on the map on top. The sort is
  // stable, so groups of equal `y` keep the order they were drawn in.
  std::stable_sort(groups.begin(), groups.end(), [](Node a, Node b) { return a.y() < b.y(); });
  for (Node group : groups) group.toFront();
  drawLandscape({.kit = g.kit, .random = g.random, .layers = layers_, .books = books_, .visit = visit()}, sky_,
                status.moon);
  arrival_->drawButtons(status);
  arrival_->drawBanners(status);
  if (const auto exchange = status.list.find("exchange"); exchange != status.list.end() && exchange->second.flag) {
    g.navigation.openExShop = true;
  }
  arrival_->startTips(status);
  publisherRewardsphp(g);
  // A hint follows, unless the news popped up this time; the login bonus waits for its button. A hint's spot stands
  // over the review prompt and takes every tap but its facility's, which the prompt covers: with a prompt offered the
  // hint waits for a later visit.
  if (!newsShown && !status.review) {
    // The hint gets each facility's place in map coordinates, looked up by key, and can move the
    // map through the `moveMap` hook.
    std::map<std::string, std::pair<double, double>, std::less<>> places;
    for (const FacilityIcon& facility : facilities()) places[std::string(facility.key)] = {facility.x, facility.y};
    arrival_->offerHint(status, places);
  }
  arrival_->offerReview(status);
}

}  // namespace hm
