#include "app/app.h"
#include "core/ui/scroll_test_page.h"
#include "startup/title_scene.h"

namespace hm {

void registerScenes(Game& game) {
  // Only what is built: the start-up road and the main screens come with the next pieces of work.
  game.registry.add(Route::mode_advtest, [](Game& g) {
    return std::make_unique<ScrollTestScene>(g, g.kit, g.scenes.layers().camera, g.scenes.loading());
  });
  // The opening story comes with the story player; until then the title goes on as for a story already read.
  game.registry.add(Route::mode_title, [](Game& g) { return std::make_unique<TitleScene>(g, TitleHooks{}); });
}

}  // namespace hm
