/*
 * Finds the waves of a campaign stage that have a story due, and plays each one when the fight
 * asks for it. markStoryWaves puts the wave numbers into the setup, afterStep turns the fight's
 * story events into calls of play, and play answers with storyEnded. Lookup and playback both
 * build their key with waveStoryTiming, so the two must keep sharing it.
 */
#include "battle/view/wave_stories.h"

#include <fmt/core.h>

#include "base/numbers.h"
#include "core/audio/bgm_player.h"
#include "core/game.h"
#include "story/play_story.h"

namespace hm {
namespace {

bool campaign(const BattleContext& c) { return c.kind && c.kind->mode == "campaign"; }

// An id that does not parse as a number counts as stage 0.
int stageOf(const BattleContext& c) { return toInt(c.request.cid).value_or(0); }

}  // namespace

std::string waveStoryTiming(int wave, bool atStart) { return fmt::format("wave{}{}", wave, atStart ? "Begin" : "End"); }

StoryWaves storyWaves(int waves, const std::function<bool(const std::string& timing)>& unread) {
  StoryWaves due;
  for (int wave = 1; wave <= waves; ++wave) {
    if (unread(waveStoryTiming(wave, true))) due.atStart.push_back(wave);
    if (unread(waveStoryTiming(wave, false))) due.atEnd.push_back(wave);
  }
  return due;
}

void markStoryWaves(BattleContext& c, BattleSetup& setup) {
  if (!campaign(c)) return;
  const int stage = stageOf(c);
  StoryWaves due = storyWaves(static_cast<int>(setup.enemyList.size()), [&c, stage](const std::string& timing) {
    return checkExistADV(c.scene, StoryTrigger::stage(stage, timing)).has_value();
  });
  setup.waveStartStories = std::move(due.atStart);
  setup.waveEndStories = std::move(due.atEnd);
}

WaveStories::WaveStories(BattleContext& context, bool firstWaveStory) : c_(context) {
  // Without a story to wait for, the opening cover goes at once.
  if (!firstWaveStory) c_.openingCover.remove();
}

void WaveStories::afterStep() {
  for (const BattleEvent& event : c_.battle->events) {
    // A story event carries the wave number in amount; a name other than "Begin" is taken as the
    // wave's end.
    if (event.kind != BattleEvent::Kind::story) continue;
    play(static_cast<int>(event.amount), event.name == "Begin");
  }
}

void WaveStories::play(int wave, bool atStart) {
  Game& g = c_.game;
  const int stage = stageOf(c_);
  // The first stage's first story starts in silence.
  if (atStart && wave == 1 && stage == 1) g.bgm.free();
  // Looked up again because markStoryWaves keeps only wave numbers, not the rows.
  std::optional<StoryRow> story = checkExistADV(c_.scene, StoryTrigger::stage(stage, waveStoryTiming(wave, atStart)));
  readCheckADV(c_.scene, std::move(story), [this, atStart] {
    if (atStart) {
      c_.openingCover.remove();
      // loadPlay ignores a file that is already the current one, so a later wave's start story
      // does not restart music that kept playing.
      c_.game.bgm.loadPlay("bgm/" + c_.settings.musicStem + ".wav", 0);
    }
    c_.battle->command({.kind = BattleCommand::Kind::storyEnded});
  });
}

}  // namespace hm
