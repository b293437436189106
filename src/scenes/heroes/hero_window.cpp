/*
 * Draws the hero window from the context's list of records and answers its taps. The frame (card,
 * name, tabs, arrows, close button) lives in charaGroup and the open tab's contents in
 * topMenuGroup; both are emptied and drawn anew rather than updated in place. Taps on a tab or an
 * arrow go through setTopView, which draws the equipment tab here and hands the other two to
 * functions held in the context. In makeEquipView the slots are drawn first, because their states
 * decide whether the quality button is live and which hint may show. Handlers and timers are tied
 * to the scene's visit or to nodes that the next redraw deletes.
 */
#include "scenes/heroes/hero_window.h"

#include <cmath>

#include "base/json.h"
#include "core/scene_calls.h"
#include "core/store/table_calls.h"
#include "core/ui/announcement.h"
#include "core/ui/gauges.h"
#include "core/ui/motion_loops.h"
#include "core/ui/pictures.h"
#include "core/ui/popup.h"
#include "core/ui/push.h"
#include "core/ui/spotlight.h"
#include "core/ui/text.h"
#include "core/ui/thumbnails.h"
#include "core/ui/toast.h"
#include "core/ui/windows.h"
#include "rules/costs.h"
#include "rules/crafting.h"
#include "rules/holdings.h"
#include "rules/item_master.h"
#include "scenes/heroes/hero_draw.h"
#include "scenes/heroes/hero_store.h"
#include "scenes/heroes/tutorial_marks.h"

namespace hm {
namespace {

constexpr double kCardY = 122;
constexpr double kTabsY = 222;
// The slots stand in three rows of two, odd ones on the left.
constexpr std::array<Point, kSlotCount> kSlotAt{{{38, 268}, {92, 268}, {38, 322}, {92, 322}, {38, 376}, {92, 376}}};
// Where the animated hero's group is placed; the row of stars is measured from it too, so moving
// this point moves both.
constexpr Point kFeet{172, 378};
constexpr double kPreviewScale = 1.25;
constexpr double kPanelX = 266;
constexpr Point kQualityButtonAt{266, 405};
constexpr double kHintDelayMs = 100;
// Numbers of rows in tutoChecks: a flag of 0 means the hint is still to be shown, 1 that it is
// done.
constexpr int kSlotHintMark = 2, kQualityHintMark = 3, kSkillHintMark = 4;
constexpr Color kDim{10, 10, 10, 200};

std::string thumbPath(std::string_view folder, const std::string& name) {
  return "image/document/" + std::string(folder) + "/" + name + ".png";
}

}  // namespace

// Puts the window's methods into the shared context, so that other views can open, switch or close
// it without knowing this class. The functions capture `this` and the class keeps a reference to
// the context, which is why it cannot be copied and why neither may be used after the other is
// gone.
HeroWindow::HeroWindow(HeroContext& context) : c_(context) {
  c_.makeWindow = [this](int index) { makeWindow(index); };
  c_.closeWindow = [this] { close(); };
  c_.setTopView = [this](ViewType type, int index) { setTopView(type, index); };
  c_.makeEquipView = [this](int index) { makeEquipView(index); };
  c_.cheerPreview = [this] {
    if (!motionPreview_) return;
    motionPreview_->setPreviewMotion("victory");
  };
}

HeroWindow::~HeroWindow() = default;

// Until this has run there is no preview; the drawing and closing code tests the pointer, and the
// window then works without the animated hero.
void HeroWindow::setUpPreview() { motionPreview_ = std::make_unique<PreviewUnit>(c_.game.kit, c_.game.charas); }

void HeroWindow::stepPreview() {
  if (motionPreview_) motionPreview_->mainLoopFunc();
}

// The button sits in charaGroup, which makeWindow empties, so a view has to call this after
// makeWindow and not before. closeWindow is looked up at the press, so it may be set after the
// button is drawn.
void HeroContext::drawWindowClose() {
  Node close = placeImage(game.kit, layers.charaGroup, "image/ui/general/close_button.png", 300, 50);
  windowClose = close;
  push(game.kit, close,
       [this] {
         if (closeWindow) closeWindow();
       },
       {.lifetime = visit()});
}

// Empties all three layers and stops the preview. Setting the view back to the list also silences
// a hint still waiting on its timer, since equipHints checks the view when it fires.
void HeroWindow::close() {
  flightCover_ = del(flightCover_);
  if (motionPreview_) motionPreview_->clear();
  c_.layers.charaGroup.allDelete();
  c_.layers.topMenuGroup.allDelete();
  c_.layers.statusGroup.allDelete();
  c_.viewType = ViewType::list;
}

// Draws the frame for the owned hero at `index`; for an index without one it returns before
// anything is deleted, so the old window stays. index_ and ownedCount_ are stored here, and the
// tabs, arrows and card read them when tapped.
void HeroWindow::makeWindow(int index) {
  const HeroRecord* hero = c_.owned(index);
  if (!hero) return;
  Game& g = c_.game;
  Toolkit& kit = g.kit;
  index_ = index;
  ownedCount_ = static_cast<int>(c_.lists.listData.size());
  Node chara = c_.layers.charaGroup;
  chara.allDelete();
  Node back = setImage(kit, "image/ui/hero/equip/back.png");
  chara.insert(back);
  back.at(160, 240).scale(0.5);
  // Returning true claims touches and taps on the background, so they do not go on to the list
  // underneath.
  back.onTouch([](const TouchEvent&) { return true; });
  back.onTap([](const TapEvent&) { return true; });

  const QualityFrame frame = qualityFrame(hero->owned->color);
  const std::string card = thumbPath("illust_thum", "thum_" + std::to_string(hero->master.no));
  Node cardWindow = makeGeneralWindow(kit, chara, 160, kCardY, 300, 164, {.style = frame.style, .image = card});
  // The handler keeps the hero's number and fetches the record anew at the tap. If index_ has
  // since come to mean another hero, the numbers differ and nothing opens.
  cardWindow.onTap([this, no = hero->master.no](const TapEvent&) {
    if (const HeroRecord* shown = c_.owned(index_); shown && shown->master.no == no) showIllustration(*shown);
    return true;
  });

  Node nameBar = setImage(kit, "image/ui/hero/equip/window_bl.png");
  chara.insert(nameBar);
  nameBar.at(96, 180).scale(0.5);
  drawText(kit, chara, hero->master.nickname, {.size = 10, .outline = Outline::full}).at(96, 172);
  Node name = drawText(kit, chara, hero->master.name, {.size = 12, .outline = Outline::full});
  name.at(96, 188);
  if (frame.plus > 0) {
    // The plus starts 3 units after the centred name ends: a name 40 wide puts it at 96 + 20 + 3 =
    // 119.
    leftText(kit, chara, "+" + std::to_string(frame.plus), 96 + textWidth(name) / 2 + 3, 188,
             {.size = 12, .color = frame.plusColor, .outline = Outline::fullWhite});
  }
  // Over the name, on the card's open left side: the portrait's face stands on the right.
  for (int k = 1; k <= 3; ++k) {
    Node icon = setImage(kit, thumbPath("skill_thum", std::to_string(hero->master.no) + "_skill" + std::to_string(k)));
    chara.insert(icon);
    // The icons stand at x 62, 96 and 130, each scaled to 30 wide whatever the size of its
    // picture; the lower bound of 1 keeps a picture of no width from causing a division by zero.
    icon.at(62 + 34.0 * (k - 1), 140).scale(30 / std::max(1.0, icon.width()));
  }
  drawTabs();
  drawArrows();
}

// Relies on viewType already being the tab that is opening: that one is marked and gets no tap
// handler, while the others do.
void HeroWindow::drawTabs() {
  Game& g = c_.game;
  Toolkit& kit = g.kit;
  struct Tab {
    ViewType type;
    const char* picture;
    TextId label;
  };
  constexpr std::array<Tab, 3> kTabs{{{ViewType::equip, "image/ui/hero/equip/tab_equip.png", text::heroTabEquip},
                                      {ViewType::skill, "image/ui/hero/equip/tab_skill.png", text::heroTabSkills},
                                      {ViewType::ability, "image/ui/hero/equip/tab_status.png", text::heroTabStatus}}};
  for (std::size_t k = 0; k < kTabs.size(); ++k) {
    const Tab tab = kTabs[k];
    GeneralButton button =
        makeGeneralButton(kit, c_.layers.charaGroup, tab.picture, {90 + 70.0 * static_cast<double>(k), kTabsY},
                          g.text(tab.label), {.size = 11, .xScale = 0.5, .yScale = 0.5});
    // Kept because the skill hint points at this tab. Each redraw of the window replaces it.
    if (tab.type == ViewType::skill) skillTab_ = button.group;
    if (tab.type == c_.viewType) {
      button.changeEffect();
      // Grey alone reads as a tab that cannot be had; a lantern-gold rim and a bar under it say "you are here".
      const double w = button.picture.width() * 0.5, h = button.picture.height() * 0.5;
      Node rim = kit.display.roundedRect(-w / 2 - 2, -h / 2 - 2, w + 4, h + 4, 5);
      rim.color({255, 206, 84, 150});
      button.group.insert(rim);
      // The rim was inserted last and would cover the picture, so it is sent behind it.
      rim.toBack();
      Node bar = kit.display.rect(-w / 2 + 4, h / 2 + 3, w - 8, 3);
      bar.color({255, 214, 96, 255});
      button.group.insert(bar);
      continue;
    }
    button.group.onTap([this, tab](const TapEvent&) {
      c_.click();
      c_.layers.statusGroup.allDelete();
      // The skill tab is what the skill hint points at, so opening it takes the spotlight away.
      if (tab.type == ViewType::skill) c_.removeSpot();
      // index_ is read at the tap, so the tab opens for the hero then on show.
      setTopView(tab.type, index_);
      return true;
    });
  }
}

// The arrows change the hero but not the tab: the present viewType is passed on with the
// neighbouring index that stepIndex works out from the number of listed heroes.
void HeroWindow::drawArrows() {
  Toolkit& kit = c_.game.kit;
  for (const int step : {-1, 1}) {
    Node arrow = setImage(kit, "image/ui/hero/equip/arrow.png");
    c_.layers.charaGroup.insert(arrow);
    // One picture serves both sides; the negative horizontal scale mirrors it for the left.
    arrow.at(step < 0 ? 24 : 296, kTabsY).scale(step < 0 ? -0.5 : 0.5, 0.5);
    arrow.onTap([this, step](const TapEvent&) {
      c_.click();
      c_.layers.statusGroup.allDelete();
      setTopView(c_.viewType, stepIndex(index_, ownedCount_, step));
      return true;
    });
  }
}

// The skill and ability views are functions in the context; while one is not set, choosing its tab
// changes nothing. Asking for the list is the same as closing the window.
void HeroWindow::setTopView(ViewType type, int index) {
  switch (type) {
    case ViewType::equip: return makeEquipView(index);
    case ViewType::skill:
      if (c_.makeSkillView) c_.makeSkillView(index);
      return;
    case ViewType::ability:
      if (c_.makeAbilityView) c_.makeAbilityView(index);
      return;
    case ViewType::list: return close();
  }
}

// Shows the full picture over the window. The front interface is hidden at once and comes back on
// the tap that closes the picture, before the shrinking has ended.
void HeroWindow::showIllustration(const HeroRecord& hero) {
  Game& g = c_.game;
  Toolkit& kit = g.kit;
  c_.click();
  Node front = g.scenes.layers().front_ui;
  front.visible(false);
  Node layer = kit.display.group();
  c_.layers.topMenuGroup.insert(layer);
  blocker(kit, layer, 0, 35, 320, 480 - 90, kDim);
  Node picture = setImage(kit, thumbPath("illust", "il_" + std::to_string(hero.master.no)));
  layer.insert(picture);
  picture.at(160, 240).scale(0.05);
  const LifetimeId visit = c_.visit();
  // Adds one line of credit at the bottom right or left. It fades in over 500 ms, starts to fade
  // out at 5500 ms and is removed at 6000 ms.
  const auto credit = [&kit, layer, visit](std::string text, bool right) {
    Node line = right ? rightText(kit, layer, text, 312, 462, {.size = 12, .outline = Outline::full})
                      : leftText(kit, layer, text, 8, 462, {.size = 12, .outline = Outline::full});
    line.alpha(0);
    kit.tweens.to(line, {.alpha = 1}, {.time = 500, .lifetime = visit});
    kit.tweens.to(line, {.alpha = 0},
                  {.time = 500, .delay = 5500, .lifetime = visit, .onComplete = [line]() mutable { line.remove(); }});
  };
  // The picture grows from 0.05 to 0.5 in 300 ms, and only then do the credits start. The texts
  // are copied into the callback because `hero` is a reference that need not outlast this call. An
  // empty name gets no line.
  kit.tweens.to(picture, {.xScale = 0.5, .yScale = 0.5},
                {.time = 300,
                 .easing = Easing::outCubic,
                 .lifetime = visit,
                 .onComplete = [credit, illust = hero.master.illust, cv = hero.master.cv,
                                illustrator = g.text(text::heroIllustrator, {hero.master.illust})]() mutable {
                   if (!illust.empty()) credit(illustrator, true);
                   if (!cv.empty()) credit("CV:" + cv, false);
                 }});
  // The layer, with its blocker and credits, is removed only when the picture has shrunk, so the
  // screen beneath stays covered for those 300 ms.
  picture.onTap([this, picture, layer, front](const TapEvent&) mutable {
    c_.click();
    front.visible(true);
    c_.game.kit.tweens.to(
        picture, {.xScale = 0.01, .yScale = 0.01},
        {.time = 300, .easing = Easing::outQuart, .lifetime = c_.visit(), .onComplete = [layer]() mutable {
           layer.remove();
         }});
    return true;
  });
}

void HeroWindow::makeEquipView(int index) {
  const HeroRecord* found = c_.owned(index);
  if (!found) return;
  // A copy, so the drawing below does not depend on the record staying where it is in the list.
  const HeroRecord hero = *found;
  // Must come before makeWindow, whose tabs are marked by viewType; set later, the tab just left
  // would still be shown as the open one.
  c_.viewType = ViewType::equip;
  makeWindow(index);
  c_.layers.topMenuGroup.allDelete();
  // The preview is cleared before mainGroup_ is replaced by a new group, into which the next unit
  // is built.
  if (motionPreview_) motionPreview_->clear();
  mainGroup_ = c_.game.kit.display.group();

  std::array<SlotState, kSlotCount> states{};
  int lastEquipSlot = 0;
  drawSlots(hero, states, lastEquipSlot);
  const bool ready = qualityUpReady(states, hero.owned->color);
  drawQualityUpButton(hero, ready);

  c_.layers.topMenuGroup.insert(mainGroup_);
  mainGroup_.at(kFeet.x, kFeet.y).scale(kPreviewScale);
  if (motionPreview_) motionPreview_->createPreviewUnit(mainGroup_, HeroId{hero.master.no}, c_.visit());
  drawPanel(hero);
  drawStars(hero);

  // makeWindow has emptied charaGroup, close button included, so it is drawn again here.
  c_.drawWindowClose();
  equipHints(hero, ready, lastEquipSlot);
}

// Draws the six slots and reports back through its two references: the state of each slot, and the
// number of the last empty slot whose item can be equipped now, left at 0 when there is none.
void HeroWindow::drawSlots(const HeroRecord& hero, std::array<SlotState, kSlotCount>& states, int& lastEquipSlot) {
  Game& g = c_.game;
  Toolkit& kit = g.kit;
  Node tab = c_.layers.topMenuGroup;
  const Result<std::map<int, std::int64_t>> held = readItemCounts(g.db);
  const ItemCatalog catalog(g.masters);
  for (int i = 0; i < kSlotCount; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const ItemId item = hero.slotItems[k];
    const Point at = kSlotAt[k];
    // The picture is that of the item the slot takes at this grade, filled or not; the stars show
    // the level of what is in it.
    Thumbnail thumb = makeItemThum(kit, tab, item.value, {.stars = hero.owned->slots[k].lv});
    thumb.group.at(at.x, at.y);
    slotThumbs_[k] = thumb.group;
    thumb.group.onTap([this, item, slot = i + 1, hero](const TapEvent&) {
      c_.removeSpot();
      c_.click();
      if (c_.itemPopup) c_.itemPopup(item, slot, hero);
      return true;
    });
    states[k].filled = hero.slotFilled(i);
    // A filled slot is done here: it is not greyed and gets neither label nor plus, and its check
    // stays at the default.
    if (states[k].filled) continue;
    thumb.changeEffect();
    // If the item counts could not be read, each empty slot counts as CraftCheck::none and the
    // window is still drawn.
    const CraftCheck check = held ? compositionCheck(item, hero.owned->lv, catalog, *held) : CraftCheck::none;
    states[k].check = check;
    // Later slots overwrite earlier ones: with slots 2 and 5 ready to equip, the result is 5. It
    // counts from 1, so 0 can mean none.
    if (check == CraftCheck::equip) lastEquipSlot = i + 1;
    const SlotLabel label = slotLabel(check);
    Node labelPicture = setImage(kit, label.picture, label.localised ? Localised::as("tw") : Localised::off());
    tab.insert(labelPicture);
    labelPicture.at(at.x, at.y + 16).scale(0.5);
    const SlotPlus plus = slotPlus(check);
    if (plus == SlotPlus::none) continue;
    Node mark = setImage(
        kit, plus == SlotPlus::green ? "image/ui/hero/equip/plus_green.png" : "image/ui/hero/equip/plus_yellow.png");
    tab.insert(mark);
    mark.at(at.x + 17, at.y - 17).scale(20 / std::max(1.0, mark.width()));
  }
}

// Sets six sparkles 60 degrees apart on an ellipse about the node. With a width of 70 the first
// stands 35 to the right of the centre and the fourth 35 to the left.
void HeroWindow::sparkles(Node around, double width, double height) {
  Toolkit& kit = c_.game.kit;
  Random& random = c_.game.random;
  for (int k = 0; k < 6; ++k) {
    Node sparkle = setImage(kit, "image/effect/fever_screenB.png");
    c_.layers.topMenuGroup.insert(sparkle);
    const double angle = k * 3.14159265358979 / 3;
    sparkle.at(around.x() + std::cos(angle) * width / 2, around.y() + std::sin(angle) * height / 2).scale(0.2);
    // Each sparkle gets its own random time from 300 to 600, so the six do not pulse in step.
    repeatMotionB(kit, sparkle, 300 + random.between(0, 300), {.xScale = 0.1, .yScale = 0.1, .alpha = 0.1});
  }
}

// Only a ready hero gets a button that can be pressed; otherwise it is greyed and has no handler.
// The smaller button to its left opens the slot outlook in either case.
void HeroWindow::drawQualityUpButton(const HeroRecord& hero, bool ready) {
  Game& g = c_.game;
  Toolkit& kit = g.kit;
  GeneralButton button =
      makeGeneralButton(kit, c_.layers.topMenuGroup, "image/ui/general/button_178x80.png", kQualityButtonAt,
                        g.text(text::heroQualityUp), {.size = 11, .xScale = 0.36, .yScale = 0.36});
  qualityButton_ = button.group;
  if (ready) {
    sparkles(button.group, 70, 34);
    push(kit, button.picture,
         [this, no = hero.master.no] {
           // The hero is searched by number at the press, because its place in the list may have
           // changed since the button was drawn. If it is no longer found among the owned, no
           // prompt opens.
           const int at = searchIndex(c_.lists.listData, no);
           if (const HeroRecord* shown = c_.owned(at)) qualityUpPrompt(*shown);
         },
         {.lifetime = c_.visit()});
  } else {
    button.changeEffect();
  }
  Node outlook = setImage(kit, "image/ui/general/button_47x47.png");
  c_.layers.topMenuGroup.insert(outlook);
  outlook.at(kQualityButtonAt.x - 56, kQualityButtonAt.y).scale(0.6);
  Node icon = setImage(kit, "image/ui/hero/equip/eqicon.png");
  c_.layers.topMenuGroup.insert(icon);
  icon.at(kQualityButtonAt.x - 56, kQualityButtonAt.y).scale(0.4);
  push(kit, outlook,
       [this, hero] {
         if (c_.slotOutlookView) c_.slotOutlookView(hero);
       },
       {.lifetime = c_.visit()});
}

void HeroWindow::drawPanel(const HeroRecord& hero) {
  Game& g = c_.game;
  Toolkit& kit = g.kit;
  Node tab = c_.layers.topMenuGroup;
  Node panel = setImage(kit, "image/ui/hero/equip/lv_pow_exp.png");
  tab.insert(panel);
  panel.at(kPanelX, 272).scale(0.5);
  const OwnedHeroInfo& own = *hero.owned;
  const TextOptions white{.size = 10, .outline = Outline::full};
  const double left = kPanelX - 44;
  // Three rows about the panel's middle: the experience's figure stands on its label's row, read as one line.
  leftText(kit, tab, "Lv:" + std::to_string(own.lv), left, 259, white);
  leftText(kit, tab, g.text(text::power) + ":" + std::to_string(own.power), left, 272, white);
  leftText(kit, tab, "EXP:", left, 285, white);
  // The table's first entry belongs to level 1, so level 7 reads entry 6. A level of 0, one past
  // the end or an entry without "exp" shows "-" in place of the figure.
  const auto row = static_cast<std::size_t>(own.lv);
  const std::string need = row >= 1 && row <= c_.heroExpTable.size() && c_.heroExpTable[row - 1].contains("exp")
                               ? c_.heroExpTable[row - 1].at("exp")
                               : "-";
  rightText(kit, tab, std::to_string(own.exp) + "/" + need, kPanelX + 44, 285, white);

  // The stones held and the present rank decide both the gauge and the role of the button below:
  // it leads to the rank up when that is ready, otherwise to where the stones are found.
  const StarGauge gauge = starGauge(own.rank, hero.infoNum);
  drawText(kit, tab, g.text(text::heroStarStones), {.size = 10, .outline = Outline::full}).at(kPanelX, 314);
  Node gaugeGroup = kit.display.group();
  tab.insert(gaugeGroup);
  gaugeGroup.at(kPanelX, 330);
  Gauge bar = makeImgGauge(kit, gaugeGroup, 70, 10);
  updateImgGauge(bar, gauge.percent, 100);
  drawText(kit, gaugeGroup,
           gauge.top ? g.text(text::heroStarsFull) : std::to_string(gauge.held) + "/" + std::to_string(gauge.needed),
           {.size = 9, .outline = Outline::full});

  GeneralButton star = makeGeneralButton(kit, tab, "image/ui/hero/equip/raised.png", {kPanelX, 356},
                                         g.text(gauge.rankUpReady() ? text::heroRankUp : text::heroFindStones),
                                         {.size = 10, .xScale = 0.5, .yScale = 0.5});
  // The handlers keep just the number, not the record, which is only borrowed for this call.
  const int no = hero.master.no;
  if (gauge.rankUpReady()) {
    sparkles(star.group, 60, 28);
    push(kit, star.picture, [this, no] { rankUpCheck(no); }, {.lifetime = c_.visit()});
  } else {
    push(kit, star.picture,
         [this, no] {
           if (c_.soulSourceView) c_.soulSourceView(no);
         },
         {.lifetime = c_.visit()});
  }
}

void HeroWindow::drawStars(const HeroRecord& hero) {
  Toolkit& kit = c_.game.kit;
  // All kTopRank stars are drawn, the first `rank` of them lit: at rank 3 those at x 132, 146 and
  // 160 shine and the rest are dark.
  for (int k = 0; k < kTopRank; ++k) {
    Node star = setImage(kit, k < hero.owned->rank ? "image/ui/general/star.png" : "image/ui/general/star_dark.png");
    c_.layers.topMenuGroup.insert(star);
    star.at(kFeet.x - 40 + 14.0 * k, kFeet.y + 12).scale(0.25);
  }
}

// Waits a moment after drawing, then shows at most one hint. The readiness and the slot are those
// of the drawing, while the open view and the spotlight are checked when the timer fires.
void HeroWindow::equipHints(const HeroRecord& hero, bool ready, int lastEquipSlot) {
  c_.game.kit.tweens.after(
      kHintDelayMs,
      [this, ready, lastEquipSlot, color = hero.owned->color] {
        if (c_.viewType != ViewType::equip || !c_.tuto || c_.tuto->shown()) return;
        TableCalls& db = c_.game.db;
        // One unfinished mark is fetched. If its condition does not hold for this hero, no other
        // mark is tried and nothing shows until the tab is drawn again.
        const Result<std::vector<Json>> rows = db.getDBdataSQLite(
            {.table = "tutoChecks",
             .columns = {"no"},
             .where = {{"no IN (?, ?, ?)", {Json(kSlotHintMark), Json(kQualityHintMark), Json(kSkillHintMark)}},
                       {"flag = ?", {Json(0)}}},
             .limit = 1});
        if (!rows || rows->empty()) return;
        const int mark = rows->front()["no"].integer(0);
        Node target;
        Point scale{1, 1};
        TextId words = text::heroSlotHint;
        std::function<void()> ended;
        // The slot hint needs an item that can be equipped now. When it ends, its mark is set to
        // done and the quality mark is added as open, so the hints follow one another.
        if (mark == kSlotHintMark && lastEquipSlot > 0) {
          target = slotThumbs_[static_cast<std::size_t>(lastEquipSlot - 1)];
          ended = [this] {
            setMark(c_.game.db, kSlotHintMark, 1);
            addMark(c_.game.db, kQualityHintMark, 0);
          };
        } else if (mark == kQualityHintMark && ready) {
          target = qualityButton_;
          scale = {1.6, 1};
          words = text::heroQualityHint;
          // The skill mark is added as soon as the quality hint shows, not when it ends, so it is
          // already there if the player never finishes this hint.
          addMark(db, kSkillHintMark, 0);
          ended = [this] { setMark(c_.game.db, kQualityHintMark, 1); };
        } else if (mark == kSkillHintMark && color >= 2) {
          target = skillTab_;
          scale = {1.6, 1};
          words = text::heroSkillHint;
          ended = [this] { setMark(c_.game.db, kSkillHintMark, 1); };
        } else {
          return;
        }
        showHint(c_, target, scale, words, std::move(ended));
      },
      c_.visit());
}

}  // namespace hm
