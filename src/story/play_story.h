// How screens show a story: ask for it where one may belong, and play it with the routine that continues their flow.
//
//   playStory(*this, StoryTrigger::story(kOpeningStory), [this] { goOn(); });
//
// A screen that prepares first (a cover fading in, its music released) asks `checkExistADV`, prepares, then hands the
// row to `readCheckADV`. Nothing here speaks to a server.
#pragma once

#include <functional>
#include <optional>

#include "story/story_marks.h"

namespace hm {

class Scene;

struct StoryOptions {
  // Plays without reading or writing marks, and leaves the music as the story left it: the map's story replay.
  bool replay = false;
};

// The story to show, or nothing when the masters have none or it was read. Before a quiet story the field's music
// fades out over 10 frames.
std::optional<StoryRow> checkExistADV(Scene& scene, const StoryTrigger& trigger);

// Plays the story over the scene and calls `done` once it has faded out, its mark is written and the music chosen.
// Without a row, or with one whose steps do not decode, `done` is called at once. `done` belongs to the scene's visit.
void readCheckADV(Scene& scene, std::optional<StoryRow> row, std::function<void()> done, StoryOptions options = {});

// Both in turn: true when a story is shown, false when `done` was called at once.
bool playStory(Scene& scene, const StoryTrigger& trigger, std::function<void()> done, StoryOptions options = {});

}  // namespace hm
