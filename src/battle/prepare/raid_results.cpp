// The raid's results window: the runs one after another, each with its experience, gold and drops, the list
// scrolling so that the newest run stays in view; it closes on a tap once the last run is shown.
#include <cmath>

#include "battle/prepare/raid_flow.h"
#include "battle/prepare/raid_rewards.h"
#include "core/menu.h"
#include "core/navigation_marks.h"
#include "core/player.h"
#include "core/player_fields.h"
#include "core/scene_calls.h"
#include "core/top_bar.h"
#include "core/ui/announcement.h"
#include "core/ui/pictures.h"
#include "core/ui/reward_row.h"
#include "core/ui/scroll_view.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"
#include "core/ui/windows.h"
#include "core/wallet.h"

namespace hm {
namespace {

// Later runs follow by raidRunAdvance, so runs of up to five drops each stand at 150, 250, 350 and
// so on.
constexpr double kFirstRunTop = 150;
// How far below the list's top a run may start before the list scrolls: with kListTop at 85,
// scrolling needs a top beyond 325.
constexpr double kKeepInView = 240;
// The window's list, on the canvas.
constexpr double kListTop = 85;
constexpr double kListBottom = 380;

}  // namespace

// Builds the empty window and lets showRun fill it once the title has grown in. raidBusy is still
// set from raidFunc all this time, and closeResults clears it.
void RaidFlow::showResults(const RaidResult& result) {
  Game& g = context_.game;
  Toolkit& kit = g.kit;
  Node layer = context_.layers.raidGroup;
  layer.allDelete();
  resultsClosable_ = false;
  // Until the last run is shown nothing else may be touched, the return button included.
  end();
  // Nearly clear, with an alpha of 1 out of 255: it is there to take touches, and showRun removes
  // it through end() after the last run.
  frontCover_ = blocker(kit, g.scenes.layers().front_ui, 0, 0, kCanvasWidth, kCanvasHeight, {0, 0, 0, 1});

  // The runs are shown by timers after the reply's callback has returned, so the closures share a
  // copy of the result.
  auto shared = std::make_shared<const RaidResult>(result);
  // Taps made before the last run is shown change nothing.
  const auto close = [this, shared](const TapEvent&) {
    if (resultsClosable_) closeResults(*shared);
    return true;
  };
  blocker(kit, layer, 0, 0, kCanvasWidth, kCanvasHeight, {10, 10, 10, 170}).onTap(close);
  // Opaque, so the stage's words under it never read through between the runs.
  Node window = makeGeneralWindow(kit, layer, 160, 235, 270, 300, {.color = {24, 30, 44, 255}});
  // The window is centred at 160, 235 and measures 270 by 300, so it spans x 25 to 295 and y 85 to
  // 385. This plate covers just that, and a tap on the window closes it like a tap beside it.
  blocker(kit, window, 25, 85, 270, 300, {0, 0, 0, 1}).toBack().onTap(close);
  // On a plate of its own below the window, clear of the screen's buttons under the dim.
  closeHint_ = kit.display.group();
  layer.insert(closeHint_);
  // Invisible until showRun fades it in after the last run.
  closeHint_.at(160, 401).alpha(0);
  closeHint_.insert(setImage(kit, "image/ui/general/base_1.png").scale(0.32, 0.26));
  drawText(kit, closeHint_, g.text(text::levelUpClose), {.size = 11, .color = color::ink, .outline = Outline::none});

  const ScrollList made = makeScrollList(kit, layer, {.centreX = 160, .centreY = 235, .width = 262, .height = 292});
  Node content = made.content;
  auto list = std::make_shared<RaidList>(RaidList{.content = made.content, .scroll = made.view});

  Node title = kit.display.group();
  content.insert(title);
  title.at(160, 105);
  title.insert(setImage(kit, "image/ui/general/base_1.png").scale(0.45, 0.35));
  drawText(kit, title, g.text(text::raidResults), {.size = 18, .color = color::ink, .outline = Outline::none});
  title.scale(0.1);
  kit.tweens.to(
      title, {.xScale = 1, .yScale = 1},
      {.time = 300, .easing = Easing::outSine, .lifetime = context_.visit(), .onComplete = [this, shared, list] {
         // showRun returns at once without runs_, so the list must be in place before the first
         // call.
         runs_ = list;
         showRun(shared, 0, kFirstRunTop);
       }});
}

// Draws one run and books the call for the next, with the index one higher and the top moved down.
// The chain ends at the index past the last run; an empty list gets there on the first call, so
// the window can be closed at once.
void RaidFlow::showRun(std::shared_ptr<const RaidResult> result, std::size_t index, double top) {
  Game& g = context_.game;
  Toolkit& kit = g.kit;
  // With no list left to draw into, the chain stops here.
  if (!runs_ || !runs_->content.live()) return;
  if (index >= result->list.size()) {
    // The cover and the flag change together: under the cover a tap would not reach the window,
    // and without the flag it would do nothing there.
    end();
    resultsClosable_ = true;
    kit.tweens.to(closeHint_, {.alpha = 1}, {.time = 300, .lifetime = context_.visit()});
    return;
  }
  const LifetimeId visit = context_.visit();
  Node content = runs_->content;
  const RaidRun& run = result->list[index];
  // The newest run is scrolled into view whole.
  const double below = top + raidRunAdvance(run.drop.size()) - kListBottom;
  // A third run at 350 with up to five drops starts 265 below the list's top, past the 240, and
  // ends at 450, so the list moves by 70. Runs at 150 and 250 cause no scrolling.
  if (top - kListTop > kKeepInView && below > 0) {
    runs_->scroll.setViewHeight(below);
    runs_->scroll.setYpos(below, 800);
  }
  Node bar = setImage(kit, "image/ui/general/red_bar.png");
  content.insert(bar);
  bar.at(160, top).scale(0.5).alpha(0.6);
  drawText(kit, content, g.text(text::raidRun, {std::to_string(index + 1)}), {.size = 15, .outline = Outline::full})
      .at(160, top);
  const double line = top + 25;
  content.insert(setImage(kit, "image/ui/general/team_exp.png").at(80, line).scale(0.3));
  Node exp = drawText(kit, content, "+" + std::to_string(run.exp), {.size = 13, .outline = Outline::full});
  exp.at(95 + exp.contentBounds().width() / 2, line);
  content.insert(setImage(kit, "image/ui/general/icon_gold.png").at(180, line).scale(0.3));
  Node gold = drawText(kit, content, std::to_string(run.gold), {.size = 13, .outline = Outline::full});
  gold.at(195 + gold.contentBounds().width() / 2, line);

  const double next = top + raidRunAdvance(run.drop.size());
  if (run.drop.empty()) {
    Node none = drawText(kit, content, g.text(text::raidNoDrop), {.size = 13, .color = color::yellow});
    none.at(160, line + 32).scale(0.01);
    // There are no item timers to wait for here, so the next run starts from the end of this
    // tween.
    kit.tweens.to(
        none, {.xScale = 1, .yScale = 1},
        {.time = 600, .easing = Easing::outBack, .lifetime = visit, .onComplete = [this, result, index, next] {
           showRun(result, index + 1, next);
         }});
    return;
  }
  // The items grow in one after another, five to a row.
  for (std::size_t i = 0; i < run.drop.size(); ++i) {
    // The seventh drop (i = 6) stands second in the second row, at x 115 and 86 below `line`, and
    // appears after 1450 ms.
    const auto [item, qty] = run.drop[i];
    const double x = 70 + 45.0 * static_cast<double>(i % 5);
    const double y = line + 38 + 48.0 * static_cast<double>(i / 5);
    kit.tweens.after(
        250 + 200.0 * static_cast<double>(i),
        [this, content, item = item, qty = qty, x, y, visit] {
          Toolkit& kit = context_.game.kit;
          Node icon = makeRewardIcon(kit, content, itemReward(item, qty));
          icon.at(x, y).scale(0.01);
          kit.tweens.to(icon, {.xScale = 0.8, .yScale = 0.8},
                        {.time = 200, .easing = Easing::outBack, .lifetime = visit});
          kit.play("sound/touch.wav");
        },
        visit);
  }
  // This falls 200 ms after the last item starts to grow, just the time its growth takes: with
  // seven drops, at 1650 ms.
  kit.tweens.after(
      250 + 200.0 * static_cast<double>(run.drop.size()),
      [this, result, index, next] { showRun(result, index + 1, next); }, visit);
}

// Clears the window, applies a level-up, opens the rare shop if the reply names it, and lets
// another raid start.
void RaidFlow::closeResults(const RaidResult& result) {
  Game& g = context_.game;
  context_.layers.raidGroup.allDelete();
  runs_.reset();
  resultsClosable_ = false;
  if (g.hooks.heroBadge) {
    // A menu without a hero tab gives an empty Node, and the badge hook is then left out.
    if (Node tab = g.menu.tabs().contains("hero") ? g.menu.tabs().at("hero") : Node())
      g.hooks.heroBadge(context_.scene, tab);
  }
  // The flag is copied because the levelUp hook is handed this function and may call it after this
  // method has returned.
  const auto rareShop = [this, rare = result.rareShop] {
    Game& g = context_.game;
    if (rare) {
      (void)markRareShop(g.db);
      markHomeStale(g.navigation);
      // Opens whether or not the mark was new, as the result of markRareShop is not used.
      makeRareShopView(g.kit, g.scenes.layers().front_message, "rareshop", {}, context_.visit());
    }
  };
  if (result.levelup) {
    const LevelUp up = *result.levelup;
    // The new levels and stamina are stored before the hook or the top bar is called, so both find
    // them in place.
    g.player.level = up.aLv;
    g.player.unitLv = up.aUnitLv;
    playerWallet(g).stamina = up.aStamina;
    playerWallet(g).staminaMax = up.aStaminaMax;
    markHomeStale(g.navigation);
    if (context_.hooks.levelUp) {
      context_.hooks.levelUp(context_.scene, up, rareShop);
    } else {
      // With no hook to show the level-up, the bar is redrawn from the wallet just changed and the
      // shop follows directly.
      const Wallet& wallet = playerWallet(g);
      drawTopValue(g.menu, wallet.money, wallet.gem, wallet.stamina, wallet.staminaMax, {TopValue::stamina});
      rareShop();
    }
  } else {
    rareShop();
  }
  // From here raidFunc accepts a new raid.
  context_.raidBusy = false;
}

}  // namespace hm
