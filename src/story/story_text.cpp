#include "story/story_text.h"

#include "base/strings.h"

namespace hm {
namespace {

// The text engine reads a backslash and "n", and "￥ｎ", as line breaks; a word joiner between the two halves keeps a
// name that holds them as the player typed it, and shows nothing itself.
std::string plainName(std::string_view name) {
  constexpr std::string_view kJoiner = "\u2060";
  const std::string escaped = replaceAll(name, "\\n", "\\" + std::string(kJoiner) + "n");
  return replaceAll(escaped, "￥ｎ", "￥" + std::string(kJoiner) + "ｎ");
}

}  // namespace

std::string storyLine(const AdvStep& step, Language language, std::string_view playerName) {
  const std::optional<std::string>& line = language == Language::ja || !step.text2 ? step.text : step.text2;
  return fillStoryLine(line ? *line : " ", playerName);
}

std::string fillStoryLine(std::string_view line, std::string_view playerName) {
  // The breaks go in first, so that a name that happens to hold "￥ｎ" stays as the player wrote it.
  const std::string name = plainName(playerName);
  const std::string broken = replaceAll(line, "￥ｎ", "\n");
  std::string filled;
  constexpr std::string_view kName = "mastersname";
  std::size_t from = 0;
  for (std::size_t at = broken.find(kName); at != std::string::npos; at = broken.find(kName, from)) {
    filled.append(broken, from, at - from).append(name);
    from = at + kName.size();
  }
  return filled.append(broken, from);
}

std::string firstCharacters(std::string_view line, std::size_t count) {
  std::string shown;
  for (std::string_view character : utf8Characters(line)) {
    if (count-- == 0) break;
    shown.append(character);
  }
  return shown;
}

}  // namespace hm
