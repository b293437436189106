// How the start-up screens play a story: whether one is still to be read, and playing it over the current screen.
// src/app/ gives them the story player's own functions.
#pragma once

#include <functional>

namespace hm {

class Scene;

struct StoryHooks {
  // The story is there and the player has not read it yet.
  std::function<bool(Scene& scene, int story)> unread;
  // Plays it and marks it read; `done` runs when it ends, or at once when it cannot play.
  std::function<void(Scene& scene, int story, std::function<void()> done)> play;
};

}  // namespace hm
