// Every text of the game: one face, an optional outline of eight displaced copies or a one-copy drop shadow, and line
// breaks that may come spelled as escapes. `flexibleLengthText` squeezes a text to a byte budget.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/ui/text_style.h"
#include "platform/display.h"

namespace hm {

struct Toolkit;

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
