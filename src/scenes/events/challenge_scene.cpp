/*
 * Sets up the challenge screen and draws its list half. The layers made in init stay empty until a
 * reply arrives: each ask method sends the player's id with the lifetime of this visit and passes
 * the reply to the matching view method. Taps on tabs, rows and buttons lead back to the ask
 * methods, so the screen changes by asking again, not from a stored reply. The list, the stage
 * window and the winners board draw into separate groups under gameGroup_, so redrawing one leaves
 * the others standing.
 */
#include "scenes/events/challenge_scene.h"

#include "core/audio/scene_music.h"
#include "core/game.h"
#include "core/menu_calls.h"
#include "core/navigation.h"
#include "core/net/ask_calls.h"
#include "core/player_fields.h"
#include "core/routes/campaign.h"
#include "core/scene_calls.h"
#include "core/session_fields.h"
#include "core/ui/motion_loops.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/scroll_view.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"
#include "motion/view/rig_actor.h"
#include "platform/platform.h"
#include "rules/rule_help.h"
#include "text/ids.h"

namespace hm {
namespace {

constexpr std::string_view kKey = "challenge";
constexpr FillEffect kGrey{.kind = Effect::grayscale};

// The list lies in the window under the tabs; each row is 72 points high.
constexpr double kTabsY = 106;
constexpr double kListTop = 124;
// The scroll window spans 124 to 414, so its centre, passed to makeScrollList, is 124 + 290 / 2 =
// 269.
constexpr double kListHeight = 290;
constexpr double kRowHeight = 72;
constexpr double kTextLine = 22;

}  // namespace

ChallengeScene::ChallengeScene(Game& game) : Scene(game) {}
ChallengeScene::~ChallengeScene() = default;

void ChallengeScene::init(const Post& post) {
  Game& g = game();
  Toolkit& kit = g.kit;
  g.navigation.buttonCase = std::string(kKey);
  makeMenu(g.menu, *this, MenuMode::set);
  setupBackKey(g.menu, *this, BackButtonMode::set, routes::mode_home);
  checkBGM(g.bgm, sessionAppMasters(g), kKey);
  gameGroup_ = kit.display.group();
  g.scenes.layers().camera.insert(gameGroup_);
  // The order counts: the stage window has to lie over the list, and the winners board over the
  // window it was opened from.
  kit.display.addGroups(gameGroup_, {&bgGroup_, &listGroup_, &difficultyGroup_, &winMemberGroup_});
  help_ = std::make_unique<RuleHelp>(kit, g.asker, g.scenes.layers().front_message, visit());

  // Coming back from a difficulty's stage screen reopens its window. The back stack then holds this screen twice:
  // on top as it came, below it as the plain list, which is where the back button leads.
  if (const auto* given = std::get_if<ChallengePost>(&post); given && given->viewStage) {
    askStage(*given->viewStage);
    if (g.navigation.backStack && !g.navigation.backStack->empty()) g.navigation.backStack->front().post = NoPost{};
    // With a reopened window the back key leads to mode_map instead of the mode_home set above.
    setupBackKey(g.menu, *this, BackButtonMode::set, routes::mode_map);
  }
  // The list is asked for even when a stage was asked for just before. The two replies fill
  // different groups, so either may come first.
  askList(std::nullopt);
}

void ChallengeScene::final() {
  game().navigation.buttonCase = std::string();
  // The preview's timers and actors end before the group that holds their nodes is deleted.
  endPreview();
  if (help_) help_->close();
  gameGroup_ = del(gameGroup_);
}

// Without a sort the choice of tab is left to the reply, which names it in nowsort; a tab passes
// its own position, counted from 1.
void ChallengeScene::askList(std::optional<int> sort) {
  Game& g = game();
  // A refusal gets the standard notice and keeps what is shown; the back button still works.
  g.asker.ask(ChallengeListAsk{.aid = playerAid(g), .sort = sort}, visit(),
              [this](const ChallengeList& list) { setStageListView(list); });
}

void ChallengeScene::askStage(int no) {
  Game& g = game();
  g.asker.ask(ChallengeSelectAsk{.aid = playerAid(g), .no = no}, visit(),
              [this](const ChallengeStage& stage) { setStageView(stage); });
}

void ChallengeScene::askWinners(int no, int difficulty) {
  Game& g = game();
  g.asker.ask(WinMemberAsk{.aid = playerAid(g), .no = no, .difficulty = difficulty}, visit(),
              [this](const WinMemberList& board) { setWinMemberView(board); });
}

void ChallengeScene::setStageListView(const ChallengeList& list) {
  if (!listGroup_.live()) return;
  Game& g = game();
  Toolkit& kit = g.kit;
  // Background and tabs share bgGroup_ while the rows have listGroup_. Both are emptied, or a
  // change of tab would draw the new list over the old one.
  bgGroup_.allDelete();
  listGroup_.allDelete();
  placeImage(kit, bgGroup_, "image/ui/general/base.png", 160, 240);
  placeImage(kit, bgGroup_, "image/ui/trial/window.png", 160, 262);
  placeImage(kit, bgGroup_, "image/ui/trial/title.png", 160, 70);
  drawText(kit, bgGroup_, list.title, {.size = 15, .color = color::yellow, .outline = Outline::full}).at(160, 70);
  Node help = placeImage(kit, bgGroup_, "image/ui/general/help_button.png", 34, 70, 0.45);
  push(kit, help, [this] { help_->makeHelpView(kKey, playerAid(game())); }, {.lifetime = visit()});

  // A reply without a list shows its text lines in the scroll window instead, and gets no tabs.
  // Three lines stand at 146, 168 and 190 and leave y at 212, so the content counts as 212 - 124 =
  // 88 points high.
  if (!list.list) {
    Node content = kit.display.group();
    double y = kListTop + kTextLine;
    for (const std::string& line : list.text) {
      drawText(kit, content, line, {.size = 12}).at(160, y);
      y += kTextLine;
    }
    makeScrollList(kit, listGroup_,
                   {.content = content,
                    .centreX = 160,
                    .centreY = kListTop + kListHeight / 2,
                    .width = 290,
                    .height = kListHeight,
                    .scrollHeight = scrollReach(y - kListTop, kListHeight),
                    .bar = ScrollBarStyle{}});
    return;
  }
  drawTabs(list);
  drawRows(*list.list);
}

void ChallengeScene::drawTabs(const ChallengeList& list) {
  Toolkit& kit = game().kit;
  const double step = 86;
  // Centres the tabs on 160: three stand at 74, 160 and 246, two at 117 and 203. The size becomes
  // a double before 1 is taken off, since an unsigned 0 - 1 would wrap round.
  const double left = 160 - step * (static_cast<double>(list.sort.size()) - 1) / 2;
  for (std::size_t i = 0; i < list.sort.size(); ++i) {
    const int position = static_cast<int>(i) + 1;
    Node tab = kit.display.group();
    bgGroup_.insert(tab);
    tab.at(left + step * static_cast<double>(i), kTabsY);
    Node face = setImage(kit, "image/ui/general/button_120x40.png");
    tab.insert(face);
    face.size(82, 24);
    drawText(kit, tab, list.sort[i], {.size = 10, .outline = Outline::full});
    // The tab in force is greyed and gets no handler, so it cannot ask for the list already shown.
    if (position == list.nowsort) {
      face.effect(kGrey);
      continue;
    }
    push(kit, tab, [this, position] { askList(position); }, {.lifetime = visit()});
  }
}

void ChallengeScene::drawRows(const std::vector<ChallengeRow>& rows) {
  Game& g = game();
  Toolkit& kit = g.kit;
  Node content = kit.display.group();
  const std::string label = g.text(text::difficultyLabel) + "：";
  // y is the centre of a row, so the first stands at 124 + 36 = 160 and the next at 232.
  double y = kListTop + kRowHeight / 2;
  for (const ChallengeRow& row : rows) {
    Node base = placeImage(kit, content, "image/ui/dragonsoul/base.png", 160, y, 0.6);
    Node frame = placeImage(kit, content, "image/ui/mystatus/icon_vip.png", 52, y, 0.28);
    // The stage's face is as wide as its round frame, whose open middle it fills.
    Node face = placeImage(kit, content, row.thum + ".png", 52, y, 1);
    // A face without width keeps its scale, which avoids a division by zero. Otherwise a frame 200
    // wide at 0.28 covers 56 points, and a face 112 wide is scaled to 0.5.
    if (face.width() > 0) face.scale(frame.width() * frame.xScale() / face.width());
    placeImage(kit, content, "image/ui/trial/stagename_base.png", 180, y - 15, 0.5).scale(0.75, 0.55);
    drawText(kit, content, row.name, {.size = 11, .outline = Outline::full}).at(180, y - 15);
    // Two lines of ten stars must stay inside the card, under the name plate and clear of its lower rim.
    drawText(kit, content, label, {.size = 10, .outline = Outline::full}).anchor(0, 0.5).at(88, y + 3);
    for (const StarPlace& star : starPlaces(row.star)) {
      placeImage(kit, content, "image/ui/general/star.png", 146 + 11 * star.column, y + 3 + 11 * star.line, 0.16);
    }
    // The whole row answers, as the gates' rows do.
    base.onTap([this, no = row.no, lifetime = visit()](const TapEvent&) {
      Game& g = game();
      if (!g.platform.lifetimes.alive(lifetime) || g.kit.buttonsBlocked()) return true;
      g.kit.play(kClickSound);
      askStage(no);
      return true;
    });
    y += kRowHeight;
  }
  makeScrollList(kit, listGroup_,
                 {.content = content,
                  .centreX = 160,
                  .centreY = kListTop + kListHeight / 2,
                  .width = 290,
                  .height = kListHeight,
                  .scrollHeight = scrollReach(y - kRowHeight / 2 - kListTop, kListHeight),
                  .bar = ScrollBarStyle{}});
}

}  // namespace hm
