// The driver's commands, one a line: what a walkthrough script or a test harness asks of the game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "platform/geometry.h"

namespace hm::drive {

enum class Verb {
  step,
  tap,       // at `at`
  tapText,   // the centre of a visible text equal to `text`
  tapImage,  // the centre of a visible picture whose path ends with `text`
  drag,      // from `at` to `to` over `frames`
  hold,      // at `at` for `frames`
  type,
  back,
  key,     // the key named `text` pressed and let go, as a keyboard's (backspace, return, …)
  answer,  // button `number` of the open alert, from 1
  suspend,
  resume,
  untilScene,  // the scene named `text` is current and no change runs
  untilText,   // a visible text equal to `text`, whose "\n" stands for a line break
  untilImage,  // a visible picture whose path ends with `text`
  untilAlert,
  untilIdle,
  untilSteps,  // the battle on screen has run `number` steps or more
  state,
  shot,   // to the file `text`
  sheet,  // the shots named in `script` joined into the file `text`, `number` to a row
  requests,
  enter,           // the scene named `text`, without a post
  clock,           // moves the local server's clock on by `number` seconds
  reply,           // the next request to `script` gets `text`
  fail,            // the next `number` sends to `script` fail
  fight,           // mode_battle with the fight set up in the file `text`
  restart,         // the game closed as a player closes it and started again on the same data folder
  nothingMissing,  // fails, naming them, while any picture, sound or text was needed and not found
  beside,          // the text nearest to the right of `label`, on its line and in its layer, equals `text`
  monkey,          // `number` frames of random play from the seed `seed`
};

struct Command {
  Verb verb = Verb::state;
  int number = 0;  // frames for step, drag and hold; the button for answer
  Point at;
  Point to;
  std::string text;
  std::string script;  // "*" for any
  std::string label;   // beside: a visible text, else the end of a picture's path
  std::uint64_t seed = 0;
};

// Nothing for a blank line or a comment ('#' to the end of the line). A line that is no command is a failure that
// says what was expected.
Result<std::optional<Command>> parseCommand(std::string_view line);

}  // namespace hm::drive
