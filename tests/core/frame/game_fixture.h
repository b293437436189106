// A whole game over a headless platform, on a scripted network: scenes that record what the manager does to them, and
// helpers to step frames and find what is on screen.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "base/install.h"
#include "base/json.h"
#include "core/game.h"
#include "core/game_settings.h"
#include "core/net/scripted_http.h"
#include "core/routes/campaign.h"
#include "core/routes/heroes.h"
#include "core/routes/home.h"
#include "core/routes/startup.h"
#include "core/scene.h"
#include "core/scene_calls.h"
#include "core/scene_registry.h"
#include "platform/platform.h"

namespace hm::test {

// What every recorded scene did, in order: "init mode_home", "play mode_home", "final mode_map" ...
struct SceneLog {
  std::vector<std::string> events;
  // One entry for each init in the log, in the same order, holding the post that the scene was
  // given.
  std::vector<Post> posts;
  // Run from a scene's play, once, when set.
  std::function<void()> onPlay;

  bool has(const std::string& event) const { return std::find(events.begin(), events.end(), event) != events.end(); }
};

// Stands in for a real screen and writes its calls to a log it doesn't own, so the log must
// outlive the scene.
class RecordedScene : public Scene {
 public:
  RecordedScene(Game& game, Route route, SceneLog& log) : Scene(game), route_(route), log_(log) {}
  void init(const Post& post) override {
    log_.events.push_back("init " + name());
    log_.posts.push_back(post);
  }
  void play() override {
    log_.events.push_back("play " + name());
    // The callback is taken out before it runs, so it runs once and may set a new one for a later
    // play.
    if (log_.onPlay) std::exchange(log_.onPlay, {})();
  }
  void touch(const TouchEvent&) override { log_.events.push_back("touch " + name()); }
  void final() override { log_.events.push_back("final " + name()); }

 private:
  std::string name() const { return std::string(routeName(route_)); }
  Route route_;
  SceneLog& log_;
};

class GameTest : public ::testing::Test {
 protected:
  // The scripted network replaces the platform's own before the game is built. `http` keeps a
  // plain pointer to it, taken before ownership moves to the platform.
  GameTest() {
    auto made = Platform::create(
        {.headless = true, .dataDir = data_.path(), .resourceDir = install::resourceFolder(), .seed = 3});
    platform = std::move(*made);
    auto scripted = std::make_unique<ScriptedHttp>(platform->lifetimes);
    http = scripted.get();
    platform->http = std::move(scripted);
    game = std::make_unique<Game>(*platform, GameSetup{.settings = settings(), .language = Language::ja});
    // Only these eight routes get a scene; setView refuses a route without one, such as mode_gvg.
    for (Route route : {routes::mode_home, routes::mode_hero, routes::mode_inventory, routes::mode_quest,
                        routes::mode_daily, routes::mode_map, routes::mode_title, routes::mode_title_server}) {
      game->registry.add(route, [this, route](Game& g) { return std::make_unique<RecordedScene>(g, route, log); });
    }
  }

  static Json settings() {
    Json values = Json::object({{"url_login", "http://login.example/hmrphp/"},
                                {"url_main_name", "game.example"},
                                {"url_php", "http://game.example/hmrphp/"},
                                {"url_main", "http://game.example/hmrphp/dbio.php"},
                                {"url_main_sql", "http://game.example/hmrphp/dbiosql.php"}});
    return values;
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) platform->step();
  }

  // Steps until the change in progress is over.
  void settle() {
    // Gives up silently after 200 frames, so a change that never ends fails the checks that follow
    // instead of hanging the run.
    for (int i = 0; i < 200 && (game->scenes.changing() || game->scenes.pending()); ++i) step();
  }

  // Goes to the route through a whole change, then empties the log, so a test sees only what
  // happens afterwards.
  void enter(Route route) {
    ASSERT_TRUE(game->scenes.setView(route));
    settle();
    log.events.clear();
    log.posts.clear();
  }

  // Matches the end of the address, so "dbio.php" does not also find "dbiosql.php". The copies
  // keep the order of sending.
  std::vector<HttpRequest> sentTo(std::string_view script) const {
    std::vector<HttpRequest> found;
    for (const HttpRequest& request : http->sent) {
      if (request.url.ends_with(script)) found.push_back(request);
    }
    return found;
  }

  // Members are destroyed from the last up: the game and its scenes go first, while the log they
  // write to and the platform they run on still stand. Keep this order.
  TemporaryFolder data_;
  std::unique_ptr<Platform> platform;
  ScriptedHttp* http = nullptr;
  SceneLog log;
  std::unique_ptr<Game> game;
};

}  // namespace hm::test
