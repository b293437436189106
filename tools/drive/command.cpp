/*
 * Reads one line of a script into a Command. parseCommand cuts off a comment, splits the rest into
 * words and goes by the first word; each verb then checks its own word count and numbers. There
 * are three outcomes: a command, an empty optional for a line with nothing to do, and a failure
 * that quotes the line and lists the commands. The words are views into the caller's line, and
 * what a command keeps of them is copied into strings, so the line need only live through the
 * call.
 */
#include "tools/drive/command.h"

#include <cmath>
#include <vector>

#include "base/numbers.h"
#include "base/strings.h"

namespace hm::drive {
namespace {

// The words of a line, and what follows the first `skip` of them as one text (for texts that hold spaces).
struct Words {
  // These must be views into the line below, because rest() finds its place by subtracting their
  // data pointers.
  std::vector<std::string_view> words;
  std::string_view line;

  // Needs skip between 1 and the number of words. For "tap text Start  game", rest(2) begins after
  // "text" and gives "Start  game" with both inner spaces kept, which joining the words again
  // would lose.
  std::string rest(std::size_t skip) const {
    const std::string_view last = words[skip - 1];
    const std::string_view left = line.substr(static_cast<std::size_t>(last.data() - line.data()) + last.size());
    const auto first = left.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string() : std::string(left.substr(first));
  }
};

Words split(std::string_view line) {
  Words words{.line = line};
  std::size_t at = 0;
  while (at < line.size()) {
    const auto start = line.find_first_not_of(" \t", at);
    // Only blanks are left, so a line that ends in spaces yields no empty word.
    if (start == std::string_view::npos) break;
    auto end = line.find_first_of(" \t", start);
    if (end == std::string_view::npos) end = line.size();
    words.words.push_back(line.substr(start, end - start));
    at = end;
  }
  return words;
}

std::optional<double> number(std::string_view word) {
  const auto value = toNumber(word);
  // Infinity and not-a-number are refused here, so coordinates and counts are finite from here on.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

std::optional<int> count(std::string_view word) {
  const auto value = number(word);
  // The bounds are checked before the cast, as a double too large for an int has no defined
  // result. Thus 0 and 30 pass, while -1, 1.5 and 200000000 do not.
  if (!value || *value < 0 || *value != std::floor(*value) || *value > 1e8) return std::nullopt;
  return static_cast<int>(*value);
}

// What each verb takes, for the failure that tells a script's author how to write it.
constexpr std::string_view kUsage =
    "step N | tap X Y | tap text TEXT | tap image PATH | drag X1 Y1 X2 Y2 FRAMES | hold X Y FRAMES | type TEXT | key "
    "NAME | back "
    "| answer N | suspend | resume | until scene NAME | until text TEXT | until alert | until idle | until steps N | "
    "enter SCENE "
    "[POST] | "
    "clock SECONDS | reply SCRIPT TEXT | fail SCRIPT N | state | shot FILE | sheet FILE COLUMNS SHOT... | requests | "
    "restart | expect nothing missing | expect beside LABEL TEXT | monkey FRAMES [SEED]";

Failure misused(std::string_view line) {
  return Failure{"cannot read \"" + std::string(line) + "\"; the commands are: " + std::string(kUsage)};
}

// Points, from words[first] on: all must be numbers.
std::optional<std::vector<double>> numbers(const std::vector<std::string_view>& words, std::size_t first) {
  // No words from first on gives an empty list and not a failure, so the caller must check how
  // many numbers it got.
  std::vector<double> values;
  for (std::size_t i = first; i < words.size(); ++i) {
    const auto value = number(words[i]);
    if (!value) return std::nullopt;
    values.push_back(*value);
  }
  return values;
}

}  // namespace

Result<std::optional<Command>> parseCommand(std::string_view line) {
  // A '#' that begins a word starts a comment, so "tap text No.#1" keeps its '#' and "step 5 # wait" is a step.
  for (std::size_t at = line.find('#'); at != std::string_view::npos; at = line.find('#', at + 1)) {
    if (at == 0 || line[at - 1] == ' ' || line[at - 1] == '\t') {
      line = line.substr(0, at);
      break;
    }
  }
  // Split only after the comment is cut, so that rest() cannot bring the comment back into a text.
  const Words all = split(line);
  // A blank line or a bare comment succeeds with no command inside; the caller has to look at the
  // optional as well as the Result.
  if (all.words.empty()) return std::optional<Command>();
  const std::string_view verb = all.words[0];
  const std::size_t size = all.words.size();
  // Stays empty when the verb stands alone, so the comparisons below simply fail and need no size
  // check of their own.
  const std::string_view second = size > 1 ? all.words[1] : std::string_view();

  const auto simple = [&](Verb v) -> Result<std::optional<Command>> {
    if (size != 1) return misused(line);
    return std::optional<Command>(Command{.verb = v});
  };
  const auto withText = [&](Verb v, std::size_t skip) -> Result<std::optional<Command>> {
    // The skipped words must exist. They do: a skip of 2 is used only once the second word has
    // matched, and a skip of 1 passes over the verb alone.
    std::string text = all.rest(skip);
    if (text.empty()) return misused(line);
    return std::optional<Command>(Command{.verb = v, .text = std::move(text)});
  };

  if (verb == "step" || verb == "answer") {
    const auto n = size == 2 ? count(second) : std::nullopt;
    // "step 0" is accepted, but answers count from 1.
    if (!n || (verb == "answer" && *n < 1)) return misused(line);
    return std::optional<Command>(Command{.verb = verb == "step" ? Verb::step : Verb::answer, .number = *n});
  }
  if (verb == "tap") {
    // The words "text" and "image" are tried first, because what follows them is not read as
    // coordinates.
    if (second == "text") return withText(Verb::tapText, 2);
    if (second == "image") return withText(Verb::tapImage, 2);
    const auto xy = numbers(all.words, 1);
    if (!xy || xy->size() != 2) return misused(line);
    return std::optional<Command>(Command{.verb = Verb::tap, .at = {(*xy)[0], (*xy)[1]}});
  }
  if (verb == "drag" || verb == "hold") {
    const std::size_t points = verb == "drag" ? 4 : 2;
    // The verb and the frame count make the two extra words: 6 in all for a drag, 4 for a hold.
    // "drag 10 20 300 20 15" goes from 10, 20 to 300, 20 in 15 frames.
    const auto frames = size == points + 2 ? count(all.words.back()) : std::nullopt;
    if (!frames || *frames < 1) return misused(line);
    // The last word was the frame count, so it is left out before the rest are read as points.
    std::vector<std::string_view> coordinates(all.words.begin(), all.words.end() - 1);
    const auto xy = numbers(coordinates, 1);
    if (!xy) return misused(line);
    Command command{.verb = verb == "drag" ? Verb::drag : Verb::hold, .number = *frames, .at = {(*xy)[0], (*xy)[1]}};
    if (points == 4) command.to = {(*xy)[2], (*xy)[3]};
    return std::optional<Command>(command);
  }
  if (verb == "type") return withText(Verb::type, 1);
  if (verb == "key" && size == 2)
    return std::optional<Command>(Command{.verb = Verb::key, .text = std::string(second)});
  if (verb == "shot") return withText(Verb::shot, 1);
  if (verb == "sheet") {
    // At least one shot must follow the columns. "sheet all.png 3 a.png b.png" keeps all.png as
    // the text, 3 as the number and "a.png b.png" as the script.
    const auto columns = size >= 4 ? count(all.words[2]) : std::nullopt;
    if (!columns || *columns < 1) return misused(line);
    return std::optional<Command>(
        Command{.verb = Verb::sheet, .number = *columns, .text = std::string(second), .script = all.rest(3)});
  }
  if (verb == "until") {
    if (second == "text") {
      // A script writes a text's line breaks as "\n".
      Result<std::optional<Command>> made = withText(Verb::untilText, 2);
      // Checked twice, once for failure and once for an empty optional, before the text is
      // touched. "tap text" has no such step and takes a backslash and an n as they stand.
      if (made && *made) (*made)->text = replaceAll((*made)->text, "\\n", "\n");
      return made;
    }
    if (second == "image") return withText(Verb::untilImage, 2);
    if (second == "scene" && size == 3)
      return std::optional<Command>(Command{.verb = Verb::untilScene, .text = all.rest(2)});
    if (second == "alert" && size == 2) return std::optional<Command>(Command{.verb = Verb::untilAlert});
    if (second == "idle" && size == 2) return std::optional<Command>(Command{.verb = Verb::untilIdle});
    if (second == "steps" && size == 3) {
      const auto n = count(all.words[2]);
      if (!n) return misused(line);
      return std::optional<Command>(Command{.verb = Verb::untilSteps, .number = *n});
    }
    return misused(line);
  }
  if (verb == "fight" && size == 2)
    return std::optional<Command>(Command{.verb = Verb::fight, .text = std::string(second)});
  if (verb == "enter" && size >= 2) {
    // Words after the scene make its post: for the stage screen its kind, stage and "mini".
    return std::optional<Command>(
        Command{.verb = Verb::enter, .text = std::string(second), .script = size > 2 ? all.rest(2) : std::string()});
  }
  if (verb == "clock") {
    const auto seconds = size == 2 ? count(second) : std::nullopt;
    if (!seconds) return misused(line);
    return std::optional<Command>(Command{.verb = Verb::clock, .number = *seconds});
  }
  // The script is one word and the reply is the rest of the line, spaces included. With fewer
  // words the line falls through to the failure at the end.
  if (verb == "reply" && size >= 3) {
    return std::optional<Command>(Command{.verb = Verb::reply, .text = all.rest(2), .script = std::string(second)});
  }
  if (verb == "fail") {
    const auto sends = size == 3 ? count(all.words[2]) : std::nullopt;
    if (!sends || *sends < 1) return misused(line);
    return std::optional<Command>(Command{.verb = Verb::fail, .number = *sends, .script = std::string(second)});
  }
  if (verb == "expect") {
    if (size == 3 && second == "nothing" && all.words[2] == "missing")
      return std::optional<Command>(Command{.verb = Verb::nothingMissing});
    // The label is one word; the text beside it is the rest of the line, its line breaks written "\n".
    if (size >= 4 && second == "beside") {
      return std::optional<Command>(Command{
          .verb = Verb::beside, .text = replaceAll(all.rest(3), "\\n", "\n"), .label = std::string(all.words[2])});
    }
    return misused(line);
  }
  if (verb == "monkey" && (size == 2 || size == 3)) {
    const auto frames = count(second);
    // Without a seed it is 1, so "monkey 600" and "monkey 600 1" make the same command.
    const auto seed = size == 3 ? count(all.words[2]) : std::optional<int>(1);
    if (!frames || !seed) return misused(line);
    return std::optional<Command>(
        Command{.verb = Verb::monkey, .number = *frames, .seed = static_cast<std::uint64_t>(*seed)});
  }
  // These verbs take nothing after them: "back" is read, "back 2" is refused.
  if (verb == "restart") return simple(Verb::restart);
  if (verb == "back") return simple(Verb::back);
  if (verb == "suspend") return simple(Verb::suspend);
  if (verb == "resume") return simple(Verb::resume);
  if (verb == "state") return simple(Verb::state);
  if (verb == "requests") return simple(Verb::requests);
  // Reached by an unknown verb, and also by a known one whose word count did not match its branch
  // above, such as "key" without a name.
  return misused(line);
}

}  // namespace hm::drive
