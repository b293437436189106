/*
 * Works out scroll distances for the guild's lists, the look of a hero's grade, and how chat lines
 * are read and spaced. The functions keep no state. A scroll distance is 0 while the content fits
 * and otherwise grows with the rows beyond that, and chat text that does not parse falls back to a
 * plain result instead of failing.
 */
#include "scenes/guild/member_rules.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/strings.h"

namespace hm {
namespace {

// Division rounded up: 7 items in 3 columns give (7 + 2) / 3 = 3 rows, and none give 0. The column
// count must be above 0.
std::size_t rowsOf(std::size_t count, int columns) {
  return (count + static_cast<std::size_t>(columns) - 1) / static_cast<std::size_t>(columns);
}

}  // namespace

double slotScroll(int merMax) { return merMax > 3 ? (merMax - 3) * kSlotRowGap - 40 : 0; }

// Six rows fit. The test comes before the subtraction because the counts are unsigned and would
// wrap to a huge value below six.
double pickerScroll(std::size_t candidates) {
  const std::size_t rows = rowsOf(candidates, kPickerColumns);
  return rows > 6 ? static_cast<double>(rows - 6) * kPickerCell : 0;
}

double cardScroll(std::size_t heroes) {
  const std::size_t rows = rowsOf(heroes, kCardColumns);
  return rows > 2 ? static_cast<double>(rows - 2) * kCardDown - 28 : 0;
}

double skillScroll(std::size_t skills) { return skills > 2 ? static_cast<double>(skills - 2) * kSkillRowGap - 10 : 0; }

// Tested from the highest grade down, so each range needs only its lower bound. The suffix counts
// steps above that bound: 7 is purple with 0 and 9 is purple with 2. From 12 up, and below 2, only
// the frame is set.
GradeLook gradeLook(int color) {
  if (color >= 12) return {.frame = "orange"};
  if (color >= 7) return {.frame = "purple", .suffix = color - 7, .suffixColor = {128, 0, 128, 255}};
  if (color >= 4) return {.frame = "blue", .suffix = color - 4, .suffixColor = {0, 0, 255, 255}};
  if (color >= 2) return {.frame = "green", .suffix = color - 2, .suffixColor = {0, 128, 0, 255}};
  return {.frame = "1"};
}

// An author id that is not a whole number belongs to nobody, so the line is not taken as the
// player's.
bool ownChatLine(std::string_view mid, int aid) {
  const std::optional<std::int64_t> author = toInt64(trim(mid));
  return author && *author == aid;
}

// Month 03, day 05 at 14:07:09 becomes "03/05 14:07", dropping year and seconds. Text of another
// shape is returned as it came.
std::string chatTime(std::string_view time) {
  // year-month-day hour:minute:second
  const std::vector<std::string> halves = split(trim(time), " ");
  if (halves.size() < 2) return std::string(time);
  const std::vector<std::string> date = split(halves[0], "-"), clock = split(halves[1], ":");
  if (date.size() < 3 || clock.size() < 2) return std::string(time);
  return date[1] + "/" + date[2] + " " + clock[0] + ":" + clock[1];
}

// Text up to 30 high gets the fixed 60; a height of 31 gives 64.
double chatRowHeight(double textHeight) { return textHeight > 30 ? textHeight + 33 : 60; }

double chatScroll(double total) { return std::max(0.0, total - 250); }

// "120_7" gives replayID 120 and lookID 7, and pieces after the second are ignored. If either is
// not a whole number there is no link.
std::optional<ReplayLink> replayLink(std::string_view replay) {
  if (replay.empty()) return std::nullopt;
  const std::vector<std::string> pieces = split(replay, "_");
  if (pieces.size() < 2) return std::nullopt;
  const std::optional<std::int64_t> replayID = toInt64(pieces[0]), lookID = toInt64(pieces[1]);
  if (!replayID || !lookID) return std::nullopt;
  return ReplayLink{.replayID = *replayID, .lookID = *lookID};
}

}  // namespace hm
