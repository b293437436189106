// What the mercenary window, a lent hero's view and the chat decide, as plain functions: how far each list scrolls,
// the frame and suffix of a hero's quality, which chat lines are the player's own, a line's time and height, and
// where a replay link leads.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace hm {

inline constexpr double kSlotRowGap = 65;
inline constexpr int kPickerColumns = 5;
inline constexpr double kPickerCell = 52.5;
inline constexpr int kCardColumns = 2;
inline constexpr double kCardAcross = 120;
inline constexpr double kCardDown = 105;
inline constexpr double kSkillRowGap = 62.5;

// The own tab's slots beyond the three that fit.
double slotScroll(int merMax);
// The lend picker's grid of five a row, beyond six rows.
double pickerScroll(std::size_t candidates);
// The guild's lent heroes, two cards a row, beyond two rows.
double cardScroll(std::size_t heroes);
// A lent hero's skill rows beyond the two that fit.
double skillScroll(std::size_t skills);

// A hero's header frame by its quality, and the "+n" after its name, when n is above 0.
struct GradeLook {
  std::string frame;
  int suffix = 0;
  Color suffixColor{255, 255, 255, 255};
};
GradeLook gradeLook(int color);

// A line is the player's own when its author is the player, both read as numbers ("0123" is 123).
bool ownChatLine(std::string_view mid, int aid);
// "2016-05-12 13:45:10" as the chat shows it, "05/12 13:45"; what does not read so shows as written.
std::string chatTime(std::string_view time);
// A row's height for a text of that height.
double chatRowHeight(double textHeight);
// How far the rows scroll when they reach `total` points.
double chatScroll(double total);
// The replay and the side it is watched from, of a line that links one.
struct ReplayLink {
  std::int64_t replayID = 0;
  std::int64_t lookID = 0;
};
std::optional<ReplayLink> replayLink(std::string_view replay);

}  // namespace hm
