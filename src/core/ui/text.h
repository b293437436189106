// Every text of the game: one face, an optional outline of eight displaced copies or a one-copy drop shadow, and line
// breaks that may come spelled as escapes. `flexibleLengthText` squeezes a text to a byte budget.
#pragma once

#include <string_view>

#include "platform/display.h"

namespace hm {

struct Toolkit;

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

// The alpha of the outline or shadow copies: none for opaque black text, whose outline would only smudge it.
int outlineAlpha(Color text, Outline outline);
// "\n" spelled as two characters, or as the full-width pair, becomes a line break.
std::string withLineBreaks(std::string_view text);

// A new group in `parent` (nothing when it is empty), centred on its origin: the copies first and the text on top.
Node drawText(Toolkit& kit, Node parent, std::string_view text, const TextOptions& options = {});
Node drawText(Toolkit& kit, Node parent, double number, const TextOptions& options = {});

// drawText, squeezed across to maxBytes when the text is longer in bytes.
Node flexibleLengthText(Toolkit& kit, Node parent, std::string_view text, std::size_t maxBytes,
                        const TextOptions& options = {});

}  // namespace hm
