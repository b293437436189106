// The developer's story page: a button for each story the start-up road, the map and the battle ask for, which plays
// it as a player would see it, read mark and music included; a story already read shows greyed and plays as a replay.
// It fetches the masters and pictures first when the device has none. No screen leads here.
#pragma once

#include <vector>

#include "core/scene.h"
#include "core/ui/announcement.h"
#include "story/story_marks.h"

namespace hm {

class StoryTestScene : public Scene {
 public:
  explicit StoryTestScene(Game& game) : Scene(game) {}
  void init(const Post& post) override;
  void final() override;

 private:
  struct Entry {
    StoryTrigger trigger;
    GeneralButton button;
  };

  void showButtons();
  void playStory(const StoryTrigger& trigger);
  void markButtons();

  Node root_;
  std::vector<Entry> entries_;
};

}  // namespace hm
