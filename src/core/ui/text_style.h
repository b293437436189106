// How a text looks: its size, colour, outline, box and alignment, and the game's few fixed text colours. Widgets take
// these as options, so they stand apart from the drawing itself (text.h).
#pragma once

#include "platform/display.h"

namespace hm {

enum class Outline {
  shadow,     // one dark copy down and to the right
  full,       // eight dark copies around the text
  fullWhite,  // eight white copies around the text
  none,
};

struct TextOptions {
  double size = 12;
  Color color{255, 255, 255, 255};
  Outline outline = Outline::shadow;
  // A width or height above 0 wraps the text itself in that box; a height of 0 follows the text.
  double boxWidth = 0;
  double boxHeight = 0;
  TextAlign align = TextAlign::left;
};

namespace color {
inline constexpr Color white{255, 255, 255, 255};
inline constexpr Color black{0, 0, 0, 255};
inline constexpr Color ink{20, 10, 0, 255};
inline constexpr Color yellow{255, 230, 90, 255};
}  // namespace color

}  // namespace hm
