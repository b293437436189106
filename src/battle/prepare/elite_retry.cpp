/*
 * Shows how many chances an elite stage has left and sells new ones for gems once they are spent.
 * The plus button either explains why no retry is to be had or starts a chain: check fetches the
 * offer, openOffer shows its price, and buy sends the purchase, updates the gems shown and
 * refreshes the stage. The confirm window is held in offer_ so that the purchase's reply, which
 * arrives later, can close it. Requests and window are tied to the visit's lifetime.
 */
#include "battle/prepare/elite_retry.h"

#include "core/menu_calls.h"
#include "core/net/ask_calls.h"
#include "core/player_fields.h"
#include "core/top_bar.h"
#include "core/ui/announcement.h"
#include "core/ui/push.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"
#include "core/wallet.h"

namespace hm {
namespace {

constexpr Point kPopupCentre{160, 480 * 0.35};
constexpr double kPopupMs = 250;
constexpr std::string_view kGeneralButton = "image/ui/general/button_120x40.png";

}  // namespace

void EliteRetry::drawChances(const StageInfo& stage, double y) {
  Game& g = context_.game;
  Toolkit& kit = g.kit;
  Node info = context_.layers.infoGroup;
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
  // The stage is captured by value, since the reference passed in need not outlive this call while
  // the button does.
  plus.group.onTap([this, stage](const TapEvent&) {
    context_.game.kit.play(kClickSound);
    refused(stage);
    return true;
  });
}

void EliteRetry::refused(const StageInfo& stage) {
  // The VIP offer needs both the level and its text; if either is missing the plain notice is
  // shown.
  if (stage.eliteRe && stage.eliteReTxt) return context_.offerVip(*stage.eliteReTxt, *stage.eliteRe);
  context_.notice(context_.game.text(text::eliteRetriesGone));
}

void EliteRetry::check() {
  Game& g = context_.game;
  g.asker.ask(EliteCheckAsk{.aid = playerAid(g), .stage = context_.stage_no}, context_.visit(),
              [this](EliteOffer offer) {
                // The reply comes later, so the popup layer is checked before anything is drawn
                // into it.
                if (context_.layers.popupGroup.live()) openOffer(offer);
              });
}

void EliteRetry::openOffer(const EliteOffer& offer) {
  Game& g = context_.game;
  // Clears an earlier window first: two taps on the plus button can bring two offers, and the
  // later one replaces the earlier.
  context_.layers.popupGroup.allDelete();
  offer_ = openConfirm(
      g.kit, context_.layers.popupGroup,
      {.popup = {.centre = kPopupCentre, .size = {250, 150}, .ms = kPopupMs, .lifetime = context_.visit()},
       .question = g.text(text::eliteRetryOffer, {std::to_string(offer.useGem), std::to_string(offer.lastRtChance)}),
       .okText = g.text(text::ok),
       .cancelText = g.text(text::cancel),
       .onOk = [this, offer](Popup&) { buy(offer); },
       // The retry's offer keeps the general button for both answers.
       .okImage = std::string(kGeneralButton),
       .cancelImage = std::string(kGeneralButton)});
}

void EliteRetry::buy(const EliteOffer& offer) {
  Game& g = context_.game;
  g.asker.ask(
      EliteBuyAsk{.aid = playerAid(g), .stage = context_.stage_no}, context_.visit(),
      [this](EliteBought bought) {
        Game& g = context_.game;
        if (bought.noneLeft) {
          // Uses the latest record in the context, not one remembered from when the offer was
          // opened.
          if (context_.stage) refused(*context_.stage);
          return;
        }
        Wallet& wallet = playerWallet(g);
        if (bought.gem) {
          wallet.gem = *bought.gem;
          drawTopValue(g.menu, wallet.money, wallet.gem, wallet.stamina, wallet.staminaMax, {TopValue::gem});
        } else {
          // The purchase went through without naming the gems left: ask for the wallet instead of guessing.
          setTopValue(g.menu, true, false);
        }
        offer_.close();
        // Asks for the stage record again; showing it redraws the chance line.
        context_.refresh();
      },
      [this, useGem = offer.useGem](Trouble trouble) {
        Game& g = context_.game;
        switch (trouble) {
          case Trouble::network: return g.asker.tell(trouble);
          case Trouble::refused:
            // A refusal carries no reason here, so the wallet decides. With 30 gems and a price of
            // 50 the player is told of the shortage and sent to the gem shop; with 50 or more the
            // general failure notice appears.
            if (playerWallet(g).gem < useGem) {
              context_.notice(g.text(text::gemShort));
              return context_.openGemShop();
            }
            return context_.notice(g.text(text::requestFailed));
          case Trouble::empty:
          case Trouble::undecodable:
            // Whether the gems were spent is unknown; the wallet is asked for rather than emptied.
            context_.notice(g.text(text::requestFailed));
            setTopValue(g.menu, true, false);
            return;
        }
      });
}

}  // namespace hm
