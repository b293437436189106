/*
 * Shows a skill's text in a balloon over its row, then takes it away on a timer. The words are
 * drawn first into a group of their own, because the three background pieces are placed and
 * stretched by the measured text height. All of it is laid out downwards from the row's top, and
 * one shift at the end lifts the whole group above the row. Filling in the effect template is
 * plain string work that needs no toolkit.
 */
#include "panels/skill_balloon.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/strings.h"
#include "core/ui/pictures.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"
#include "platform/lifetime.h"

namespace hm {
namespace {

constexpr double kShownMs = 1800, kFadeMs = 200;
// kLeftOfRow is half of kTextWidth, which centres the balloon on rowX; change the two together.
constexpr double kTextWidth = 250, kLeftOfRow = 125, kGap = 5, kRise = 22.5;
// The caps are drawn at 40 % of their height, all three pieces at half width and mirrored.
constexpr double kCapHeight = 0.4, kHalf = 0.5;

}  // namespace

std::string skillEffectText(std::string_view res, std::string_view def, std::string_view growth, int effectiveLevel) {
  std::string text(res);
  const std::vector<std::string> defs = def.empty() ? std::vector<std::string>{} : split(def, "/");
  const std::vector<std::string> growths = growth.empty() ? std::vector<std::string>{} : split(growth, "/");
  for (std::size_t j = 1; j <= defs.size(); ++j) {
    // A missing or unreadable growth counts as 0, so its placeholder shows 0. With three `def`
    // values, growths "1.5/2" and level 3, "(1)" becomes 2 x 1.5 = 3, "(2)" becomes 4 and "(3)"
    // becomes 0.
    const double step = j <= growths.size() ? toNumber(trim(growths[j - 1])).value_or(0) : 0;
    text = replaceAll(text, "(" + std::to_string(j) + ")", numberText((effectiveLevel - 1) * step));
  }
  return replaceAll(text, "(Lv)", std::to_string(effectiveLevel));
}

void showSkillBalloon(Toolkit& kit, const SkillBalloonPlace& place, const SkillBalloonFacts& facts, LifetimeId lifetime,
                      std::function<void()> gone) {
  Node balloon = kit.display.group();
  Node panel = place.panel;
  panel.insert(balloon);
  Node words = kit.display.group();
  const double left = place.rowX - kLeftOfRow;
  // rowY is measured in the list's content but the balloon sits outside the list: a row at 200 in
  // a list scrolled by 60 is at 140 here.
  const double top = place.rowY - place.scrolled;
  const TextOptions style{.size = 10, .outline = Outline::none, .boxWidth = kTextWidth};
  Node first = drawText(kit, words, facts.dis, style);
  const double firstHeight = first.contentBounds().height();
  first.at(left + kTextWidth / 2, top + firstHeight / 2);
  double height = firstHeight;
  if (facts.level > 0 && facts.color >= 2) {
    Node second =
        drawText(kit, words, skillEffectText(facts.res, facts.def, facts.growth, facts.effectiveLevel), style);
    const double secondHeight = second.contentBounds().height();
    second.at(left + kTextWidth / 2, top + firstHeight + kGap + secondHeight / 2);
    height += kGap + secondHeight;
  }

  Node huki_frame_middle = setImage(kit, "image/ui/hero/skill/fukidasi_middle.png");
  Node huki_frame_top = setImage(kit, "image/ui/hero/skill/fukidasi_top.png");
  Node huki_frame_below = setImage(kit, "image/ui/hero/skill/fukidasi_below.png");
  for (Node piece : {huki_frame_middle, huki_frame_top, huki_frame_below}) balloon.insert(piece);
  const double centreX = left + kTextWidth / 2;
  // Keeps the division below from dividing by zero when the picture reports no height.
  const double middleHeight = std::max(1.0, huki_frame_middle.height());
  // Ten points taller than the text, five above and five below, which is where the caps begin. The
  // negative x scale does the mirroring.
  huki_frame_middle.at(centreX, top + height / 2).scale(-kHalf, (height + 10) / middleHeight);
  const double topDrawn = huki_frame_top.height() * kCapHeight;
  // The pointed cap hangs under the middle; the plain one stands on it.
  huki_frame_top.at(centreX, top + height + 5 + topDrawn / 2).scale(-kHalf, kCapHeight);
  huki_frame_below.at(centreX, top - 5 - huki_frame_below.height() * kCapHeight / 2).scale(-kHalf, kCapHeight);
  balloon.insert(words);
  // The height and the cap cancel out, so the tip of the pointed cap ends 17.5 points above the
  // row's top (5 - 22.5), however long the text is.
  balloon.y(-(height + topDrawn + kRise));

  kit.tweens.after(
      kShownMs,
      [&kit, balloon, lifetime, gone = std::move(gone)]() mutable {
        // The fade takes the lifetime again: the wait's own lifetime does not cover a tween
        // started from its callback.
        kit.tweens.to(balloon, {.alpha = 0},
                      {.time = kFadeMs, .lifetime = lifetime, .onComplete = [balloon, gone]() mutable {
                         balloon.remove();
                         if (gone) gone();
                       }});
      },
      lifetime);
}

}  // namespace hm
