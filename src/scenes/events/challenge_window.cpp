// The popups of the challenge screen: a stage's window with its figures and difficulties, and the winners board.
#include <algorithm>

#include "core/game.h"
#include "core/navigation.h"
#include "core/player_fields.h"
#include "core/routes/battle.h"
#include "core/scene_calls.h"
#include "core/ui/motion_loops.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/scroll_view.h"
#include "core/ui/text.h"
#include "core/ui/thumbnails.h"
#include "core/ui/toast.h"
#include "core/ui/toolkit_base.h"
#include "core/ui/windows.h"
#include "motion/model/chara_library.h"
#include "motion/model/roster.h"
#include "motion/view/chara_rig.h"
#include "motion/view/rig_actor.h"
#include "platform/platform.h"
#include "scenes/events/challenge_scene.h"
#include "scenes/events/event_views.h"
#include "text/ids.h"

namespace hm {
namespace {

constexpr FillEffect kGrey{.kind = Effect::grayscale};
constexpr Color kAdvice{255, 90, 80, 255};
constexpr Color kReward{255, 170, 40, 255};

// The window's top stands low enough that the close button on it stays clear of the top bar, and its foot ends
// under the last row of difficulties, so a stage of three leaves no bare band; its left column is 150 points wide,
// its right one holds the preview.
constexpr double kWindowTop = 50;
constexpr double kWindowWidth = 316;
// Measured from the centre of the last row of icons down to the window's foot.
constexpr double kWindowFootBelowIcons = 56;
// Two rows of difficulties already reach this cap, so the foot never goes below 50 + 368 = 418.
constexpr double kWindowTallest = 368;
constexpr double kColumnLeft = 14;
// Clear of the picture's frame, which stands some 165 points in.
constexpr double kColumnWidth = 144;
constexpr double kPreviewSide = 150;
constexpr double kIconsTop = 292;
constexpr double kIconRow = 74;
// The figures are drawn at the light hosts' size.
constexpr RigScale kFigureScale{.motionSizeMaster = 1.4, .motionSizeImgMaster = 0.7};

// The board: the tabs three to a line under its title, then its rows.
constexpr Point kBoardCentre{160, 234};
constexpr Size kBoardSize{300, 368};
// The board runs from 50 to 418; its scrolling part ends 10 points above the foot, at 408.
constexpr double kBoardTop = kBoardCentre.y - kBoardSize.height / 2;
constexpr double kTabLine = 26;
constexpr double kWinnerRow = 54;
constexpr double kBoardBottom = kBoardCentre.y + kBoardSize.height / 2 - 10;

}  // namespace

// Replaces the open window, if there is one, with the stage from the reply. Text column, preview,
// winners button and difficulty icons use screen coordinates, not offsets from the window's
// corner, so moving the window means moving them too.
void ChallengeScene::setStageView(const ChallengeStage& stage) {
  if (!difficultyGroup_.live()) return;
  Game& g = game();
  Toolkit& kit = g.kit;
  // The old figures stop before their window is removed, so no timer poses an actor whose nodes
  // are going away.
  endPreview();
  window_.remove();
  // Rounds up to full rows of three: 3 difficulties give 1, 4 give 2. An empty list still counts
  // as one row, which keeps the window at its least height.
  const double rows = static_cast<double>(std::max<std::size_t>(1, (stage.list.size() + 2) / 3));
  // One row gives 292 + 56 - 50 = 298 points. Two rows would give 372 and are held at 368.
  const double height =
      std::min(kWindowTallest, kIconsTop + kIconRow * (rows - 1) + kWindowFootBelowIcons - kWindowTop);
  const Point centre{160, kWindowTop + height / 2};
  window_ = openPopup(kit, difficultyGroup_,
                      {.centre = centre,
                       .size = {kWindowWidth, height},
                       .window = {.color = {0, 0, 0, 0}, .style = "1", .image = "image/ui/trial/window2.png"},
                       .dimArea = DimArea::band,
                       .closeOnDim = false,
                       .closeButton = Point{centre.x + kWindowWidth / 2 - 16, kWindowTop + 4},
                       .onClosed = [this] { endPreview(); },
                       .lifetime = visit()});
  Node window = window_.window();

  // The column is laid out outside the growing window, where the wrapped texts measure at their own size.
  Node column = kit.display.group();
  difficultyGroup_.insert(column);
  drawText(kit, column, stage.name, {.size = 13, .color = color::yellow, .outline = Outline::full})
      .anchor(0, 0.5)
      .at(kColumnLeft, kWindowTop + 22);
  double y = kWindowTop + 38;
  for (const auto& [words, colour] : {std::pair{&stage.info, color::white}, std::pair{&stage.advice, kAdvice},
                                      std::pair{&stage.rewardText, kReward}}) {
    // An empty text is passed over before y moves, so it leaves no gap in the column.
    if (words->empty()) continue;
    // Wrapped text takes no outline: its copies would not wrap with it.
    Node text = drawText(kit, column, *words,
                         {.size = 10, .color = colour, .outline = Outline::none, .boxWidth = kColumnWidth});
    const double height = text.contentBounds().height();
    // The text is placed by its centre, so half its measured height is added. A text 36 high
    // starting at 88 is centred at 106, and the next one starts at 88 + 36 + 6 = 130.
    text.at(kColumnLeft + kColumnWidth / 2, y + height / 2);
    y += height + 6;
  }
  // Only now, with the texts measured, does the column join the window, so that it appears and
  // goes with it.
  window.insert(column);

  if (stage.viewUnit) drawPreview(window, *stage.viewUnit);
  // drawPreview takes its box from the same function, which keeps the button 20 points under the
  // box's lower edge. The button is drawn there even when the stage has no figures to show.
  const Point box = previewBoxCentre();
  const std::string label = stage.winMemBtn.empty() ? g.text(text::challengeWinnersButton) : stage.winMemBtn;
  captionButton(
      kit, window, label, {box.x, box.y + kPreviewSide / 2 + 20}, {120, 28},
      [this, no = stage.no] { askWinners(no, 1); }, visit());

  for (std::size_t i = 0; i < stage.list.size(); ++i) {
    // The divisions are made on whole numbers before the cast, which gives column and row. The
    // fifth entry, i = 4, lands in column 1 of row 1, at 160, 366.
    const Point at{75 + 85 * static_cast<double>(i % 3), kIconsTop + kIconRow * static_cast<double>(i / 3)};
    drawDifficulty(window, stage.list[i], stage, at);
  }
}

void ChallengeScene::drawDifficulty(Node window, const ChallengeDifficulty& difficulty, const ChallengeStage& stage,
                                    Point at) {
  Game& g = game();
  Toolkit& kit = g.kit;
  Node icon = placeImage(kit, window, "image/ui/trial/icon_" + std::to_string(difficulty.difficulty) + ".png", at.x,
                         at.y, 0.45);
  // A locked difficulty is greyed and loses its name plate but keeps its button, so that a tap can
  // tell which level it needs.
  if (difficultyLocked(difficulty, playerLevel(g))) {
    icon.effect(kGrey);
  } else {
    placeImage(kit, window, "image/ui/trial/stagename_base.png", at.x, at.y + 30, 0.3);
    drawText(kit, window, g.text(text::difficultyLabel) + std::to_string(difficulty.difficulty), {.size = 9})
        .at(at.x, at.y + 30);
  }
  // The difficulty is copied into the handler, because the reference belongs to the reply and
  // would not outlive it.
  push(kit, icon, [this, difficulty] { pickDifficulty(difficulty); }, {.lifetime = visit()});

  // The medal needs three things: a winStar table in the reply, an entry for this difficulty, and
  // a value that medalWord knows. Lacking one of them, the icon stays without medal and rays.
  if (!stage.winStar) return;
  const auto medal = stage.winStar->find(difficulty.difficulty);
  if (medal == stage.winStar->end()) return;
  const std::optional<std::string_view> word = medalWord(medal->second);
  if (!word) return;
  // The medal sits on the icon's upper left corner; y grows downwards.
  const Point corner{at.x - 20, at.y - 22};
  switch (medalRays(*word)) {
    case MedalRays::turning: {
      Node large = placeImage(kit, window, "image/ui/ranking/light.png", corner.x, corner.y, 0.3);
      Node small = placeImage(kit, window, "image/ui/ranking/light.png", corner.x, corner.y, 0.2);
      small.rotation(45);
      repeatMotion(kit, large, 1000, {.rotation = 360});
      // The small ray starts at 45 degrees, so a full turn ends at 405. Ending at 360 would turn
      // it by only 315 degrees and make it jump at each repeat.
      repeatMotion(kit, small, 1000, {.rotation = 405});
      break;
    }
    case MedalRays::swelling: {
      Node ray = placeImage(kit, window, "image/ui/ranking/light.png", corner.x, corner.y, 0.2);
      // The ray swells from its placed scale of 0.2 to 0.3.
      repeatMotionB(kit, ray, 1000, {.xScale = 0.3, .yScale = 0.3});
      break;
    }
    case MedalRays::none: break;
  }
  // Placed after the rays so that the medal lies over them.
  placeImage(kit, window, medalPicture(*word), corner.x, corner.y, 0.25);
}

void ChallengeScene::pickDifficulty(const ChallengeDifficulty& difficulty) {
  Game& g = game();
  // The lock is tested again with the player's level at the time of the tap, by the same rule that
  // greyed the icon. This is what keeps a locked stage from being entered, since its icon still
  // answers.
  if (difficultyLocked(difficulty, playerLevel(g))) {
    makeNoticeWindow(g.kit, g.text(text::levelLocked, {std::to_string(difficulty.lv)}), {.width = 220, .height = 40});
    return;
  }
  // The stage is noted in the navigation state before the view changes, while this scene is still
  // the one in charge.
  rememberStage(g.navigation, difficulty.no);
  g.scenes.setView(routes::mode_battle_prepare, preparePostFor(difficulty), Slide::right);
}

// The figures stand in a box of the right column, clipped to it, each posed every 17 ms while the window stands; a
// motion that plays once holds its last pose a step and starts again.
void ChallengeScene::drawPreview(Node window, const std::string& viewUnit) {
  Game& g = game();
  Toolkit& kit = g.kit;
  const Point box = previewBoxCentre();
  // The backdrop is drawn at twice the box's side.
  placeImage(kit, window, "image/ui/guild/mercenary_icon.png", box.x, box.y, 0.5);
  Node stagePlace = kit.display.group();
  window.insert(stagePlace);
  maskToArea(stagePlace, box.x, box.y, kPreviewSide, kPreviewSide);
  // The frame comes after the figures and has a fully transparent fill, so its rim lies over them
  // without hiding them.
  makeGeneralWindow(kit, window, box.x, box.y, kPreviewSide, kPreviewSide, {.color = {0, 0, 0, 0}, .style = "2"});

  // The timers below are tied to this lifetime, not to the visit, so they can end with the window
  // while the screen stays. It has to exist before the loop, which uses its id.
  previewLife_ = std::make_unique<Lifetime>(kit.lifetimes);
  for (const PreviewFigure& figure : readFigures(viewUnit)) {
    // A figure with an unknown number, or one whose rig does not load, is left out together with
    // its shadow, and the others still appear.
    if (!isKnownCharacter(HeroId(figure.no))) continue;
    Result<std::unique_ptr<CharaRig>> rig = loadCharaRig(kit, g.charas, HeroId(figure.no), kFigureScale);
    if (!rig) continue;
    const FigurePlacement place = placeFigure(figure, box);
    Node shadow = setImage(kit, kShadowPicture);
    stagePlace.insert(shadow);
    // The shadow has its own scales but the same foot point as the figure, and goes in first so
    // that it lies underneath.
    shadow.at(place.x, place.y).scale(place.shadowXScale, place.shadowYScale).alpha(0.8);
    Node unit = kit.display.group();
    stagePlace.insert(unit);
    unit.at(place.x, place.y).scale(place.xScale, place.yScale);
    auto actor = std::make_unique<RigActor>(kit, std::move(*rig));
    unit.insert(actor->rig().node());
    actor->set(figure.motion);
    // Poses the figure at once; otherwise it would stand unposed until the first timer step.
    actor->tick({.repeatOnce = true});
    kit.tweens.every(
        kLightTickMs, [a = actor.get()] { a->tick({.repeatOnce = true}); }, 0, previewLife_->id());
    figures_.push_back(std::move(actor));
  }
}

void ChallengeScene::endPreview() {
  // The order matters: the lifetime ends first and takes the timers with it, and only then are the
  // actors they point to destroyed.
  previewLife_.reset();
  figures_.clear();
}

void ChallengeScene::setWinMemberView(const WinMemberList& board) {
  if (!winMemberGroup_.live()) return;
  Game& g = game();
  Toolkit& kit = g.kit;
  // A tab redraws the board where it stands.
  const bool redraw = board_.open();
  board_.remove();
  board_ = openPopup(kit, winMemberGroup_,
                     {.centre = kBoardCentre,
                      .size = kBoardSize,
                      .window = {.color = {24, 30, 44, 245}, .style = "1"},
                      .dimArea = DimArea::band,
                      .closeOnDim = false,
                      .closeButton = Point{kBoardCentre.x + kBoardSize.width / 2 - 14, kBoardTop + 4},
                      .ms = redraw ? 0.0 : 250.0,
                      .lifetime = visit()});
  Node window = board_.window();
  placeImage(kit, window, "image/ui/guild/title.png", 160, kBoardTop + 20).scale(0.5, 0.56);
  const std::string title = board.winMemBtn.empty() ? g.text(text::challengeWinnersTitle) : board.winMemBtn;
  drawText(kit, window, title, {.size = 13, .color = color::yellow, .outline = Outline::full}).at(160, kBoardTop + 20);

  double y = kBoardTop + 52;
  for (int i = 1; i <= board.btn; ++i) {
    // Difficulties count from 1, hence i - 1: tab 4 starts the second line, at 75 and y + 26.
    const Point at{75 + 85 * static_cast<double>((i - 1) % 3), y + kTabLine * static_cast<double>((i - 1) / 3)};
    Node tab = kit.display.group();
    window.insert(tab);
    tab.at(at.x, at.y);
    Node face = setImage(kit, "image/ui/general/button_120x40.png");
    tab.insert(face);
    face.size(76, 22);
    drawText(kit, tab, g.text(text::difficultyLabel) + std::to_string(i), {.size = 10, .outline = Outline::full});
    // The tab of the difficulty shown is greyed and takes no tap; the others ask for the same
    // stage with their own number.
    if (i == board.diff) {
      face.effect(kGrey);
      continue;
    }
    push(kit, tab, [this, no = board.no, i] { askWinners(no, i); }, {.lifetime = visit()});
  }
  // Moves y past the lines of tabs, rounded up to full threes. Up to 3 tabs take it from 102 to
  // 120, 7 tabs to 172. With no tabs one line is still kept free.
  y += kTabLine * static_cast<double>(std::max(1, (board.btn + 2) / 3)) - 8;
  placeImage(kit, window, "image/ui/window/line_1.png", 160, y).scale(kBoardSize.width - 24, 0.25);
  y += 8;

  const double top = y;
  Node content = kit.display.group();
  // Above a list the text is an introduction in smaller type; without a list it is all the board
  // has to show.
  const double lineSize = board.list ? 10 : 12;
  for (const std::string& line : board.text) {
    drawText(kit, content, line, {.size = lineSize, .color = color::white}).at(160, y + 10);
    y += 20;
  }
  if (board.list) {
    y += 4;
    for (const WinMember& winner : *board.list) {
      // drawWinner wants the row's centre, while y here is its upper edge, so half of 54 is added.
      drawWinner(content, board, winner, y + kWinnerRow / 2);
      y += kWinnerRow;
    }
  }
  // The scroll area takes what the tabs leave: with one line of them it runs from 128 to 408 and
  // is 280 high. Two text lines and three winners need 2 * 20 + 4 + 3 * 54 = 206.
  const double height = kBoardBottom - top;
  makeScrollList(kit, window,
                 {.content = content,
                  .centreX = 160,
                  .centreY = top + height / 2,
                  .width = kBoardSize.width - 12,
                  .height = height,
                  .scrollHeight = scrollReach(y - top, height),
                  .bar = ScrollBarStyle{}});
}

// A winner's row: the player's icon and medal stay; beside them the name and wins, or, after a tap, the party.
void ChallengeScene::drawWinner(Node content, const WinMemberList& board, const WinMember& winner, double y) {
  Game& g = game();
  Toolkit& kit = g.kit;
  Node base = placeImage(kit, content, "image/ui/general/base_3.png", 160, y);
  base.scale(0.48, 0.62);
  // The player's card is looked up by mid. Without one the row lacks avatar, medal and name but
  // still shows the wins and answers a tap with the party.
  const auto card = board.pc.find(winner.mid);
  if (card != board.pc.end()) {
    makeAvatar(kit, content, card->second.avatar, 45, {.card = card->second}).at(42, y);
    if (const std::optional<std::string_view> word = medalWord(winner.winStar))
      placeImage(kit, content, medalPicture(*word), 32, y + 16, 0.28);
  }
  Node first = kit.display.group();
  content.insert(first);
  if (card != board.pc.end()) {
    placeImage(kit, first, "image/ui/arena/name_bar.png", 150, y - 10).scale(0.4, 0.5);
    textFromLeft(kit, first, card->second.name, 100, y - 10, {.size = 11, .outline = Outline::full});
  }
  textFromLeft(kit, first, board.winNumText + "  " + g.text(text::raidTimes, {std::to_string(winner.winCnt)}), 100,
               y + 12, {.size = 10, .color = color::yellow, .outline = Outline::full});
  // Both faces of the row are built now and only their visibility changes later, so a tap asks the
  // server for nothing.
  Node second = kit.display.group();
  content.insert(second);
  second.visible(false);
  double x = 96;
  for (const std::optional<HeroSummary>& hero : partySlots(winner.partyData)) {
    if (hero) {
      Thumbnail thumb = makeHeroThum(kit, second, hero->no,
                                     HeroThumbValues{.lv = hero->lv, .rank = hero->rank, .color = hero->color});
      thumb.group.at(x, y).scale(0.74);
    } else {
      placeImage(kit, second, "image/ui/hero/equip_100.png", x, y, 0.37);
    }
    x += 42;
  }
  // The handler keeps its own handles to both groups and is mutable because it changes their
  // visibility through them. One group is shown exactly when the other is hidden, so the two never
  // overlap.
  base.onTap([this, first, second, lifetime = visit()](const TapEvent&) mutable {
    Game& g = game();
    if (!g.platform.lifetimes.alive(lifetime) || g.kit.buttonsBlocked()) return true;
    g.kit.play(kClickSound);
    const bool showingFirst = first.visible();
    first.visible(!showingFirst);
    second.visible(showingFirst);
    return true;
  });
}

}  // namespace hm
