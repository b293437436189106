/*
 * Shows one panel at a time in the recipe layer: either the recipe of an item or the stages that
 * drop it. The steps that led there are kept in path_, whose last entry is the panel on show, so
 * the path is changed before a panel is drawn. Drawing starts by emptying the layer and slots_,
 * then lays out the trail and the panel's own content. A craft asks the server, books the reply in
 * the wallet and the tables, plays the flight of the ingredients, and then steps back along the
 * path or returns to the item popup.
 */
#include "scenes/heroes/recipe_panels.h"

#include "base/json.h"
#include "core/menu_calls.h"
#include "core/net/ask_calls.h"
#include "core/player_fields.h"
#include "core/posts.h"
#include "core/routes/campaign.h"
#include "core/scene_calls.h"
#include "core/store/local_tables.h"
#include "core/store/table_calls.h"
#include "core/top_bar.h"
#include "core/ui/announcement.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/scroll_view.h"
#include "core/ui/text.h"
#include "core/ui/thumbnails.h"
#include "core/ui/windows.h"
#include "core/wallet.h"
#include "panels/stage_open.h"
#include "rules/holdings.h"
#include "scenes/heroes/hero_draw.h"

namespace hm {
namespace {

constexpr Point kPanel{160, 350};
constexpr double kPanelWidth = 310, kPanelHeight = 170;
// Centres of the trail's thumbnails: 70, 130, 190 and so on, with a small arrow halfway between
// neighbours.
constexpr double kPathY = 250, kPathX = 70, kPathStep = 60;
constexpr double kIngredientX = 129.5, kIngredientStep = 42.5, kIngredientY = 335;
constexpr double kSmall = 0.7;
// The flight and its two flashes of 100 ms end at 500 ms. The closing words start at 400, rise
// until 1000 and stay until 1300, when the panel is redrawn or closed, so the flashes are over
// before the layer is emptied.
constexpr double kFlightMs = 300, kDoneDelayMs = 400, kDoneRiseMs = 600, kDoneStayMs = 300;
constexpr double kRowStep = 45, kFirstRowY = 335;
// The list spans 303 to 411 in height, which has to suit kFirstRowY: rows at 335 and 380 fit, and
// a third at 425 is reached by scrolling.
constexpr Point kListArea{120, 357};
constexpr double kListWidth = 170, kListHeight = 108;
constexpr Color kDarkRed{140, 20, 20, 255};
constexpr Color kBrightRed{255, 40, 40, 255};
constexpr Color kGrey{110, 110, 110, 255};
// The grey of a stage row's chapter label: the row is dark, and the panel's grey would sink into it.
constexpr Color kRowGrey{180, 180, 180, 255};
constexpr Color kInk{40, 25, 10, 255};

void thumbAt(Thumbnail& thumb, double x, double y, double scale) { thumb.group.at(x, y).scale(scale); }

}  // namespace

// A failed query gives an empty list, which the drop panel shows as no stages. A missing number
// reads as 0 and a missing name as an empty string.
std::vector<CampaignStage> readCampaignStages(const TableCalls& db) {
  std::vector<CampaignStage> stages;
  const auto rows = db.getDBdataSQLite({.table = "campaignMasters",
                                        .columns = {"no", "chapter", "stage", "type", "name", "mapno"},
                                        .order = "no ASC",
                                        .limit = 100000});
  if (!rows) return stages;
  for (const Json& row : *rows) {
    stages.push_back({.no = row["no"].integer(0),
                      .chapter = row["chapter"].integer(0),
                      .stage = row["stage"].integer(0),
                      .type = row["type"].integer(0),
                      .name = row["name"].text(""),
                      .mapno = row["mapno"].integer(0)});
  }
  return stages;
}

// Lays the row out around its own origin at x 0, so the caller places it sideways through the
// parent. The tap handlers keep a reference to the context, which must outlive the row, but a copy
// of the stage.
void drawStageRow(HeroContext& c, Node parent, const CampaignStage& stage, double y, StageRowStyle style) {
  Game& g = c.game;
  Toolkit& kit = g.kit;
  Node row = kit.display.group();
  parent.insert(row);
  row.at(0, y);
  Node bar = setImage(kit, "image/ui/hero/recipe/window2.png");
  row.insert(bar);
  bar.scale(0.5);
  const auto map =
      g.db.selectOne({.table = "mapMasters", .columns = {"img", "position"}, .where = {{"no = ?", {stage.mapno}}}});
  // Both the query and the row have to be there. Without them the row has no icon and no target,
  // and a tap on it leads nowhere even if the stage is open.
  const bool hasMap = map && *map;
  if (hasMap) {
    Node icon = setImage(kit, "image/document/map/" + (**map)["img"].text("") + ".png");
    row.insert(icon);
    icon.at(-64, 0).size(28, 28);
  }
  std::string label = g.text(text::chapterLabel, {std::to_string(stage.chapter)});
  const bool hard = stage.type == 1;
  if (hard) label += " " + g.text(text::difficultyHard);
  // Set by their left edges in a box of their own, as wide as the row's room beside the icon.
  constexpr double kTextLeft = -46, kTextRoom = 120;
  // The text is placed by the centre of its box: -46 + 60 = 14, so the box runs from -46 to 74,
  // clear of the icon, which ends at -50.
  drawText(kit, row, label,
           {.size = style.labelSize,
            .color = hard && style.hardInRed ? kDarkRed : kRowGrey,
            .outline = Outline::none,
            .boxWidth = kTextRoom,
            .align = TextAlign::left})
      .at(kTextLeft + kTextRoom / 2, -9);
  flexibleLengthText(kit, row, stage.name, 27,
                     {.size = 12, .outline = Outline::none, .boxWidth = kTextRoom, .align = TextAlign::left})
      .at(kTextLeft + kTextRoom / 2, 8);

  std::optional<MapTarget> target;
  if (hasMap) {
    // The position is one column holding encoded JSON, so it is decoded before x and y are read; a
    // missing one counts as 0.
    const Json position = (**map)["position"].decoded();
    target = MapTarget{.stage = stage.no, .x = position["x"].number(0), .y = position["y"].number(0)};
  }
  // Whether the stage is open is asked at the tap and not when the row is drawn. A failed request
  // gives the same notice as a shut stage.
  push(kit, bar,
       [&c, stage, target] {
         Game& game = c.game;
         game.asker.ask(
             StageOpenAsk{.aid = playerAid(game), .stage = stage.no}, c.visit(),
             [&c, stage, target](bool open) {
               if (!open) return c.notice(text::questStageShut);
               if (!target) return;
               c.game.scenes.setView(routes::mode_map, MapPost{.chapter = stage.chapter, .target = target});
             },
             [&c](Trouble) { c.notice(text::questStageShut); });
       },
       {.pressEffect = false, .lifetime = c.visit()});
}

// Both callbacks start a new path. Steps deeper into the ingredients go through drill, which
// extends the path instead.
RecipePanels::RecipePanels(HeroContext& context) : c_(context) {
  c_.recipeView = [this](ItemId item) { openRecipe(item); };
  c_.infoView = [this](ItemId item) { openDropSources(item); };
}

void RecipePanels::openRecipe(ItemId item) {
  path_ = {{item, PanelKind::recipe}};
  recipeView(item);
}

void RecipePanels::openDropSources(ItemId item) {
  path_ = {{item, PanelKind::dropSources}};
  infoView(item);
}

// Has to run first in a panel, with path_ already set, since it empties the layer and draws the
// trail. slots_ is cleared along with the layer because its entries hold nodes of the panel being
// deleted.
Node RecipePanels::panelBase() {
  Toolkit& kit = c_.game.kit;
  Node layer = c_.layers.recipeGroup;
  layer.allDelete();
  slots_.clear();
  Node base = setImage(kit, "image/ui/hero/recipe/window1.png");
  layer.insert(base);
  base.at(kPanel.x, kPanel.y).size(kPanelWidth, kPanelHeight);
  // Touches and taps on the panel stop here, so they do not reach the screen behind it.
  base.onTouch([](const TouchEvent&) { return true; });
  base.onTap([](const TapEvent&) { return true; });
  c_.popupDescription.visible(false);
  miniIconView();
  return layer;
}

void RecipePanels::miniIconView() {
  Toolkit& kit = c_.game.kit;
  Node layer = c_.layers.recipeGroup;
  for (std::size_t k = 0; k < path_.size(); ++k) {
    const double x = kPathX + static_cast<double>(k) * kPathStep;
    Thumbnail thumb = makeItemThum(kit, layer, path_[k].item.value);
    thumbAt(thumb, x, kPathY, kSmall);
    // The last thumbnail, the panel on show, gets its mark above it; the others get an arrow
    // towards the next step.
    const bool last = k + 1 == path_.size();
    Node mark = setImage(kit, last ? "image/ui/hero/recipe/thumbnail_arrow.png" : "image/ui/hero/recipe/miniarrow.png");
    layer.insert(mark);
    if (last) {
      mark.at(x, kPathY - 26).scale(0.5);
    } else {
      mark.at(x + kPathStep / 2, kPathY).scale(0.5);
    }
    // A tap goes back to that step: the path is cut so that it ends there, and the panel is
    // redrawn by the step's kind. In a trail of three, tapping the second drops the third.
    thumb.group.onTap([this, k](const TapEvent&) {
      c_.click();
      path_ = cutPathAfter(path_, k);
      const PathStep step = path_.back();
      if (step.kind == PanelKind::recipe) {
        recipeView(step.item);
      } else {
        infoView(step.item);
      }
      return true;
    });
  }
}

void RecipePanels::recipeView(ItemId item) {
  Game& g = c_.game;
  Toolkit& kit = g.kit;
  Node layer = panelBase();
  Thumbnail made = makeItemThum(kit, layer, item.value);
  thumbAt(made, 55, kIngredientY, 1);
  // Kept for crafted, which flies the ingredients to it.
  madeThumb_ = made.group;
  const ItemCatalog catalog(g.masters);
  const ItemMaster* master = catalog.find(item);
  // An item without a master leaves just the trail and its thumbnail, with no ingredients and no
  // craft button.
  if (!master) return;
  flexibleLengthText(kit, layer, master->name, 30, {.size = 13, .color = kInk, .outline = Outline::none})
      .at(160, kIngredientY - 45);
  const Result<std::map<int, std::int64_t>> held = readItemCounts(g.db);
  // If the holdings cannot be read, the ingredients are counted against an empty map, as if
  // nothing were held.
  const std::vector<IngredientRow> rows = recipeRows(*master, catalog, held ? *held : std::map<int, std::int64_t>{});
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const IngredientRow& row = rows[k];
    const double x = kIngredientX + static_cast<double>(k) * kIngredientStep;
    Thumbnail thumb = makeItemThum(kit, layer, row.no.value);
    thumbAt(thumb, x, kIngredientY, kSmall);
    Node count = drawText(kit, layer, std::to_string(row.held) + "/" + std::to_string(row.needed),
                          {.size = 11, .color = row.enough() ? kDarkRed : kBrightRed, .outline = Outline::none});
    count.at(x, kIngredientY + 27);
    // Remembers the nodes and the count held as drawn. After the craft, crafted finds the
    // thumbnail to fly by the item's number and works out the new count from this one.
    slots_[row.no.value] = {thumb.group, count, row.held};
    thumb.group.onTap([this, row](const TapEvent&) {
      c_.click();
      drill(row);
      return true;
    });
  }
  Node gold = setImage(kit, "image/ui/general/icon_gold.png");
  layer.insert(gold);
  gold.at(40, kIngredientY + 55).scale(0.3);
  leftText(kit, layer, g.text(text::craftCostLabel), 52, kIngredientY + 55,
           {.size = 11, .color = kGrey, .outline = Outline::none});
  leftText(kit, layer, std::to_string(master->recipeCost), 110, kIngredientY + 55,
           {.size = 11, .color = kBrightRed, .outline = Outline::none});
  GeneralButton button = makeGeneralButton(kit, layer, "image/ui/general/button_120x40.png", {255, kIngredientY + 55},
                                           g.text(text::craftButton), {.size = 12, .xScale = 0.7, .yScale = 0.7});
  // The button answers taps only if the ingredients and the money suffice at the time of drawing.
  // Otherwise it gets no handler and just a changed look.
  if (craftPossible(rows, playerWallet(g).money, master->recipeCost)) {
    push(kit, button.picture, [this, item] { craft(item); }, {.lifetime = c_.visit()});
  } else {
    button.changeEffect();
  }
}

// The step is added before the panel is drawn, because the trail is drawn from path_. An
// ingredient with neither a recipe nor drop stages gives a notice and leaves the path as it is.
void RecipePanels::drill(const IngredientRow& row) {
  switch (row.tap) {
    case IngredientTap::recipe: path_.push_back({row.no, PanelKind::recipe}); return recipeView(row.no);
    case IngredientTap::dropSources: path_.push_back({row.no, PanelKind::dropSources}); return infoView(row.no);
    case IngredientTap::nothing: return c_.notice(text::itemNoSource);
  }
}

// Unlike recipeView, an unknown item does not end the drawing: the name and the list are left out,
// but the thumbnail and its label still appear.
void RecipePanels::infoView(ItemId item) {
  Game& g = c_.game;
  Toolkit& kit = g.kit;
  Node layer = panelBase();
  const ItemCatalog catalog(g.masters);
  if (const ItemMaster* master = catalog.find(item)) {
    drawText(kit, layer, master->name, {.size = 14, .color = kInk, .outline = Outline::none}).at(kListArea.x, 282);
    Node frame = setImage(kit, "image/ui/hero/recipe/window3.png");
    layer.insert(frame);
    frame.at(kListArea.x, kListArea.y).size(kListWidth + 10, kListHeight + 6);
    const std::vector<CampaignStage> stages = dropStages(readDropList(master->drop), readCampaignStages(g.db));
    Node area = kit.display.group();
    layer.insert(area);
    ScrollList list = makeScrollList(kit, area,
                                     {.centreX = kListArea.x,
                                      .centreY = kListArea.y,
                                      .width = kListWidth,
                                      .height = kListHeight,
                                      .scrollHeight = listReach(stages.size(), 2, kRowStep, 15)});
    for (std::size_t n = 0; n < stages.size(); ++n) {
      // This outer group carries the x of the list, since drawStageRow sets its own group to x 0.
      Node row = c_.game.kit.display.group();
      list.content.insert(row);
      row.x(kListArea.x);
      drawStageRow(c_, row, stages[n], kFirstRowY + kRowStep * static_cast<double>(n), {});
    }
  }
  Thumbnail thumb = makeItemThum(kit, layer, item.value);
  thumbAt(thumb, 265, 330, 1);
  drawText(kit, layer, g.text(text::dropSourcesLabel), {.size = 13, .color = kGrey, .outline = Outline::none})
      .at(265, 378);
}

void RecipePanels::craft(ItemId item) {
  Game& g = c_.game;
  // The craft spends and grants, so its reply reaches the wallet and the tables even once the player has left.
  g.asker.ask(
      CraftAsk{.aid = playerAid(g), .item = item}, kGameLifetime,
      [this, &g, visit = c_.visit()](Crafted reply) {
        // The bookkeeping below goes through g and runs either way; the panel is touched only if
        // the visit is still alive.
        const bool here = g.platform.lifetimes.alive(visit);
        // The money is set to the balance in the reply and not reduced by the cost, so the wallet
        // follows the server's figure.
        playerWallet(g).money = reply.money;
        // Spent materials are booked as negative amounts, so 3 used is passed as -3; the crafted
        // item is then added with its own quantity.
        for (const Material& used : reply.used) (void)controllLocalItems(g.db, playerAid(g), used.no.value, -used.qty);
        (void)controllLocalItems(g.db, playerAid(g), reply.item.value, reply.qty);
        if (here) crafted(reply);
      },
      [this, &g, visit = c_.visit()](Trouble trouble) {
        if (!g.platform.lifetimes.alive(visit)) return;
        c_.notice(trouble == Trouble::refused ? text::retryGaveUp : text::requestFailed);
      },
      {.retries = 5});
}

// Expects the wallet to be updated already, as craft does before calling it, because the top bar
// is redrawn from it.
void RecipePanels::crafted(const Crafted& reply) {
  Game& g = c_.game;
  Toolkit& kit = g.kit;
  const Wallet& wallet = playerWallet(g);
  drawTopValue(g.menu, wallet.money, wallet.gem, wallet.stamina, wallet.staminaMax, {TopValue::money});
  // Falls back to the place where recipeView puts the made item, so the flight has an end even if
  // that thumbnail is gone.
  const Point target = madeThumb_.live() ? Point{madeThumb_.x(), madeThumb_.y()} : Point{55, kIngredientY};
  for (const Material& used : reply.used) {
    auto slot = slots_.find(used.no.value);
    // Materials in the reply that have no cell on the panel are spent but not animated.
    if (slot == slots_.end()) continue;
    Slot& shown = slot->second;
    shown.count.remove();
    // The held count dates from the drawing, before the craft, so the spent amount comes off here:
    // 7 held and 3 used reads 4/3.
    shown.count =
        drawText(kit, c_.layers.recipeGroup, std::to_string(shown.held - used.qty) + "/" + std::to_string(used.qty),
                 {.size = 11, .color = kDarkRed, .outline = Outline::none});
    shown.count.at(shown.thumb.x(), kIngredientY + 27);
    // The callback holds its own handle to the thumbnail and does not go back to slots_, which is
    // cleared with the panel.
    Node flown = shown.thumb;
    kit.tweens.to(flown, {.x = target.x, .y = target.y},
                  {.time = kFlightMs, .lifetime = c_.visit(), .onComplete = [this, flown, target]() mutable {
                     Toolkit& k = c_.game.kit;
                     k.play("sound/sell.wav");
                     flown.visible(false);
                     Node flash = setImage(k, "image/battle/skill_max.png");
                     c_.layers.recipeGroup.insert(flash);
                     flash.at(target.x, target.y).scale(0.45).alpha(0);
                     k.tweens.to(flash, {.alpha = 1},
                                 {.time = 100, .lifetime = c_.visit(), .onComplete = [this, flash]() mutable {
                                    c_.game.kit.tweens.to(flash, {.alpha = 0},
                                                          {.time = 100,
                                                           .lifetime = c_.visit(),
                                                           .onComplete = [flash]() mutable { flash.remove(); }});
                                  }});
                   }});
  }
  // Added after the thumbnails, so it covers them while the animation plays. It belongs to the
  // recipe layer, so emptying that layer in afterCraft also removes it.
  blocker(kit, c_.layers.recipeGroup, 0, 0, 320, 480, {0, 0, 0, 1});
  c_.updateCharaData();
  // Passing the present scroll position keeps the list where the player left it.
  c_.makeHeroList(c_.listScrollY);
  kit.tweens.after(
      kDoneDelayMs,
      [this, target] {
        Toolkit& k = c_.game.kit;
        k.play("sound/ok.wav");
        Node words =
            drawText(k, c_.layers.recipeGroup, c_.game.text(text::craftDone), {.size = 14, .outline = Outline::full});
        // The words start 30 below the target and rise to 10 above it while fading in: from 365 to
        // 325 for a target at 335.
        words.at(target.x, target.y + 30).alpha(0);
        k.tweens.to(words, {.y = target.y - 10, .alpha = 1},
                    {.time = kDoneRiseMs, .lifetime = c_.visit(), .onComplete = [this] {
                       c_.game.kit.tweens.after(
                           kDoneStayMs, [this] { afterCraft(); }, c_.visit());
                     }});
      },
      c_.visit());
}

// With more than one step, the crafted item was opened as an ingredient: its step is dropped and
// the one before is redrawn, which reads the new counts. With a single step the panel closes, and
// the item popup opens again if the context still knows its slot.
void RecipePanels::afterCraft() {
  if (path_.size() > 1) {
    path_.pop_back();
    const PathStep step = path_.back();
    return step.kind == PanelKind::recipe ? recipeView(step.item) : infoView(step.item);
  }
  path_.clear();
  c_.layers.recipeGroup.allDelete();
  slots_.clear();
  if (!c_.popupItemInfo) return;
  // Copied, so that the values do not depend on the context's entry while the popup opens.
  const PopupItemInfo info = *c_.popupItemInfo;
  // Looked up by number, because the hero list was rebuilt after the craft; a hero not found there
  // opens nothing.
  const HeroRecord* hero = c_.owned(searchIndex(c_.lists.listData, info.heroNo));
  if (hero && c_.itemPopup) c_.itemPopup(info.item, info.slot, *hero);
}

}  // namespace hm
