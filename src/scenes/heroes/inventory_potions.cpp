// The inventory's experience potions: the list of heroes that can take one, the count popup with its held buttons
// and level preview, and the use, after which the list shows the levels reached and the used hero's gauge runs up.
#include "scenes/heroes/inventory_scene.h"

#include <algorithm>
#include <memory>

#include "base/json.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "core/game.h"
#include "core/menu.h"
#include "core/net/ask_calls.h"
#include "core/player_fields.h"
#include "core/store/local_tables.h"
#include "core/store/masters.h"
#include "core/store/table_calls.h"
#include "core/ui/free_button.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/text.h"
#include "core/ui/thumbnails.h"
#include "core/ui/toast.h"
#include "core/ui/toolkit_base.h"
#include "core/ui/windows.h"
#include "platform/platform.h"
#include "rules/descriptions.h"
#include "rules/item_master.h"
#include "text/ids.h"

namespace hm {
namespace {

constexpr Color kRed{230, 50, 50, 255};
constexpr double kHeroRowHeight = 64;
// The rows that fit the window without scrolling; the scroll reach is counted from the rows beyond
// these.
constexpr int kHeroRowsShown = 5;

}  // namespace

// The `exp` entry for a level, which the gauges use as their full length. Rows start at level 1,
// so level 1 reads row 0. A level below 1 or past the table, or a row without `exp`, gives no
// value, and the caller picks its own fallback.
std::optional<std::int64_t> InventoryScene::needOf(int level) const {
  if (level < 1 || level > static_cast<int>(heroExpTable_.size())) return std::nullopt;
  const auto& row = heroExpTable_[static_cast<std::size_t>(level - 1)];
  const auto exp = row.find("exp");
  if (exp == row.end()) return std::nullopt;
  return toInt64(exp->second);
}

void InventoryScene::makeCharaList(int itemNo) {
  Game& g = game();
  Toolkit& kit = g.kit;
  const std::optional<std::size_t> place = placeOf(itemNo);
  const InventoryEntry* entry = place ? &itemTable_[*place] : nullptr;
  std::vector<Clause> where;
  // An entry with `exno` is for one hero, so the list is narrowed to that number.
  if (entry && entry->exno) where.push_back({"no = ?", {Json(*entry->exno)}});
  const Result<std::vector<Json>> heroes =
      g.db.getDBdataSQLite({.table = "heroes", .where = where, .order = "lv DESC", .limit = 9999});
  // Leaves before anything is cleared, so a list already on screen and its lookup vectors stay as
  // they are.
  if (!heroes || heroes->empty()) {
    makeNoticeWindow(kit, g.text(text::potionNoHero));
    return;
  }
  layers_.herolistGroup.allDelete();
  // These vectors run in parallel: position k in each belongs to the same row. `potionUsed` finds
  // a hero in `listedHeroes_` and uses that position in the other two, so they are cleared and
  // filled together.
  listedHeroes_.clear();
  heroThumbs_.clear();
  heroGauges_.clear();
  Node cover = kit.display.rect(0, 50, 320, 380);
  cover.color({0, 0, 0, 150});
  layers_.herolistGroup.insert(cover);
  cover.onTouch([](const TouchEvent&) { return true; });
  // A tap beside the window closes the list.
  cover.onTap([this](const TapEvent&) {
    game().kit.play(kClickSound);
    layers_.herolistGroup.allDelete();
    return true;
  });
  Node window = makeGeneralWindow(kit, layers_.herolistGroup, 160, 240, 270, 340, {});
  // The window takes its own touches and taps and does nothing with them; otherwise they would
  // reach the cover behind it and close the list.
  window.onTouch([](const TouchEvent&) { return true; });
  window.onTap([](const TapEvent&) { return true; });
  Node content = kit.display.group();
  // The reach is the height of the rows beyond the fifth, less 12: 8 heroes give 3 * 64 - 12 =
  // 180, and up to 5 give 0.
  const double extent = heroes->size() > kHeroRowsShown
                            ? (static_cast<double>(heroes->size()) - kHeroRowsShown) * kHeroRowHeight - 12
                            : 0;
  ScrollList list = makeScrollList(
      kit, layers_.herolistGroup,
      {.content = content, .centreX = 160, .centreY = 245, .width = 260, .height = 310, .scrollHeight = extent});
  heroScroll_ = list.view;
  content.y(90);
  for (std::size_t at = 0; at < heroes->size(); ++at) {
    const Json& hero = (*heroes)[at];
    const int no = hero["no"].integer(0);
    const int lv = hero["lv"].integer(1);
    const double y = 32 + kHeroRowHeight * static_cast<double>(at);
    Node plate = setImage(kit, "image/ui/general/base_3.png");
    content.insert(plate);
    plate.at(160, y);
    plate.scale(250 / std::max(1.0, plate.width()), 60 / std::max(1.0, plate.height()));
    Thumbnail thumb = makeHeroThum(kit, content, no);
    thumb.group.at(62, y);
    const Json& master = g.masters.getHEROMASTER(HeroId{no});
    drawText(kit, content, master["nickname"].text("") + " " + master["name"].text(""), {.size = 10})
        .anchor(0, 0.5)
        .at(96, y - 14);
    drawText(kit, content, "Lv:" + std::to_string(lv), {.size = 10}).anchor(0, 0.5).at(96, y);
    Gauge gauge = makeImgGauge(kit, content, 130, 8);
    // A level without a table entry counts as needing 1, so the gauge still gets a maximum.
    updateImgGauge(gauge, static_cast<double>(hero["exp"].int64(0)), static_cast<double>(needOf(lv).value_or(1)),
                   Point{96 + 65, y + 14});
    listedHeroes_.push_back(no);
    heroThumbs_.push_back(thumb.group);
    heroGauges_.push_back(gauge);
    // The stock is looked up at the tap, as it may have changed since the row was drawn. The level
    // is the one from the drawing, so the list has to be rebuilt after a use, which `potionUsed`
    // does.
    plate.onTap([this, itemNo, no, lv](const TapEvent&) {
      Game& g = game();
      g.kit.play(kClickSound);
      const std::optional<std::size_t> at = placeOf(itemNo);
      if (!at || itemTable_[*at].qty <= 0) {
        makeNoticeWindow(g.kit, g.text(text::potionNoneLeft));
      } else if (lv >= playerUnitLv(g)) {
        makeNoticeWindow(g.kit, g.text(text::potionAtCap));
      } else {
        usePotionView(itemNo, no);
      }
      return true;
    });
  }
  Node close = setImage(kit, "image/ui/general/close_button.png");
  layers_.herolistGroup.insert(close);
  close.at(288, 76).scale(0.5);
  // Kept so that `usePotionView` can hide it while the count popup is open.
  heroListClose_ = close;
  push(kit, close, [this] { layers_.herolistGroup.allDelete(); }, {.lifetime = visit()});
}

// Opens the count popup for one potion and one hero. Both are looked up first, so if the item is
// gone or the hero cannot be read, a popup already open is left alone.
void InventoryScene::usePotionView(int itemNo, int heroNo) {
  Game& g = game();
  Toolkit& kit = g.kit;
  const std::optional<std::size_t> place = placeOf(itemNo);
  const Result<std::optional<Json>> hero = g.db.selectOne({.table = "heroes", .where = {{"no = ?", {Json(heroNo)}}}});
  if (!place || !hero || !*hero) return;
  const InventoryEntry& entry = itemTable_[*place];
  // The old popup and a hold still running are ended before `emplace`, which destroys the state
  // they work on.
  if (potion_) potion_->popup.remove();
  stopHold();
  layers_.lvupGroup.allDelete();
  potion_.emplace(
      PotionUse{.item = itemNo, .hero = heroNo, .level = (**hero)["lv"].integer(1), .exp = (**hero)["exp"].int64(0)});
  // `onClosed` ends a hold still running and shows the list's close button again, if that node
  // still stands; the list may have been taken down in the meantime.
  potion_->popup = openPopup(kit, layers_.lvupGroup,
                             {.centre = {160, 240},
                              .size = {250, 320},
                              .dimArea = DimArea::band,
                              .closeButton = Point{278, 92},
                              .onClosed =
                                  [this] {
                                    stopHold();
                                    if (heroListClose_.live()) heroListClose_.visible(true);
                                  },
                              .lifetime = visit()});
  // One close button at a time: the list's own would stand just above the window's.
  if (heroListClose_.live()) heroListClose_.visible(false);
  Node w = potion_->popup.window();
  flexibleLengthText(kit, w, entry.name, 60, {.size = 13}).at(160, 104);
  makeItemThum(kit, w, entry.no, {.values = ItemThumbValues{.rank = entry.rank}}).group.at(85, 148).scale(1.3);
  drawText(kit, w, g.text(text::itemHeldLabel) + "  " + std::to_string(entry.qty), {.size = 11})
      .anchor(0, 0.5)
      .at(130, 136);
  drawText(kit, w, g.text(text::potionExpEach) + "  " + std::to_string(entry.exp), {.size = 11})
      .anchor(0, 0.5)
      .at(130, 162);
  drawText(kit, w, g.text(text::inventoryChooseCount), {.size = 12}).at(160, 196);
  Node minus = makeFreeButton(kit, w, "－");
  minus.at(90, 226);
  holdButton(minus, -1);
  Node plus = makeFreeButton(kit, w, "＋");
  plus.at(230, 226);
  holdButton(plus, 1);
  drawText(kit, w, g.text(text::potionGain), {.size = 11}).anchor(0, 0.5).at(70, 258);
  makeHeroThum(
      kit, w, heroNo,
      HeroThumbValues{.lv = potion_->level, .rank = (**hero)["rank"].integer(0), .color = (**hero)["color"].integer(1)})
      .group.at(100, 300);
  w.insert(setImage(kit, "image/ui/gold_charge/arrow.png").at(160, 300).scale(0.5));
  Node use = setImage(kit, "image/ui/inventory/sell.png");
  w.insert(use);
  use.at(160, 360).scale(0.5);
  drawText(kit, w, g.text(text::inventoryUse), {.size = 12, .outline = Outline::full}).at(160, 360);
  push(kit, use, [this] { usePotion(); }, {.lifetime = visit()});
  // Comes last, because it draws into the popup's window and reads the level and exp stored in
  // `potion_` above.
  drawPotionPreview();
}

// Works out the preview for the present count and replaces the nodes that depend on it. The result
// is stored because others rely on it: `stepPotionCount` reads whether the cap is reached and
// `usePotion` reads the gain. A change of count therefore has to be followed by a call to this.
void InventoryScene::drawPotionPreview() {
  if (!potion_) return;
  const std::optional<std::size_t> place = placeOf(potion_->item);
  if (!place) return;
  Game& g = game();
  Toolkit& kit = g.kit;
  const InventoryEntry& entry = itemTable_[*place];
  potion_->preview = previewPotion(potion_->level, potion_->exp, entry.exp, potion_->count, playerUnitLv(g),
                                   [this](int level) { return needOf(level); });
  Node w = potion_->popup.window();
  for (Node* old : {&potion_->countText, &potion_->gainText, &potion_->afterThumb}) {
    // On the first drawing these nodes are still empty, hence the test.
    if (*old) old->remove();
  }
  potion_->countText = drawText(kit, w, std::to_string(potion_->count) + "/" + std::to_string(entry.qty), {.size = 14});
  potion_->countText.at(160, 226);
  potion_->gainText =
      drawText(kit, w, std::to_string(potion_->preview.gain), {.size = 13, .color = kRed, .outline = Outline::none});
  potion_->gainText.anchor(0, 0.5).at(150, 258);
  const Result<std::optional<Json>> hero =
      g.db.selectOne({.table = "heroes", .where = {{"no = ?", {Json(potion_->hero)}}}});
  // If the hero cannot be read, rank 0 and colour 1 stand in, and the thumbnail still shows the
  // previewed level.
  const int rank = hero && *hero ? (**hero)["rank"].integer(0) : 0;
  const int colour = hero && *hero ? (**hero)["color"].integer(1) : 1;
  potion_->afterThumb =
      makeHeroThum(kit, w, potion_->hero, HeroThumbValues{.lv = potion_->preview.level, .rank = rank, .color = colour})
          .group;
  potion_->afterThumb.at(220, 300);
}

// A held button steps at once, again after 22 frames and then every third frame, until the touch ends.
void InventoryScene::holdButton(Node button, int direction) {
  button.onTouch([this, button, direction](const TouchEvent& event) {
    Toolkit& kit = game().kit;
    if (event.phase == TouchPhase::began) {
      // Ends any earlier hold first, so that a second touch cannot leave two frame listeners
      // stepping the count at once.
      stopHold();
      holdFrames_ = 0;
      holdLastStep_ = 0;
      kit.display.setFocus(button);
      holdListener_ = kit.frames.add(
          [this, direction] {
            ++holdFrames_;
            // `holdStep` turns the frames held into a step number. The count moves only on a frame
            // where that number differs from the last one, so the frames between two steps do
            // nothing.
            const int step = holdStep(holdFrames_);
            if (step == holdLastStep_) return;
            holdLastStep_ = step;
            game().kit.play(kClickSound);
            stepPotionCount(direction);
          },
          visit());
      return true;
    }
    if (event.phase == TouchPhase::ended || event.phase == TouchPhase::cancelled) {
      kit.display.setFocus({});
      stopHold();
    }
    return true;
  });
}

// May be called with no hold running. An id of 0 means no listener, and the exchange clears the id
// as it hands it over, so a second call removes nothing.
void InventoryScene::stopHold() {
  if (holdListener_) game().kit.frames.remove(std::exchange(holdListener_, 0));
  holdFrames_ = 0;
  holdLastStep_ = 0;
}

void InventoryScene::stepPotionCount(int direction) {
  // If the popup has closed under a running hold, the hold ends itself here.
  if (!potion_ || !potion_->popup.open()) return stopHold();
  const std::optional<std::size_t> place = placeOf(potion_->item);
  if (!place) return;
  if (direction > 0) {
    // Once the preview is capped no further unit is added, however many are held. Stepping down
    // stays possible.
    if (potion_->preview.capped) {
      makeNoticeWindow(game().kit, game().text(text::potionAtCap));
      return;
    }
    potion_->count = clampCount(potion_->count + 1, itemTable_[*place].qty);
  } else {
    // Stepping down from 1 leaves 1. The type is spelled out because std::max needs both arguments
    // to have the same one.
    potion_->count = std::max<std::int64_t>(1, potion_->count - 1);
  }
  drawPotionPreview();
}

void InventoryScene::usePotion() {
  if (!potion_) return;
  Game& g = game();
  stopHold();
  // Copied before the ask, since `potion_` may be replaced before the reply. The old level, exp
  // and previewed gain are needed afterwards to run the gauge from where it stood.
  const int item = potion_->item, hero = potion_->hero, level = potion_->level;
  const std::int64_t exp = potion_->exp, gain = potion_->preview.gain;
  // Bound to the game and not to the visit, so the tables are written even when the player has
  // left; only `potionUsed` waits on the visit.
  g.asker.ask(
      PotionAsk{.aid = playerAid(g), .hero = hero, .item = item, .count = potion_->count}, kGameLifetime,
      [this, &g, item, hero, level, exp, gain, visit = visit()](PotionUsed reply) {
        for (const HeroLevelChange& change : reply.heroes) {
          const Result<std::optional<Json>> row =
              g.db.selectOne({.table = "heroes", .where = {{"no = ?", {Json(change.no)}}}});
          // A hero without a local row is skipped, and the others in the reply are still written.
          if (!row || !*row) continue;
          std::string sets = "lv = ?, exp = ?";
          std::vector<Json> values{Json(change.aLv), Json(change.aexp)};
          // Power is written only when the reply gives it. The values must follow the order of the
          // placeholders: lv, exp, power if present, and the row's id last.
          if (change.power) {
            sets += ", power = ?";
            values.emplace_back(*change.power);
          }
          values.emplace_back((**row)["id"].int64(0));
          (void)g.db.execute("heroes", "UPDATE heroes SET " + sets + " WHERE id = ?", values);
        }
        (void)controllLocalItems(g.db, playerAid(g), reply.item, -reply.qty);
        if (g.platform.lifetimes.alive(visit)) potionUsed(item, hero, reply, gain, level, exp);
      },
      {}, AskOptions{.retries = 5});
}

void InventoryScene::potionUsed(int itemNo, int heroNo, const PotionUsed& reply, std::int64_t previewGain,
                                int levelBefore, std::int64_t expBefore) {
  Game& g = game();
  Toolkit& kit = g.kit;
  if (const std::optional<std::size_t> place = placeOf(itemNo)) {
    // On true the detail is cleared; on false `*place` is still used to show the entry with its
    // lower count.
    const bool left = takeFromList(itemTable_, *place, reply.qty);
    if (left) {
      clearDetail();
    } else {
      set_detail(itemTable_[*place].index, true);
    }
  }
  if (potion_) potion_->popup.close();
  // Rebuilt before the marks and the gauge run, which index the row vectors this call fills. The
  // tables already hold the new levels, so the rows show them.
  makeCharaList(itemNo);
  sortItem(view_type_);
  viewList();
  bool levelled = false;
  for (const HeroLevelChange& change : reply.heroes) {
    // A hero that gained exp without a level gets no mark.
    if (change.bLv >= change.aLv) continue;
    levelled = true;
    const auto at = std::find(listedHeroes_.begin(), listedHeroes_.end(), change.no);
    // A hero that rose but is not listed has no row to mark, yet `levelled` is already set, so the
    // badge hook can still run.
    if (at == listedHeroes_.end()) continue;
    // Places count from 1 for `potionListScroll`, hence the - 1 when indexing the thumbnails.
    const int place = static_cast<int>(at - listedHeroes_.begin()) + 1;
    heroScroll_.setYpos(potionListScroll(place), 0);
    Node thumb = heroThumbs_[static_cast<std::size_t>(place - 1)];
    Node mark = setImage(kit, "image/ui/general/unit_lvup.png");
    thumb.parent().insert(mark);
    mark.at(thumb.x(), thumb.y() + 30).scale(0.5).alpha(0);
    // The mark starts unseen 30 below the thumbnail's centre, rises to 10 above it within 600 ms
    // and then removes itself.
    kit.tweens.to(mark, {.y = thumb.y() - 10, .alpha = 1},
                  {.time = 600, .lifetime = visit(), .onComplete = [mark]() mutable { mark.remove(); }});
  }
  if (levelled && g.hooks.heroBadge && g.menu.tabs().contains("hero"))
    g.hooks.heroBadge(*this, g.menu.tabs().at("hero"));
  // The used hero's gauge runs up by the previewed gain, one tick each 10 ms.
  const auto at = std::find(listedHeroes_.begin(), listedHeroes_.end(), heroNo);
  // With the used hero not in the list there is no gauge to run.
  if (at == listedHeroes_.end()) return;
  const std::size_t row = static_cast<std::size_t>(at - listedHeroes_.begin());
  auto ticks = std::make_shared<std::vector<GaugeTick>>(
      gaugeRun(levelBefore, expBefore, previewGain, playerUnitLv(g), [this](int level) { return needOf(level); }));
  // Each tick's timer holds the run; the run holds itself only weakly, so it goes with its last tick.
  auto next = std::make_shared<std::function<void(std::size_t)>>();
  *next = [this, ticks, row, self = std::weak_ptr(next)](std::size_t tick) {
    // The row is tested at each tick because the gauges may have been rebuilt into a shorter list
    // while the run was under way.
    if (tick >= ticks->size() || row >= heroGauges_.size()) return;
    const GaugeTick& t = (*ticks)[tick];
    // The maximum is kept at 1 or more, even for a tick whose need is 0.
    updateImgGauge(heroGauges_[row], static_cast<double>(t.shown),
                   static_cast<double>(std::max<std::int64_t>(1, t.need)));
    // During the first call the local `next` still keeps the function alive; after that the copy
    // held by the pending timer does.
    if (auto run = self.lock())
      game().kit.tweens.after(
          10, [run, tick] { (*run)(tick + 1); }, visit());
  };
  (*next)(0);
}

}  // namespace hm
