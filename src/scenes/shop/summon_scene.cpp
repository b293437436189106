/*
 * Runs a summon hall from its panels to the announcements after a summon. Control goes round in a
 * circle: askHalls brings the panels, pressSummon checks and confirms, summon sends the draw, and
 * presentSummon, showResult, afterResult and announce follow one another through callbacks until
 * the halls are asked for again. halls_, the panel nodes and countdowns_ belong together and are
 * renewed together by showHalls. A draw may be answered after the visit has ended; its grants are
 * booked all the same, and only the presentation needs a living scene.
 */
#include "scenes/shop/summon_scene.h"

#include <algorithm>

#include "core/audio/bgm_player.h"
#include "core/audio/scene_music.h"
#include "core/game.h"
#include "core/home_status.h"
#include "core/hooks.h"
#include "core/menu_calls.h"
#include "core/navigation.h"
#include "core/net/ask_calls.h"
#include "core/player_fields.h"
#include "core/routes/shop.h"
#include "core/scene_calls.h"
#include "core/session_fields.h"
#include "core/store/table_rebuild.h"
#include "core/ui/announcement.h"
#include "core/ui/countdown.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/text.h"
#include "core/ui/thumbnails.h"
#include "core/ui/toast.h"
#include "core/ui/toolkit_base.h"
#include "core/ui/windows.h"
#include "core/wallet.h"
#include "motion/model/chara_library.h"
#include "platform/platform.h"
#include "rules/credit_rewards.h"

namespace hm {
namespace {

constexpr std::string_view kMusicKey = "home";
constexpr std::string_view kButton = "image/ui/general/button_120x40.png";
constexpr std::string_view kBadge = "image/ui/general/notice.png";
constexpr Point kPopupCentre{160, 240};
constexpr double kCardWidth = 292;
constexpr double kCardHeight = 150;
constexpr Color kDear{255, 110, 90, 255};

std::string_view backdropFor(const SummonHall& hall) {
  return hall.route == routes::mode_exgacha ? "image/ui/gacha/back_ex.png" : "image/ui/gacha/back.png";
}

std::string_view bannerFor(const SummonHall& hall, const SummonPanel& panel) {
  if (hall.route == routes::mode_exgacha) return "image/ui/gacha/banner_ex.png";
  return panel.currency == "money" ? "image/ui/gacha/banner_gold.png" : "image/ui/gacha/banner_gem.png";
}

std::string_view walletIcon(std::string_view currency) {
  return currency == "money" ? "image/ui/general/icon_gold.png" : "image/ui/general/icon_gem.png";
}

}  // namespace

// The route fixes the hall for the life of the scene; backdrop, banners, title, music and badge
// all follow from that one row.
SummonScene::SummonScene(Game& game, Route route)
    : Scene(game), hall_(summonHallFor(route)), presentation_(game, game.charas) {}

void SummonScene::init(const Post&) {
  Game& g = game();
  checkBGM(g.bgm, sessionAppMasters(g), kMusicKey);
  makeMenu(g.menu, *this, MenuMode::set);
  setupBackKey(g.menu, *this, BackButtonMode::set);
  Toolkit& kit = g.kit;
  root_ = kit.display.group();
  g.scenes.layers().camera.insert(root_);
  root_.insert(setImage(kit, backdropFor(hall_)).at(160, 240).scale(0.5));
  makeTitleWindow(kit, root_, 160, 56, 290);
  drawText(kit, root_, g.text(hall_.title), {.size = 15, .color = color::yellow, .outline = Outline::full}).at(160, 56);
  panels_ = kit.display.group();
  root_.insert(panels_);
  // The tick starts before the first halls arrive, which does no harm while countdowns_ is empty.
  // It is bound to the visit, so final has no timer to stop.
  kit.tweens.every(
      1000, [this] { tickCountdowns(); }, 0, visit());
  askHalls();
}

void SummonScene::final() {
  // The results' silence ends with the visit, whatever closed it.
  if (hall_.hushesMusic) game().bgm.changeVolume(game().bgm.volume);
  if (root_) root_.remove();
}

void SummonScene::askHalls() {
  Game& g = game();
  g.asker.ask(SummonHallsAsk{.aid = playerAid(g), .hall = hall_.hall}, visit(),
              [this](SummonHalls halls) { showHalls(std::move(halls)); });
}

void SummonScene::showHalls(SummonHalls halls) {
  // Guards against drawing into a group that has already been removed.
  if (!panels_.live()) return;
  Game& g = game();
  halls_ = std::move(halls);
  Wallet& wallet = playerWallet(g);
  // The wallet takes the reply's balances before the panels are drawn, because each price is
  // coloured by canAfford from the wallet.
  wallet.gem = halls_->gem;
  wallet.money = halls_->money;
  drawTopValue(g.menu, wallet.money, wallet.gem, wallet.stamina, wallet.staminaMax);
  // The home screen's badge goes with the last free summon of this hall.
  if (hall_.clearsHomeBadge && !freeSummonWaiting(halls_->panels) && g.navigation.homeCache) {
    g.navigation.homeCache->status.gacha = false;
  }
  panels_.allDelete();
  // The entries hold text nodes of the panels just deleted, so they go at the same time.
  countdowns_.clear();
  const std::size_t count = halls_->panels.size();
  // A lone panel stands at y = 200. Two of them start higher, at 160 and 160 + 165 = 325.
  const double first = count > 1 ? 160 : 200;
  for (std::size_t i = 0; i < count; ++i) drawPanel(halls_->panels[i], first + 165 * static_cast<double>(i));
}

void SummonScene::drawPanel(const SummonPanel& panel, double y) {
  Game& g = game();
  Toolkit& kit = g.kit;
  Node card = makeGeneralWindow(kit, panels_, 160, y, kCardWidth, kCardHeight, {.color = {36, 24, 52, 225}});
  card.insert(setImage(kit, bannerFor(hall_, panel)).at(160, y - 38).scale(0.5));
  drawText(kit, card, g.text(panelTitle(hall_, panel)), {.size = 16, .color = color::yellow, .outline = Outline::full})
      .at(160, y - 48);
  drawSummonButton(card, panel, 1, 88, y + 6);
  drawSummonButton(card, panel, 10, 232, y + 6);
  // Both -1, for a panel that never turns free, and 0 leave the line out.
  if (panel.freeTime > 0) {
    // The wait is turned into a moment on the session's clock: at 1000 with 90 seconds left, it is
    // 1090. Each tick measures against that moment, so a late or skipped tick does not make the
    // countdown drift.
    const std::int64_t at = sessionTimeMaster(g) + panel.freeTime;
    Node left =
        drawText(kit, card, g.text(text::summonFreeIn, {makeCountDown(kit, static_cast<double>(panel.freeTime))}),
                 {.size = 11, .outline = Outline::full});
    left.at(88, y + 52);
    countdowns_.push_back({left, at});
  }
}

void SummonScene::drawSummonButton(Node card, const SummonPanel& panel, int count, double x, double y) {
  Game& g = game();
  Toolkit& kit = g.kit;
  // Ten summons are never free, whatever the panel says of the single one.
  const bool free = count == 1 && panel.free;
  GeneralButton button =
      makeGeneralButton(kit, card, kButton, {x, y}, g.text(count == 1 ? text::summonOne : text::summonTen),
                        {.size = 13, .xScale = 0.9, .yScale = 0.75});
  // The panel is captured by value, since the reference leads into halls_, which the next reply
  // replaces.
  push(kit, button.group, [this, panel, count] { pressSummon(panel, count); }, {.lifetime = visit()});
  if (free) {
    drawText(kit, card, g.text(text::summonFree), {.size = 13, .color = color::yellow, .outline = Outline::full})
        .at(x, y + 30);
    Node badge = setImage(kit, kBadge);
    card.insert(badge);
    badge.at(x + 50, y - 14).scale(0.5);
    // The free mark and the badge take the place of the icon and the price.
    return;
  }
  card.insert(setImage(kit, walletIcon(panel.currency)).at(x - 26, y + 30).scale(0.32));
  drawText(
      kit, card, std::to_string(summonPrice(panel, count)),
      {.size = 13, .color = canAfford(panel, count, playerWallet(g)) ? color::white : kDear, .outline = Outline::full})
      .anchor(0, 0.5)
      .at(x - 14, y + 30);
}

void SummonScene::tickCountdowns() {
  const std::int64_t now = sessionTimeMaster(game());
  bool due = false;
  for (Countdown& countdown : countdowns_) {
    if (!countdown.text.live()) continue;
    // Held at zero once the moment has passed: at 1093 a countdown due at 1090 shows 0, not -3.
    const std::int64_t left = std::max<std::int64_t>(0, countdown.at - now);
    // One countdown at zero is enough, as a single request renews all the panels.
    due = due || left == 0;
    // The text is replaced by a new node at each tick, so its parent and place have to be read
    // before the old one is removed.
    Node parent = countdown.text.parent();
    const double x = countdown.text.x(), y = countdown.text.y();
    countdown.text.remove();
    countdown.text = drawText(game().kit, parent,
                              game().text(text::summonFreeIn, {makeCountDown(game().kit, static_cast<double>(left))}),
                              {.size = 11, .outline = Outline::full});
    countdown.text.at(x, y);
  }
  // A free summon has come due: the panels are asked for again, so the badge and the price follow.
  if (due && !presentation_.showing()) {
    // Emptied before asking, or the next tick would find the same countdown due and ask again
    // while the reply is under way. While the presentation is showing this is put off: the entries
    // stay at zero, and a later tick comes back here.
    countdowns_.clear();
    askHalls();
  }
}

void SummonScene::pressSummon(const SummonPanel& panel, int count) {
  Game& g = game();
  if (!canAfford(panel, count, playerWallet(g))) {
    makeNoticeWindow(g.kit, g.text(text::currencyShort,
                                   {g.text(panel.currency == "money" ? text::currencyGold : text::currencyGem)}));
    // Only a shortage of gems leads on to the hook, and only if one is set; a shortage of gold
    // ends with the notice.
    if (panel.currency == "gem" && g.hooks.gemCharge) g.hooks.gemCharge(*this);
    return;
  }
  // The price decides, not the free flag: a summon that costs nothing goes ahead without a
  // question.
  if (summonPrice(panel, count) == 0) return summon(panel.id, count);
  openConfirm(g.kit, g.scenes.layers().front_message,
              {.popup = {.centre = {160, 235}, .size = {250, 150}, .lifetime = visit()},
               .question = g.text(
                   text::summonConfirm,
                   {std::to_string(summonPrice(panel, count)),
                    g.text(panel.currency == "money" ? text::currencyGold : text::currencyGem), std::to_string(count)}),
               .okText = g.text(text::ok),
               .cancelText = g.text(text::cancel),
               .onOk = [this, id = panel.id, count](Popup& popup) {
                 // Closed before the request goes out, unlike the shop's popup, which waits for
                 // its reply. So summon carries no popup and has none to close in its callback.
                 popup.close();
                 summon(id, count);
               }});
}

// What a summon grants reaches the wallet and the tables even after the player has left: the soul stones join the
// items, and a new hero has the hero table fetched again, so that its row is there at once.
void SummonScene::summon(int panel, int count) {
  Game& g = game();
  // Kept from the visit that pressed the button, to be compared when the reply arrives.
  const LifetimeId here = visit();
  g.asker.ask(SummonDrawAsk{.aid = playerAid(g), .panel = panel, .count = count}, kGameLifetime,
              [this, &g, here](SummonResult result) {
                const bool visiting = g.platform.lifetimes.alive(here);
                // This has to come before the wallet is touched: a refusal carries no balances,
                // and its gem and money are the struct's zeros. The halls are asked for again
                // instead, and their reply brings the true figures.
                if (result.tooPoor) {
                  if (visiting) askHalls();
                  return;
                }
                Wallet& wallet = playerWallet(g);
                wallet.gem = result.gem;
                wallet.money = result.money;
                drawTopValue(g.menu, wallet.money, wallet.gem, wallet.stamina, wallet.staminaMax,
                             {TopValue::money, TopValue::gem});
                std::vector<RewardEntry> stones;
                // With new heroes only, this list stays empty.
                for (const StoneGrant& stone : stonesOf(result.heroes))
                  stones.push_back(itemReward(stone.item, stone.qty));
                (void)creditRewards(g.db, playerAid(g), stones);
                g.navigation.homeStateStale = true;
                // Owned heroes change nothing but the items, so the table is fetched again only
                // when at least one hero is new.
                if (anyNewHero(result.heroes)) g.rebuilds.localDBreload(OwnedTable::heroes, playerAid(g));
                // Comes last, as the only step that needs the scene on the screen.
                if (visiting) presentSummon(result);
              });
}

// Each hero steps out on a page of its own first; the summary of the whole summon comes after the last.
void SummonScene::presentSummon(const SummonResult& result) {
  // The result is copied into the callback, because the pages are still being shown when the
  // reply's own copy is gone.
  presentation_.stagingHeroes(summonPages(result.heroes), [this, result] { showResult(result); });
}

void SummonScene::showResult(const SummonResult& result) {
  Game& g = game();
  Toolkit& kit = g.kit;
  // The silence starts with the summary, not with the pages before it; afterResult or final ends
  // it.
  if (hall_.hushesMusic) g.bgm.changeVolume(0);
  const std::size_t shown = result.heroes.size();
  // Five heroes fit in one row, giving a height of 120 + 78 = 198; ten need two rows and 276.
  const double rows = shown > 5 ? 2 : 1;
  const double height = 120 + 78 * rows;
  // The announcements hang on onClosed, so they start when the popup closes and not when the
  // button is pressed. The heroes are copied for that later moment, and a tap on the dimmed ground
  // does not close the summary.
  Popup popup = openPopup(kit, g.scenes.layers().front_message,
                          {.centre = kPopupCentre,
                           .size = {300, height},
                           // Dark enough that the front's lines do not show around the heroes.
                           .window = {.color = {24, 30, 44, 250}},
                           .dim = {10, 10, 10, 215},
                           .closeOnDim = false,
                           .onClosed = [this, heroes = result.heroes] { afterResult(heroes); },
                           .lifetime = visit()});
  Node window = popup.window();
  // The popup is placed by its centre, so its upper edge has to be worked out: for ten heroes it
  // is 240 - 276 / 2 = 102.
  const double top = kPopupCentre.y - height / 2;
  drawText(kit, window, g.text(text::summonResultTitle), {.size = 16, .color = color::yellow, .outline = Outline::full})
      .at(160, top + 22);
  for (std::size_t i = 0; i < shown; ++i) {
    const HeroGrant& hero = result.heroes[i];
    // Five or more heroes use fixed columns at x = 52, 106, 160, 214 and 268, and a second row
    // fills from the left. Fewer are centred: three stand at 106, 160 and 214, one at 160.
    const double x = 160 + 54 * (static_cast<double>(i % 5) - (shown >= 5 ? 2 : (static_cast<double>(shown) - 1) / 2));
    const std::size_t row = i / 5;
    const double y = top + 70 + 78 * static_cast<double>(row);
    Thumbnail thumb = makeHeroThum(kit, window, hero.no, HeroThumbValues{.lv = 1, .rank = hero.rank, .color = 1});
    thumb.group.at(x, y);
    // New is decided by the flag alone; the stone count is shown only for a hero already held.
    if (hero.isNew) {
      flashThumbnail(kit, thumb);
      drawText(kit, window, g.text(text::summonNewMark), {.size = 11, .color = color::yellow, .outline = Outline::full})
          .at(x, y + 33);
    } else {
      // A hero already held comes as soul stones: the mark says so, not a bare figure.
      flexibleLengthText(kit, window, g.text(text::summonStonesMark, {std::to_string(hero.qty)}), 12,
                         {.size = 10, .color = {200, 235, 255, 255}, .outline = Outline::full})
          .at(x, y + 33);
    }
  }
  GeneralButton shut =
      makeGeneralButton(kit, window, kButton, {160, top + height - 28}, g.text(text::close), {.size = 13});
  push(kit, shut.group, [popup]() mutable { popup.close(); }, {.lifetime = visit()});
}

void SummonScene::afterResult(const std::vector<HeroGrant>& heroes) {
  // bgm.volume is the level to return to, and it is restored before the first announcement.
  if (hall_.hushesMusic) game().bgm.changeVolume(game().bgm.volume);
  announce(announcementKeys(heroes), 0);
}

// One announcement at a time; the panels are asked for again after the last, for the free summon's new state.
void SummonScene::announce(std::vector<std::string> keys, std::size_t at) {
  // This ends the chain, and with no keys at all it is reached at once. For two keys the calls run
  // with at = 0, 1 and 2, and the last one asks for the halls.
  if (at >= keys.size()) return askHalls();
  // Copied out first, because the call below moves keys into its callback, and the order in which
  // arguments are evaluated is not fixed.
  const std::string key = keys[at];
  makeRareShopView(
      game().kit, game().scenes.layers().front_message, key,
      [this, keys = std::move(keys), at]() mutable { announce(std::move(keys), at + 1); }, visit());
}

}  // namespace hm
