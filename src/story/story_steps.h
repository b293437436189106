// A story as the story player reads it: a list of steps, each of which may change the music, take pictures away, show
// new ones, tint and move them, point speech tails at speakers and say one line. The master table keeps a story as
// JSON text; `decodeStory` turns it into these records once, and anything it cannot read is no story at all.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "platform/geometry.h"

namespace hm {

// The display properties a step may set on a picture or move it to. What is empty stays as it is.
struct PictureProps {
  std::optional<double> x, y, xScale, yScale, alpha, rotation;

  bool empty() const { return !x && !y && !xScale && !yScale && !alpha && !rotation; }
  bool operator==(const PictureProps&) const = default;
};

// A new picture `image/document/<file>.png` under a name; "bg" is the backdrop.
struct StoryPicture {
  std::string name;
  std::string file;
  PictureProps props;
  bool operator==(const StoryPicture&) const = default;
};

struct StoryTint {
  std::string name;
  Color color;
  bool operator==(const StoryTint&) const = default;
};

// The canned movements; each waits the time it takes before the step may go on (`rev` none).
enum class StoryMacro { jump, off, on, turn, shake, rev };

struct StoryTween {
  PictureProps to;
  double time = 1000;  // milliseconds
  double delay = 0;
  bool operator==(const StoryTween&) const = default;
};

// A movement of a named picture: a tween to given values, or one of the macros. A tween wins when both are given.
struct StoryMove {
  std::string name;
  std::optional<StoryTween> tween;
  std::optional<StoryMacro> macro;
  bool operator==(const StoryMove&) const = default;
};

// A speech tail under the message window: fixed at an x, or under a picture and following it.
struct StoryTail {
  std::optional<double> x;
  std::string name;
  bool operator==(const StoryTail&) const = default;
};

struct AdvStep {
  // Nothing: the music goes on. "stop" or "": it fades out. Any other text: the stem of `bgm/<stem>.wav`.
  std::optional<std::string> music;
  std::vector<std::string> removed;
  std::vector<StoryPicture> pictures;
  std::vector<StoryTint> tints;
  std::vector<StoryMove> moves;
  std::vector<StoryTail> tails;
  std::optional<std::string> text;   // the line in Japanese
  std::optional<std::string> text2;  // the line in the other languages
  bool autoAdvance = false;          // goes on by itself once the line is whole and the movements have ended
  bool operator==(const AdvStep&) const = default;
};

// The steps of a story's JSON text: a list of at least one step. Entries of a step that cannot be read (a movement with
// an unknown macro, a picture without a name) are passed over, as a picture that is not shown would be.
Result<std::vector<AdvStep>> decodeStory(std::string_view data);

std::optional<StoryMacro> storyMacroNamed(std::string_view name);
// How long a macro holds its step: jump, off and on 200 ms, turn 600, shake 400, rev none.
double macroWait(StoryMacro macro);

}  // namespace hm
