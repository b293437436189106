/*
 * Lists the gates of one kind and leads the player from a gate to a difficulty and on to the stage
 * screen. Opening the scene builds the layers and asks the server for the list; the reply fills
 * the stored gates and the end of each wait, then draws the rows. A tap on an open row shows its
 * difficulties, and a press there either shows a refusal or changes the view. Handlers remember a
 * gate by its number and look it up again in the stored list, because a new reply replaces that
 * list and would leave references to its elements dangling. Waits are stored as end moments on the
 * server's clock, so the time left can be worked out afresh whenever it is needed.
 */
#include "scenes/events/gate_scene.h"

#include <algorithm>

#include "core/app_events.h"
#include "core/audio/scene_music.h"
#include "core/game.h"
#include "core/menu_calls.h"
#include "core/navigation_marks.h"
#include "core/net/ask_calls.h"
#include "core/player_fields.h"
#include "core/routes/battle.h"
#include "core/scene_calls.h"
#include "core/session_fields.h"
#include "core/ui/motion_loops.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/text.h"
#include "core/ui/thumbnails.h"
#include "core/ui/toast.h"
#include "core/ui/toolkit_base.h"
#include "platform/platform.h"
#include "rules/rule_help.h"

namespace hm {
namespace {

constexpr FillEffect kGrey{.kind = Effect::grayscale};
// Low enough that the first gate's picture frame stays inside the window's top rim.
constexpr double kRowTop = 136;
constexpr double kRowStep = 92;

}  // namespace

// `kind` is kept by reference, so it must outlive the scene. The records from trialGates and
// riftGates do.
GateScene::GateScene(Game& game, const GateKind& kind) : Scene(game), kind_(kind) {}
GateScene::~GateScene() = default;

void GateScene::init(const Post&) {
  Game& g = game();
  Toolkit& kit = g.kit;
  setButtonCase(g.navigation, std::string(kind_.key));
  checkBGM(g.bgm, sessionAppMasters(g), kind_.key);
  gates_.clear();
  // The ends must be cleared for a new visit, because showGates does not overwrite an end it
  // already holds.
  waitEnds_.clear();
  gameGroup_ = kit.display.group();
  g.scenes.layers().camera.insert(gameGroup_);
  // The difficulties have a group of their own apart from the list, so showGates can empty and
  // redraw the rows without touching an open window.
  kit.display.addGroups(gameGroup_, {&bgGroup_, &listGroup_, &difficultyGroup_});
  placeImage(kit, bgGroup_, "image/ui/general/base.png", 160, 240);
  placeImage(kit, bgGroup_, "image/ui/trial/window.png", 160, 262);
  placeImage(kit, bgGroup_, "image/ui/trial/title.png", 160, 70);
  drawText(kit, bgGroup_, g.text(kind_.title), {.size = 15, .color = color::yellow, .outline = Outline::full})
      .at(160, 70);
  makeMenu(g.menu, *this, MenuMode::set);
  setupBackKey(g.menu, *this, BackButtonMode::set, routes::mode_home);

  help_ = std::make_unique<RuleHelp>(kit, g.asker, g.scenes.layers().front_message, visit());
  Node help = placeImage(kit, bgGroup_, "image/ui/general/help_button.png", 34, 70, 0.45);
  push(kit, help, [this] { help_->makeHelpView(kind_.help, playerAid(game())); }, {.lifetime = visit()});

  // Both requests share this handler, since the two scripts' replies have the same form. The
  // requests differ in type because the script's name belongs to the type.
  const auto show = [this](std::vector<RiftGate> gates) { showGates(std::move(gates)); };
  // A refusal gets the standard notice and leaves the list empty; the back and help buttons still work.
  if (kind_.rift) {
    g.asker.ask(RiftListAsk{{.aid = playerAid(g), .language = g.language.LangMaster}}, visit(), show);
  } else {
    g.asker.ask(GateListAsk{.aid = playerAid(g), .language = g.language.LangMaster}, visit(), show);
  }
}

void GateScene::final() {
  setButtonCase(game().navigation, std::string());
  countDownTimer_.stop();
  // The help view lives on the front message layer, outside gameGroup_, so deleting that group
  // would not take it away. The ticker is stopped first, while the window it writes into still
  // exists.
  if (help_) help_->close();
  gameGroup_ = del(gameGroup_);
}

std::int64_t GateScene::waitLeft(int gate) {
  // The map is searched with find because operator[] would add an entry of 0 for a gate without a
  // wait, and showGates would then take that gate's wait as already noted.
  const auto at = waitEnds_.find(gate);
  if (at == waitEnds_.end()) return 0;
  // With an end at 1000, a clock at 940 gives 60 seconds and a clock at 1010 gives 0, not -10.
  return std::max<std::int64_t>(0, at->second - sessionTimeMaster(game()));
}

void GateScene::showGates(std::vector<RiftGate> gates) {
  if (!listGroup_.live()) return;
  listGroup_.allDelete();
  gates_ = std::move(gates);
  // The clock is read once, so all waits of one reply count from the same moment. The server sends
  // seconds left: 600 received at 10000 is stored as 10600.
  const std::int64_t now = sessionTimeMaster(game());
  for (const RiftGate& gate : gates_) {
    // A gate with no tries left keeps no wait: its refusal is the tries.
    if (gate.chanceNum > 0 && gate.waittime > 0 && !waitEnds_.contains(gate.no))
      waitEnds_[gate.no] = now + gate.waittime;
  }
  double y = kRowTop;
  for (const RiftGate& gate : gates_) {
    drawRow(gate, y);
    y += kRowStep;
  }
}

void GateScene::drawRow(const RiftGate& gate, double y) {
  Game& g = game();
  Toolkit& kit = g.kit;
  Node row = kit.display.group();
  listGroup_.insert(row);
  Node bar = placeImage(kit, row, "image/ui/trial/bar.png", 160, y);
  Node frame = placeImage(kit, row, "image/ui/trial/icon.png", 62, y - 8);
  placeImage(kit, row, gate.thum + ".png", 62, y - 8, 0.42);
  placeImage(kit, row, "image/ui/trial/stagename_base.png", 62, y + 28, 0.45);
  drawText(kit, row, gate.name, {.size = 10, .outline = Outline::full}).at(62, y + 28);

  std::string days;
  if (gate.openToday()) {
    days = g.text(text::gateOpenDaily);
  } else {
    // The week is named once and the days are set apart as the language writes them: Japanese runs the days'
    // letters together, Chinese names the week before the first and parts the rest with its list comma.
    const std::vector<TextId> open = openDayTexts(gate.open);
    for (std::size_t i = 0; i < open.size(); ++i)
      days += g.text(i == 0 ? text::weekdayFirst : text::weekdayNext, {g.text(open[i])});
    days += " " + g.text(text::gateOpenDays);
  }
  drawText(kit, row, days, {.size = 11, .color = gate.openToday() ? color::yellow : color::white})
      .anchor(0, 0.5)
      .at(112, y - 26);
  drawText(kit, row, g.text(text::missionRewardLabel), {.size = 10}).anchor(0, 0.5).at(112, y + 2);
  double x = 158;
  for (const GateReward& reward : gateRewards(gate.items, kind_.rift)) {
    ItemThumbOptions options;
    // A rank is handed over for souls alone; plain items keep the default options of makeItemThum.
    if (reward.soul) options.values = ItemThumbValues{.rank = reward.rank};
    Thumbnail thumb = makeItemThum(kit, row, reward.item, options);
    thumb.group.at(x, y + 4).scale(0.6);
    x += 34;
  }
  // A closed gate returns before the tap handler is attached, so it shows its days and rewards in
  // grey but cannot be opened.
  if (!gate.openToday()) {
    frame.effect(kGrey);
    return;
  }
  // The whole row answers, with its bar pulsing rather than the press of a button.
  bar.onTap([this, no = gate.no, bar, lifetime = visit()](const TapEvent&) {
    Game& g = game();
    // This handler is set on the bar directly and not through push, which takes a lifetime, so it
    // has to check for itself that the visit is still running and that buttons are not blocked.
    if (!g.platform.lifetimes.alive(lifetime) || g.kit.buttonsBlocked()) return true;
    g.kit.play(kClickSound);
    flashing(g.kit, bar);
    for (const RiftGate& each : gates_) {
      if (each.no == no) setDifficultyView(each);
    }
    return true;
  });
}

void GateScene::setDifficultyView(const RiftGate& gate) {
  if (!difficultyGroup_.live()) return;
  Game& g = game();
  Toolkit& kit = g.kit;
  // The old ticker writes into the old window, so it stops before that window is removed. Opening
  // another gate thus replaces the window and does not stack a second one.
  countDownTimer_.stop();
  window_.remove();
  window_ = openPopup(kit, difficultyGroup_,
                      {.centre = {160, 250},
                       .size = {280, 200},
                       .picture = "image/ui/trial/window2.png",
                       .dimArea = DimArea::band,
                       .closeOnDim = false,
                       .closeButton = Point{286, 162},
                       .closePicture = "image/ui/general/close_button_red.png",
                       .lifetime = visit()});
  Node window = window_.window();
  double y = 178;
  if (std::optional<TextId> rule = ruleText(gate.rules)) {
    drawText(kit, window, g.text(*rule), {.size = 11}).at(160, y);
  }
  // The step down happens with or without a rule line, so the tries stand at y 200 for every gate.
  y += 22;
  drawText(kit, window,
           g.text(text::gateTriesLabel) + " " + std::to_string(gate.chanceNum) + "/" + std::to_string(kind_.dailyTries),
           {.size = 11})
      .at(160, y);
  if (waitLeft(gate.no) > 0) {
    // waitLeft above 0 proves that the entry exists, so operator[] adds nothing here. The end is
    // copied into the ticker's callback, which then needs no access to the map.
    const std::int64_t end = waitEnds_[gate.no];
    countDownTimer_ = makeTicker(kit, sessionTimeMaster(g),
                                 {.parent = window,
                                  .at = {160, y + 20},
                                  .style = {.size = 10, .color = {255, 120, 90, 255}},
                                  .moment = [end] { return end; },
                                  .words = [this](std::int64_t left) -> std::string {
                                    // At zero the line goes blank and nothing has to be reloaded,
                                    // because pickDifficulty works out the wait again at each
                                    // press.
                                    if (left <= 0) return {};
                                    return game().text(text::coolLabel) + "：" + game().text(text::timeLeftLabel) +
                                           makeCountDown(game().kit, static_cast<double>(left));
                                  },
                                  .lifetime = visit()});
  }
  // Each row of up to three icons stands centred under the centred lines above it, however few a gate has.
  const double step = 70;
  const std::size_t count = gate.data.size();
  for (std::size_t i = 0; i < count; ++i) {
    const GateDifficulty& difficulty = gate.data[i];
    // i / 3 * 3 is the index of the row's first icon, so inRow is the number of icons in this row,
    // at least 1. With four difficulties the first three stand at x 90, 160 and 230, and the
    // fourth, alone in its row, at 160 and y 350.
    const std::size_t inRow = std::min<std::size_t>(3, count - i / 3 * 3);
    const double ix = 160 + step * (static_cast<double>(i % 3) - static_cast<double>(inRow - 1) / 2);
    const double iy = 272 + 78 * static_cast<double>(i / 3);
    Node icon =
        placeImage(kit, window, "image/ui/trial/icon_" + std::to_string(difficulty.difficulty) + ".png", ix, iy);
    // A locked difficulty is greyed and loses its label but still takes presses, so that
    // pickDifficulty can name the level it needs.
    if (playerLevel(g) < difficulty.lv) {
      icon.effect(kGrey);
    } else {
      placeImage(kit, window, "image/ui/trial/stagename_base.png", ix, iy + 30, 0.3);
      drawText(kit, window, g.text(text::difficultyLabel) + std::to_string(difficulty.difficulty), {.size = 9})
          .at(ix, iy + 30);
    }
    // The difficulty is captured by value and the gate by number. If the list no longer has that
    // gate, the press does nothing.
    push(kit, icon,
         [this, no = gate.no, difficulty] {
           for (const RiftGate& each : gates_) {
             if (each.no == no) return pickDifficulty(each, difficulty);
           }
         },
         {.lifetime = visit()});
  }
}

void GateScene::pickDifficulty(const RiftGate& gate, const GateDifficulty& difficulty) {
  Game& g = game();
  // The tests run at the press, not when the window is drawn, so a wait that has run out in the
  // meantime no longer refuses.
  if (std::optional<GateRefusal> refusal = gateRefusal(difficulty, gate.chanceNum, waitLeft(gate.no), playerLevel(g))) {
    std::vector<std::string> values;
    // The level refusal is the one that carries a number; the other notices get an empty list of
    // values.
    if (refusal->level) values.push_back(std::to_string(*refusal->level));
    makeNoticeWindow(g.kit, g.text(refusal->notice, values), {.width = 220, .height = 40});
    return;
  }
  g.scenes.setView(routes::mode_battle_prepare,
                   PrepareRequest{.kind = std::string(kind_.stageKind),
                                  .stage = std::to_string(difficulty.no),
                                  .rules = ruleHandedOn(kind_, gate)},
                   Slide::left);
}

}  // namespace hm
