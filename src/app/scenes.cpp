#include "app/app.h"
#include "battle/prepare/prepare_scene.h"
#include "battle/view/battle_scene.h"
#include "core/ui/scroll_test_page.h"
#include "scenes/party/party_scene.h"
#include "startup/developer_scenes.h"
#include "startup/logo_scene.h"
#include "startup/naming_scene.h"
#include "startup/server_choice_scene.h"
#include "startup/title_scene.h"
#include "story/play_story.h"
#include "story/story_test_scene.h"

namespace hm {
namespace {

template <class Screen>
void add(Game& game, Route route) {
  game.registry.add(route, [](Game& g) { return std::make_unique<Screen>(g); });
}

// The start-up screens play their stories through the story player.
StoryHooks storyHooks() {
  return {.unread = [](Scene& scene, int no) { return checkStory(scene, StoryTrigger::story(no)).has_value(); },
          .play = [](Scene& scene, int no, const std::function<void()>& done) {
            playStory(scene, StoryTrigger::story(no), done);
          }};
}

}  // namespace

void registerScenes(Game& game) {
  add<LogoScene>(game, Route::mode_logo);
  add<BattleScene>(game, Route::mode_battle);
  game.registry.add(Route::mode_battle_prepare, [](Game& g) { return std::make_unique<PrepareScene>(g, PrepareHooks{}); });
  add<PartyScene>(game, Route::mode_set_party);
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
  game.registry.add(Route::mode_story_test, [](Game& g) { return std::make_unique<StoryTestScene>(g); });
}

}  // namespace hm
