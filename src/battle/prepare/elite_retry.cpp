#include "battle/prepare/elite_retry.h"

#include "core/ui/announcement.h"
#include "core/ui/push.h"
#include "core/ui/text.h"
#include "core/ui/windows.h"

namespace hm {
namespace {

constexpr Point kPopupCentre{160, 480 * 0.35};
constexpr double kPopupMs = 250;

}  // namespace

void EliteRetry::drawChances(const StageInfo& stage, double y) {
  Game& g = context_.game;
  Toolkit& kit = g.kit;
  Node info = context_.layers.info;
  Node line = drawText(kit, info, g.text(text::eliteChances) + "   " + std::to_string(stage.chance) + "/3",
                       {.size = 13, .color = color::white, .outline = Outline::full});
  const double width = line.contentBounds().width();
  line.at(175 + width / 2, y);
  if (stage.chance > 0) return;
  GeneralButton plus = makeGeneralButton(kit, info, "image/ui/general/button_47x47.png", {175 + width + 18, y}, "＋",
                                         {.size = 14, .xScale = 0.5, .yScale = 0.5});
  if (stage.eliteReset > 0) {
    push(kit, plus.group, [this] { check(); }, {.lifetime = context_.visit()});
    return;
  }
  plus.changeEffect();
  plus.group.onTap([this, stage](const TapEvent&) {
    context_.game.kit.play(kClickSound);
    refused(stage);
    return true;
  });
}

void EliteRetry::refused(const StageInfo& stage) {
  if (stage.eliteRe && stage.eliteReTxt) return context_.offerVip(*stage.eliteReTxt, *stage.eliteRe);
  context_.notice(context_.game.text(text::eliteRetriesGone));
}

void EliteRetry::check() {
  Game& g = context_.game;
  g.asker.ask(EliteCheckAsk{.aid = g.player.aid, .stage = context_.stageNo}, context_.visit(),
              [this](EliteOffer offer) {
                if (context_.layers.popup.live()) openPopup(offer);
              });
}

void EliteRetry::openPopup(const EliteOffer& offer) {
  Game& g = context_.game;
  Toolkit& kit = g.kit;
  Node layer = context_.layers.popup;
  layer.removeChildren();
  closing_ = false;
  Node group = kit.display.group();
  layer.insert(group);
  Node dim = blocker(kit, group, 0, 0, kCanvasWidth, kCanvasHeight, {10, 10, 10, 170});
  dim.onTap([this](const TapEvent&) {
    context_.game.kit.play(kClickSound);
    closePopup();
    return true;
  });
  Node window = makeGeneralWindow(kit, group, kPopupCentre.x, kPopupCentre.y, 250, 150, {.color = {24, 30, 44, 235}});
  blocker(kit, window, kPopupCentre.x - 125, kPopupCentre.y - 75, 250, 150, {0, 0, 0, 1}).toBack();
  drawText(kit, window,
           g.text(text::eliteRetryOffer, {std::to_string(offer.useGem), std::to_string(offer.lastRtChance)}),
           {.size = 14, .color = color::white, .outline = Outline::none, .align = TextAlign::center})
      .at(kPopupCentre.x, kPopupCentre.y - 20);
  GeneralButton yes = makeGeneralButton(kit, window, "image/ui/general/button_120x40.png",
                                        {kPopupCentre.x - 60, kPopupCentre.y + 45}, g.text(text::ok), {.size = 13});
  GeneralButton no = makeGeneralButton(kit, window, "image/ui/general/button_120x40.png",
                                       {kPopupCentre.x + 60, kPopupCentre.y + 45}, g.text(text::cancel), {.size = 13});
  push(kit, yes.group, [this, offer] { buy(offer); }, {.lifetime = context_.visit()});
  push(kit, no.group, [this] { closePopup(); }, {.lifetime = context_.visit()});
  popupWindow(kit, group, dim, kPopupCentre, kPopupMs, PopupMode::open, {}, context_.visit());
}

void EliteRetry::closePopup() {
  Node layer = context_.layers.popup;
  if (!layer.live() || layer.childCount() == 0 || closing_) return;
  closing_ = true;
  Node group = layer.child(0);
  popupWindow(
      context_.game.kit, group, group.child(0), kPopupCentre, kPopupMs, PopupMode::close,
      [this] {
        closing_ = false;
        context_.layers.popup.removeChildren();
      },
      context_.visit());
}

void EliteRetry::buy(const EliteOffer& offer) {
  Game& g = context_.game;
  g.asker.ask(
      EliteBuyAsk{.aid = g.player.aid, .stage = context_.stageNo}, context_.visit(),
      [this](EliteBought bought) {
        Game& g = context_.game;
        if (bought.noneLeft) {
          if (context_.stage) refused(*context_.stage);
          return;
        }
        Wallet& wallet = g.player.wallet;
        if (bought.gem) {
          wallet.gem = *bought.gem;
          g.menu.drawTopValue(wallet.money, wallet.gem, wallet.stamina, wallet.staminaMax, {TopValue::gem});
        } else {
          // The purchase went through without naming the gems left: ask for the wallet instead of guessing.
          g.menu.setTopValue(true, false);
        }
        closePopup();
        context_.refresh();
      },
      [this, useGem = offer.useGem](Trouble trouble) {
        Game& g = context_.game;
        switch (trouble) {
          case Trouble::network: return g.asker.tell(trouble);
          case Trouble::refused:
            if (g.player.wallet.gem < useGem) {
              context_.notice(g.text(text::gemShort));
              return context_.openGemShop();
            }
            return context_.notice(g.text(text::requestFailed));
          case Trouble::empty:
          case Trouble::undecodable:
            // Whether the gems were spent is unknown; the wallet is asked for rather than emptied.
            context_.notice(g.text(text::requestFailed));
            g.menu.setTopValue(true, false);
            return;
        }
      });
}

}  // namespace hm
