#include "app/app.h"
#include "core/ui/scroll_test_page.h"
#include "startup/developer_scenes.h"
#include "startup/logo_scene.h"
#include "startup/naming_scene.h"
#include "startup/server_choice_scene.h"
#include "startup/title_scene.h"

namespace hm {
namespace {

template <class Screen>
void add(Game& game, Route route) {
  game.registry.add(route, [](Game& g) { return std::make_unique<Screen>(g); });
}

// Until the story player is wired in, no story is there to play, and the road goes on at once.
StoryHooks storyHooks() {
  return {.unread = [](Scene&, int) { return false; },
          .play = [](Scene&, int, const std::function<void()>& done) { done(); }};
}

}  // namespace

void registerScenes(Game& game) {
  add<LogoScene>(game, Route::mode_logo);
  add<NoticeScene>(game, Route::mode_title_message);
  add<ServerChoiceScene>(game, Route::mode_title_server);
  game.registry.add(Route::mode_title, [](Game& g) { return std::make_unique<TitleScene>(g, storyHooks()); });
  game.registry.add(Route::mode_title_name, [](Game& g) { return std::make_unique<NamingScene>(g, storyHooks()); });
  add<RequestTestScene>(game, Route::mode_post_test);
  add<TestBedScene>(game, Route::mode_test);
  add<BattleTestScene>(game, Route::mode_testop);
  // The developer's page for the drag window.
  game.registry.add(Route::mode_advtest, [](Game& g) {
    return std::make_unique<ScrollTestScene>(g, g.kit, g.scenes.layers().camera, g.scenes.loading());
  });
}

}  // namespace hm
