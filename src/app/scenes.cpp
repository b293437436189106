#include "app/app.h"
#include "core/ui/scroll_test_page.h"
#include "story/story_test_scene.h"

namespace hm {

void registerScenes(Game& game) {
  // Only what is built: the start-up road and the main screens come with the next pieces of work.
  game.registry.add(Route::mode_advtest, [](Game& g) {
    return std::make_unique<ScrollTestScene>(g, g.kit, g.scenes.layers().camera, g.scenes.loading());
  });
  game.registry.add(Route::mode_story_test, [](Game& g) { return std::make_unique<StoryTestScene>(g); });
}

}  // namespace hm
