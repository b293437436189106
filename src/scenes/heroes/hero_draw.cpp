/*
 * Places texts by an edge, opens the spotlight hints and floats the stat gains. Edge placement
 * draws the text first, measures it, then moves its centre by half the width. The floating gains
 * form a chain of timers: each step draws one line and books the next, and all steps share one
 * copy of the list.
 */
#include "scenes/heroes/hero_draw.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/numbers.h"
#include "core/ui/spotlight.h"
#include "core/ui/text.h"
#include "rules/stats.h"

namespace hm {
namespace {

constexpr double kGainStepMs = 450;
constexpr double kGainRiseMs = 800;
constexpr Color kGainGreen{60, 220, 90, 255};

// Reaching the end of the list ends the chain, so an empty list draws nothing. The shared pointer
// keeps the gains alive between steps, when the caller's own list may be gone.
void floatGain(HeroContext& c, std::shared_ptr<const StatGains> gains, std::size_t at) {
  Node status = c.layers.statusGroup;
  if (!status.live() || at >= gains->size()) return;
  const auto& [key, gain] = (*gains)[at];
  const std::optional<TextId> name = statText(key);
  if (!name) return;
  Toolkit& kit = c.game.kit;
  // The fraction is cut, not rounded: a gain of 12.9 shows as +12.
  Node line = drawText(kit, status, c.game.text(*name) + " +" + numberText(std::trunc(gain)),
                       {.size = 13, .color = kGainGreen, .outline = Outline::full});
  line.at(115, 250);
  kit.tweens.to(line, {.y = 230, .alpha = 0.2},
                {.time = kGainRiseMs, .lifetime = c.visit(), .onComplete = [line]() mutable { line.remove(); }});
  kit.tweens.after(
      kGainStepMs, [&c, gains, at] { floatGain(c, gains, at + 1); }, c.visit());
}

}  // namespace

double textWidth(Node drawn) {
  double width = 0;
  // The widest child counts, not the sum; a text without children measures 0.
  for (const Node& piece : drawn.children()) width = std::max(width, piece.width());
  return width;
}

Node leftText(Toolkit& kit, Node parent, std::string_view text, double x, double y, const TextOptions& options) {
  Node drawn = drawText(kit, parent, text, options);
  if (drawn) drawn.at(x + textWidth(drawn) / 2, y);
  return drawn;
}

Node rightText(Toolkit& kit, Node parent, std::string_view text, double x, double y, const TextOptions& options) {
  Node drawn = drawText(kit, parent, text, options);
  if (drawn) drawn.at(x - textWidth(drawn) / 2, y);
  return drawn;
}

void showHint(HeroContext& c, Node target, Point scale, TextId words, std::function<void()> ended) {
  if (!c.tuto || c.tuto->shown() || !target.live()) return;
  const Point at = target.toCanvas({0, 0});
  c.tuto->set(
      at, scale,
      [&c, words, at](Node group) {
        // The words stand on the side with more room: a target at y 100 puts them at 175, one at y
        // 400 at 325.
        drawSpotMessage(c.game.kit, group, c.game.text(words), {160, at.y < 240 ? at.y + 75 : at.y - 75});
      },
      std::move(ended));
}

void floatGains(HeroContext& context, const StatGains& gains) {
  floatGain(context, std::make_shared<const StatGains>(gains), 0);
}

}  // namespace hm
