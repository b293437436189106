// One visit to one screen. The scene manager makes a fresh object for every visit and destroys it after `final`, so
// a scene starts from nothing each time, and whatever it left running (tweens, timers, listeners, replies) belongs to
// its `visit` lifetime and ends with it.
#pragma once

#include "core/posts.h"
#include "platform/events.h"
#include "platform/lifetime.h"

namespace hm {

struct Game;

class Scene {
 public:
  explicit Scene(Game& game);
  virtual ~Scene() = default;
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // When it becomes the current screen, with the post it was entered with.
  virtual void init(const Post& post) = 0;
  // Once a frame while it is current.
  virtual void play() {}
  // A touch that no object on screen consumed.
  virtual void touch(const TouchEvent& event) { (void)event; }
  // Before the next screen's `init`.
  virtual void final() {}
  // Suspend, resume and exit, while it is current and no change runs.
  virtual void onSystem(SystemEvent event) { (void)event; }

  Game& game() { return game_; }
  LifetimeId visit() const { return visit_.id(); }

 private:
  Game& game_;
  Lifetime visit_;
};

}  // namespace hm
