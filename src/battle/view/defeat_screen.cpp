/*
 * Builds the whole defeat screen in the constructor: shade, banner, panel, two hint cards and the
 * buttons. Everything placed here hangs below root_, which must be in the result layer before
 * hint() adds its cards. The buttons that leave share one flag, so onLeave is called at most once.
 */
#include "battle/view/defeat_screen.h"

#include <fmt/core.h>

#include <algorithm>
#include <memory>

#include "base/random.h"
#include "battle/view/result_widgets.h"
#include "core/game.h"
#include "core/scene.h"
#include "core/ui/pictures.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"
#include "core/ui/windows.h"
#include "text/ids.h"

namespace hm {
namespace {

constexpr Color kHintInk{70, 20, 10, 255};
constexpr double kHintY = 262;

}  // namespace

Hint hintTexts(int number) {
  switch (number) {
    case 1: return {text::hintGearTitle, text::hintGearText};
    case 2: return {text::hintLevelTitle, text::hintLevelText};
    // Number 3 and any number without a case of its own get the skill hint.
    default: return {text::hintSkillTitle, text::hintSkillText};
  }
}

DefeatScreen::DefeatScreen(BattleContext& c, std::function<void(LeaveReason)> onLeave) : c_(c) {
  Game& game = c_.game;
  Toolkit& kit = game.kit;
  const LifetimeId visit = c_.scene.visit();
  resultFunc(c_);
  root_ = kit.display.group();
  c_.layers.resultGroup.insert(root_);
  // The shade fades in through its node alpha, while its colour's 170 of 255 caps how dark it
  // gets.
  Node shade = blocker(kit, root_, -50, -50, 420, 580, {0, 0, 0, 170});
  shade.alpha(0);
  kit.tweens.to(shade, {.alpha = 1}, {.time = 300, .lifetime = visit});
  Node banner = setImage(kit, "image/ui/result/Lose.png", Localised::game());
  root_.insert(banner);
  banner.at(160, 100).scale(0.5);
  bob(kit, banner, visit);
  Node panel = setImage(kit, "image/ui/general/base_4.png");
  root_.insert(panel);
  panel.at(160, kHintY).scale(0.5);
  // The cards are centred 65 points to either side of the screen's middle at 160, and come after
  // the panel so that they lie on it.
  const auto [first, second] = pickHints(game.random);
  hint(first, 95);
  hint(second, 225);
  // Shared by all copies of leave: after a tap on next, a tap on repeat finds the flag set and
  // does nothing, and the other way round.
  auto left = std::make_shared<bool>(false);
  auto leave = [left, onLeave = std::move(onLeave)](LeaveReason reason) {
    if (std::exchange(*left, true)) return;
    onLeave(reason);
  };
  resultButton(c_, root_,
               {.picture = "image/ui/result/next.png", .x = 250, .y = 440, .waitForFade = false, .onTap = [leave] {
                  leave(LeaveReason::end);
                }});
  if (c_.settings.repeatOffered) {
    resultButton(c_, root_,
                 {.picture = "image/ui/result/repeat.png", .x = 150, .y = 440, .waitForFade = false, .onTap = [leave] {
                    leave(LeaveReason::replay);
                  }});
  }
  replayShareButton(c_);
  statisticsButton(c_);
}

void DefeatScreen::hint(int number, double x) {
  Game& game = c_.game;
  Toolkit& kit = game.kit;
  Node group = kit.display.group();
  root_.insert(group);
  group.at(x, kHintY);
  Node frame = setImage(kit, "image/ui/result/hint_frame.png");
  group.insert(frame);
  frame.scale(0.5);
  Node picture = setImage(kit, fmt::format("image/ui/result/{}.png", number));
  group.insert(picture);
  // Fitted into 100 points across, or 50 high when it is taller than wide.
  const double w = std::max(1.0, picture.width()), h = std::max(1.0, picture.height());
  // A picture of 200 by 100 gets 0.5 and shows as 100 by 50; one of 100 by 200 gets 0.25 and shows
  // as 25 by 50.
  picture.scale(h > w ? 50 / h : 100 / w).at(0, -8);
  const Hint texts = hintTexts(number);
  Node title = drawText(kit, group, game.text(texts.title), {.size = 11, .color = kHintInk, .outline = Outline::none});
  title.at(0, -58);
  const double titleWidth = title.contentBounds().width();
  // Only the width is squeezed: a title 150 wide gets 0.8 and keeps its height.
  if (titleWidth > 120) title.xScale(120 / titleWidth);
  Node words =
      drawText(kit, group, game.text(texts.text),
               {.size = 9, .color = kHintInk, .outline = Outline::none, .boxWidth = 110, .align = TextAlign::center});
  // The last line keeps clear of the card's rim, some 72 points below its middle; a long tip grows upwards, short
  // of the picture.
  const double height = words.contentBounds().height();
  // Text 30 high is centred at 51 and ends at 66. From a height of 40 the first term wins: the top
  // stays at 26, and 44 high gives 48, ending at 70.
  words.at(0, std::max(26 + height / 2, 66 - height / 2));
}

}  // namespace hm
