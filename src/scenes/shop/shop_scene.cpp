/*
 * Keeps the last stock reply in stock_ and rebuilds the whole goods group from it after a change,
 * so no card is altered in place. init asks for the stock and showStock draws it; a card leads
 * through askBuy to buy, the restock button through askRefresh to refresh, and both come back to
 * showStock. The two paid requests run on kGameLifetime, so they may be answered after the visit
 * has ended: their callbacks bring the wallet up to date regardless and touch the scene only while
 * the visit is alive. init has to come first, since it sets counter_, root_ and goods_.
 */
#include "scenes/shop/shop_scene.h"

#include "core/audio/scene_music.h"
#include "core/game.h"
#include "core/menu_calls.h"
#include "core/net/ask_calls.h"
#include "core/player_fields.h"
#include "core/reward.h"
#include "core/scene_calls.h"
#include "core/session_fields.h"
#include "core/ui/announcement.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/reward_row.h"
#include "core/ui/text.h"
#include "core/ui/toast.h"
#include "core/ui/toolkit_base.h"
#include "core/ui/windows.h"
#include "core/wallet.h"
#include "platform/platform.h"
#include "rules/credit_rewards.h"
#include "scenes/shop/shop_rules.h"

namespace hm {
namespace {

constexpr std::string_view kBackdrop = "image/ui/shop/back.png";
constexpr std::string_view kButton = "image/ui/general/button_120x40.png";
constexpr std::string_view kPriceTag = "image/ui/shop/price_tag.png";
constexpr std::string_view kMusicKey = "home";
constexpr Point kPopupCentre{160, 235};
// The goods stand in two columns of three cards.
constexpr double kCardWidth = 148;
constexpr double kCardHeight = 96;
constexpr double kFirstRowY = 150;
constexpr double kRowStep = 102;
// A shortfall in a light coral, which stands out from the dark price tag where a deeper red sank into it.
constexpr Color kDear{255, 150, 130, 255};

constexpr double kNameWidth = 82;
constexpr double kNameSizes[] = {11, 10, 9};

// One size for every name in the grid, the largest at which each stands on one line, so that cards side by side read
// alike; only a name too long even at the smallest wraps, at that same size.
double goodNameSize(Toolkit& kit, Node scratch, const std::vector<std::string>& names) {
  // Sizes are tried from the largest down, and one name that is too wide rejects the size for the
  // whole grid. If the widest name measures 88 at size 11 and 80 at size 10, all cards use 10. An
  // empty list takes 11 at once.
  for (const double size : kNameSizes) {
    bool fits = true;
    for (const std::string& name : names) {
      // The width is known only once the text is drawn, so each name is drawn into the scratch
      // node, measured and taken away again.
      Node line = drawText(kit, scratch, name, {.size = size, .outline = Outline::none});
      fits = line.width() <= kNameWidth;
      line.remove();
      if (!fits) break;
    }
    if (fits) return size;
  }
  return kNameSizes[std::size(kNameSizes) - 1];
}

Node drawGoodName(Toolkit& kit, Node card, const std::string& name, double size) {
  Node line = drawText(kit, card, name, {.size = size, .outline = Outline::none});
  if (line.width() <= kNameWidth) return line;
  // The single line has to go before the boxed one is drawn, or both would stand on the card.
  line.remove();
  return drawText(kit, card, name, {.size = size, .outline = Outline::none, .boxWidth = kNameWidth, .boxHeight = 42});
}

}  // namespace

ShopScene::ShopScene(Game& game) : Scene(game) {}

void ShopScene::init(const Post& post) {
  Game& g = game();
  std::string_view named;
  // Another kind of post leaves the name empty, and counterFor settles which counter that means.
  if (const auto* shop = std::get_if<ShopPost>(&post)) named = shop->counter;
  counter_ = &counterFor(named);
  checkBGM(g.bgm, sessionAppMasters(g), kMusicKey);
  makeMenu(g.menu, *this, MenuMode::set);
  setupBackKey(g.menu, *this, BackButtonMode::set, counter_->fallback);

  Toolkit& kit = g.kit;
  root_ = kit.display.group();
  g.scenes.layers().camera.insert(root_);
  root_.insert(setImage(kit, kBackdrop).at(160, 240).scale(0.5));
  makeTitleWindow(kit, root_, 160, 56, 290);
  drawText(kit, root_, g.text(counter_->title), {.size = 15, .color = color::yellow, .outline = Outline::full})
      .at(160, 56);
  goods_ = kit.display.group();
  root_.insert(goods_);
  // Bound to the visit, unlike the paid requests below: a list that nobody is looking at any more
  // changes nothing worth keeping.
  g.asker.ask(ShopStockAsk{.counter = counter_, .aid = playerAid(g)}, visit(),
              [this](ShopStock stock) { showStock(std::move(stock)); });
}

void ShopScene::final() {
  if (root_) root_.remove();
}

void ShopScene::showStock(ShopStock stock) {
  // Nothing may be drawn into a group that has already been taken off the screen.
  if (!goods_.live()) return;
  // Stored before any drawing, because drawHeader and drawGood read stock_ and not the parameter.
  stock_ = std::move(stock);
  goods_.allDelete();
  drawHeader();
  std::vector<std::string> names;
  for (const ShopGood& good : stock_->goods) names.push_back(rewardName(game().kit, itemReward(good.item, good.qty)));
  // goods_ has just been emptied and serves as the scratch node; the measured lines are gone again
  // before the first card is drawn.
  const double nameSize = goodNameSize(game().kit, goods_, names);
  for (std::size_t i = 0; i < stock_->goods.size(); ++i) {
    // Goods fill the grid row by row. The sixth, i = 5, is odd and so stands at x = 236, in row 5
    // / 2 = 2, at y = 150 + 2 * 102 = 354.
    const double x = i % 2 == 0 ? 84 : 236;
    const double y = kFirstRowY + kRowStep * static_cast<double>(i / 2);
    drawGood(stock_->goods[i], x, y, nameSize);
  }
}

void ShopScene::drawHeader() {
  Game& g = game();
  Toolkit& kit = g.kit;
  const ShopStock& stock = *stock_;
  const std::string held = g.text(text::shopHeld, {g.text(currencyName(stock.currency)),
                                                   std::to_string(heldOf(stock.currency, playerWallet(g), stock))});
  makeGeneralWindow(kit, goods_, 92, 88, 164, 26, {.color = {20, 16, 24, 210}});
  // Begun past the window's corner ornaments.
  drawText(kit, goods_, held, {.size = 11, .outline = Outline::none}).anchor(0, 0.5).at(24, 88);
  // The button and its price stand apart, so that the price's icon never covers the button's end.
  GeneralButton restock = makeGeneralButton(kit, goods_, kButton, {230, 88}, g.text(text::shopRefresh),
                                            {.size = 12, .xScale = 0.55, .yScale = 0.55});
  push(kit, restock.group, [this] { askRefresh(); }, {.lifetime = visit()});
  // A price out of reach is only coloured; the button still answers, and askRefresh tells the
  // player what is short.
  drawPrice(goods_, stock.refreshCurrency, stock.refreshPrice, 296, 88, !canRefresh(stock, playerWallet(g)));
}

void ShopScene::drawGood(const ShopGood& good, double x, double y, double nameSize) {
  Game& g = game();
  Toolkit& kit = g.kit;
  const GoodState state = goodState(good, stock_->balance);
  Node card = makeGeneralWindow(kit, goods_, x, y, kCardWidth, kCardHeight, {.color = {52, 34, 24, 225}});
  const RewardEntry reward = itemReward(good.item, good.qty);
  makeRewardIcon(kit, card, reward).at(x - 44, y - 12);
  drawGoodName(kit, card, rewardName(kit, reward), nameSize).anchor(0, 0.5).at(x - 14, y - 18);
  drawText(kit, card, "×" + std::to_string(good.qty), {.size = 11, .outline = Outline::none})
      .anchor(0, 0.5)
      .at(x - 14, y + 10);
  // The price hangs on a tag of its own along the card's foot, so it reads as what the good costs.
  card.insert(setImage(kit, kPriceTag).at(x + 4, y + 32).scale(0.5));
  drawPrice(card, stock_->currency, good.price, x + 6, y + 32, state == GoodState::tooDear);
  if (state == GoodState::sold) {
    // The shade is inset by 4 on each side of the card, so it measures 140 by 88. For the card
    // centred on 84, 150 it starts at 14, 106.
    blocker(kit, card, x - kCardWidth / 2 + 4, y - kCardHeight / 2 + 4, kCardWidth - 8, kCardHeight - 8,
            {10, 10, 10, 160});
    drawText(kit, card, g.text(text::shopSold), {.size = 16, .color = kDear, .outline = Outline::full})
        .at(x, y)
        .rotation(-12);
    // Leaving here keeps a sold card without a tap handler.
    return;
  }
  // The good is captured by value: the reference points into stock_->goods, which the next
  // showStock replaces while a handler could still hold it.
  push(kit, card, [this, good] { askBuy(good); }, {.lifetime = visit()});
}

void ShopScene::drawPrice(Node parent, std::string_view currency, std::int64_t price, double x, double y, bool dear) {
  Game& g = game();
  Toolkit& kit = g.kit;
  // Every price is its currency's coin and a figure, as gold's is: a coin's name written out ran far beyond the tag.
  const std::string_view icon = currencyIcon(currency);
  const TextOptions look{.size = 12, .color = dear ? kDear : color::yellow, .outline = Outline::full};
  // With no icon to show, the currency's name and the figure form one text centred on x. Otherwise
  // the coin is centred at x - 22 and the figure starts at x - 12, so longer numbers grow to the
  // right and never over the coin.
  if (icon.empty()) {
    drawText(kit, parent, g.text(currencyName(currency)) + " " + std::to_string(price), look).at(x, y);
    return;
  }
  parent.insert(setImage(kit, icon).at(x - 22, y).scale(0.32));
  drawText(kit, parent, std::to_string(price), look).anchor(0, 0.5).at(x - 12, y);
}

void ShopScene::askBuy(const ShopGood& good) {
  Game& g = game();
  // Cards that are too dear can be tapped too; this is where the tap turns into a notice instead
  // of a question.
  if (goodState(good, stock_->balance) == GoodState::tooDear) {
    return makeNoticeWindow(g.kit, g.text(text::currencyShort, {g.text(currencyName(stock_->currency))}));
  }
  const std::string name = rewardName(g.kit, itemReward(good.item, good.qty));
  // Only the slot travels on to buy, since the server is asked by slot. The popup goes along with
  // it and is closed when the reply or the trouble arrives.
  openConfirm(g.kit, g.scenes.layers().front_message,
              {.popup = {.centre = kPopupCentre, .size = {260, 160}, .lifetime = visit()},
               .question = g.text(text::shopBuyConfirm, {name, std::to_string(good.qty), std::to_string(good.price),
                                                         g.text(currencyName(stock_->currency))}),
               .okText = g.text(text::buyButton),
               .cancelText = g.text(text::cancel),
               .onOk = [this, slot = good.slot](Popup& popup) { buy(slot, popup); }});
}

// The purchase reaches the wallet and the items even when the player has left; only the redraw needs the screen.
void ShopScene::buy(int slot, Popup popup) {
  Game& g = game();
  // Taken now, because the callback needs the id of the visit that asked in order to tell whether
  // that visit is still going on.
  const LifetimeId here = visit();
  // Copied for the same reason: once the player has left, stock_ may no longer be read.
  const std::string currency = stock_->currency;
  g.asker.ask(
      ShopBuyAsk{.counter = counter_, .aid = playerAid(g), .slot = slot}, kGameLifetime,
      [this, &g, here, slot, currency, popup](ShopPurchase purchase) mutable {
        // Settled once at the top; each later use of the popup, stock_ or this depends on it.
        const bool visiting = g.platform.lifetimes.alive(here);
        if (visiting) popup.close();
        if (purchase.says == ShopPurchase::Says::bought) {
          (void)creditRewards(g.db, playerAid(g), {itemReward(purchase.item, purchase.qty)});
        }
        // After the visit an empty stock stands in for the scene's own, so applyPurchase has
        // something to write to and still updates the wallet. With no goods in it, no slot is
        // marked.
        ShopStock left;
        ShopStock& stock = visiting ? *stock_ : left;
        // Called for refusals as well: a soldOut reply has to mark its slot, or the redraw below
        // would offer the good again.
        applyPurchase(stock, playerWallet(g), slot, purchase);
        const Wallet& wallet = playerWallet(g);
        drawTopValue(g.menu, wallet.money, wallet.gem, wallet.stamina, wallet.staminaMax,
                     {currency == "gem" ? TopValue::gem : TopValue::money});
        // The wallet, the items and the top values are done by now; what follows needs the scene.
        if (!visiting) return;
        switch (purchase.says) {
          case ShopPurchase::Says::bought:
            makeNoticeWindow(g.kit,
                             g.text(text::shopBought, {rewardName(g.kit, itemReward(purchase.item, purchase.qty)),
                                                       std::to_string(purchase.qty)}));
            break;
          case ShopPurchase::Says::soldOut: makeNoticeWindow(g.kit, g.text(text::shopSold)); break;
          case ShopPurchase::Says::tooPoor:
            makeNoticeWindow(g.kit, g.text(text::currencyShort, {g.text(currencyName(currency))}));
            break;
        }
        // showStock takes its stock by value, so the contents are moved out of stock_ into the
        // parameter first and then moved back, and the reassignment never reads from itself.
        showStock(std::move(*stock_));
      },
      [&g, here, popup](Trouble trouble) mutable {
        // The popup belongs to the visit and is closed only while that lasts, but the trouble is
        // told either way.
        if (g.platform.lifetimes.alive(here)) popup.close();
        g.asker.tell(trouble);
      });
}

void ShopScene::askRefresh() {
  Game& g = game();
  // Without a stock there is neither a price nor a currency to ask about.
  if (!stock_) return;
  const std::string currency = g.text(currencyName(stock_->refreshCurrency));
  // Checked again at the press, against the wallet as it is now and not as it was when the price
  // was coloured.
  if (!canRefresh(*stock_, playerWallet(g))) {
    return makeNoticeWindow(g.kit, g.text(text::currencyShort, {currency}));
  }
  openConfirm(g.kit, g.scenes.layers().front_message,
              {.popup = {.centre = kPopupCentre, .size = {250, 150}, .lifetime = visit()},
               .question = g.text(text::shopRefreshConfirm, {std::to_string(stock_->refreshPrice), currency}),
               .okText = g.text(text::ok),
               .cancelText = g.text(text::cancel),
               .onOk = [this](Popup& popup) { refresh(popup); }});
}

void ShopScene::refresh(Popup popup) {
  Game& g = game();
  const LifetimeId here = visit();
  // The reply has the same shape as a plain list, so a paid restock ends in the same showStock as
  // the first one.
  g.asker.ask(
      ShopStockAsk{.counter = counter_, .aid = playerAid(g), .verb = ShopVerb::refresh}, kGameLifetime,
      [this, &g, here, popup](ShopStock stock) mutable {
        Wallet& wallet = playerWallet(g);
        // These are full balances, not differences, so they replace the wallet's figures. This
        // stands before the lifetime check because the restock is paid for even if the player has
        // gone.
        wallet.money = stock.money;
        wallet.gem = stock.gem;
        drawTopValue(g.menu, wallet.money, wallet.gem, wallet.stamina, wallet.staminaMax,
                     {stock.refreshCurrency == "money" ? TopValue::money : TopValue::gem});
        if (!g.platform.lifetimes.alive(here)) return;
        popup.close();
        showStock(std::move(stock));
      },
      [&g, here, popup](Trouble trouble) mutable {
        if (g.platform.lifetimes.alive(here)) popup.close();
        g.asker.tell(trouble);
      });
}

}  // namespace hm
