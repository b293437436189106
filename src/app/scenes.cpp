#include "app/app.h"

namespace hm {

void registerScenes(Game& game) {
  // The start-up road and the screens come with the next pieces of work; nothing is registered that is not built.
  (void)game;
}

}  // namespace hm
