/*
 * Trades gems for gold or stamina and sells gems through the device's store. A trade asks the
 * server twice, first for the offer and then, once confirmed, for the purchase, and both end with
 * the scene's visit. In the gem shop a button only starts the store's purchase; the result comes
 * back through onTransaction to recordTransaction and on to sendTransaction, which has the game's
 * lifetime. The wallet changes only from server answers, and g.store.sending holds the ids whose
 * answers are still awaited.
 */
#include "panels/charge_windows.h"

#include <algorithm>

#include "core/game.h"
#include "core/menu_calls.h"
#include "core/net/ask_calls.h"
#include "core/player.h"
#include "core/player_fields.h"
#include "core/scene.h"
#include "core/scene_calls.h"
#include "core/store/store_info.h"
#include "core/ui/announcement.h"
#include "core/ui/message_box.h"
#include "core/ui/pictures.h"
#include "core/ui/popup.h"
#include "core/ui/push.h"
#include "core/ui/text.h"
#include "core/ui/toast.h"
#include "core/ui/toolkit_base.h"
#include "core/ui/windows.h"
#include "core/wallet.h"
#include "panels/charge_requests.h"
#include "text/ids.h"

namespace hm {
namespace {

constexpr std::string_view kGemIcon = "image/ui/general/icon_gem.png";

// Covers the outcomes that end a trade with a notice. An offer shows nothing here, as the callers
// handle it themselves.
void tellTrade(Game& g, const TradeReply& reply) {
  switch (reply.says) {
    case TradeReply::Says::vipNeeded:
      return makeNoticeWindow(g.kit, g.text(text::levelLocked, {std::to_string(reply.vipNeeded)}));
    case TradeReply::Says::noneLeft: return makeNoticeWindow(g.kit, g.text(text::noData));
    case TradeReply::Says::refused: return makeNoticeWindow(g.kit, g.text(text::requestFailed));
    case TradeReply::Says::offer: return;
  }
}

// useGem is the price from the earlier check. It is not sent with the purchase and serves only to
// explain a refusal.
void buyTrade(Scene& scene, TradeKind kind, std::int64_t useGem) {
  Game& g = scene.game();
  g.asker.ask(
      TradeAsk{.aid = playerAid(g), .kind = kind, .buy = true}, scene.visit(),
      [&g, &scene, kind, useGem](TradeReply reply) {
        // The refusal gives no reason, so the price is compared with the gems held. At a price of
        // 50, a player with 30 is told of the shortage and taken to the gem shop, while one with
        // 80 gets the plain refusal. This has to come before the general notice below, which would
        // otherwise swallow the case.
        if (reply.says == TradeReply::Says::refused && playerWallet(g).gem < useGem) {
          makeNoticeWindow(g.kit, g.text(text::gemShort));
          return makeGemChargeView(scene);
        }
        if (reply.says != TradeReply::Says::offer) return tellTrade(g, reply);
        Wallet& wallet = playerWallet(g);
        // Each value is taken only if the reply carried it; a reply with gem and stamina leaves
        // the money as it was.
        if (reply.gem) wallet.gem = *reply.gem;
        if (reply.money) wallet.money = *reply.money;
        if (reply.stamina) wallet.stamina = *reply.stamina;
        const TopValue gained = kind == TradeKind::gold ? TopValue::money : TopValue::stamina;
        drawTopValue(g.menu, wallet.money, wallet.gem, wallet.stamina, wallet.staminaMax, {gained, TopValue::gem});
      },
      {}, {.readsRefusals = true});
}

// Asks with buy left false, which sends the check and not the purchase. onClose goes to the
// offer's window alone, so it does not run when the answer is one of the notices.
void openTrade(Scene& scene, TradeKind kind, std::function<void()> onClose) {
  Game& g = scene.game();
  g.asker.ask(
      TradeAsk{.aid = playerAid(g), .kind = kind}, scene.visit(),
      [&g, &scene, kind, onClose = std::move(onClose)](TradeReply reply) {
        if (reply.says != TradeReply::Says::offer) return tellTrade(g, reply);
        Node layer = g.scenes.layers().front_message;
        layer.allDelete();
        const TextId title = kind == TradeKind::gold ? text::goldChargeTitle : text::staminaChargeTitle;
        const TextId offer = kind == TradeKind::gold ? text::goldChargeOffer : text::staminaChargeOffer;
        const std::string words =
            g.text(title) + "\n\n" +
            g.text(offer, {std::to_string(reply.useGem), std::to_string(reply.gain), std::to_string(reply.lastCnt)});
        // The price is copied into the confirm action, because the reply is gone by the time the
        // player answers.
        makeMessage(g.kit, layer,
                    confirmPage(words, [&scene, kind, useGem = reply.useGem] { buyTrade(scene, kind, useGem); }),
                    {.onClose = onClose, .lifetime = scene.visit()});
      },
      {}, {.readsRefusals = true});
}

// Records a purchase with the server; the store forgets it only once the server has it, and the wallet follows the
// server's answer. The server credits a device's transaction once and answers a repeated one with the wallet as it
// stands, so sending one again is safe; a transaction whose answer is awaited is not sent twice.
void sendTransaction(Game& g, const Transaction& transaction, std::function<void(std::int64_t gem)> credited,
                     std::function<void(Trouble)> onTrouble, AskOptions options) {
  // insert reports false for an id already being sent, and then neither callback runs. Both
  // callbacks below must therefore erase the id, or a later attempt for the same transaction would
  // be dropped here.
  if (!g.store.sending.insert(transaction.id).second) return;
  // The question belongs to the game and not to a scene: if its answer were lost on leaving the
  // screen, the id would stay in sending and finish would not be called.
  g.asker.ask(
      GemPurchaseAsk{.aid = playerAid(g), .product = transaction.productId, .receipt = transaction.receipt},
      kGameLifetime,
      [&g, id = transaction.id, credited = std::move(credited)](GemPurchaseAsk::Reply reply) {
        g.store.sending.erase(id);
        g.store.store().finish(id);
        playerWallet(g).gem = reply.gem;
        // The level is only ever raised. A reply without a vipLevel reads as 0, so a player at
        // level 3 stays at 3.
        g.player.vipLv = std::max(playerVipLv(g), reply.vipLevel);
        // Runs last, so that the callback finds the wallet and the VIP level already updated.
        credited(reply.gem);
      },
      [&g, id = transaction.id, onTrouble = std::move(onTrouble)](Trouble trouble) {
        // finish is not called on this path, which leaves the transaction pending in the store for
        // resendPendingPurchases.
        g.store.sending.erase(id);
        onTrouble(trouble);
      },
      options);
}

// A transaction the store reports is recorded with the server whatever screen stands by then; after it the top bar
// is refreshed and home entered. One the server does not take stays pending and is sent again later.
void recordTransaction(Game& g, const Transaction& transaction) {
  // A cancelled purchase ends without a word and a failed one with a notice; neither reaches the
  // server.
  if (transaction.state == PurchaseState::cancelled) return;
  if (transaction.state == PurchaseState::failed) return makeNoticeWindow(g.kit, g.text(text::purchaseFailed));
  sendTransaction(
      g, transaction,
      [&g](std::int64_t gem) {
        setTopValue(g.menu, true, true);
        makeNoticeWindow(g.kit, g.text(text::gemsReceived, {std::to_string(gem)}));
        g.scenes.layers().front_message.allDelete();
        g.scenes.setView(routes::mode_home, NoPost{});
      },
      [&g](Trouble trouble) { g.asker.tell(trouble); }, {});
}

// The server's list gives the products and their gems, the store gives the prices, and a row needs
// both.
void drawGemShop(Scene& scene, const GemProducts& products) {
  Game& g = scene.game();
  Toolkit& kit = g.kit;
  Node layer = g.scenes.layers().front_message;
  layer.allDelete();
  constexpr Point kCentre{160, 240};
  constexpr double kWidth = 290;
  // Three products give a height of 228 and a top of 126; the rows then stand at 200, 246 and 292,
  // and the close button at 328.
  const double height = 90 + 46.0 * static_cast<double>(products.list.size());
  Popup popup = openPopup(kit, layer, {.centre = kCentre, .size = {kWidth, height}, .lifetime = scene.visit()});
  Node window = popup.window();
  const double top = kCentre.y - height / 2;
  drawText(kit, window, g.text(text::gemShopTitle), {.size = 16, .color = color::yellow, .outline = Outline::full})
      .at(kCentre.x, top + 20);
  // A negative nextExp marks the highest level, which has nothing left to count. Otherwise the
  // remainder is shown, 60 for 40 of 100, and held at 0 when the experience already exceeds the
  // goal.
  const std::string status =
      products.vip.nextExp < 0
          ? g.text(text::vipStatusTop, {std::to_string(products.vip.vipLevel)})
          : g.text(text::vipStatusNext,
                   {std::to_string(products.vip.vipLevel),
                    std::to_string(std::max<std::int64_t>(0, products.vip.nextExp - products.vip.vipExp))});
  drawText(kit, window, status, {.size = 11, .color = color::white, .outline = Outline::none}).at(kCentre.x, top + 42);

  double y = top + 74;
  for (const GemProduct& product : products.list) {
    const auto sold = std::find_if(g.store.validProducts().begin(), g.store.validProducts().end(),
                                   [&](const Product& p) { return p.id == product.id; });
    // A product the store does not sell is passed over before y moves on, so the rows drawn follow
    // each other without a gap.
    if (sold == g.store.validProducts().end()) continue;
    // Each offer stands on a plate of its own, like the goods of the other shops.
    makeGeneralWindow(kit, window, kCentre.x, y, kWidth - 16, 40, {.color = {52, 34, 24, 225}});
    Node icon = setImage(kit, kGemIcon);
    window.insert(icon);
    icon.at(kCentre.x - 108, y).scale(0.5);
    const std::string name = g.text(text::gemProduct, {std::to_string(product.gem)});
    g.store.nameProduct(product.id, name);
    drawText(kit, window, name, {.size = 13, .color = color::white, .outline = Outline::full})
        .anchor(0, 0.5)
        .at(kCentre.x - 90, y);
    drawText(kit, window, sold->price, {.size = 12, .color = color::yellow, .outline = Outline::full})
        .at(kCentre.x + 20, y);
    GeneralButton buy = makeGeneralButton(kit, window, "image/ui/general/button_120x40.png", {kCentre.x + 95, y},
                                          g.text(text::buyButton), {.size = 12});
    // Nothing is credited here, as the store reports the outcome later through onTransaction. The
    // id is copied because the product list does not outlive the drawing.
    push(kit, buy.group, [&g, id = product.id] { g.store.store().purchase(id); }, {.lifetime = scene.visit()});
    y += 46;
  }
  GeneralButton shut = makeGeneralButton(kit, window, "image/ui/general/button_120x40.png",
                                         {kCentre.x, top + height - 26}, g.text(text::close), {.size = 13});
  // The action holds its own copy of the popup, and mutable lets it call close() on that copy.
  push(kit, shut.group, [popup]() mutable { popup.close(); }, {.lifetime = scene.visit()});
}

}  // namespace

void makeGoldChargeView(Scene& scene, std::function<void()> onClose) {
  openTrade(scene, TradeKind::gold, std::move(onClose));
}

// Clears the message layer before asking, so whatever stood there goes even if no offer follows.
// The gold window leaves it in place until an offer arrives.
void makeStaminaChargeView(Scene& scene) {
  scene.game().scenes.layers().front_message.allDelete();
  openTrade(scene, TradeKind::stamina, {});
}

void resendPendingPurchases(Game& g) {
  // A copy: each answer takes its transaction out of the store's list.
  const std::vector<Transaction> pending = g.store.store().pending();
  // Calling this often does not double a request, since sendTransaction skips the ids still under
  // way.
  for (const Transaction& transaction : pending) {
    // Quietly: the player is told only of gems that arrive; one that fails again waits for the next chance.
    sendTransaction(
        g, transaction,
        [&g](std::int64_t gem) {
          // Unlike recordTransaction, this neither clears the message layer nor goes home, so a
          // gem shop opened meanwhile stays up.
          setTopValue(g.menu, true, true);
          makeNoticeWindow(g.kit, g.text(text::gemsReceived, {std::to_string(gem)}));
        },
        [](Trouble) {}, {.cover = Cover::none});
  }
}

void makeGemChargeView(Scene& scene) {
  Game& g = scene.game();
  g.scenes.layers().front_message.allDelete();
  // The handler is set before any buy button exists, so that no outcome goes unheard. It captures
  // the game and not the scene, because a purchase may be reported after the scene has gone.
  g.store.onTransaction = [&g](const Transaction& transaction) { recordTransaction(g, transaction); };
  resendPendingPurchases(g);
  g.asker.ask(GemProductsAsk{.aid = playerAid(g)}, scene.visit(),
              [&scene](GemProducts products) { drawGemShop(scene, products); });
}

}  // namespace hm
