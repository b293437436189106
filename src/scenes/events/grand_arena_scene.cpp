/*
 * Runs the front of the grand arena: it asks the server for the player's status, stores it and
 * draws the rank, links, defence teams, matches, wait and coins from it. The draw methods read the
 * stored status without testing it, so they have to be reached through buildGrandFront, which
 * does. A purchase goes from a tap to an offer asked of the server, then to a confirmation and the
 * buying request. A successful purchase and the end of the wait both finish by loading the status
 * again, so the buttons follow the server's answer and not a local guess.
 */
#include "scenes/events/grand_arena_scene.h"

#include "core/audio/scene_music.h"
#include "core/game.h"
#include "core/hooks.h"
#include "core/menu_calls.h"
#include "core/navigation_marks.h"
#include "core/net/ask_calls.h"
#include "core/player_fields.h"
#include "core/routes/home.h"
#include "core/routes/party.h"
#include "core/routes/shop.h"
#include "core/scene_calls.h"
#include "core/session_fields.h"
#include "core/store/table_calls.h"
#include "core/ui/announcement.h"
#include "core/ui/digits.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/text.h"
#include "core/ui/thumbnails.h"
#include "core/ui/toast.h"
#include "core/ui/toolkit_base.h"
#include "core/ui/windows.h"
#include "core/wallet.h"
#include "panels/victory_production.h"
#include "panels/vip_sales.h"
#include "platform/platform.h"
#include "rules/rule_help.h"
#include "scenes/events/grand_requests.h"
#include "text/ids.h"

namespace hm {
namespace {

constexpr std::string_view kMusicKey = "grandArena";
constexpr std::string_view kButton = "image/ui/general/button_120x40.png";
constexpr std::string_view kGemButton = "image/ui/arena/jem_select.png";
constexpr std::string_view kCoinIcon = "image/ui/general/icon_grandCoin.png";
// These two words name the kinds of purchase. They go to the server with the offer and buying
// requests and are compared again in the handlers. Being views of literals, they stay valid in
// callbacks that run long after the call.
constexpr std::string_view kMatches = "cnt";
constexpr std::string_view kCool = "cool";
// Thumbnails are scaled by 44/50 and the empty slot's picture by 44/100, so both come out at this
// width.
constexpr double kSlotWidth = 44;
constexpr Point kConfirmCentre{160, 230};

}  // namespace

GrandArenaScene::GrandArenaScene(Game& game) : Scene(game) {}

GrandArenaScene::~GrandArenaScene() = default;

void GrandArenaScene::init(const Post& post) {
  Game& g = game();
  Toolkit& kit = g.kit;
  setButtonCase(g.navigation, "grandArena");
  makeMenu(g.menu, *this, MenuMode::set, {Badge::daily, Badge::quest, Badge::hero});
  setupBackKey(g.menu, *this, BackButtonMode::set, routes::mode_home);
  checkBGM(g.bgm, sessionAppMasters(g), kMusicKey);
  // The win is just noted here. Loading empties popupGroup, where the production plays, so it has
  // to wait until the status has arrived.
  if (const auto* end = std::get_if<BattleEndPost>(&post)) victoryPending_ = end->result == "win";
  layers_.gameGroup = kit.display.group();
  g.scenes.layers().camera.insert(layers_.gameGroup);
  // The base picture gets its own group outside the four layers, so emptyLayers leaves it standing
  // while the status loads.
  Node back = kit.display.group();
  layers_.gameGroup.insert(back);
  placeImage(kit, back, "image/ui/general/base.png", 160, 240);
  kit.display.addGroups(layers_.gameGroup,
                        {&layers_.bgGroup, &layers_.opponentGroup, &layers_.popupGroup, &layers_.cooldownGroup});
  // The help object must exist before the front is drawn, because the help link calls it without a
  // test.
  help_ = std::make_unique<RuleHelp>(kit, g.asker, g.scenes.layers().front_message, visit());
  loadGrandStatus();
}

void GrandArenaScene::final() {
  setButtonCase(game().navigation, std::string());
  countDownTimer_.stop();
  // The help view sits on the front message layer and would survive the removal of gameGroup, so
  // it is closed separately.
  if (help_) help_->close();
  if (layers_.gameGroup) layers_.gameGroup.remove();
}

void GrandArenaScene::emptyLayers() {
  // The groups themselves stay and just their children go, so later replies can still draw into
  // them. Copying a Node in the loop copies a handle, so the layer itself is emptied.
  for (Node layer : {layers_.bgGroup, layers_.opponentGroup, layers_.popupGroup, layers_.cooldownGroup})
    layer.allDelete();
  rows_ = {};
}

void GrandArenaScene::notice(const std::string& text) {
  // The window grows with the line breaks in the text: one line gives a height of 42, two lines
  // give 62.
  const auto lines = static_cast<double>(std::count(text.begin(), text.end(), '\n') + 1);
  makeNoticeWindow(game().kit, text, {.width = 240, .height = 22 + 20 * lines});
}

void GrandArenaScene::offerVip(const std::string& text, int level) {
  Game& g = game();
  VipSalesOptions options{.lifetime = visit()};
  // The merits callback is set only when the game has such a hook; otherwise the option stays
  // unset.
  if (g.hooks.vipMerits) options.onMerits = [this, level] { game().hooks.vipMerits(*this, level); };
  makeVipSales(g.kit, g.scenes.layers().front_message, text, level, std::move(options));
}

void GrandArenaScene::loadGrandStatus() {
  Game& g = game();
  // The ticker's text and button stand in bgGroup, so it is stopped before the layers are emptied.
  // The front stays empty until the reply comes, and also after a refusal.
  countDownTimer_.stop();
  emptyLayers();
  g.asker.ask(
      GrandStatusAsk{.aid = playerAid(g)}, visit(),
      [this](GrandArenaStatus status) {
        // The status has to be stored before the front is built, since the draw methods take no
        // status of their own.
        status_ = std::move(status);
        buildGrandFront();
        // Once a visit, after the first front that follows a won match.
        if (victoryPending_) {
          victoryPending_ = false;
          playVictory();
        }
      },
      [this](Trouble trouble) {
        // Network trouble goes to the asker's own message; any other refusal gets this screen's
        // text.
        if (trouble == Trouble::network) return game().asker.tell(trouble);
        notice(game().text(text::requestFailed));
      });
}

void GrandArenaScene::playVictory() {
  // The production plays in popupGroup and not in bgGroup, which buildGrandFront empties on every
  // redraw.
  if (!layers_.popupGroup.live()) return;
  playVictoryProduction(game().kit, layers_.popupGroup, {.at = {160, 200}, .scale = 0.6, .lifetime = visit()});
}

void GrandArenaScene::buildGrandFront() {
  // A missing layer or a missing status stops the drawing here, which spares the draw methods
  // below their own tests.
  if (!layers_.bgGroup.live() || !status_) return;
  layers_.bgGroup.allDelete();
  // The button states are worked out once and handed to both drawMatches and drawCool, so the two
  // cannot disagree about whether a wait is running.
  const FrontButtons buttons = frontButtons(*status_);
  drawRank();
  drawLinks();
  drawTeams();
  drawMatches(buttons);
  drawCool(buttons);
  drawCoins();
  placeImage(game().kit, layers_.bgGroup, "image/ui/grandArena/frame.png", 160, 103);
}

void GrandArenaScene::drawRank() {
  Game& g = game();
  Toolkit& kit = g.kit;
  Node front = layers_.bgGroup;
  makeGeneralWindow(kit, front, 78, 72, 140, 56, {.color = {20, 16, 40, 220}});
  drawText(kit, front, g.text(text::grandRankLabel), {.size = 11, .color = color::yellow, .outline = Outline::full})
      .at(78, 56);
  drawNumOld(kit, front, std::to_string(status_->rank), 78, 82, {.prefix = "class_", .spacing = 20, .scale = 0.7});
}

void GrandArenaScene::drawLinks() {
  Game& g = game();
  Toolkit& kit = g.kit;
  Node front = layers_.bgGroup;
  // A link is a label, a place and an action, so the four buttons share one loop. The label also
  // tells which of them may carry the badge.
  struct Link {
    TextId label;
    Point at;
    std::function<void()> run;
  };
  const std::vector<Link> links{
      {text::helpButton, {194, 58}, [this] { help_->makeHelpView("grandarena", playerAid(game())); }},
      {text::rankingTitle,
       {276, 58},
       [this] { game().scenes.setView(routes::mode_ranking, RankingPost{.def = "garena"}); }},
      {text::replayLogButton, {194, 86}, [this] { openReplayLog(); }},
      {text::grandArenaShopTitle,
       {276, 86},
       [this] { game().scenes.setView(routes::mode_shop, ShopPost{.counter = "grandArena"}); }},
  };
  for (const Link& link : links) {
    GeneralButton button = makeGeneralButton(kit, front, kButton, link.at, g.text(link.label),
                                             {.size = 9, .xScale = 0.66, .yScale = 0.58});
    push(kit, button.group, link.run, {.lifetime = visit()});
    // The badge appears when the status reports something in the replay log. It sits 30 right and
    // 9 above the button's centre, at (224, 77), and its node is kept in logBadge_.
    if (link.label == text::replayLogButton && status_->replayLog) {
      logBadge_ = placeImage(kit, front, "image/ui/general/notice.png", link.at.x + 30, link.at.y - 9, 0.4);
    }
  }
}

void GrandArenaScene::drawTeams() {
  Game& g = game();
  Toolkit& kit = g.kit;
  Node front = layers_.bgGroup;
  Node panel = setImage(kit, "image/ui/grandArena/unitselectionback.png", Localised::game());
  front.insert(panel);
  panel.at(160, 202).scale(0.5);
  // The total and the edit button stand in the gap above the panel, not on its rim.
  GeneralButton edit = makeGeneralButton(kit, front, kButton, {266, 114}, g.text(text::editTeamsButton),
                                         {.size = 10, .xScale = 0.58, .yScale = 0.5});
  push(kit, edit.group,
       [this] {
         // The edit screen receives the party as the server's text, not the parsed teams. The
         // status is read at the press, so it is the latest one loaded.
         game().scenes.setView(
             routes::mode_set_grandparty,
             GrandPartyRequest{.type = "defense", .party = status_->garenaParty, .ds = status_->garenaPartyDS},
             Slide::left);
       },
       {.lifetime = visit()});
  const ThreeTeams teams = readTeamText(status_->garenaParty);
  std::int64_t power = 0;
  for (std::size_t k = 0; k < teams.size(); ++k) {
    // The three rows stand at y 158, 206 and 254.
    const double y = 158 + 48.0 * static_cast<double>(k);
    placeImage(kit, front, "image/ui/grandArena/unitbase.png", 160, y);
    placeImage(kit, front, "image/ui/grandArena/team" + std::to_string(k + 1) + ".png", 36, y, 0.5);
    // The five slots keep inside the row's plate, right of its label, clear of the panel's rim.
    for (int slot = 0; slot < 5; ++slot) {
      // The slots run from x 82 to 266 in steps of 46, which leaves 2 points between pictures 44
      // wide.
      const double x = 82 + 46.0 * slot;
      // A team shorter than five fills up with empty slots: with three heroes, slots 3 and 4 show
      // the placeholder. Heroes beyond the fifth would be neither drawn nor counted in the power.
      if (slot >= static_cast<int>(teams[k].size())) {
        placeImage(kit, front, "image/ui/set_party/100.png", x, y, kSlotWidth / 100);
        continue;
      }
      const int no = teams[k][static_cast<std::size_t>(slot)];
      Thumbnail thumb = makeHeroThum(kit, front, no);
      thumb.group.at(x, y).scale(kSlotWidth / 50);
      // A hero the device does not hold shows all the same and adds nothing.
      const Result<std::optional<Json>> row =
          g.db.selectOne({.table = "heroes", .columns = {"power"}, .where = {{"no = ?", {Json(no)}}}});
      // Both the read and the row are tested, so a failed query also adds nothing to the total.
      if (row && *row) power += (**row)["power"].int64(0);
    }
  }
  // The total is drawn after the loop because it is summed while the thumbnails are placed.
  drawText(kit, front, g.text(text::totalPower) + "：" + std::to_string(power),
           {.size = 12, .color = color::yellow, .outline = Outline::full})
      .at(100, 114);
}

void GrandArenaScene::drawMatches(const FrontButtons& buttons) {
  Game& g = game();
  Toolkit& kit = g.kit;
  Node front = layers_.bgGroup;
  drawText(
      kit, front,
      g.text(text::matchesLeftLabel) + "  " + std::to_string(buttons.left) + "/" + std::to_string(status_->btCntMax),
      {.size = 12, .outline = Outline::full})
      .at(92, 298);
  // The purchase button takes the place of the fight button, so the method returns before drawing
  // the second one at the same spot.
  if (buttons.chance) {
    GeneralButton chance = makeGeneralButton(kit, front, kGemButton, {240, 302}, g.text(text::buyMatchesButton),
                                             {.size = 12, .xScale = 0.5, .yScale = 0.5});
    if (buttons.chanceGreyed) chance.changeEffect();
    // The tap's meaning is copied into the handler, because `buttons` refers to a local of
    // buildGrandFront that is gone when the press comes.
    push(kit, chance.group, [this, what = buttons.chanceTap] { tap(what, kMatches); }, {.lifetime = visit()});
    return;
  }
  GeneralButton fight = makeGeneralButton(kit, front, kGemButton, {240, 302}, g.text(text::fightButton),
                                          {.size = 13, .xScale = 0.5, .yScale = 0.5});
  // A greyed fight button still takes presses. Any meaning other than opening the opponents' list
  // answers with the cooling notice.
  if (buttons.fightGreyed) fight.changeEffect();
  push(kit, fight.group,
       [this, what = buttons.fightTap] {
         if (what == FrontTap::opponents) return opponentListView();
         notice(game().text(text::coolingDownNotice));
       },
       {.lifetime = visit()});
}

void GrandArenaScene::drawCool(const FrontButtons& buttons) {
  if (!buttons.cooling) return;
  Game& g = game();
  Toolkit& kit = g.kit;
  Node front = layers_.bgGroup;
  // The button and its countdown share one group, so that both vanish together when the wait ends.
  Node cool = kit.display.group();
  front.insert(cool);
  GeneralButton button = makeGeneralButton(kit, cool, kGemButton, {240, 338}, g.text(text::coolButton),
                                           {.size = 10, .xScale = 0.45, .yScale = 0.4});
  if (buttons.coolGreyed) button.changeEffect();
  push(kit, button.group, [this, what = buttons.coolTap] { tap(what, kCool); }, {.lifetime = visit()});
  // The server gives seconds left, which become a fixed end on its clock: 300 seconds received at
  // 5000 end at 5300. This reads `cool` without a test, so `cooling` must be set only when the
  // status has a value there.
  const std::int64_t until = sessionTimeMaster(g) + *status_->cool;
  countDownTimer_ = makeTicker(
      kit, sessionTimeMaster(g),
      {.parent = cool,
       .at = {92, 322},
       .style = {.size = 11, .color = color::yellow, .outline = Outline::full},
       .moment = [until] { return until; },
       .words =
           [this](std::int64_t left) { return game().text(text::coolLabel) + "  " + makeCountDown(game().kit, left); },
       .onZero =
           [this, cool]() mutable {
             // An open confirmation for ending the wait would be pointless now, so cooldownGroup
             // is emptied too. The reload then brings the buttons that fit the new state.
             countDownTimer_.stop();
             cool.remove();
             layers_.cooldownGroup.allDelete();
             loadGrandStatus();
           },
       .lifetime = visit()});
}

void GrandArenaScene::drawCoins() {
  Game& g = game();
  Toolkit& kit = g.kit;
  Node front = layers_.bgGroup;
  makeGeneralWindow(kit, front, 160, 390, 300, 52, {.color = {20, 16, 40, 220}});
  const TextOptions label{.size = 11, .outline = Outline::full};
  drawText(kit, front, g.text(text::coinIncomeLabel), label).at(58, 378);
  placeImage(kit, front, kCoinIcon, 108, 378, 0.28);
  drawText(kit, front, status_->fee + "/" + g.text(text::hoursSuffix), label).at(150, 378);
  drawText(kit, front, g.text(text::storedCoinsLabel), label).at(58, 400);
  placeImage(kit, front, kCoinIcon, 108, 400, 0.28);
  // The node is kept so that collect can replace this one number without redrawing the front.
  coinNum_ = drawText(kit, front, status_->coin, label);
  coinNum_.at(150, 400);
  GeneralButton take = makeGeneralButton(kit, front, kButton, {265, 390}, g.text(text::mailReceiveButton),
                                         {.size = 11, .xScale = 0.6, .yScale = 0.6});
  push(kit, take.group, [this] { collect(); }, {.lifetime = visit()});
}

void GrandArenaScene::tap(FrontTap what, std::string_view kind) {
  // One method serves both purchases, and this flag picks the texts and the VIP level that belong
  // to the kind.
  const bool matches = kind == kMatches;
  switch (what) {
    case FrontTap::purchase: return checkOffer(kind);
    case FrontTap::vipOffer:
      // The VIP fields are read without a test, so frontButtons may name the VIP offer only for a
      // status that carries the text and level of that kind.
      if (matches) return offerVip(*status_->vipResetTxt, *status_->vipReset);
      return offerVip(*status_->vipCoolTxt, *status_->vipCool);
    case FrontTap::notice: return notice(game().text(matches ? text::noMatchPurchase : text::noCoolPurchase));
    case FrontTap::opponents:
    // The opponents' list is opened by the fight button's own handler, so that value needs no
    // action here.
    case FrontTap::nothing: return;
  }
}

void GrandArenaScene::checkOffer(std::string_view kind) {
  Game& g = game();
  g.asker.ask(GrandOfferAsk{.aid = playerAid(g), .kind = kind}, visit(), [this, kind](GrandOffer offer) {
    // The server may say the purchases are used up although the button still offered one. The
    // player then sees the same notice that tap gives.
    if (offer.over) return notice(game().text(kind == kMatches ? text::noMatchPurchase : text::noCoolPurchase));
    if (layers_.cooldownGroup.live()) openOffer(kind, offer);
  });
}

void GrandArenaScene::openOffer(std::string_view kind, const GrandOffer& offer) {
  Game& g = game();
  // Any earlier confirmation is removed first, so two offers answered in quick succession leave
  // one window and not two.
  layers_.cooldownGroup.allDelete();
  const std::string question = kind == kMatches ? g.text(text::matchOffer, {std::to_string(offer.gems), offer.count})
                                                : g.text(text::coolOffer, {std::to_string(offer.gems)});
  openConfirm(g.kit, layers_.cooldownGroup,
              {.popup = {.centre = kConfirmCentre, .size = {250, 150}, .dimArea = DimArea::band, .lifetime = visit()},
               .question = question,
               .okText = g.text(text::ok),
               .cancelText = g.text(text::cancel),
               .onOk = [this, kind, gems = offer.gems](Popup&) { buy(kind, gems); }});
}

void GrandArenaScene::buy(std::string_view kind, std::int64_t gems) {
  Game& g = game();
  // `gems` is the price quoted in the offer and serves just this test, as the request sends the
  // player and the kind but no price. Holding exactly the price is enough: 50 gems pay for an
  // offer of 50.
  if (playerWallet(g).gem < gems) {
    notice(g.text(text::gemShort));
    // The notice is shown in any case; the way to buy gems opens on top of it when the game has
    // that hook.
    if (g.hooks.gemCharge) g.hooks.gemCharge(*this);
    return;
  }
  // The gems are spent on the server whether or not the player is still here.
  g.asker.ask(
      GrandBuyAsk{.aid = playerAid(g), .kind = kind}, kGameLifetime,
      [this, kind, visit = visit()](std::int64_t gem) {
        Game& g = game();
        Wallet& wallet = playerWallet(g);
        // The reply holds the new balance, not the amount spent, so it is assigned. The wallet and
        // the menu's gem count belong to the whole game and are updated before the test of the
        // visit.
        wallet.gem = gem;
        drawTopValue(g.menu, wallet.money, wallet.gem, wallet.stamina, wallet.staminaMax, {TopValue::gem});
        // The id was taken when the request was sent, so a reply that comes after the player has
        // left does not reload this scene.
        if (!g.platform.lifetimes.alive(visit)) return;
        if (kind == kCool) countDownTimer_.stop();
        loadGrandStatus();
      },
      [this, visit = visit()](Trouble trouble) {
        // Network trouble is reported even after the player has left, while the refusal text needs
        // the visit to be alive.
        if (trouble == Trouble::network) return game().asker.tell(trouble);
        if (game().platform.lifetimes.alive(visit)) notice(game().text(text::requestFailed));
      });
}

void GrandArenaScene::collect() {
  Game& g = game();
  g.asker.ask(
      GrandCoinAsk{.aid = playerAid(g)}, visit(),
      [this](std::string coins) {
        game().kit.play("sound/sell.wav");
        coinResultView(coins);
        // The number may have gone while the request was under way, for example when the wait
        // ended and the front was emptied for a reload. The result is shown all the same.
        if (!coinNum_.live()) return;
        // The place is read before the node is removed, and the new text takes it over. The stored
        // amount becomes "0" without another status request.
        const Point at{coinNum_.x(), coinNum_.y()};
        coinNum_.remove();
        coinNum_ = drawText(game().kit, layers_.bgGroup, "0", {.size = 11, .outline = Outline::full});
        coinNum_.at(at.x, at.y);
      },
      [this](Trouble trouble) {
        // After any failure the shown amount stays as it was, since the success handler is the one
        // that replaces it.
        if (trouble == Trouble::network) return game().asker.tell(trouble);
        notice(game().text(text::collectFailed));
      });
}

}  // namespace hm
