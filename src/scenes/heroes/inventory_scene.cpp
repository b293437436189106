/*
 * Shows the held items as a filtered grid, with a detail panel for the tapped one and popups for
 * trading it or seeing where it is used and found. itemTable_ is the shared list; viewItem_ holds
 * places in it for the current filter, so a change to the table has to be followed by sortItem and
 * then viewList. Taps and popups remember an item's number and find its place again through
 * placeOf, because places shift when an entry leaves. A confirmed trade goes to the server, and
 * its reply updates the local table, the wallet and, through afterTaken, the list and the panel.
 */
#include "scenes/heroes/inventory_scene.h"

#include <algorithm>

#include "base/json.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "core/audio/scene_music.h"
#include "core/game.h"
#include "core/loading_indicator.h"
#include "core/menu_calls.h"
#include "core/navigation.h"
#include "core/net/ask_calls.h"
#include "core/player_fields.h"
#include "core/scene_calls.h"
#include "core/session_fields.h"
#include "core/store/local_tables.h"
#include "core/store/masters.h"
#include "core/store/table_calls.h"
#include "core/store/text_table.h"
#include "core/ui/free_button.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/text.h"
#include "core/ui/thumbnails.h"
#include "core/ui/toast.h"
#include "core/ui/toolkit_base.h"
#include "core/ui/windows.h"
#include "core/wallet.h"
#include "platform/platform.h"
#include "rules/descriptions.h"
#include "rules/item_master.h"
#include "text/ids.h"

namespace hm {
namespace {

constexpr std::string_view kMusicKey = "inventory";
constexpr std::string_view kSellSound = "sound/sell.wav";
// The grid's frame spans x 10 to 272 and y 232 to 412. kGridX is the centre of the first column,
// 30 inside the left edge, so the four columns stand at 40, 104, 168 and 232.
constexpr double kGridX = 40, kGridTop = 232, kGridCellX = 64, kGridWidth = 262;
constexpr double kSortX = 292;
constexpr double kPanelY = 140;
constexpr Color kGrey{150, 150, 150, 255};
constexpr Color kRed{230, 50, 50, 255};
// kKinds and kKindTexts run in parallel, and init fills sortButtons_ and sortLabels_ in the same
// order: a kind added here needs its text at the same index.
constexpr std::array kKinds{ItemKind::all, ItemKind::equip, ItemKind::item, ItemKind::info};
constexpr std::array kKindTexts{text::soulFilterAll, text::inventoryKindEquip, text::inventoryKindItem,
                                text::inventoryKindInfo};

}  // namespace

InventoryScene::InventoryScene(Game& game) : Scene(game) {}
// final stops the hold too; this covers a scene destroyed without it, so stopHold has to bear
// being called twice.
InventoryScene::~InventoryScene() { stopHold(); }

void InventoryScene::init(const Post&) {
  Game& g = game();
  g.navigation.buttonCase = "inventory";
  g.scenes.loading().stopFunc();
  checkBGM(g.bgm, sessionAppMasters(g), kMusicKey);
  view_type_ = ItemKind::all;
  setupBackKey(g.menu, *this, BackButtonMode::set, routes::mode_home);
  heroExpTable_ = csv_to_keyedArray(g.keys, LevelTable::heroLevels).value_or(KeyedRows{});

  Toolkit& kit = g.kit;
  layers_.gameGroup = kit.display.group();
  g.scenes.layers().camera.insert(layers_.gameGroup);
  kit.display.addGroups(layers_.gameGroup,
                        {&layers_.bgGroup, &layers_.listGroup, &layers_.sortGroup, &layers_.detailGroup,
                         &layers_.sellGroup, &layers_.infoGroup, &layers_.herolistGroup, &layers_.lvupGroup});
  readItems();
  layers_.bgGroup.insert(setImage(kit, "image/ui/general/base.png").at(160, 240).scale(0.5));
  for (std::size_t k = 0; k < kKinds.size(); ++k) {
    const double y = 250 + 40.0 * static_cast<double>(k);
    Node button = setImage(kit, "image/ui/inventory/button_sort.png");
    layers_.sortGroup.insert(button);
    button.at(kSortX, y).scale(0.42);
    Node label = drawText(kit, layers_.sortGroup, g.text(kKindTexts[k]), {.size = 10, .outline = Outline::full});
    label.at(kSortX, y);
    sortButtons_.push_back(button);
    sortLabels_.push_back(label);
    push(kit, button,
         [this, kind = kKinds[k]] {
           // The order matters: sortItem sets the filter and its places, viewList draws those
           // places, and buttonColorFunc greys the button of the filter just set.
           sortItem(kind);
           viewList();
           buttonColorFunc();
         },
         {.lifetime = visit()});
  }
  buttonColorFunc();
  sortItem(ItemKind::all);
  viewList();
}

void InventoryScene::touch(const TouchEvent&) {}

void InventoryScene::final() {
  stopHold();
  game().navigation.buttonCase = std::string();
  if (layers_.gameGroup) layers_.gameGroup.remove();
}

void InventoryScene::readItems() {
  Game& g = game();
  std::vector<HeldItem> rows;
  const Result<std::vector<Json>> read =
      g.db.getDBdataSQLite({.table = "items", .columns = {"no", "qty"}, .order = "id ASC", .limit = 9999});
  if (read) {
    for (const Json& row : *read) rows.push_back({row["no"].integer(0), row["qty"].int64(0)});
  }
  itemTable_ = buildInventory(rows, [&g](int no) -> std::optional<ItemFacts> {
    const Json& row = g.masters.getITEMMASTER(ItemId{no});
    // A null row becomes nullopt, on which buildInventory leaves the item out; the fields below
    // are read only from a row that exists.
    if (row.isNull()) return std::nullopt;
    const ItemMaster master = itemMasterFrom(row);
    return ItemFacts{.type = master.type,
                     .name = master.name,
                     .price = static_cast<std::int64_t>(master.price),
                     .color = row["color"].integer(1),
                     .soul = master.soul.value_or(0),
                     .description = makeDescription(master, g.texts)};
  });
}

void InventoryScene::sortItem(ItemKind kind) {
  view_type_ = kind;
  // These are places, not copies: they are right only until itemTable_ loses an entry, after which
  // this must run again before viewList.
  viewItem_ = entriesOfKind(itemTable_, kind);
}

void InventoryScene::viewList() {
  Toolkit& kit = game().kit;
  layers_.listGroup.allDelete();
  ScrollList grid = makeScrollList(kit, layers_.listGroup,
                                   {.centreX = kGridX - 30 + kGridWidth / 2,
                                    .centreY = kGridTop + kGridRowHeight * kGridVisibleRows / 2,
                                    .width = kGridWidth,
                                    .height = kGridRowHeight * kGridVisibleRows,
                                    .scrollHeight = gridScrollExtent(viewItem_.size()),
                                    .bar = ScrollBarStyle{.dx = kGridWidth - 4}});
  for (std::size_t cell = 0; cell < viewItem_.size(); ++cell) {
    const InventoryEntry& entry = itemTable_[viewItem_[cell]];
    // Cell 5 is in column 5 % 4 = 1 and row 5 / 4 = 1, so it stands at x = 40 + 64 = 104 and y =
    // 232 + 30 + 60 = 322. The row's division must stay in whole numbers, before the cast, or the
    // cells of one row would step downwards.
    const double x = kGridX + kGridCellX * static_cast<double>(cell % kGridColumns);
    const double y = kGridTop + kGridRowHeight / 2 + kGridRowHeight * static_cast<double>(cell / kGridColumns);
    Thumbnail thumb =
        makeItemThum(kit, grid.content, entry.no, {.values = ItemThumbValues{.rank = entry.rank, .qty = entry.qty}});
    thumb.group.at(x, y);
    // The number is captured, not the entry, which is a reference into itemTable_ and would name
    // another item after an erase. placeOf finds where the item is at the time of the tap; if it
    // is gone, the tap only makes its sound.
    thumb.group.onTap([this, no = entry.no](const TapEvent&) {
      game().kit.play(kClickSound);
      if (const auto place = placeOf(no)) set_detail(itemTable_[*place].index);
      return true;
    });
  }
}

void InventoryScene::buttonColorFunc() {
  for (std::size_t k = 0; k < kKinds.size(); ++k) {
    const Color tint = kKinds[k] == view_type_ ? kGrey : color::white;
    sortButtons_[k].color(tint);
    sortLabels_[k].color(tint);
  }
}

// Scans from the front and answers with the first match. An item that has left the list gives
// nullopt, so test the result before indexing with it.
std::optional<std::size_t> InventoryScene::placeOf(int itemNo) const {
  for (std::size_t at = 0; at < itemTable_.size(); ++at) {
    if (itemTable_[at].no == itemNo) return at;
  }
  return std::nullopt;
}

void InventoryScene::clearDetail() {
  layers_.detailGroup.allDelete();
  detailItem_.reset();
}

// index counts from 1, and one outside the table leaves the panel layer empty. With noPop the
// panel stands at full size at once, which lets afterTaken refresh the numbers without replaying
// the opening.
void InventoryScene::set_detail(int index, bool noPop) {
  Game& g = game();
  Toolkit& kit = g.kit;
  layers_.detailGroup.allDelete();
  if (index < 1 || index > static_cast<int>(itemTable_.size())) return;
  const InventoryEntry& entry = itemTable_[static_cast<std::size_t>(index - 1)];
  detailItem_ = entry.no;
  Node panel = kit.display.group();
  layers_.detailGroup.insert(panel);
  panel.at(160, kPanelY);
  panel.insert(setImage(kit, "image/ui/inventory/back.png").scale(0.5));
  makeItemThum(kit, panel, entry.no, {.values = ItemThumbValues{.rank = entry.rank}}).group.at(-108, -40);
  flexibleLengthText(kit, panel, entry.name, 35, {.size = 15}).anchor(0, 0.5).at(-76, -52);
  drawText(kit, panel, g.text(text::inventoryPrice) + "  " + std::to_string(salePrice(entry.price)), {.size = 11})
      .anchor(0, 0.5)
      .at(-76, -30);
  drawText(kit, panel, g.text(text::itemHeldLabel) + ":" + std::to_string(entry.qty), {.size = 11})
      .anchor(0, 0.5)
      .at(30, -30);
  // The description scrolls inside its box when it is taller; the box keeps a margin inside the panel's rim.
  constexpr double kBoxWidth = 262;
  Node words = kit.display.group();
  Node comment = drawText(kit, words, entry.comment, {.size = 12, .outline = Outline::none, .boxWidth = kBoxWidth - 6});
  // The words are placed by their centre, so their height is needed first. A text 100 tall in the
  // box of 62 scrolls 100 - 62 + 10 = 48, the extra 10 leaving room under the last line; a text
  // that fits does not scroll.
  const double height = comment ? comment.height() : 0;
  comment.at(kBoxWidth / 2 - 3, height / 2);
  constexpr double kBoxHeight = 62;
  ScrollList box = makeScrollList(kit, panel,
                                  {.content = words,
                                   .centreX = 0,
                                   .centreY = 20,
                                   .width = kBoxWidth,
                                   .height = kBoxHeight,
                                   .scrollHeight = height > kBoxHeight ? height - kBoxHeight + 10 : 0});
  // Moves the origin of the words to the box's top left corner, x = -131 and y = 20 - 31 = -11,
  // because the text was laid out rightwards and downwards from 0.
  words.x(-kBoxWidth / 2).y(20 - kBoxHeight / 2);

  std::optional<int> heroRank;
  // Only a soul stone needs the query: its number less kSoulStoneOffset is its hero's. The range
  // has to agree with the one in tradeModeOf. A failed read or a hero without a row leaves the
  // rank empty, and tradeModeOf then answers with a sale.
  if (entry.no >= 70000 && entry.no < 80000) {
    const Result<std::optional<Json>> hero =
        g.db.selectOne({.table = "heroes", .where = {{"no = ?", {Json(entry.no - kSoulStoneOffset)}}}});
    if (hero && *hero) heroRank = (**hero)["rank"].integer(0);
  }
  const TradeMode mode = tradeModeOf(entry, g.navigation.openExShop, heroRank);
  auto button = [&](double x, TextId label) {
    Node face = setImage(kit, "image/ui/inventory/sell.png");
    panel.insert(face);
    face.at(x, 72).scale(0.5);
    Node words = drawText(kit, panel, g.text(label), {.size = 12, .outline = Outline::full});
    words.at(x, 72);
    return std::pair{face, words};
  };
  auto [first, firstWords] = button(-62, mode == TradeMode::exchange ? text::inventoryExchange : text::inventorySell);
  push(kit, first, [this, no = entry.no, mode] { makeSellView(no, mode); }, {.lifetime = visit()});
  if (entry.kind.use) {
    auto [second, words] = button(62, text::inventoryUse);
    push(kit, second, [this, no = entry.no] { makeCharaList(no); }, {.lifetime = visit()});
  } else {
    auto [second, words] = button(62, text::itemWhereFound);
    if (!entry.kind.infoview) {
      second.effect({.kind = Effect::grayscale});
    } else {
      push(kit, second, [this, no = entry.no] { makeInfoView(no); }, {.lifetime = visit()});
    }
  }
  if (!noPop) {
    panel.scale(0.1);
    kit.tweens.to(panel, {.xScale = 1, .yScale = 1}, {.time = 300, .easing = Easing::outCirc, .lifetime = visit()});
  }
}

void InventoryScene::afterTaken(int itemNo, std::int64_t taken) {
  const std::optional<std::size_t> place = placeOf(itemNo);
  if (!place) return;
  const bool left = takeFromList(itemTable_, *place, taken);
  // The places are rebuilt before the grid is drawn, since an erased entry shifts those behind it.
  // The panel comes last: cleared if the item is gone, else redrawn from the same place, which
  // takeFromList leaves unmoved when nothing is erased.
  sortItem(view_type_);
  viewList();
  if (left) {
    clearDetail();
  } else {
    set_detail(itemTable_[*place].index, true);
  }
}

// Selling and exchanging.

void InventoryScene::makeSellView(int itemNo, TradeMode mode) {
  Game& g = game();
  Toolkit& kit = g.kit;
  const std::optional<std::size_t> place = placeOf(itemNo);
  if (!place) return;
  // A popup left from an earlier call is removed first, because emplace below replaces the Sale
  // that holds its handle.
  if (sale_) sale_->popup.remove();
  layers_.sellGroup.allDelete();
  const InventoryEntry& entry = itemTable_[*place];
  sale_.emplace(Sale{.item = itemNo, .mode = mode});
  sale_->popup = openPopup(kit, layers_.sellGroup,
                           {.centre = {160, 240},
                            .size = {250, 290},
                            .dimArea = DimArea::band,
                            .closeButton = Point{278, 106},
                            .lifetime = visit()});
  Node w = sale_->popup.window();
  flexibleLengthText(kit, w, entry.name, 60, {.size = 13}).at(160, 118);
  makeItemThum(kit, w, entry.no, {.values = ItemThumbValues{.rank = entry.rank}}).group.at(85, 168).scale(1.3);
  drawText(kit, w, g.text(text::itemHeldLabel) + "  " + std::to_string(entry.qty), {.size = 11})
      .anchor(0, 0.5)
      .at(130, 152);
  const std::string icon =
      mode == TradeMode::exchange ? "image/ui/general/icon_exCoin.png" : "image/ui/general/icon_gold.png";
  drawText(kit, w, g.text(text::inventoryPrice), {.size = 11}).anchor(0, 0.5).at(130, 180);
  w.insert(setImage(kit, icon).at(178, 180).scale(0.3));
  drawText(kit, w, std::to_string(unitPrice(entry, mode)), {.size = 11}).anchor(0, 0.5).at(192, 180);
  drawText(kit, w, g.text(text::inventoryChooseCount), {.size = 12}).at(160, 218);

  auto stepButton = [&](double x, std::string_view label, std::function<void()> action) {
    Node face = makeFreeButton(kit, w, label);
    face.at(x, 252);
    face.onTap([this, action = std::move(action)](const TapEvent&) {
      game().kit.play(kClickSound);
      action();
      return true;
    });
  };
  stepButton(70, "－", [this] {
    sale_->count = std::max<std::int64_t>(1, sale_->count - 1);
    drawSellCount();
  });
  stepButton(190, "＋", [this] {
    // The held quantity is looked up at each tap, so the count stops at what the list holds at
    // that moment: with 10 held, 10 + 1 goes back to 10. The minus button needs no lookup, as its
    // one bound is 1.
    if (const auto at = placeOf(sale_->item)) sale_->count = clampCount(sale_->count + 1, itemTable_[*at].qty);
    drawSellCount();
  });
  Node max = makeFreeButton(kit, w, "MAX");
  max.at(252, 252);
  push(kit, max,
       [this] {
         if (const auto at = placeOf(sale_->item)) sale_->count = std::max<std::int64_t>(1, itemTable_[*at].qty);
         drawSellCount();
       },
       {.lifetime = visit()});
  drawText(kit, w, g.text(text::inventoryPrice), {.size = 11}).anchor(0, 0.5).at(70, 292);
  w.insert(setImage(kit, icon).at(122, 292).scale(0.3));
  Node confirm = setImage(kit, "image/ui/inventory/sell.png");
  w.insert(confirm);
  confirm.at(160, 340).scale(0.5);
  drawText(kit, w, g.text(mode == TradeMode::exchange ? text::inventoryExchange : text::inventorySell),
           {.size = 12, .outline = Outline::full})
      .at(160, 340);
  push(kit, confirm, [this] { confirmTrade(); }, {.lifetime = visit()});
  drawSellCount();
}

void InventoryScene::drawSellCount() {
  if (!sale_) return;
  const std::optional<std::size_t> place = placeOf(sale_->item);
  if (!place) return;
  const InventoryEntry& entry = itemTable_[*place];
  Toolkit& kit = game().kit;
  Node w = sale_->popup.window();
  // Each change draws new text nodes, so the old ones have to go first or the figures would pile
  // up on one another.
  if (sale_->countText) sale_->countText.remove();
  if (sale_->totalText) sale_->totalText.remove();
  sale_->countText = drawText(kit, w, std::to_string(sale_->count) + "/" + std::to_string(entry.qty), {.size = 14});
  sale_->countText.at(130, 252);
  // The sale price is halved before it is multiplied: 7 pieces priced 25 sell for 7 * 12 = 84, not
  // 87.
  sale_->totalText = drawText(kit, w, std::to_string(sale_->count * unitPrice(entry, sale_->mode)),
                              {.size = 13, .color = kRed, .outline = Outline::none});
  sale_->totalText.anchor(0, 0.5).at(136, 292);
}

// The list falls by what the server took, as the table does.
void InventoryScene::confirmTrade() {
  if (!sale_) return;
  Game& g = game();
  const int item = sale_->item;
  const TradeMode mode = sale_->mode;
  // Item and mode are copied because sale_ may hold another item by the time the reply comes. The
  // ask is tied to the game's lifetime, not the visit's, so that a trade confirmed just before
  // leaving still reaches the local table and the wallet.
  auto done = [this, &g, item, mode, visit = visit()](Traded reply) {
    (void)controllLocalItems(g.db, playerAid(g), item, -reply.qty);
    if (reply.money) {
      Wallet& wallet = playerWallet(g);
      wallet.money = *reply.money;
      drawTopValue(g.menu, wallet.money, wallet.gem, wallet.stamina, wallet.staminaMax, {TopValue::money});
    }
    // Up to here only g and the copies are used, as the scene may be gone; the lines below touch
    // its members and so need the visit to be alive.
    if (!g.platform.lifetimes.alive(visit)) return;
    if (sale_) sale_->popup.close();
    // The list falls by the quantity in the reply, not by the count asked for, which keeps it
    // equal to the local table changed above.
    afterTaken(item, reply.qty);
    makeNoticeWindow(g.kit, g.text(mode == TradeMode::exchange ? text::inventoryExchanged : text::inventorySold));
    g.kit.play(kSellSound);
  };
  const AskOptions options{.retries = 5};
  if (mode == TradeMode::exchange) {
    g.asker.ask(ExchangeAsk{.aid = playerAid(g), .no = item, .count = sale_->count}, kGameLifetime, done, {}, options);
  } else {
    g.asker.ask(SellAsk{.aid = playerAid(g), .no = item, .count = sale_->count}, kGameLifetime, done, {}, options);
  }
}

// The information popup.

void InventoryScene::makeInfoView(int itemNo) {
  Game& g = game();
  Toolkit& kit = g.kit;
  info_.remove();
  layers_.infoGroup.allDelete();
  const Json& master = g.masters.getITEMMASTER(ItemId{itemNo});
  info_ = openPopup(kit, layers_.infoGroup,
                    {.centre = {160, 240},
                     .size = {270, 330},
                     .dimArea = DimArea::band,
                     .closeButton = Point{288, 90},
                     .lifetime = visit()});
  Node content = kit.display.group();
  makeItemThum(kit, content, itemNo, {.values = ItemThumbValues{.rank = master["color"].integer(1)}}).group.at(130, 30);
  double y = 64;
  // A row carries a function for its picture because the rows are collected first and section
  // draws them later, under the parent it passes in. What such a function needs from a loop must
  // be captured by value.
  struct Row {
    std::function<Node(Node parent)> thumb;
    std::string name;
    bool dark = false;
  };
  auto section = [&](TextId title, const std::vector<Row>& rows) {
    // Rows stand two abreast, so an odd count rounds up: 3 rows take 2 lines of 45, the box is 24
    // + 90 = 114 tall, and y moves on by 124, which leaves a gap of 10 before the next section.
    const double rowsHeight = 45.0 * static_cast<double>((rows.size() + 1) / 2);
    // The dark panel's own field colour under the window frame: its picture, stretched to a list of many heroes,
    // drew its rounded wood corners a hundred points tall.
    Node box = makeGeneralWindow(kit, content, 130, y + (24 + rowsHeight) / 2, 250, 24 + rowsHeight,
                                 {.color = {38, 26, 46, 240}});
    (void)box;
    drawText(kit, content, g.text(title), {.size = 14}).at(130, y + 12);
    for (std::size_t at = 0; at < rows.size(); ++at) {
      const double x = at % 2 == 0 ? 30 : 150;
      const double rowY = y + 46 + 45.0 * static_cast<double>(at / 2);
      Node thumb = rows[at].thumb(content);
      thumb.at(x, rowY).scale(0.7);
      // Black on the dark box would be lost: a white rim keeps each name readable.
      flexibleLengthText(kit, content, rows[at].name, 23,
                         {.size = 9.5, .color = color::black, .outline = Outline::fullWhite})
          .anchor(0, 0.5)
          .at(x + 22, rowY);
    }
    y += 24 + rowsHeight + 10;
  };

  // Recipes whose ingredients name the item.
  std::vector<Row> recipes;
  // The pattern is a coarse filter on the recipe's text: a search for 12 also brings rows that
  // hold 112 or a cost of 1200. recipeUses then keeps those with a material of that very number.
  const Result<std::vector<Json>> made =
      g.db.getDBdataSQLite({.table = "itemMasters",
                            .columns = {"no", "name", "color", "recipe"},
                            .where = {{"recipe LIKE ?", {Json("%" + std::to_string(itemNo) + "%")}}},
                            .order = "id ASC",
                            .limit = 9999});
  if (made) {
    for (const Json& row : *made) {
      if (!recipeUses(row, itemNo)) continue;
      const int no = row["no"].integer(0);
      recipes.push_back(
          {[&kit, no](Node parent) { return makeItemThum(kit, parent, no).group; }, row["name"].text("")});
    }
  }
  if (!recipes.empty()) section(text::infoUsedIn, recipes);

  std::vector<Row> heroes;
  for (const std::string& part : split(master["equip"].text(""), ",")) {
    // Parts that give no number above 0 are passed over, so a field without any leaves the list
    // empty and its section is not drawn.
    const std::optional<int> hero = toInt(trim(part));
    if (!hero || *hero <= 0) continue;
    const Result<std::optional<Json>> owned = g.db.selectOne({.table = "heroes", .where = {{"no = ?", {Json(*hero)}}}});
    const Result<std::optional<Json>> stones =
        g.db.selectOne({.table = "items", .where = {{"no = ?", {Json(*hero + kSoulStoneOffset)}}}});
    // A hero is known when owned or when at least one of its soul stones is held; a stone row at 0
    // does not count. The stone's number is the hero's plus kSoulStoneOffset, the reverse of the
    // step in set_detail.
    const bool known = (owned && *owned) || (stones && *stones && (**stones)["qty"].int64(0) > 0);
    const std::string name = known ? g.masters.getHEROMASTER(HeroId{*hero})["name"].text("") : "？？？";
    heroes.push_back({[&kit, no = *hero, known](Node parent) {
                        Thumbnail thumb = makeHeroThum(kit, parent, no, HeroThumbValues{.color = 1});
                        if (!known) thumb.changeEffect();
                        return thumb.group;
                      },
                      name});
  }
  if (!heroes.empty()) section(text::infoEquippedBy, heroes);

  const std::string dropText = master["drop"].text("");
  const Result<Json> drops = Json::parse(dropText);
  if (!dropText.empty() && drops) {
    std::vector<Row> stages;
    const Json dropList = drops->decoded();
    for (const Json& drop : dropList.items()) {
      // A drop names its stage by chapter and stage number. One that matches no row of the two
      // types is skipped and takes up no cell in the section.
      const Result<std::optional<Json>> stage =
          g.db.selectOne({.table = "campaignMasters",
                          .where = {{"(type = ? OR type = ?)", {Json(0), Json(50)}},
                                    {"chapter = ?", {Json(drop["chapter"].integer(0))}},
                                    {"stage = ?", {Json(drop["stage"].integer(0))}}}});
      if (!stage || !*stage) continue;
      const Result<std::optional<Json>> map =
          g.db.selectOne({.table = "mapMasters", .where = {{"no = ?", {Json((**stage)["mapno"].integer(0))}}}});
      const std::string img = map && *map ? (**map)["img"].text("") : std::string();
      stages.push_back({[&kit, img](Node parent) {
                          Node picture = setImage(kit, "image/document/map/" + img + ".png");
                          parent.insert(picture);
                          // section sets a scale of 0.7 on the node it gets back. The holder takes
                          // that scale, so the picture keeps the one fitted to its width below.
                          Node holder = kit.display.group();
                          parent.insert(holder);
                          holder.insert(picture);
                          // A picture 200 wide gets 50 / 200 * 2 = 0.5. The floor of 1 keeps a
                          // width of 0 from dividing by zero.
                          picture.scale(50.0 / std::max(1.0, picture.width()) * 2);
                          return holder;
                        },
                        (**stage)["name"].text("")});
    }
    section(text::infoDroppedAt, stages);
  }
  // The scroll list is made last because y has by then passed every section: a y of 400 scrolls by
  // 100, and one of up to 300 does not scroll.
  const double visible = 300;
  ScrollList list = makeScrollList(kit, info_.window(),
                                   {.content = content,
                                    .centreX = 160,
                                    .centreY = 240,
                                    .width = 260,
                                    .height = visible,
                                    .scrollHeight = std::max(0.0, y - visible)});
  // The list's frame spans x 30 to 290 and y 90 to 390, so the content's origin goes to its top
  // left corner.
  content.x(30).y(90);
  (void)list;
}

}  // namespace hm
