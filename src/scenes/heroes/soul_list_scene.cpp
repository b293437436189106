/*
 * Builds the soul list from the device's tables and redraws it as the filter changes. The held
 * souls are read once, in init; after that a filter choice derives the rows again from that copy,
 * and the drawing reads nothing but those rows, so loading has to come before drawing. The filter
 * buttons, the return button, the row's detail and the hint's timer are tied to the visit.
 */
#include "scenes/heroes/soul_list_scene.h"

#include "base/json.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "core/audio/scene_music.h"
#include "core/game.h"
#include "core/loading_indicator.h"
#include "core/menu.h"
#include "core/navigation_marks.h"
#include "core/routes/heroes.h"
#include "core/scene_calls.h"
#include "core/session_fields.h"
#include "core/store/key_files.h"
#include "core/store/table_calls.h"
#include "core/ui/gauges.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/scroll_view.h"
#include "core/ui/spotlight.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"
#include "panels/soul_detail.h"
#include "scenes/heroes/soul_store.h"
#include "text/ids.h"

namespace hm {
namespace {

constexpr std::string_view kMusicKey = "dragonsoul";
constexpr std::string_view kSoulsKey = "dragonSoulNum";
// The number under which this screen's hint is recorded in tutoChecks.
constexpr int kTutorialMark = 1202;
constexpr double kListX = 130, kListTop = 62, kListWidth = 236;
constexpr double kRowHeight = 58;
constexpr int kVisibleRows = 6;
constexpr double kFilterX = 284, kFilterTop = 80, kFilterStep = 38;
// Indexed by the filter value itself: 0 is all, and 1 to 6 are compared with the master's usetype,
// so a label moved here would name the wrong souls.
constexpr TextId kFilterLabels[] = {text::soulFilterAll,  text::soulFilterFire,  text::soulFilterWater,
                                    text::soulFilterWind, text::soulFilterEarth, text::soulFilterLight,
                                    text::soulFilterDark};

std::string levelText(const Game& g, int level) {
  return level > 0 ? "Lv：" + std::to_string(level) : g.text(text::soulPiecesOnly);
}

}  // namespace

SoulListScene::SoulListScene(Game& game) : Scene(game) {}

void SoulListScene::init(const Post&) {
  Game& g = game();
  setButtonCase(g.navigation, "dragonsoul");
  setupBackKey(g.menu, *this, BackButtonMode::set, routes::mode_home);
  g.scenes.loading().stopFunc();
  checkBGM(g.bgm, sessionAppMasters(g), kMusicKey);
  filter_ = 0;

  Toolkit& kit = g.kit;
  layers_.root = kit.display.group();
  g.scenes.layers().camera.insert(layers_.root);
  kit.display.addGroups(layers_.root, {&layers_.bg, &layers_.list, &layers_.buttons, &layers_.detail});
  layers_.bg.insert(setImage(kit, "image/ui/general/base.png").at(160, 240).scale(0.5));

  held_ = readHeldSouls(g.db);

  drawFilterButtons();
  Node back = setImage(kit, "image/ui/dragonsoul/fellowbutton.png", Localised::as("tw"));
  layers_.bg.insert(back);
  // Below the seven filter buttons: 80 + 38 * 7 + 12 = 358.
  back.at(kFilterX, kFilterTop + kFilterStep * 7 + 12).scale(0.5);
  push(kit, back, [this] { game().scenes.setView(routes::mode_hero); }, {.lifetime = visit()});

  loadSoulList();
  drawSoulList();
  // Comes last because it looks at the loaded rows: with none there is nothing to point at.
  soulTutorial();
}

void SoulListScene::final() {
  setButtonCase(game().navigation, std::string());
  // The hint's spot lies on the menu's layer, which outlives the scene: leaving by the return button or the back key
  // while it shows would carry it over the next screen.
  if (TutorialSpot* spot = game().menu.tutorial(); spot && spot->shown()) spot->remove(0);
  // The other layers were added under the root and go with it.
  if (layers_.root) layers_.root.remove();
}

void SoulListScene::loadSoulList() {
  const TableCalls& db = game().db;
  // The lookup runs once per held soul, so each load makes one master query for every soul, also
  // for those the filter then drops.
  entries_ = listHeldSouls(held_, filter_, [&db](int no, int level) { return soulNaming(db, no, level); });
}

void SoulListScene::drawFilterButtons() {
  Game& g = game();
  Toolkit& kit = g.kit;
  layers_.buttons.allDelete();
  filterButtons_.clear();
  for (int k = 0; k < 7; ++k) {
    const Point at{kFilterX, kFilterTop + kFilterStep * k};
    GeneralButton button = makeGeneralButton(kit, layers_.buttons, "image/ui/dragonsoul/button_filter.png", at,
                                             g.text(kFilterLabels[k]), {.size = 11, .xScale = 0.5, .yScale = 0.5});
    // The chosen button gets no push handler, so tapping it again does not reload the list.
    if (k == filter_) {
      button.changeEffect();
    } else {
      push(kit, button.group,
           [this, k] {
             // Set before the three calls: the buttons and the load both read it, and the drawing
             // needs the rows that the load leaves.
             filter_ = k;
             drawFilterButtons();
             loadSoulList();
             drawSoulList();
           },
           {.lifetime = visit()});
    }
    filterButtons_.push_back(button);
  }
}

void SoulListScene::drawSoulList() {
  Game& g = game();
  Toolkit& kit = g.kit;
  layers_.list.allDelete();
  const double visible = kRowHeight * kVisibleRows;
  // The frame shows six rows of 58, 348 in all, so with its top at 62 its centre is at 236 and its
  // foot at 410.
  ScrollList list =
      makeScrollList(kit, layers_.list,
                     {.centreX = kListX,
                      .centreY = kListTop + visible / 2,
                      .width = kListWidth,
                      .height = visible,
                      .scrollHeight = scrollReach(kRowHeight * static_cast<double>(entries_.size()), visible),
                      .bar = ScrollBarStyle{.dx = kListWidth - 3}});
  for (std::size_t k = 0; k < entries_.size(); ++k) {
    const SoulListEntry& entry = entries_[k];
    // The half step gives the row's centre: 62 + 29 = 91 for the first, 149 for the second.
    const double y = kListTop + kRowHeight * (static_cast<double>(k) + 0.5);
    Node row = kit.display.group();
    list.content.insert(row);
    row.at(kListX, y);
    row.insert(
        setImage(kit, entry.soul.lv > 0 ? "image/ui/dragonsoul/base.png" : "image/ui/dragonsoul/base2.png").scale(0.5));
    row.insert(setImage(kit, "image/ui/dragonsoul/dragonsoul_base.png").at(-84, 0).scale(0.24));
    // The picture is chosen by the soul's number and by a tier worked out from its level.
    row.insert(setImage(kit, "image/document/soul/" + std::to_string(entry.soul.no) + "_" +
                                 std::to_string(soulAnnounceTier(entry.soul.lv)) + ".png")
                   .at(-84, 0)
                   .scale(0.4));
    row.insert(setImage(kit, "image/ui/dragonsoul/name_bar.png").at(18, -13).scale(0.275, 0.42));
    flexibleLengthText(kit, row, entry.master.name, 24, {.size = 10, .outline = Outline::full}).at(18, -13);
    drawText(kit, row, levelText(g, entry.soul.lv), {.size = 10, .outline = Outline::full}).anchor(0, 0.5).at(-56, 6);
    drawPiecesGauge(kit, row, {56, 5}, 80, 8, 10, entry.soul);
    // The entry is captured by value: a reference into entries_ would dangle once a filter choice
    // replaces the vector.
    row.onTap([this, entry](const TapEvent&) {
      tapRow(entry);
      return true;
    });
  }
}

void SoulListScene::tapRow(const SoulListEntry& entry) {
  Game& g = game();
  g.kit.play(kClickSound);
  // A tap on a row also ends the hint, which would otherwise stay up while the detail opens.
  if (TutorialSpot* spot = g.menu.tutorial(); spot && spot->shown()) spot->remove();
  openSoulDetail(g, layers_.detail,
                 {.no = entry.soul.no, .lv = entry.soul.lv, .qty = entry.soul.qty, .name = entry.master.name},
                 {.lifetime = visit()});
}

void SoulListScene::soulTutorial() {
  Game& g = game();
  // A stored count that is absent or not a number is taken as 0, and no hint follows.
  const int souls = toInt(trim(g.keys.dataLoadSys(kSoulsKey, KeyScope::perServer).value_or(""))).value_or(0);
  if (souls < 1 || entries_.empty()) return;
  const Result<std::optional<Json>> mark =
      g.db.selectOne({.table = "tutoChecks", .columns = {"id"}, .where = {{"no = ?", {Json(kTutorialMark)}}}});
  // Both a failed read and a row already there end it here; the row's presence alone counts,
  // whatever its flag.
  if (!mark || *mark) return;
  g.kit.tweens.after(
      100,
      [this] {
        // Looked up when the timer fires, since another hint may have been opened on the same spot
        // during the wait.
        TutorialSpot* spot = game().menu.tutorial();
        if (!spot || spot->shown()) return;
        // The centre of the first row, y = 62 + 29 = 91; the message goes 70 lower, at 161.
        const Point at{kListX, kListTop + kRowHeight / 2};
        spot->set(
            at, {1.9, 0.5},
            [this, at](Node group) {
              drawSpotMessage(game().kit, group, game().text(text::soulListHint), {160, at.y + 70}, 11);
            },
            [this] {
              (void)game().db.execute("tutoChecks", "INSERT INTO tutoChecks (no, flag) VALUES (?, ?)",
                                      {Json(kTutorialMark), Json(1)});
            });
      },
      visit());
}

}  // namespace hm
