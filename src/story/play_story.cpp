#include "story/play_story.h"

#include "core/app_events.h"
#include "core/audio/bgm_player.h"
#include "core/game.h"
#include "core/loading_indicator.h"
#include "core/player.h"
#include "core/scene.h"
#include "core/scene_calls.h"
#include "core/store/table_calls.h"
#include "core/ui/toolkit_base.h"
#include "story/story_player.h"

namespace hm {

std::optional<StoryRow> checkExistADV(Scene& scene, const StoryTrigger& trigger) {
  Game& game = scene.game();
  std::optional<StoryRow> row = storyFor(game.db, trigger);
  if (!row) return std::nullopt;
  // Without a chosen server there are no marks to read, and the story counts as unread.
  if (openStoryMarks(game.dbFiles) && storyMark(game.db, row->no)) return std::nullopt;
  if (row->quiet) game.bgm.stop(10);
  return row;
}

void readCheckADV(Scene& scene, std::optional<StoryRow> row, std::function<void()> done, StoryOptions options) {
  if (!row) {
    if (done) done();
    return;
  }
  Result<std::vector<AdvStep>> steps = decodeStory(row->data);
  if (!steps) {
    // A story that cannot be read is passed over, so that the screen's flow goes on.
    if (done) done();
    return;
  }
  Game& game = scene.game();
  std::optional<StoryMark> mark;
  const bool marks = !options.replay && openStoryMarks(game.dbFiles);
  if (marks) mark = storyMark(game.db, row->no);
  const int no = row->no;
  auto ended = [&game, no, mark, marks, options, done = std::move(done)] {
    if (marks) (void)markStoryRead(game.db, no, mark);
    if (!options.replay && restartMusicAfter(game.db, no)) {
      game.bgm.free();
      game.bgm.loadPlay(kAfterStoryMusic, 10);
    }
    if (done) done();
  };
  makeADV({.kit = game.kit,
           .layer = game.scenes.layers().front_adv,
           .music = game.bgm,
           .loading = game.scenes.loading().asCover(),
           // The game's language follows the interface's unless the player chose one; the masters' copy goes with it.
           .language = game.language.LangMaster,
           .playerName = game.player.name,
           .lifetime = scene.visit()},
          std::move(*steps), std::move(ended));
}

bool playStory(Scene& scene, const StoryTrigger& trigger, std::function<void()> done, StoryOptions options) {
  std::optional<StoryRow> row = options.replay ? storyFor(scene.game().db, trigger) : checkExistADV(scene, trigger);
  const bool shown = row.has_value();
  readCheckADV(scene, std::move(row), std::move(done), options);
  return shown;
}

}  // namespace hm
