/*
 * Builds the hero screen and keeps its list in step with the stored data. Three steps carry that
 * data: updateCharaData reads the records, sortList splits and orders them for a tab, and
 * makeHeroList draws the result, so after a change they must run in that order. The window, the
 * popups and the development pieces share `context_` and reach these steps through its function
 * hooks. Buttons and timers are bound to the visit, and final() takes the whole layer tree down.
 */
#include "scenes/heroes/hero_scene.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/strings.h"
#include "core/audio/scene_music.h"
#include "core/menu.h"
#include "core/navigation_marks.h"
#include "core/routes/heroes.h"
#include "core/scene_calls.h"
#include "core/session_fields.h"
#include "core/store/key_files.h"
#include "core/store/table_calls.h"
#include "core/ui/gauges.h"
#include "core/ui/motion_loops.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/text.h"
#include "core/ui/thumbnails.h"
#include "core/ui/toast.h"
#include "rules/crafting.h"
#include "rules/holdings.h"
#include "rules/item_master.h"
#include "scenes/heroes/hero_develop.h"
#include "scenes/heroes/hero_draw.h"
#include "scenes/heroes/hero_store.h"
#include "scenes/heroes/tutorial_marks.h"

namespace hm {
namespace {

constexpr std::string_view kMusicKey = "hero";
constexpr std::string_view kSoulSlotsKey = "dragonSoulNum";
// The list's visible area, and where its cells stand in the content.
constexpr double kListX = 145, kListY = 230, kListWidth = 280, kListHeight = 390;
// The tabs stand in the strip between the list and the screen's right edge, a few points in from it.
constexpr double kTabX = 300;
constexpr double kTabXScale = 0.23, kTabYScale = 0.3;
constexpr double kScrollPollMs = 200;
constexpr double kHintDelayMs = 100;
constexpr int kFirstHeroMark = 1, kSlotHintMark = 2, kHomeHintMark = 5, kSoulButtonMark = 1201;
constexpr Color kTabGrey{150, 150, 150, 255};

}  // namespace

LifetimeId HeroContext::visit() const { return scene.visit(); }

// The pointer leads into the current list, so it must not be kept across a sortList. Place 0,
// which searchIndex gives for a hero not found, yields null.
const HeroRecord* HeroContext::owned(int index) const {
  if (index < 1 || index > static_cast<int>(lists.listData.size())) return nullptr;
  return &lists.listData[static_cast<std::size_t>(index - 1)];
}

// The hero's place is looked up anew because a change of level, quality or stars can move it. The
// result is 0 when the current tab does not list the hero. The tab and the scroll position are
// kept.
int HeroContext::redrawAfterChange(int heroNo) {
  updateCharaData();
  sortList(nowSortType);
  makeHeroList(listScrollY);
  return searchIndex(lists.listData, heroNo);
}

void HeroContext::notice(TextId text, const std::vector<std::string>& arguments, double width, double height) const {
  makeNoticeWindow(game.kit, game.text(text, arguments), {.width = width, .height = height});
}

void HeroContext::removeSpot() const {
  if (tuto) tuto->remove();
}

HeroScene::HeroScene(Game& game)
    : Scene(game),
      context_{.game = game, .scene = *this},
      spot_(game.kit, game.kit.display.group()),
      window_(context_),
      itemPopup_(context_),
      ability_(context_),
      develop_(std::make_unique<HeroDevelopment>(context_)) {
  // The hooks are filled after the pieces have been constructed, so the constructor of a piece
  // cannot call them.
  context_.tuto = &spot_;
  context_.updateCharaData = [this] { updateCharaData(); };
  context_.sortList = [this](SortTab tab) { sortList(tab); };
  context_.makeHeroList = [this](double y) { makeHeroList(y); };
}

// Defined here, where hero_develop.h is included, because the unique_ptr needs the complete
// HeroDevelopment to delete it.
HeroScene::~HeroScene() = default;

void HeroScene::init(const Post&) {
  Game& g = game();
  setButtonCase(g.navigation, "hero");
  checkBGM(g.bgm, sessionAppMasters(g), kMusicKey);
  setupBackKey(g.menu, *this, BackButtonMode::set, routes::mode_home);
  // A table that cannot be read becomes an empty one, and the screen opens without it.
  context_.heroExpTable = csv_to_keyedArray(g.keys, LevelTable::heroLevels).value_or(KeyedRows{});
  // The layers must exist before the background, the tabs and the soul button are drawn, since
  // each is inserted into one of them.
  makeLayers();
  context_.listScrollY = 0;
  window_.setUpPreview();
  context_.layers.bgGroup.insert(setImage(g.kit, "image/ui/general/base.png").at(160, 240).scale(0.5));
  // Old records, lists and tab are dropped before drawSortTabs, which colours the tabs by
  // `nowSortType`.
  context_.heroData.clear();
  context_.lists = {};
  context_.nowSortType = SortTab::all;
  drawSortTabs();
  drawSoulButton();
  context_.viewType = ViewType::list;
  develop_->start();
  updateCharaData();
  sortList(SortTab::all);
  makeHeroList(context_.listScrollY);
}

void HeroScene::play() {
  context_.layers.skillptGroup.visible(context_.viewType == ViewType::skill);
  if (context_.viewType == ViewType::equip) window_.stepPreview();
}

// The screen takes every touch that nothing on it took, so none reaches what lies beneath.
void HeroScene::touch(const TouchEvent&) {}

void HeroScene::final() {
  setButtonCase(game().navigation, std::string());
  // The handle is emptied as it is cancelled, so no later call can cancel the same timer again.
  if (scrollPosTr_) game().kit.tweens.cancel(std::exchange(scrollPosTr_, TweenId{}));
  window_.close();
  // Every layer was inserted into this one group, so removing it takes them all off the camera
  // layer. The window is closed first, while its layers still stand.
  if (context_.layers.gameGroup) context_.layers.gameGroup.remove();
}

void HeroScene::makeLayers() {
  Toolkit& kit = game().kit;
  HeroLayers& l = context_.layers;
  l.gameGroup = kit.display.group();
  game().scenes.layers().camera.insert(l.gameGroup);
  // The tutorial layer is the spotlight's own group, not a new one, so that hints appear within
  // this scene. It goes in last, after the popups.
  for (Node* layer : {&l.bgGroup, &l.sortGroup, &l.listGroup, &l.charaGroup, &l.skillptGroup, &l.topMenuGroup,
                      &l.statusGroup, &l.generalGroup, &l.recipeGroup, &l.rankupGroup, &l.popupGroup, &l.tutoGroup}) {
    *layer = layer == &l.tutoGroup ? spot_.group() : kit.display.group();
    l.gameGroup.insert(*layer);
  }
}

void HeroScene::drawSortTabs() {
  Toolkit& kit = game().kit;
  Node sort = context_.layers.sortGroup;
  // Buttons and labels are refilled together, one for each tab, because buttonColorFunc uses the
  // same position in kSortTabs and in both vectors.
  sortButtons_.clear();
  sortLabels_.clear();
  for (std::size_t k = 0; k < kSortTabs.size(); ++k) {
    const SortTab tab = kSortTabs[k];
    // The four tabs stand at 62, 96, 130 and 164; the soul button follows at 204.
    const double y = 62 + 34.0 * static_cast<double>(k);
    Node button = setImage(kit, "image/ui/hero/list/button_sort.png");
    sort.insert(button);
    button.at(kTabX, y).scale(kTabXScale, kTabYScale);
    Node label = drawText(kit, sort, game().text(sortTabLabel(tab)), {.size = 10, .outline = Outline::full});
    label.at(kTabX, y);
    sortLabels_.push_back(label);
    sortButtons_.push_back(push(kit, button,
                                [this, tab] {
                                  // Sorting comes first: makeHeroList draws the lists it leaves,
                                  // and buttonColorFunc reads the tab it records. A new tab starts
                                  // at the top, as the old position belongs to another list.
                                  sortList(tab);
                                  context_.listScrollY = 0;
                                  makeHeroList(0);
                                  buttonColorFunc();
                                },
                                {.lifetime = visit()}));
  }
  buttonColorFunc();
}

void HeroScene::buttonColorFunc() {
  // Each tab is set or cleared in full, so the result does not depend on which tab was current
  // before. The effect goes on every drawn copy within a label, while the alpha is set once on its
  // group.
  for (std::size_t k = 0; k < kSortTabs.size(); ++k) {
    const bool current = kSortTabs[k] == context_.nowSortType;
    Node button = sortButtons_[k].node();
    if (current) {
      button.effect({.kind = Effect::grayscale});
      for (Node copy : sortLabels_[k].children()) copy.effect({.kind = Effect::grayscale});
      sortLabels_[k].alpha(0.7);
    } else {
      button.clearEffect();
      for (Node copy : sortLabels_[k].children()) copy.clearEffect();
      sortLabels_[k].alpha(1);
    }
  }
  (void)kTabGrey;
}

void HeroScene::drawSoulButton() {
  Game& g = game();
  const Result<std::optional<Json>> anySoul = g.db.selectOne({.table = "dragonSouls", .columns = {"id"}});
  const int slots = toInt(trim(g.keys.dataLoadSys(kSoulSlotsKey, KeyScope::perServer).value_or(""))).value_or(0);
  // A failed query, an empty table, and a slot count that is missing, unreadable or below 1 all
  // hide the button. listHints reads this flag before it points at the button.
  context_.soulButtonShown = anySoul && *anySoul && slots >= 1;
  if (!context_.soulButtonShown) return;
  soulButton_ = setImage(g.kit, "image/ui/dragonsoul/dorasobutton.png", Localised::as("tw"));
  context_.layers.sortGroup.insert(soulButton_);
  // Square enough for its label to keep its size in the narrow strip.
  soulButton_.at(kTabX, 62 + 34.0 * 4 + 6).scale(0.5);
  push(g.kit, soulButton_,
       [this] {
         // The spotlight may be the hint over this very button, so it is taken away before the
         // view changes.
         context_.removeSpot();
         game().scenes.setView(routes::mode_dragonsoul);
       },
       {.lifetime = visit()});
}

void HeroScene::updateCharaData() {
  Game& g = game();
  Result<std::vector<HeroRecord>> records = readHeroRecords(g.db, g.masters);
  // A failed read leaves no heroes at all, not the records of the last successful read.
  context_.heroData = records ? std::move(*records) : std::vector<HeroRecord>{};
  // The badge is refreshed only when its hook is set and the menu has a hero tab; at() would throw
  // on a missing key.
  if (g.hooks.heroBadge && g.menu.tabs().contains("hero")) g.hooks.heroBadge(*this, g.menu.tabs().at("hero"));
}

void HeroScene::sortList(SortTab tab) {
  // The hm:: is needed: inside the class the bare name finds this method, not the free function.
  context_.lists = hm::sortList(context_.heroData, tab);
  context_.nowSortType = tab;
}

void HeroScene::makeHeroList(double scrollY) {
  Toolkit& kit = game().kit;
  Node list = context_.layers.listGroup;
  list.allDelete();
  // drawOwnedCell fills this only while it is empty. Without the reset it would keep pointing at a
  // cell just deleted, and the first hint would lose its target.
  firstCell_ = Node();
  Result<std::map<int, std::int64_t>> held = readItemCounts(game().db);
  // The counts are read once for each drawing, before any cell, because the slot marks of all
  // owned cells are worked out from them. A failed read counts as holding nothing.
  held_ = held ? std::move(*held) : std::map<int, std::int64_t>{};
  const HeroListLayout layout = heroListLayout(context_.lists.listData.size(), context_.lists.noHeroData.size());
  // Ten owned heroes and no others put the last centre at 647.5, which leaves 257.5 to scroll. A
  // short list gives 0 and does not scroll.
  const double reach = std::max(0.0, layout.lastCentre - kListHeight);
  ScrollList scroll = makeScrollList(kit, list,
                                     {.centreX = kListX,
                                      .centreY = kListY,
                                      .width = kListWidth,
                                      .height = kListHeight,
                                      .scrollHeight = reach,
                                      .bar = ScrollBarStyle{.color = {150, 150, 150, 255}, .width = 2}});
  scroll_ = scroll.view;
  Node content = scroll.content;
  for (std::size_t k = 0; k < context_.lists.listData.size(); ++k)
    drawOwnedCell(content, context_.lists.listData[k], layout.ownedY(k));
  if (layout.header) {
    drawText(kit, content, game().text(text::heroesNotOwned), {.size = 15, .outline = Outline::full})
        .at(kListX, *layout.header);
    for (std::size_t k = 0; k < context_.lists.noHeroData.size(); ++k)
      drawUnownedCell(content, context_.lists.noHeroData[k], layout.notOwnedY(k));
  }
  // The list may be shorter than when the position was saved: 400 with a reach of 257.5 lands at
  // 257.5.
  scroll_.setYpos(std::clamp(scrollY, 0.0, reach), 0);
  scrollPosFunc();
  listHints();
}

void HeroScene::drawOwnedCell(Node content, const HeroRecord& hero, double y) {
  Game& g = game();
  Toolkit& kit = g.kit;
  Node cell = kit.display.group();
  content.insert(cell);
  cell.at(kListX, y);
  // Only the first owned cell is remembered, as the target of the first hint.
  if (!firstCell_) firstCell_ = cell;
  Node bar = setImage(kit, "image/ui/hero/list/chara_bar.png");
  cell.insert(bar);
  bar.scale(0.5);
  // Every record in `listData` is owned, so this needs no test; a record from the other list must
  // not be passed here.
  const OwnedHeroInfo& own = *hero.owned;
  Thumbnail thumb =
      makeHeroThum(kit, cell, hero.master.no,
                   HeroThumbValues{.lv = own.lv, .rank = own.rank, .color = own.color, .type = hero.master.atb});
  thumb.group.at(-105, 0).scale(0.9);
  // The two lines sit a little below the bar's top rim, which the nickname's tall letters would otherwise touch.
  leftText(kit, cell, hero.master.nickname, -72, -16, {.size = 10, .color = color::black, .outline = Outline::none});
  leftText(kit, cell, hero.master.name, -72, -3, {.size = 10, .color = color::black, .outline = Outline::none});

  const ItemCatalog catalog(g.masters);
  for (int i = 0; i < kSlotCount; ++i) {
    // The six slots are centred from -60 to 75, 27 apart.
    const double x = -60 + 27.0 * i;
    const ItemId item = hero.slotItems[static_cast<std::size_t>(i)];
    const ItemId worn = own.slots[static_cast<std::size_t>(i)].no;
    // Whatever the slot wears is shown by its picture, and the plus marks below are left to empty
    // slots.
    if (worn.value != 0) {
      Node picture = setImage(kit, "image/document/item/" + std::to_string(worn.value) + ".png");
      cell.insert(picture);
      // The picture is brought to 25 wide whatever its own size: one of 100 is scaled by 0.25. The
      // lower limit of 1 avoids dividing by a width of 0.
      picture.at(x, 17).scale(25 / std::max(1.0, picture.width()));
      continue;
    }
    Node empty = setImage(kit, "image/ui/hero/equip_100.png");
    cell.insert(empty);
    empty.at(x, 17).scale(0.25);
    // The check weighs the item this slot asks for against the hero's level and the items held, so
    // `held_` must be filled before the cells are drawn.
    const CraftCheck check = compositionCheck(item, own.lv, catalog, held_);
    const SlotPlus plus = slotPlus(check);
    if (plus == SlotPlus::none) continue;
    Node mark = setImage(
        kit, plus == SlotPlus::green ? "image/ui/hero/equip/plus_green.png" : "image/ui/hero/equip/plus_yellow.png");
    cell.insert(mark);
    mark.at(x, 17).scale(14 / std::max(1.0, mark.width()));
  }

  push(kit, bar,
       [this, index = hero.index] {
         context_.removeSpot();
         context_.makeEquipView(index);
       },
       {.pressEffect = false, .lifetime = visit()});
}

void HeroScene::drawUnownedCell(Node content, const HeroRecord& hero, double y) {
  Toolkit& kit = game().kit;
  Node cell = kit.display.group();
  content.insert(cell);
  cell.at(kListX, y);
  Node bar = setImage(kit, "image/ui/hero/list/chara_bar_dark.png");
  cell.insert(bar);
  bar.scale(0.5);
  const UnownedLook look = unownedLook(hero.infoNum, hero.soul);
  Thumbnail thumb = makeHeroThum(kit, cell, hero.master.no,
                                 HeroThumbValues{.lv = std::nullopt, .rank = 0, .color = 1, .type = hero.master.atb});
  thumb.group.at(-105, 0).scale(0.9);
  if (look.darkened) thumb.changeEffect();
  const std::string hidden = "？？？";
  // The name appears from 1 percent and the nickname from 50, so at 30 percent only the name is
  // readable.
  leftText(kit, cell, look.showNickname ? hero.master.nickname : hidden, -72, -16,
           {.size = 10, .color = color::white, .outline = Outline::full});
  leftText(kit, cell, look.showName ? hero.master.name : hidden, -72, -3,
           {.size = 10, .color = color::white, .outline = Outline::full});
  Node gaugeGroup = kit.display.group();
  cell.insert(gaugeGroup);
  gaugeGroup.at(3, 15);
  Gauge gauge = makeImgGauge(kit, gaugeGroup, 150, 12.5);
  updateImgGauge(gauge, look.gauge, 100);
  // The text shows the true count, such as 120/80, while the bar stops at 100.
  drawText(kit, gaugeGroup, std::to_string(hero.infoNum) + "/" + std::to_string(hero.soul),
           {.size = 10, .outline = Outline::full});

  // The hero number is passed on, not the place, because HeroContext::owned looks up places in the
  // owned list only.
  const int no = hero.master.no;
  // What a tap does is settled when the cell is drawn, so newly gathered stones change it only
  // after the records are read and the list is redrawn. Both hooks are tested since other pieces
  // fill them.
  if (look.summonable) {
    flashing(kit, bar);
    bar.onTap([this, no](const TapEvent&) {
      context_.click();
      if (context_.summon) context_.summon(no);
      return true;
    });
  } else {
    bar.onTap([this, no](const TapEvent&) {
      context_.click();
      if (context_.soulSourceView) context_.soulSourceView(no);
      return true;
    });
  }
}

void HeroScene::scrollPosFunc() {
  Toolkit& kit = game().kit;
  // Each drawing of the list starts this poll again, so the earlier one is cancelled to keep a
  // single timer running.
  if (scrollPosTr_) kit.tweens.cancel(scrollPosTr_);
  scrollPosTr_ = kit.tweens.every(
      kScrollPollMs, [this] { context_.listScrollY = scroll_.getYpos(); }, 0, visit());
}

// One hint at a time: the first hero's, else the dragon-soul button's, each starting a moment after the list is
// drawn, and only while the list is what shows.
void HeroScene::listHints() {
  game().kit.tweens.after(
      kHintDelayMs,
      [this] {
        // The view is tested when the delay ends, not when it starts, because the player may have
        // opened a hero in between.
        if (context_.viewType != ViewType::list || spot_.shown()) return;
        TableCalls& db = game().db;
        const auto hint = [this](Node target, Point scale, TextId words, std::function<void()> ended) {
          showHint(context_, target, scale, words, std::move(ended));
        };
        if (!context_.lists.listData.empty() && markFlag(db, kFirstHeroMark) == 0) {
          // The marks are written when the hint ends, so a hint that never opened leaves them
          // unset and is tried again at a later drawing.
          hint(firstCell_, {5.4, 2.6}, text::heroScreenHint, [this] {
            TableCalls& d = game().db;
            setMark(d, kFirstHeroMark, 1);
            addMark(d, kHomeHintMark, 0);
          });
          // showHint may decline to open, so the slot mark is added only if the spotlight really
          // shows.
          if (spot_.shown()) addMark(db, kSlotHintMark, 0);
          // The soul button's hint waits for a later drawing, even when the first hint did not
          // open.
          return;
        }
        if (context_.soulButtonShown && !markFlag(db, kSoulButtonMark)) {
          hint(soulButton_, {1.6, 1.6}, text::heroSoulButtonHint, [this] { addMark(game().db, kSoulButtonMark, 1); });
        }
      },
      visit());
}

}  // namespace hm
