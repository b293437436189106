// What the message window says at each tick: the step's line in the player's language, with its written line breaks
// and the player's name put in, shown one character more every tick.
#pragma once

#include <string>
#include <string_view>

#include "base/language.h"
#include "story/story_steps.h"

namespace hm {

// Japanese reads `text`; every other language `text2`, or `text` where the step has none. A step without the line it
// needs says a single space, so the window still shows.
std::string storyLine(const AdvStep& step, Language language, std::string_view playerName);

// "￥ｎ" becomes a line break and every "mastersname" the player's name, as plain text.
std::string fillStoryLine(std::string_view line, std::string_view playerName);

// The first `count` characters (UTF-8 characters, not bytes) of the line.
std::string firstCharacters(std::string_view line, std::size_t count);

}  // namespace hm
