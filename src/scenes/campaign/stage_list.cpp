/*
 * Fetches a node's stages, lists them in a popup over the map and decides what a tapped row leads
 * to. open asks the server, show rebuilds the popup from the answer, and each row carries its own
 * stage to tapRow. From there a stage with a battle goes to enterStage, after its story if one is
 * waiting, while a stage that is only a story is reported to the server and the map is loaded
 * again. The finger and the target stage are shared with the map through the context, and
 * openNode_ links the list on display to the way back.
 */
#include "scenes/campaign/stage_list.h"

#include "base/json.h"
#include "core/navigation.h"
#include "core/net/ask_calls.h"
#include "core/player_fields.h"
#include "core/reward.h"
#include "core/routes/battle.h"
#include "core/routes/campaign.h"
#include "core/scene.h"
#include "core/scene_calls.h"
#include "core/store/table_calls.h"
#include "core/ui/motion_loops.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/scroll_view.h"
#include "core/ui/spotlight.h"
#include "core/ui/text.h"
#include "core/ui/thumbnails.h"
#include "core/ui/windows.h"
#include "story/play_story.h"
#include "text/ids.h"

namespace hm {
namespace {

constexpr double kRowStep = 65;
constexpr Color kDarkRed{110, 20, 20, 255};

}  // namespace

void StageList::open(int node) {
  Game& g = c_.game;
  g.asker.ask(
      NodeStagesAsk{.aid = playerAid(g), .node = node}, c_.visit(),
      [this, node](NodeStages stages) {
        // The answer may come after the popup's layer has gone.
        if (!c_.layers.popupGroup.live()) return;
        // An empty list is treated like a closed node, and a popup already on display stays as it
        // is.
        if (stages.notOpen || stages.list.empty()) return c_.notice(c_.game.text(text::nodeNotOpen));
        show(node, stages);
      },
      [this](Trouble) { c_.notice(c_.game.text(text::requestFailed)); }, {.cover = Cover::invisible});
}

void StageList::show(int node, const NodeStages& stages) {
  Toolkit& kit = c_.game.kit;
  Node popup = c_.layers.popupGroup;
  // Emptying the group first lets show run again over an open list without stacking two.
  popup.allDelete();
  // Set here and not in open, so that it names the node whose list is on display even while a
  // request for another is under way or has failed.
  openNode_ = node;
  blocker(kit, popup, 0, 35, 320, 390, {0, 0, 0, 150});
  makeGeneralWindow(kit, popup, 160, 232, 310, 360, {.color = {96, 28, 30, 240}});
  makeTitleWindow(kit, popup, 160, 62, 230);
  drawText(kit, popup, stages.name, {.size = 14, .outline = Outline::full}).at(160, 62);

  const int rows = static_cast<int>(stages.list.size());
  Node content =
      makeScrollList(
          kit, popup,
          {.centreX = 160, .centreY = 250, .width = 300, .height = 320, .scrollHeight = stageListScroll(rows)})
          .content;
  content.at(160, 95);
  for (std::size_t k = 0; k < stages.list.size(); ++k) drawRow(content, stages.list[k], static_cast<int>(k));
  c_.finger.toFront();

  Node close = setImage(kit, "image/ui/general/close_button.png");
  popup.insert(close);
  close.at(292, 62).scale(0.5);
  // The handle is captured by value, and only the group's contents are deleted; the group itself
  // stays for the next list.
  push(kit, close, [popup]() mutable { popup.allDelete(); }, {.lifetime = c_.visit()});
}

void StageList::drawRow(Node content, const NodeStage& stage, int index) {
  Toolkit& kit = c_.game.kit;
  Node row = kit.display.group();
  content.insert(row);
  // Rows stand at 30, 95, 160 and so on, measured within the scrolled content.
  row.at(0, 30 + kRowStep * index);
  Node bar = setImage(kit, rowBar(stage.type));
  row.insert(bar);
  bar.scale(0.5);
  // The stage is captured by copy, since the list it comes from lives only as long as the answer
  // is being handled.
  push(kit, bar, [this, stage] { tapRow(stage); }, {.pressEffect = false, .lifetime = c_.visit()});

  for (int i = 0; i < 3; ++i) {
    // With star at 2 the first two are won and the third is the dark picture. The won ones flash
    // one after another, at 200 and 400 ms.
    const bool won = i < stage.star;
    Node star = setImage(kit, won ? "image/ui/result/star.png" : "image/ui/result/star_b.png");
    row.insert(star);
    // The star picture is drawn for the results screen, 110 points across; the column steps 18.
    star.at(-128, -18 + 18.0 * i).scale(0.16);
    if (won)
      kit.tweens.after(
          200.0 * (i + 1), [&kit, star] { flashing(kit, star); }, c_.visit());
  }
  Node plate = setImage(kit, "image/ui/map/namebar.png");
  row.insert(plate);
  plate.at(-18, -12).scale(0.5);
  flexibleLengthText(kit, row, stage.name, 32, {.size = 13, .outline = Outline::full}).at(-18, -12);

  const bool hard = hardStage(stage.type);
  Node frame = setImage(kit, hard ? "image/ui/map/frame_hard.png" : "image/ui/map/frame_normal.png");
  row.insert(frame);
  frame.at(-78, 14).scale(0.5);
  drawText(kit, row, c_.game.text(hard ? text::difficultyHard : text::difficultyNormal),
           {.size = 10, .outline = Outline::full})
      .at(-78, 14);
  const Color numbers = hard ? color::white : kDarkRed;
  const Outline numberOutline = hard ? Outline::full : Outline::none;
  Node diff = setImage(kit, "image/ui/map/diff.png");
  row.insert(diff);
  diff.at(-30, 14).scale(0.4);
  drawText(kit, row, static_cast<double>(stage.diffLv), {.size = 12, .color = numbers, .outline = numberOutline})
      .at(-10, 14);
  Node stamina = setImage(kit, "image/ui/general/icon_stamina.png");
  row.insert(stamina);
  stamina.at(18, 14).scale(0.28);
  drawText(kit, row, static_cast<double>(stage.stamina), {.size = 12, .color = numbers, .outline = numberOutline})
      .at(38, 14);

  for (const int hero : stage.heroes) {
    Thumbnail thumb = makeItemThum(kit, row, hero + kSoulStoneOffset);
    thumb.group.at(104, 0).scale(0.8);
  }
  if (wantedStage(stage.type)) {
    Node stamp = setImage(kit, "image/ui/map/wanted.png");
    row.insert(stamp);
    stamp.at(112, -4).scale(0.5);
  }
  // A targetStage of 0 means none. The finger that pointed at the node is taken away and made anew
  // in the row, so there is one finger at a time.
  if (c_.targetStage != 0 && stage.no == c_.targetStage) {
    c_.finger.remove();
    c_.finger = makeTutorialFinger(kit, row, {96, 16});
  }
}

void StageList::tapRow(const NodeStage& stage) {
  Game& g = c_.game;
  const Result<std::optional<Json>> trigger =
      g.db.selectOne({.table = "advMasters",
                      .columns = {"id", "data"},
                      .where = {{"campno = ?", {Json(stage.no)}}, {"timing = ?", {Json("campSelect")}}}});
  // A failed query or a missing row counts as an ordinary stage. Only a row whose data contains
  // "clear" makes it story-only.
  const bool storyOnly = trigger && *trigger && (**trigger)["data"].text("").find("clear") != std::string::npos;
  std::optional<StoryRow> story = checkExistADV(c_.scene, StoryTrigger::stage(stage.no, "campSelect"));
  if (storyOnly) {
    // A story-only stage has no battle to fight: read once, its row tells the story again, and the server hears of
    // it again (it counts a stage once), so the row never leads to a fight that would be refused.
    if (!story) story = storyFor(g.db, StoryTrigger::stage(stage.no, "campSelect"));
    // The story is marked read only once the server has counted the stage, so a failed request can be tried again.
    const std::int64_t row = (**trigger)["id"].int64(0);
    // 0 stands for no story found; clearStoryStage then still reports the stage but marks nothing
    // as read.
    const int storyNo = story ? story->no : 0;
    readCheckADV(c_.scene, story, [this, no = stage.no, row, storyNo] { clearStoryStage(no, row, storyNo); },
                 {.replay = true});
    return;
  }
  if (!story) {
    // A level equal to the demand is enough: a stage of level 10 turns away a player of level 9
    // and lets in one of level 10.
    if (stage.level > playerLevel(g)) return c_.notice(g.text(text::stageNeedsLevel, {std::to_string(stage.level)}));
    return enterStage(stage.no);
  }
  readCheckADV(c_.scene, story, [this, no = stage.no] { enterStage(no); });
}

void StageList::clearStoryStage(int stage, std::int64_t storyRow, int storyNo) {
  Game& g = c_.game;
  g.asker.ask(
      StoryStageAsk{.aid = playerAid(g), .stage = stage, .storyRow = storyRow}, c_.visit(),
      [this, storyNo](StoryStageSeen) {
        TableCalls& db = c_.game.db;
        // The mark is set before the view changes, and its result is ignored, so a failed write
        // does not keep the map from loading.
        if (storyNo != 0) (void)markStoryRead(db, storyNo, storyMark(db, storyNo));
        // Entering the map again fetches it from the server, so nodes opened by the counted stage
        // are drawn.
        c_.game.scenes.setView(routes::mode_map);
      },
      [this](Trouble) { c_.notice(c_.game.text(text::requestFailed)); }, {.cover = Cover::invisible});
}

// The way back from the stage screen reopens this list: the map's entry on the back stack remembers the node.
void StageList::enterStage(int stage) {
  Game& g = c_.game;
  const int node = openNode_;
  if (g.navigation.backStack && !g.navigation.backStack->empty()) {
    Visit& mine = g.navigation.backStack->front();
    // Only the map's own entry is changed; if another screen is at the front, its post is left
    // alone.
    if (mine.route == routes::mode_map) {
      MapPost post;
      // The post already kept is the starting point, so its other fields survive and only
      // viewStage is replaced.
      if (const auto* kept = std::get_if<MapPost>(&mine.post)) post = *kept;
      // viewStage takes the number of the node, not of the stage: MapScene::init hands it straight
      // to open.
      post.viewStage = node;
      mine.post = post;
    }
  }
  g.scenes.setView(routes::mode_battle_prepare,
                   PrepareRequest{.kind = "campaign", .stage = std::to_string(stage), .listStage = node}, Slide::up);
}

}  // namespace hm
