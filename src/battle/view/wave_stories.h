// The stories a campaign stage tells in mid-fight: at a wave's start and at its end. The fight holds itself when one
// is due and says so; this side plays the story over the field and tells the fight when it has been read.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/view/battle_context.h"

namespace hm {

// The story timing of a wave's start or end: "wave2Begin", "wave3End".
std::string waveStoryTiming(int wave, bool atStart);

// Which waves have a story due at their start and at their end, asked of `unread` for each timing of each wave.
struct StoryWaves {
  std::vector<int> atStart, atEnd;
};
StoryWaves storyWaves(int waves, const std::function<bool(const std::string& timing)>& unread);

// Fills the fight's lists of story waves: only a campaign stage tells stories in mid-fight.
void markStoryWaves(BattleContext& context, BattleSetup& setup);

class WaveStories {
 public:
  // `firstWaveStory`: the first wave opens with a story, which the opening cover waits for.
  WaveStories(BattleContext& context, bool firstWaveStory);

  // After each step: plays a story the fight has just asked for.
  void afterStep();

 private:
  void play(int wave, bool atStart);

  BattleContext& c_;
};

}  // namespace hm
