/*
 * Runs the improvement screen through its stages: hero list, slot choice, then one slot with its
 * gauge, stats, buttons and materials. How far the player has come is held in `hero_`, `choice_`
 * and `slot_`; the server's reply fills `choice_`, and `chosenSlot` needs both it and `slot_`. The
 * picker keeps the chosen units and calls back into `drawButtons`, which prices them again. After
 * an improvement the reply goes into the wallet and the local tables, and the hero is asked for
 * once more, so the slot is redrawn from a new answer.
 */
#include "scenes/heroes/improve_scene.h"

#include <algorithm>

#include "base/json.h"
#include "base/numbers.h"
#include "core/game.h"
#include "core/hooks.h"
#include "core/menu_calls.h"
#include "core/navigation.h"
#include "core/net/ask_calls.h"
#include "core/player_fields.h"
#include "core/store/local_tables.h"
#include "core/store/masters.h"
#include "core/store/table_calls.h"
#include "core/ui/announcement.h"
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
#include "rules/item_master.h"
#include "rules/rule_help.h"
#include "rules/stats.h"
#include "scenes/heroes/hero_draw.h"
#include "scenes/heroes/hero_store.h"
#include "scenes/heroes/workshop.h"
#include "text/ids.h"

namespace hm {
namespace {

constexpr std::string_view kMusicKey = "eqimp";
constexpr std::string_view kDoneSound = "sound/common/enmax.wav";
constexpr std::string_view kEmptyFrame = "image/ui/hero/equip_100.png";
constexpr Point kFrameAt{44, 84};
constexpr double kSlotX[] = {108, 154};
constexpr double kSlotY[] = {62, 102, 142};
constexpr double kPanelX = 248, kPanelY = 103, kPanelW = 128, kPanelH = 112;
constexpr double kLineStep = 12;
// Seven lines of 12 take 84 of the 88 that remain once the title has its 24 of the panel's 112.
constexpr std::size_t kVisibleLines = 7;
constexpr Point kGaugeAt{150, 186};
constexpr double kNavY = 190;
constexpr double kButtonY = 240;
constexpr double kImproveX = 96, kGemX = 212;
constexpr double kListTop = 258, kListHeight = 166, kListWidth = 300;
constexpr double kHeroStep = 58;
constexpr Color kBonusGreen{110, 235, 110, 255};

}  // namespace

// The picker is given the scene's own gauge, so `gauge_` has to stay declared before `picker_` in
// the class: members are built in the order of declaration.
ImproveScene::ImproveScene(Game& game) : Scene(game), gauge_(game, visit()), picker_(game, gauge_, visit()) {}
ImproveScene::~ImproveScene() = default;

// An entry starts at the hero list, with no hero and no slot carried over. `openWorkshop` is
// handed the layers by address and has to come first, because the calls after it draw into them.
void ImproveScene::init(const Post&) {
  hero_ = 0;
  slot_.reset();
  help_ = openWorkshop(*this, "eqimp", kMusicKey, layers_.root,
                       {&layers_.bg, &layers_.frame, &layers_.change, &layers_.slots, &layers_.nav, &layers_.detail,
                        &layers_.gauge, &layers_.buttons, &layers_.list, &layers_.fly, &layers_.confirm});
  drawBackground();
  drawFrame();
  showHeroList();
}

void ImproveScene::touch(const TouchEvent&) {}

void ImproveScene::final() { closeWorkshop(game(), layers_.root); }

void ImproveScene::drawBackground() {
  Game& g = game();
  Toolkit& kit = g.kit;
  layers_.bg.insert(setImage(kit, "image/ui/general/base.png").at(160, 240).scale(0.5));
  makeGeneralWindow(kit, layers_.bg, 160, 103, 312, 124, {.color = {20, 24, 40, 245}});
  makeGeneralWindow(kit, layers_.bg, 160, kListTop + kListHeight / 2, 312, kListHeight + 8,
                    {.color = {20, 24, 40, 225}});
  Node help = setImage(kit, "image/ui/party/help.png").at(296, 190).scale(0.4);
  layers_.bg.insert(help);
  push(kit, help, [this] { help_->makeHelpView("improve", playerAid(game())); }, {.lifetime = visit()});
}

// The empty frame, and the chosen hero in it once the server has told of the hero.
void ImproveScene::drawFrame() {
  Toolkit& kit = game().kit;
  layers_.frame.allDelete();
  layers_.frame.insert(setImage(kit, kEmptyFrame).at(kFrameAt.x, kFrameAt.y).scale(0.5));
  if (!choice_) return;
  makeHeroThum(kit, layers_.frame, choice_->no,
               HeroThumbValues{.lv = choice_->lv, .rank = choice_->rank, .color = choice_->color})
      .group.at(kFrameAt.x, kFrameAt.y);
}

void ImproveScene::showNav(TextId text) {
  Game& g = game();
  Toolkit& kit = g.kit;
  layers_.nav.allDelete();
  layers_.nav.insert(setImage(kit, "image/ui/general/title_bar.png").at(150, kNavY).scale(0.62, 0.6));
  drawText(kit, layers_.nav, g.text(text), {.size = 11, .outline = Outline::full}).at(150, kNavY);
}

void ImproveScene::showHeroList() {
  Game& g = game();
  Toolkit& kit = g.kit;
  layers_.list.allDelete();
  showNav(text::improveChooseHero);
  drawPrompt(text::improveIntro);
  std::vector<ListedHero> heroes;
  const Result<std::vector<Json>> rows = g.db.getDBdataSQLite(
      {.table = "heroes", .columns = {"no", "lv", "rank", "color"}, .order = "lv DESC", .limit = 9999});
  // A failed read is treated like owning no heroes: the list stays empty and no notice appears.
  if (rows) {
    for (const Json& row : *rows)
      heroes.push_back({row["no"].integer(0), row["lv"].integer(1), row["rank"].integer(1), row["color"].integer(1)});
  }
  // The query orders by level alone; this second sort also settles equal levels by hero number, so
  // the order is the same each time.
  heroes = improveHeroOrder(std::move(heroes));
  // Rounds up to whole rows of five: 11 heroes give (11 + 4) / 5 = 3 rows, and none give 0.
  const std::size_t lines = (heroes.size() + 4) / 5;
  ScrollList list = makeScrollList(kit, layers_.list,
                                   {.centreX = 160,
                                    .centreY = kListTop + kListHeight / 2,
                                    .width = kListWidth,
                                    .height = kListHeight,
                                    .scrollHeight = scrollReach(kHeroStep * static_cast<double>(lines), kListHeight),
                                    .bar = ScrollBarStyle{.dx = kListWidth - 3}});
  for (std::size_t k = 0; k < heroes.size(); ++k) {
    const ListedHero& hero = heroes[k];
    Thumbnail thumb = makeHeroThum(kit, list.content, hero.no,
                                   HeroThumbValues{.lv = hero.lv, .rank = hero.rank, .color = hero.color});
    // Columns 0 to 4 are shifted by 2 so that the middle one sits on x 160. Index 7 falls in
    // column 2 of row 1, at x 160 and y 258 + 58 * 1.5 = 345.
    thumb.group
        .at(160 + (static_cast<double>(k % 5) - 2) * kHeroStep,
            kListTop + kHeroStep * (static_cast<double>(k / 5) + 0.5))
        .scale(0.9);
    // The number is copied into the handler, because `heroes` is a local that is gone by the time
    // of a tap.
    thumb.group.onTap([this, no = hero.no](const TapEvent&) {
      game().kit.play(kClickSound);
      chooseHero(no);
      return true;
    });
  }
}

// Forgets the previous hero's reply and slot before asking for the new one. Until the answer comes
// the frame is drawn empty, and nothing can read the old hero's slots through `choice_`.
void ImproveScene::chooseHero(int heroNo) {
  layers_.list.allDelete();
  layers_.nav.allDelete();
  hero_ = heroNo;
  slot_.reset();
  choice_.reset();
  drawFrame();
  loadHero();
}

// Asks for the hero's slots and rebuilds the screen from the reply. It runs after a hero is chosen
// and again after an improvement, and `slot_` tells the two apart: empty leads to the prompt for a
// slot, set leads back to that slot with its new values.
void ImproveScene::loadHero() {
  Game& g = game();
  Toolkit& kit = g.kit;
  layers_.change.allDelete();
  GeneralButton change =
      makeGeneralButton(kit, layers_.change, "image/ui/general/button_120x40.png", {kFrameAt.x, kFrameAt.y + 48},
                        g.text(text::changeTarget), {.size = 10, .xScale = 0.55, .yScale = 0.55});
  push(kit, change.group, [this] { dropHero(); }, {.lifetime = visit()});
  // Tied to this visit, unlike the ask in `improve`, because the reply serves nothing but this
  // screen and its handler works on the scene's members throughout.
  g.asker.ask(ImproveChoiceAsk{.aid = playerAid(g), .hero = hero_}, visit(), [this](ChoiceReply reply) {
    choice_ = std::move(reply);
    drawFrame();
    drawSlots();
    if (slot_) {
      showSlot();
    } else {
      showNav(text::improveChooseSlot);
      drawPrompt(text::improveSlotIntro);
      Game& game = this->game();
      drawText(game.kit, layers_.list, game.text(text::improveMaterialsLater),
               {.size = 10, .color = {200, 190, 170, 255}, .boxWidth = kListWidth - 40, .align = TextAlign::center})
          .at(160, kListTop + kListHeight / 2);
    }
  });
}

// Back to the list; the hero stays in the frame until another is chosen.
void ImproveScene::dropHero() {
  layers_.change.allDelete();
  layers_.slots.allDelete();
  layers_.detail.allDelete();
  layers_.buttons.allDelete();
  // The gauge and the picker hold state of their own besides what they draw, so they are cleared
  // through their own methods and not just by emptying a layer.
  gauge_.clear();
  picker_.clear();
  slot_.reset();
  showHeroList();
}

void ImproveScene::drawSlots() {
  Toolkit& kit = game().kit;
  layers_.slots.allDelete();
  if (!choice_) return;
  for (int at = 0; at < 6; ++at) {
    const SlotEntry& entry = choice_->slots[static_cast<std::size_t>(at)];
    // Slots fill two columns, left to right and then down: index 3 gives 3 % 2 = 1 and 3 / 2 = 1,
    // so x 154 and y 102.
    const Point place{kSlotX[at % 2], kSlotY[at / 2]};
    // The loop counts from 0 and `slot_` from 1, hence the + 1. With slot 4 chosen all indexes but
    // 3 are dimmed; with none chosen, no slot is.
    const bool dimmed = slot_ && *slot_ != at + 1;
    if (!entry.no) {
      Node frame = setImage(kit, kEmptyFrame).at(place.x, place.y).scale(0.37);
      layers_.slots.insert(frame);
      if (dimmed) frame.alpha(0.5);
      // Leaves before the tap handler is attached, so an empty slot does not react to a tap.
      continue;
    }
    Thumbnail thumb = makeItemThum(kit, layers_.slots, *entry.no, {.stars = entry.lv});
    thumb.group.at(place.x, place.y).scale(0.74);
    if (dimmed) thumb.group.alpha(0.5);
    thumb.group.onTap([this, slot = at + 1](const TapEvent&) {
      chooseSlot(slot);
      return true;
    });
  }
}

// A slot whose item has too low a colour is drawn and can be tapped like the others, so it is
// turned away here with a notice. In that case `slot_` is not touched and the slot chosen before
// stays chosen.
void ImproveScene::chooseSlot(int slot) {
  Game& g = game();
  g.kit.play(kClickSound);
  if (!choice_ || !improvable(choice_->slots[static_cast<std::size_t>(slot - 1)])) {
    makeNoticeWindow(g.kit, g.text(text::improveColourLow));
    return;
  }
  slot_ = slot;
  showSlot();
}

// Call only with `choice_` and `slot_` both set, as neither is checked. The reference points into
// `choice_`, so it must not be kept past the next reply or a change of hero.
const SlotEntry& ImproveScene::chosenSlot() const { return choice_->slots[static_cast<std::size_t>(*slot_ - 1)]; }

// The chosen slot with nothing chosen for it: its panel, its gauge, the buttons and the materials.
void ImproveScene::showSlot() {
  layers_.nav.allDelete();
  drawSlots();
  // The units are dropped before anything is drawn, since `drawButtons` prices whatever the picker
  // holds and units picked for another slot would be counted in.
  picker_.clear();
  layers_.list.allDelete();
  // The gauge gets its target and is drawn before the buttons, because `drawButtons` asks
  // `gauge_.max()` which of them are live.
  gauge_.setTarget(layers_.gauge, kGaugeAt, 180, slotGaugeStart(choice_->exp, chosenSlot()),
                   LevelGaugePreview::Text::slot);
  drawDetail();
  gauge_.draw(0, 0);
  drawButtons();
  drawMaterials();
}

// The detail panel's place while no equipment is chosen: what the screen is for.
void ImproveScene::drawPrompt(TextId lines) {
  layers_.detail.allDelete();
  drawWorkshopPrompt(game(), layers_.detail,
                     {.centre = {kPanelX, kPanelY},
                      .width = kPanelW,
                      .height = kPanelH,
                      .title = text::improveIntroTitle,
                      .lines = lines});
}

void ImproveScene::drawDetail() {
  Game& g = game();
  Toolkit& kit = g.kit;
  layers_.detail.allDelete();
  const SlotEntry& slot = chosenSlot();
  // `slot.no` is read without a test: `chooseSlot` lets a slot through only if `improvable` found
  // an item in it.
  const Json& row = g.masters.getITEMMASTER(ItemId{*slot.no});
  const ItemMaster master = itemMasterFrom(row);
  makeGeneralWindow(kit, layers_.detail, kPanelX, kPanelY, kPanelW, kPanelH, {.color = {0, 0, 0, 150}});
  flexibleLengthText(kit, layers_.detail, master.name, 30,
                     {.size = 11, .color = color::yellow, .outline = Outline::full})
      .at(kPanelX, kPanelY - kPanelH / 2 + 12);
  // The callback reads the item's master row, where a stat that is not given counts as 0 and so
  // gets no line.
  const std::vector<SlotStatLine> lines =
      slotStatLines([&row](std::string_view key) { return row[key].number(0); }, choice_->exp, slot);
  const double top = kPanelY - kPanelH / 2 + 24;
  const double height = kLineStep * static_cast<double>(kVisibleLines);
  // With 9 lines the content is 108 high in a view of 84, so it scrolls and shows a bar; with 7 or
  // fewer the bar is left out.
  ScrollList list = makeScrollList(
      kit, layers_.detail,
      {.centreX = kPanelX,
       .centreY = top + height / 2,
       .width = kPanelW - 6,
       .height = height,
       .scrollHeight = scrollReach(kLineStep * static_cast<double>(lines.size()), height),
       .bar = lines.size() > kVisibleLines ? std::optional(ScrollBarStyle{.dx = kPanelW - 9}) : std::nullopt});
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const SlotStatLine& line = lines[k];
    const double y = top + kLineStep * (static_cast<double>(k) + 0.5);
    const std::optional<TextId> name = statText(line.key);
    // A stat that has no text of its own is shown by its raw key.
    Node stat = drawText(kit, list.content, (name ? g.text(*name) : line.key) + " +" + numberText(line.value),
                         {.size = 9, .outline = Outline::full});
    stat.anchor(0, 0.5).at(kPanelX - kPanelW / 2 + 8, y);
    // The bonus is placed 4 past the measured end of the stat's text, so the stat has to be drawn
    // first and its node kept.
    if (line.bonus) {
      drawText(kit, list.content, "+" + numberText(*line.bonus),
               {.size = 9, .color = kBonusGreen, .outline = Outline::full})
          .anchor(0, 0.5)
          .at(kPanelX - kPanelW / 2 + 8 + textWidth(stat) + 4, y);
    }
  }
}

// Fills `materials_` from the local item table and gives the picker a shorter copy of it. The
// picker's gain callback and the price in `drawButtons` both search `materials_` by number, so it
// has to be filled before the picker is built and has to match the cells on show.
void ImproveScene::drawMaterials() {
  Game& g = game();
  std::vector<MaterialFacts> held;
  const Result<std::vector<Json>> rows = g.db.getDBdataSQLite({.table = "items",
                                                               .columns = {"no", "qty"},
                                                               .where = {{"qty > ?", {Json(0)}}},
                                                               .order = "qty DESC",
                                                               .limit = 9999});
  if (rows) {
    for (const Json& row : *rows) {
      const int no = row["no"].integer(0);
      const Json& master = g.masters.getITEMMASTER(ItemId{no});
      // Colour, type and name come from the master, so an item without one cannot be sorted or
      // valued and is left out.
      if (master.isNull()) continue;
      held.push_back({.no = no,
                      .qty = row["qty"].int64(0),
                      .color = master["color"].integer(1),
                      .type = master["type"].integer(0),
                      .name = itemMasterFrom(master).name});
    }
  }
  materials_ = improveMaterials(std::move(held), g.text(text::improveFragmentMark));
  std::vector<PickerMaterial> cells;
  for (const MaterialFacts& material : materials_)
    cells.push_back({.no = material.no, .qty = material.qty, .name = material.name});
  picker_.build({.layout = MaterialPickerSetup::Layout::thumbnails,
                 .layer = layers_.list,
                 .flyLayer = layers_.fly,
                 .centreX = 160,
                 .top = kListTop,
                 .width = kListWidth,
                 .height = kListHeight,
                 .materials = std::move(cells),
                 .gainOf =
                     [this](int no) {
                       // Searched anew at each call, so the callback holds no pointer into
                       // `materials_` that a refill would leave dangling. It also reads `choice_`,
                       // which has to be set for as long as the picker can call.
                       const auto found = std::find_if(materials_.begin(), materials_.end(),
                                                       [no](const MaterialFacts& m) { return m.no == no; });
                       return found == materials_.end() ? 0.0 : materialExp(choice_->exp, *found);
                     },
                 .maxNotice = game().text(text::improveAtMax),
                 .redraw = [this] { drawButtons(); }});
}

// Builds the whole button layer again, prices included. It runs when a slot is shown and as the
// picker's `redraw`, so the price and the live buttons follow the chosen units.
void ImproveScene::drawButtons() {
  Game& g = game();
  Toolkit& kit = g.kit;
  layers_.buttons.allDelete();
  if (!choice_ || !slot_) return;
  const SlotEntry& slot = chosenSlot();
  const std::int64_t price =
      improvePrice(choice_->exp, slot.color, picker_.use(), [this](int no) -> const MaterialFacts* {
        const auto found =
            std::find_if(materials_.begin(), materials_.end(), [no](const MaterialFacts& m) { return m.no == no; });
        // The pointer is used only inside `improvePrice`, while `materials_` stays as it is. A
        // null makes that function skip the units.
        return found == materials_.end() ? nullptr : &*found;
      });
  const ImproveButtons live = improveButtons(choice_->exp, slot, picker_.use(), gauge_.max());

  auto priceOver = [&](double x, std::string_view icon, std::int64_t amount) {
    layers_.buttons.insert(setImage(kit, icon).at(x - 14, kButtonY - 20).scale(0.3));
    drawText(kit, layers_.buttons, std::to_string(amount), {.size = 10, .outline = Outline::full})
        .anchor(0, 0.5)
        .at(x - 4, kButtonY - 20);
  };
  priceOver(kImproveX, "image/ui/general/icon_gold.png", price);
  priceOver(kGemX, "image/ui/general/icon_gem.png", slot.gem);

  GeneralButton improve =
      makeGeneralButton(kit, layers_.buttons, "image/ui/general/button_120x40.png", {kImproveX, kButtonY},
                        g.text(text::improveButton), {.size = 11, .xScale = 0.7, .yScale = 0.6});
  if (live.improve) {
    // The price is copied into the handler, so the amount checked on a press is the one drawn
    // above the button. A redraw replaces the button and its copy together.
    push(kit, improve.group, [this, price] { pressImprove(price); }, {.lifetime = visit()});
  } else {
    // A button that is not live is still drawn, but no handler is attached to it.
    improve.changeEffect();
  }
  GeneralButton gems = makeGeneralButton(kit, layers_.buttons, "image/ui/general/button_120x40.png", {kGemX, kButtonY},
                                         g.text(text::improveWithGems), {.size = 10, .xScale = 0.8, .yScale = 0.6});
  if (live.gems) {
    push(kit, gems.group, [this] { confirmGems(); }, {.lifetime = visit()});
  } else {
    gems.changeEffect();
  }
}

void ImproveScene::pressImprove(std::int64_t price) {
  Game& g = game();
  // Gold equal to the price is enough. When it falls short nothing is sent: the player gets a
  // notice, and the `goldCharge` hook runs if one is set.
  if (price > playerWallet(g).money) {
    makeNoticeWindow(g.kit, g.text(text::goldShort));
    if (g.hooks.goldCharge) g.hooks.goldCharge(*this);
    return;
  }
  // Paying in gold has no confirm window; the empty popup only fills the parameter that `improve`
  // closes at its end.
  improve(false, Popup{});
}

void ImproveScene::confirmGems() {
  Game& g = game();
  // This copy is for the question alone. `improve` reads the slot's gem price again when the
  // player agrees.
  const std::int64_t gem = chosenSlot().gem;
  openConfirm(g.kit, layers_.confirm,
              {.popup = {.size = {250, 150},
                         .picture = "image/ui/general/base_4.png",
                         .dimArea = DimArea::band,
                         .lifetime = visit()},
               .question = g.text(text::improveGemConfirm, {std::to_string(gem)}),
               .okText = g.text(text::improveWithGems),
               .cancelText = g.text(text::cancel),
               .onOk = [this](Popup& popup) { improve(true, popup); }});
}

// The reply reaches the wallet and the tables even once the player has left; the screen is redrawn only while it
// stands.
void ImproveScene::improve(bool withGems, Popup popup) {
  Game& g = game();
  // Hero, slot and units are copied now, because by the time of the reply the scene may have moved
  // on or its visit may be over.
  const int heroNo = hero_;
  const int slot = *slot_;
  // On the gem path the list is empty, so units that happen to be picked are not sent.
  const UseList use = withGems ? UseList{} : picker_.use();
  g.asker.ask(
      ImproveAsk{.aid = playerAid(g), .hero = heroNo, .slot = slot, .use = use, .gem = withGems ? chosenSlot().gem : 0},
      kGameLifetime, [this, &g, popup, heroNo, slot, use, withGems, visit = visit()](Improved reply) mutable {
        // The handler outlives the visit, so up to the return below it touches the scene's members
        // only where `shown` holds; the rest goes through `g` and the copies.
        const bool shown = g.platform.lifetimes.alive(visit);
        if (shown) g.kit.play(kDoneSound);
        Wallet& wallet = playerWallet(g);
        if (withGems) {
          // A balance the reply leaves out keeps the wallet's present value.
          if (reply.agem) wallet.gem = *reply.agem;
        } else {
          // The buttons go as soon as the units are spent; `showSlot` draws them again with the
          // next reply.
          if (shown) layers_.buttons.allDelete();
          if (reply.amoney) wallet.money = *reply.amoney;
          for (const auto& [no, count] : use) (void)controllLocalItems(g.db, playerAid(g), no, -count);
        }
        drawTopValue(g.menu, wallet.money, wallet.gem, wallet.stamina, wallet.staminaMax,
                     {withGems ? TopValue::gem : TopValue::money});
        (void)writeImprovedSlot(g.db, heroNo, slot, reply.alv, reply.aexp, reply.power);
        // The wallet, the top bar and the tables are up to date at this point. What follows works
        // on the scene itself and needs a visit that still stands.
        if (!shown) return;
        picker_.clear();
        makeMenu(g.menu, *this, MenuMode::set, {kAllBadges.begin(), kAllBadges.end()});
        // The screen's own entry stays the top of the way back, so the return button still leads where it led.
        if (auto& stack = g.navigation.backStack; stack && !stack->empty()) stack->erase(stack->begin());
        setupBackKey(g.menu, *this, BackButtonMode::set, routes::mode_home);
        popup.close();
        // The hero is asked for again instead of patching `choice_`, so the slot's exp, level and
        // next gem price all come from one reply.
        loadHero();
      });
}

}  // namespace hm
