/*
 * Lets the player pick a base soul and feed it pieces of other souls for gold. The screen has two
 * states, told apart by baseSoul_: without a base it lists the held souls, and chooseBase moves it
 * on to the material picker, the gauge and the price, while dropBase leads back. The drawing works
 * from held_, a snapshot of the local soul table, so each reload of that table has to be followed
 * by readSouls. A finished compound updates the wallet, reloads the table and enters chooseBase
 * again with the fresh record. While that reload runs, reloading_ blocks input.
 */
#include "scenes/heroes/compound_scene.h"

#include <algorithm>

#include "base/json.h"
#include "core/game.h"
#include "core/menu_calls.h"
#include "core/net/ask_calls.h"
#include "core/player_fields.h"
#include "core/store/local_tables.h"
#include "core/store/table_rebuild.h"
#include "core/store/text_table.h"
#include "core/ui/gauges.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/scroll_view.h"
#include "core/ui/text.h"
#include "core/ui/thumbnails.h"
#include "core/ui/toast.h"
#include "core/ui/toolkit_base.h"
#include "core/ui/windows.h"
#include "core/wallet.h"
#include "platform/platform.h"
#include "rules/costs.h"
#include "rules/descriptions.h"
#include "rules/rule_help.h"
#include "scenes/heroes/item_requests.h"
#include "scenes/heroes/soul_store.h"
#include "scenes/heroes/workshop.h"
#include "text/ids.h"

namespace hm {
namespace {

constexpr std::string_view kMusicKey = "dscomp";
constexpr std::string_view kDoneSound = "sound/common/enmax.wav";
// Gold for one piece fed: three pieces cost 15000. The price line, the confirmation and the
// request each work the sum out from the picker's current use.
constexpr std::int64_t kUnitPrice = 5000;
constexpr double kPanelX = 68, kPanelY = 100;
constexpr double kInfoX = 205;
constexpr Point kGaugeAt{205, 132};
constexpr double kTickerY = 196, kFilterY = 220;
constexpr double kListTop = 240, kListHeight = 178, kListWidth = 306;
// Two cards and the gap of 4 between them take 300 of the list's 306.
constexpr double kBarWidth = 148, kBarHeight = 62;
constexpr Color kGrey{160, 160, 160, 255};
constexpr TextId kFilterTexts[] = {text::compoundFilterAll, text::attributeFire,  text::attributeWater,
                                   text::attributeWind,     text::attributeEarth, text::attributeLight,
                                   text::attributeDark};

// The base list shows a soul's picture a step earlier than its panel does.
int listStage(int level) { return level <= 1 ? 1 : level <= 3 ? 2 : 3; }

}  // namespace

// The picker is handed the gauge, so both work on the same one for the whole visit.
CompoundScene::CompoundScene(Game& game) : Scene(game), gauge_(game, visit()), picker_(game, gauge_, visit()) {}
CompoundScene::~CompoundScene() = default;

void CompoundScene::init(const Post&) {
  filter_ = 0;
  baseSoul_.reset();
  help_ = openWorkshop(*this, "dscomp", kMusicKey, layers_.root,
                       {&layers_.bg, &layers_.panel, &layers_.ticker, &layers_.filters, &layers_.list, &layers_.gauge,
                        &layers_.price, &layers_.fly, &layers_.confirm});
  Game& g = game();
  g.asker.ask(CompoundCheckAsk{.aid = playerAid(g)}, visit(), [this](double point) {
    // Kept before anything is drawn, because it is the gain that the picker later counts for each
    // piece.
    point_ = point;
    Game& g = game();
    g.rebuilds.localDBreload(
        OwnedTable::dragonSouls, playerAid(g),
        [this](bool) {
          // The reload's result flag is ignored: the screen is drawn from whatever the local table
          // holds now.
          readSouls();
          drawBackground();
          drawBasePanel();
          drawTicker();
          drawBaseList(0);
        },
        visit());
  });
}

void CompoundScene::final() { closeWorkshop(game(), layers_.root); }

std::optional<int> CompoundScene::base() const {
  if (!baseSoul_) return std::nullopt;
  return baseSoul_->soul.no;
}

void CompoundScene::drawBackground() {
  Game& g = game();
  Toolkit& kit = g.kit;
  layers_.bg.allDelete();
  layers_.bg.insert(setImage(kit, "image/document/map/map_1_2.png").at(160, 240).scale(0.5));
  Node dim = kit.display.rect(0, 0, 320, 480);
  dim.color({0, 0, 0, 120});
  dim.at(160, 240);
  layers_.bg.insert(dim);
  makeGeneralWindow(kit, layers_.bg, 160, 230, 316, 390, {.color = {20, 24, 40, 245}});
  Node help = setImage(kit, "image/ui/party/help.png").at(296, 56).scale(0.4);
  layers_.bg.insert(help);
  push(kit, help, [this] { help_->makeHelpView("compound", playerAid(game())); }, {.lifetime = visit()});
}

// Replaces the whole snapshot, so references and iterators into the old held_ are no longer valid
// afterwards.
void CompoundScene::readSouls() { held_ = readHeldSouls(game().db); }

std::optional<SoulNaming> CompoundScene::masterOf(int no, int level) { return soulNaming(game().db, no, level); }

void CompoundScene::drawBasePanel() {
  Game& g = game();
  Toolkit& kit = g.kit;
  layers_.panel.allDelete();
  layers_.panel.insert(setImage(kit, "image/ui/dragonsoul/dragonsoul_base.png").at(kPanelX, kPanelY).scale(0.44));
  // Without a base the panel holds only the prompt, and the code below can read baseSoul_ freely.
  if (!baseSoul_) {
    // Where the base's name and effects will stand, clear of the help button in the corner.
    return drawWorkshopPrompt(g, layers_.panel,
                              {.centre = {kInfoX, 112},
                               .width = 144,
                               .height = 112,
                               .title = text::compoundIntroTitle,
                               .lines = text::compoundIntro});
  }
  const HeldSoul& soul = baseSoul_->soul;
  layers_.panel.insert(setImage(kit, "image/document/soul/" + std::to_string(soul.no) + "_" +
                                         std::to_string(soulAnnounceTier(soul.lv)) + ".png")
                           .at(kPanelX, kPanelY)
                           .scale(0.75));
  GeneralButton change =
      makeGeneralButton(kit, layers_.panel, "image/ui/general/button_120x40.png", {kPanelX, kPanelY + 60},
                        g.text(text::changeTarget), {.size = 10, .xScale = 0.6, .yScale = 0.55});
  push(kit, change.group, [this] { dropBase(); }, {.lifetime = visit()});
  layers_.panel.insert(setImage(kit, "image/ui/dragonsoul/name_bar.png").at(kInfoX, 58).scale(0.34, 0.5));
  flexibleLengthText(kit, layers_.panel, baseSoul_->master.name, 32, {.size = 11, .outline = Outline::full})
      .at(kInfoX, 58);
  // A level of 0 means that the player holds pieces but not yet the soul itself, so a text stands
  // in for the number.
  const std::string level = soul.lv > 0 ? "Lv：" + std::to_string(soul.lv) : g.text(text::soulPiecesOnly);
  // If no description can be made, the level line is still shown, with nothing under it.
  const Result<std::string> effects = makeDSdescription(g.db, soul.no, g.texts);
  drawText(kit, layers_.panel, level + "\n" + (effects ? *effects : std::string()),
           {.size = 9, .outline = Outline::none, .boxWidth = 180})
      .anchor(0.5, 0)
      .at(kInfoX, 72);
}

// One line moving leftwards across a band, and again from the right when it has gone far enough.
void CompoundScene::drawTicker() {
  Game& g = game();
  Toolkit& kit = g.kit;
  layers_.ticker.allDelete();
  Node band = kit.display.group();
  layers_.ticker.insert(band);
  Node strip = kit.display.rect(0, 0, 306, 18);
  strip.color({10, 12, 24, 230});
  strip.at(160, kTickerY);
  band.insert(strip);
  // Brass hairlines edge the band, so it reads as part of the window rather than a hole in it.
  for (const double dy : {-8.5, 8.5}) {
    Node line = kit.display.rect(0, 0, 306, 1);
    line.color({200, 155, 60, 255});
    line.at(160, kTickerY + dy);
    band.insert(line);
  }
  Node line = drawText(kit, band, g.text(baseSoul_ ? text::compoundTickerFeed : text::compoundTickerChoose),
                       {.size = 10, .outline = Outline::none});
  // With the anchor on the left edge, x is where the text begins. It starts at 320, right of the
  // band, which spans 7 to 313.
  line.anchor(0, 0.5);
  maskToArea(band, 160, kTickerY, 306, 18);
  // The end point has to lie further left than the text is wide, or its tail would vanish in view:
  // stopping at -400 clears a line up to 407 wide. Each time goes with its distance, so both texts
  // move at nearly the same pace: 720 in 8 seconds is 90 a second, 520 in 6 seconds about 87.
  const double past = baseSoul_ ? 400 : 200;
  const double ms = baseSoul_ ? 8000 : 6000;
  // The function refers to itself only weakly. The lasting reference sits in the line's tap
  // handler, so once that is released with the line, lock() gives null and no new round starts.
  auto run = std::make_shared<std::function<void()>>();
  *run = [this, line, past, ms, weak = std::weak_ptr<std::function<void()>>(run)]() mutable {
    line.at(320, kTickerY);
    game().kit.tweens.to(line, {.x = -past}, {.time = ms, .lifetime = visit(), .onComplete = [weak] {
                                                if (auto again = weak.lock()) (*again)();
                                              }});
  };
  // The loop keeps itself while the line stands.
  line.onTap([run](const TapEvent&) { return false; });
  (*run)();
}

void CompoundScene::drawFilters(bool allDisabled) {
  Game& g = game();
  Toolkit& kit = g.kit;
  layers_.filters.allDelete();
  // k is both the index into kFilterTexts and the filter number given to drawBaseList, so the
  // order of the texts matters and 0 stands for all. The loop's 7 has to match the length of that
  // array.
  for (int k = 0; k < 7; ++k) {
    GeneralButton button =
        makeGeneralButton(kit, layers_.filters, "image/ui/dragonsoul/button_filter.png", {25 + 45.0 * k, kFilterY},
                          g.text(kFilterTexts[k]), {.size = 10, .xScale = 0.32, .yScale = 0.45});
    // The filter in use gets no tap handler, and while materials are being chosen none of them
    // does.
    if (allDisabled || k == filter_) {
      button.changeEffect();
      continue;
    }
    push(kit, button.group, [this, k] { drawBaseList(k); }, {.lifetime = visit()});
  }
}

void CompoundScene::drawBaseList(int filter) {
  Game& g = game();
  Toolkit& kit = g.kit;
  filter_ = filter;
  drawFilters(false);
  layers_.list.allDelete();
  std::vector<SoulListEntry> entries =
      listHeldSouls(held_, filter, [this](int no, int level) { return masterOf(no, level); });
  // Drops souls with neither a level nor a piece. One with a level but no pieces stays, since it
  // can still be a base.
  std::erase_if(entries, [](const SoulListEntry& e) { return e.soul.lv <= 0 && e.soul.qty <= 0; });
  // Rounded up, so that an odd last card gets its row: 5 entries make 3 rows, 198 high at 66 each,
  // against a view of 178.
  const std::size_t rows = (entries.size() + 1) / 2;
  ScrollList list =
      makeScrollList(kit, layers_.list,
                     {.centreX = 160,
                      .centreY = kListTop + kListHeight / 2,
                      .width = kListWidth,
                      .height = kListHeight,
                      .scrollHeight = scrollReach((kBarHeight + 4) * static_cast<double>(rows), kListHeight),
                      .bar = ScrollBarStyle{.dx = kListWidth - 3}});
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const SoulListEntry& entry = entries[k];
    Node bar = kit.display.group();
    list.content.insert(bar);
    // Even entries go left and odd ones right, centred at x = 84 and 236. Entries 0 and 1 are
    // centred at y = 273, entries 2 and 3 one pitch of 66 lower, at 339.
    bar.at(160 + (k % 2 == 0 ? -1 : 1) * (kBarWidth / 2 + 2),
           kListTop + (kBarHeight + 4) * (static_cast<double>(k / 2) + 0.5));
    bar.insert(setImage(kit, "image/ui/dragonsoul/base.png").scale(kBarWidth / 460, kBarHeight / 112));
    makeItemThum(kit, bar, entry.soul.no, {.values = ItemThumbValues{.rank = listStage(entry.soul.lv)}})
        .group.at(-48, 0)
        .scale(0.8);
    bar.insert(setImage(kit, "image/ui/dragonsoul/name_bar.png").at(22, -18).scale(0.22, 0.42));
    flexibleLengthText(kit, bar, entry.master.name, 18, {.size = 9, .outline = Outline::full}).at(22, -18);
    if (entry.soul.lv > 0) {
      drawText(kit, bar, "Lv：" + std::to_string(entry.soul.lv),
               {.size = 9, .color = color::yellow, .outline = Outline::full})
          .at(22, -2);
    } else {
      drawText(kit, bar, g.text(text::soulPiecesOnly), {.size = 9, .color = kGrey, .outline = Outline::full})
          .at(22, -2);
    }
    // High enough that the count under the gauge clears the card's rim.
    drawPiecesGauge(kit, bar, {22, 9}, 70, 7, 8, entry.soul);
    // The entry is captured by value, because entries ends with this method while the card stays.
    // During a reload the tap is swallowed without any effect.
    bar.onTap([this, entry](const TapEvent&) {
      if (reloading_) return true;
      game().kit.play(kClickSound);
      chooseBase(entry);
      return true;
    });
  }
}

void CompoundScene::chooseBase(const SoulListEntry& entry) {
  layers_.list.allDelete();
  baseSoul_ = entry;
  picker_.clear();
  const HeldSoul& soul = entry.soul;
  // The level is held within 0 and kTopSoulLevel for the gauge, and the pieces already held count
  // as the progress made.
  gauge_.setTarget(
      layers_.gauge, kGaugeAt, 150,
      {.level = std::clamp(soul.lv, 0, kTopSoulLevel), .progress = static_cast<double>(soul.qty), .needs = soulNeeds()},
      LevelGaugePreview::Text::soul);
  // Draws the gauge without any gain and, through drawPrice, the price. The picker has to be empty
  // by now, or pieces chosen for the former base would still be charged, and baseSoul_ has to be
  // set, or drawPrice would return before drawing anything.
  drawGauge(0, 0);
  drawBasePanel();
  drawTicker();
  drawMaterials();
}

// Goes back to choosing a base. It does nothing while reloading_ is set, so a caller that finishes
// a reload has to clear the flag first.
void CompoundScene::dropBase() {
  if (reloading_) return;
  picker_.clear();
  gauge_.clear();
  layers_.price.allDelete();
  // Reset before the three draws, since the panel and the ticker choose their content by whether a
  // base is set.
  baseSoul_.reset();
  drawBasePanel();
  drawTicker();
  drawBaseList(0);
}

void CompoundScene::drawMaterials() {
  drawFilters(true);
  std::vector<PickerMaterial> materials;
  // Sorted in a copy, so that held_ keeps the order in which it was read. The largest stocks come
  // first, and the stable sort leaves equal ones in their former order.
  std::vector<HeldSoul> sources = held_;
  std::stable_sort(sources.begin(), sources.end(), [](const HeldSoul& a, const HeldSoul& b) { return a.qty > b.qty; });
  for (const HeldSoul& soul : sources) {
    // A soul is no material for itself, and one without pieces has nothing to feed.
    if (soul.qty <= 0 || soul.no == baseSoul_->soul.no) continue;
    // The naming is looked up at level 1, whatever the soul's own level, for its name and usetype.
    // Souls whose usetype differs from the base's, or that have no naming, are left out.
    const std::optional<SoulNaming> master = masterOf(soul.no, 1);
    if (!master || master->usetype != baseSoul_->master.usetype) continue;
    materials.push_back({.no = soul.no, .qty = soul.qty, .name = master->name});
  }
  // The picker takes over the layer of the base list, which chooseBase has emptied. Every piece
  // gives the same gain, point_, whichever soul it comes from.
  picker_.build({.layout = MaterialPickerSetup::Layout::bars,
                 .layer = layers_.list,
                 .flyLayer = layers_.fly,
                 .centreX = 160,
                 .top = kListTop,
                 .width = kListWidth,
                 .height = kListHeight,
                 .materials = std::move(materials),
                 .gainOf = [this](int) { return point_; },
                 .maxNotice = game().text(text::compoundAtMax),
                 .redraw = [this] { drawPrice(); }});
}

// The gauge, and with it the price and the compound button.
void CompoundScene::drawGauge(double before, double after) {
  gauge_.draw(before, after);
  drawPrice();
}

void CompoundScene::drawPrice() {
  Game& g = game();
  Toolkit& kit = g.kit;
  layers_.price.allDelete();
  if (!baseSoul_) return;
  const std::int64_t price = kUnitPrice * unitsOf(picker_.use());
  layers_.price.insert(setImage(kit, "image/ui/general/icon_gold.png").at(150, 172).scale(0.4));
  drawText(kit, layers_.price, std::to_string(price), {.size = 11, .outline = Outline::full})
      .anchor(0, 0.5)
      .at(162, 172);
  GeneralButton button = makeGeneralButton(kit, layers_.price, "image/ui/general/button_120x40.png", {262, 172},
                                           g.text(text::itemCraft), {.size = 11, .xScale = 0.6, .yScale = 0.6});
  // With nothing chosen the button is drawn but takes no tap, so confirmCompound is reached from
  // here only with at least one piece.
  if (price == 0) {
    button.changeEffect();
    return;
  }
  push(kit, button.group, [this] { confirmCompound(); }, {.lifetime = visit()});
}

void CompoundScene::confirmCompound() {
  Game& g = game();
  if (reloading_) return;
  // Having chosen pieces is not enough, since the gain of one may be a fraction: at 0.3 each,
  // three pieces make 0.9 and are turned down, while four make 1.2 and pass.
  if (picker_.accumulated() < 1) {
    makeNoticeWindow(g.kit, g.text(text::compoundTooFew));
    return;
  }
  const std::int64_t price = kUnitPrice * unitsOf(picker_.use());
  openConfirm(g.kit, layers_.confirm,
              {.popup = {.size = {250, 150},
                         .picture = "image/ui/general/base_4.png",
                         .dimArea = DimArea::band,
                         .lifetime = visit()},
               .question = g.text(text::compoundConfirm, {std::to_string(price)}),
               .okText = g.text(text::itemCraft),
               .cancelText = g.text(text::cancel),
               .onOk = [this](Popup& popup) { compound(popup); }});
}

void CompoundScene::compound(Popup popup) {
  Game& g = game();
  // The base and the use are copied now, because the player may leave or the choice may be cleared
  // before the reply comes.
  const int baseNo = baseSoul_->soul.no;
  const UseList use = picker_.use();
  const std::int64_t price = kUnitPrice * unitsOf(use);
  // The request outlives the visit, so that gold and souls are brought up to date even when the
  // player has left the screen. The handler therefore carries the visit's id as a value and must
  // not touch this until it has checked that the visit is alive.
  g.asker.ask(CompoundAsk{.aid = playerAid(g), .base = baseNo, .gold = price, .use = use}, kGameLifetime,
              [this, &g, popup, baseNo, visit = visit()](Compounded reply) mutable {
                // Done before the visit is checked, because the wallet belongs to the game and not
                // to this scene.
                if (reply.money) {
                  Wallet& wallet = playerWallet(g);
                  wallet.money = *reply.money;
                  drawTopValue(g.menu, wallet.money, wallet.gem, wallet.stamina, wallet.staminaMax, {TopValue::money});
                }
                // The scene is gone, but the local table still has to learn of the change, so it
                // is reloaded with nothing to draw afterwards.
                if (!g.platform.lifetimes.alive(visit)) {
                  g.rebuilds.localDBreload(OwnedTable::dragonSouls, playerAid(g));
                  return;
                }
                g.kit.play(kDoneSound);
                popup.close();
                // Until the souls are read again the screen still shows the choice that was sent: it takes no input.
                reloading_ = true;
                // A fully transparent sheet that swallows touches and taps. At 390 high around y =
                // 230 it covers 35 to 425, the same height as the scene's window, and leaves what
                // lies above and below alone.
                Node hold = g.kit.display.rect(0, 0, 320, 390);
                hold.color({0, 0, 0, 0});
                hold.at(160, 230);
                hold.onTouch([](const TouchEvent&) { return true; });
                hold.onTap([](const TapEvent&) { return true; });
                layers_.confirm.insert(hold);
                g.rebuilds.localDBreload(
                    OwnedTable::dragonSouls, playerAid(g),
                    [this, baseNo, hold](bool) mutable {
                      hold.remove();
                      // Cleared before the calls below: dropBase returns at once while the flag is
                      // set, and the screen would keep the old choice.
                      reloading_ = false;
                      readSouls();
                      // Looked up again by number, since baseSoul_ still holds the level and
                      // pieces from before the compound.
                      const auto found = std::find_if(held_.begin(), held_.end(),
                                                      [baseNo](const HeldSoul& s) { return s.no == baseNo; });
                      if (found == held_.end()) return dropBase();
                      // The naming is fetched for the new level. If it or the soul itself cannot
                      // be found, the screen falls back to choosing a base.
                      const std::optional<SoulNaming> master = masterOf(baseNo, soulMasterLevel(found->lv));
                      if (!master) return dropBase();
                      // Starts the next round on the same base: the picker is emptied of the spent
                      // pieces, and gauge, panel and materials are drawn from the new snapshot.
                      chooseBase({*found, *master});
                    },
                    visit);
              });
}

}  // namespace hm
