/*
 * Turns a story's JSON text into step records. `decodeStory` parses the text and demands a
 * non-empty list of objects, then hands each object to `stepOf`, which fills one record through a
 * reader for each kind of list inside it. A wrong outer shape fails the whole story, while an
 * unreadable entry within a step is dropped or takes a default. Nothing is kept between calls.
 */
#include "story/story_steps.h"

#include <algorithm>
#include <cmath>

#include "base/json.h"

namespace hm {
namespace {

PictureProps propsOf(const Json& params) {
  const auto field = [&](std::string_view key) { return params[key].number(); };
  return {.x = field("x"),
          .y = field("y"),
          .xScale = field("xScale"),
          .yScale = field("yScale"),
          .alpha = field("alpha"),
          .rotation = field("rotation")};
}

// `p` and `m` are the short spellings that hand-written stories use.
const Json& either(const Json& entry, std::string_view key, std::string_view shortKey) {
  // Presence decides, not type: with "params": 5 and a good "p" object, the 5 is taken and "p" is
  // ignored.
  return entry.has(key) ? entry[key] : entry[shortKey];
}

std::uint8_t component(const Json& value, std::uint8_t fallback) {
  const std::optional<double> number = value.number();
  if (!number) return fallback;
  // The clamp must come before the narrowing: 300 becomes 255 here, where a bare cast would wrap
  // it to 44.
  return static_cast<std::uint8_t>(std::clamp(std::lround(*number), 0L, 255L));
}

std::vector<StoryPicture> picturesOf(const Json& list) {
  std::vector<StoryPicture> pictures;
  for (const Json& entry : list.items()) {
    const std::optional<std::string> name = entry["name"].text();
    if (!name || name->empty()) continue;
    pictures.push_back({.name = *name, .file = entry["file"].text(""), .props = propsOf(either(entry, "params", "p"))});
  }
  return pictures;
}

std::vector<StoryTint> tintsOf(const Json& list) {
  std::vector<StoryTint> tints;
  for (const Json& entry : list.items()) {
    const Json& params = entry["params"];
    // Without a list the tint is dropped; within one, a component that is no number counts as 255.
    if (!params.isArray()) continue;
    tints.push_back({.name = entry["name"].text(""),
                     .color = {component(params.at(0), 255), component(params.at(1), 255), component(params.at(2), 255),
                               component(params.at(3), 255)}});
  }
  return tints;
}

std::vector<StoryMove> movesOf(const Json& list) {
  std::vector<StoryMove> moves;
  for (const Json& entry : list.items()) {
    StoryMove move{.name = entry["name"].text("")};
    const Json& params = either(entry, "params", "p");
    if (params.isObject()) {
      // Any object makes a tween, even {"time": 300}, which names no property to change.
      move.tween =
          StoryTween{.to = propsOf(params), .time = params["time"].number(1000), .delay = params["delay"].number(0)};
    } else if (const std::optional<std::string> macro = either(entry, "macro", "m").text()) {
      move.macro = storyMacroNamed(*macro);
    }
    // An unknown macro name leaves both fields empty, so the movement ends here. A missing picture
    // name does not drop it.
    if (move.tween || move.macro) moves.push_back(std::move(move));
  }
  return moves;
}

std::vector<StoryTail> tailsOf(const Json& list) {
  std::vector<StoryTail> tails;
  for (const Json& entry : list.items()) {
    // A readable x wins: an entry with both x and name keeps only the x, and its name stays empty.
    if (const std::optional<double> x = entry["x"].number()) {
      tails.push_back({.x = *x});
    } else if (const std::optional<std::string> name = entry["name"].text()) {
      tails.push_back({.name = *name});
    }
  }
  return tails;
}

AdvStep stepOf(const Json& entry) {
  AdvStep step;
  // The `has` test keeps two cases apart: no "bgm" key lets the music go on, while a value that is
  // no text becomes "" and fades it out.
  if (entry.has("bgm")) step.music = entry["bgm"].text("");
  for (const Json& gone : entry["del"].items()) {
    if (const std::optional<std::string> name = gone["name"].text()) step.removed.push_back(*name);
  }
  step.pictures = picturesOf(entry["newimg"]);
  step.tints = tintsOf(entry["color"]);
  step.moves = movesOf(entry["transition"]);
  step.tails = tailsOf(entry["pos"]);
  step.text = entry["text"].text();
  step.text2 = entry["text2"].text();
  // Any value at all, even 0 or "", makes the step go on by itself.
  step.autoAdvance = entry.has("auto");
  return step;
}

}  // namespace

Result<std::vector<AdvStep>> decodeStory(std::string_view data) {
  Result<Json> parsed = Json::parse(data);
  if (!parsed) return Failure{"the story is no JSON: " + parsed.error()};
  if (!parsed->isArray() || parsed->size() == 0) return Failure{"the story is no list of steps"};
  std::vector<AdvStep> steps;
  for (const Json& entry : parsed->items()) {
    // One bad step discards those already decoded, so a caller never gets part of a story.
    if (!entry.isObject()) return Failure{"a step of the story is no object"};
    steps.push_back(stepOf(entry));
  }
  return steps;
}

// The match is exact, so "Jump" finds nothing and `movesOf` drops that movement.
std::optional<StoryMacro> storyMacroNamed(std::string_view name) {
  static constexpr std::pair<std::string_view, StoryMacro> kNames[] = {
      {"jump", StoryMacro::jump}, {"off", StoryMacro::off},     {"on", StoryMacro::on},
      {"turn", StoryMacro::turn}, {"shake", StoryMacro::shake}, {"rev", StoryMacro::rev}};
  for (const auto& [known, macro] : kNames) {
    if (known == name) return macro;
  }
  return std::nullopt;
}

double macroWait(StoryMacro macro) {
  switch (macro) {
    case StoryMacro::jump:
    case StoryMacro::off:
    case StoryMacro::on: return 200;
    case StoryMacro::turn: return 600;
    case StoryMacro::shake: return 400;
    case StoryMacro::rev: return 0;
  }
  // Reached only by a value outside the enumerators; a new macro needs its own case above, or it
  // holds its step for no time.
  return 0;
}

}  // namespace hm
