// Small drawing helpers the hero screen's pieces share: texts set by their left edge, and the stat gains that float
// up after equipping or a quality up.
#pragma once

#include <string_view>

#include "core/ui/text_style.h"
#include "scenes/heroes/hero_context.h"

namespace hm {

// A drawn text's width as laid out, whatever the scale of the groups it lies in.
double textWidth(Node drawn);
// A text whose left edge stands at x.
Node leftText(Toolkit& kit, Node parent, std::string_view text, double x, double y, const TextOptions& options = {});
// A text whose right edge stands at x.
Node rightText(Toolkit& kit, Node parent, std::string_view text, double x, double y, const TextOptions& options = {});

// A tutorial hint: the screen dimmed but for a spot over the target, the words in a dark window beside it, and
// `ended` once the scene takes the spot away. Nothing while another hint shows or the target is gone.
void showHint(HeroContext& context, Node target, Point scale, TextId words, std::function<void()> ended);

// Each gain rises from (115, 250) and fades, the next 450 ms after the one before; the run stops at the first gain
// whose stat has no name, and when the status group is gone.
void floatGains(HeroContext& context, const StatGains& gains);

}  // namespace hm
