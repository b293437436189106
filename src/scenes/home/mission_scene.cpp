/*
 * Runs both the daily mission board and the quest board, with board_ choosing the look, the
 * request and the tap rules. Each list reply is sorted into missions_ and drawn afresh. A tap on a
 * row claims its reward, jumps to another scene or calls a purchase hook. A claim's reply is
 * credited to the local tables and then shown; the callback of that view frees the claiming_ lock
 * and asks for the list again, so the rows catch up with the server.
 */
#include "scenes/home/mission_scene.h"

#include "base/numbers.h"
#include "core/app_events.h"
#include "core/audio/scene_music.h"
#include "core/game.h"
#include "core/menu.h"
#include "core/navigation_marks.h"
#include "core/net/ask_calls.h"
#include "core/player_fields.h"
#include "core/routes/campaign.h"
#include "core/routes/home.h"
#include "core/scene_calls.h"
#include "core/session_fields.h"
#include "core/store/table_calls.h"
#include "core/ui/announcement.h"
#include "core/ui/free_button.h"
#include "core/ui/motion_loops.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/reward_row.h"
#include "core/ui/scroll_view.h"
#include "core/ui/text.h"
#include "core/ui/thumbnails.h"
#include "core/ui/toast.h"
#include "core/ui/toolkit_base.h"
#include "motion/model/chara_library.h"
#include "panels/level_up_view.h"
#include "panels/stage_open.h"
#include "rules/credit_rewards.h"
#include "rules/rule_help.h"
#include "scenes/home/board_frame.h"
#include "scenes/home/hero_grants.h"
#include "scenes/home/mission_requests.h"
#include "scenes/home/receive_scroll.h"

namespace hm {
namespace {

constexpr std::string_view kOk = "sound/ok.wav";
constexpr double kFirstRowY = 120;
// The title and the corner stand on the band's cream, where pale or yellow lettering could hardly be read.
constexpr Color kTitleInk{52, 24, 6, 255};
constexpr Color kCornerInk{150, 40, 20, 255};
constexpr Color kInk{60, 30, 10, 255};
constexpr AskOptions kRetried{.retries = 5};

// What differs between the two boards.
struct BoardLook {
  Route route;
  std::string_view buttonCase;
  std::string_view music;
  std::string_view help;
  TextId title;
  std::string_view folder;  // the rows' pictures
  Badge badge;
};

// Both looks are function statics, built on first use and kept for the rest of the run, so the
// returned reference stays valid.
const BoardLook& lookOf(Board board) {
  static const BoardLook kDaily{routes::mode_daily, "daily",           "daily",     "dailyevent",
                                text::tabDaily,     "image/ui/daily/", Badge::daily};
  static const BoardLook kQuest{routes::mode_quest, "quest",           "quest",     "quest",
                                text::tabQuest,     "image/ui/quest/", Badge::quest};
  return board == Board::daily ? kDaily : kQuest;
}

// The daily key "campClear" gives "image/document/daily/campClear.png"; a quest is pictured by its
// type, or by "drop" when it has none.
std::string iconOf(Board board, const DailyMission& mission) {
  if (board == Board::daily) return "image/document/daily/" + mission.key + ".png";
  return "image/document/quest/" + (mission.type.empty() ? std::string("drop") : mission.type) + ".png";
}

// Both coordinates must be numbers; with one missing there is no position at all, and the caller
// goes on without a target.
std::optional<Point> positionOf(const Json& text) {
  const Json place = text.decoded();
  const std::optional<double> x = place["x"].number(), y = place["y"].number();
  if (!place.isObject() || !x || !y) return std::nullopt;
  return Point{*x, *y};
}

}  // namespace

MissionScene::MissionScene(Game& game, Board board) : Scene(game), board_(board) {}
// Defaulted here, where the types that presentation_ and help_ hold are complete, as destroying
// them requires.
MissionScene::~MissionScene() = default;

void MissionScene::init(const Post&) {
  Game& g = game();
  Toolkit& kit = g.kit;
  const BoardLook& look = lookOf(board_);
  // Set for as long as the board is shown; final puts the empty case back.
  setButtonCase(g.navigation, std::string(look.buttonCase));
  setupBackKey(g.menu, *this, BackButtonMode::set, routes::mode_home);
  checkBGM(g.bgm, sessionAppMasters(g), std::string(look.music));
  presentation_ = std::make_unique<HeroPresentation>(g, g.charas);
  help_ = std::make_unique<RuleHelp>(kit, g.asker, g.scenes.layers().front_message, visit());

  root_ = makeBoardFrame(kit, g.scenes.layers().camera, g.text(look.title));
  Node helpButton = setImage(kit, "image/ui/general/help_button.png");
  root_.insert(helpButton);
  helpButton.at(28, 68).scale(0.5);
  // The topic is copied into the callback, while the player's id is read at the tap.
  push(kit, helpButton, [this, &g, topic = std::string(look.help)] { help_->makeHelpView(topic, playerAid(g)); },
       {.lifetime = visit()});
  kit.display.addGroups(root_, {&list_, &receiveGroup_});
  askList();
}

void MissionScene::final() {
  setButtonCase(game().navigation, std::string());
  root_.remove();
}

// The two requests are different types with different scripts, but their replies have the same
// type, so one listener serves both.
void MissionScene::askList() {
  Game& g = game();
  auto checkListener = [this](std::vector<DailyMission> missions) { makeList(std::move(missions)); };
  if (board_ == Board::daily) {
    // The inner braces fill the MissionListAsk base that holds the fields; the outer ones are for
    // DailyCheck itself.
    g.asker.ask(DailyCheck{{.aid = playerAid(g), .language = g.language.LangMaster}}, visit(), checkListener, {},
                kRetried);
  } else {
    g.asker.ask(QuestCheck{{.aid = playerAid(g), .language = g.language.LangMaster}}, visit(), checkListener, {},
                kRetried);
  }
}

// Replaces the former rows and missions_ together. Ready entries are moved to the front before
// drawing, so rewards to claim are on top.
void MissionScene::makeList(std::vector<DailyMission> missions) {
  Game& g = game();
  Toolkit& kit = g.kit;
  list_.allDelete();
  missions_ = readyFirst(std::move(missions));
  // The badge is only taken off here; a ready entry does not put one on.
  if (!anyReady(missions_)) {
    Node badge = g.menu.badge(lookOf(board_).badge);
    badge.remove();
  }
  Node content = kit.display.group();
  ScrollList scroll = makeScrollList(kit, list_,
                                     {.content = content,
                                      .centreX = 160,
                                      .centreY = 245,
                                      .width = 320,
                                      .height = 330,
                                      .scrollHeight = missionScrollExtent(missions_.size()),
                                      .bar = ScrollBarStyle{.width = 3}});
  (void)scroll;
  // Row centres lie at 120, 190, 260 and 330, so the first four are inside the area from 80 to 410
  // before any scrolling.
  double y = kFirstRowY;
  for (const DailyMission& mission : missions_) {
    Node row = kit.display.group();
    content.insert(row);
    row.at(160, y).scale(0.96);
    drawRow(row, mission);
    y += kMissionRowSpacing;
  }
}

// Positions are relative to the row's centre. The base picture is kept at hand because it takes
// the tap and flashes when the reward waits.
void MissionScene::drawRow(Node row, const DailyMission& mission) {
  Game& g = game();
  Toolkit& kit = g.kit;
  const std::string folder(lookOf(board_).folder);
  Node base = setImage(kit, folder + "event_base.png");
  row.insert(base);
  base.scale(0.5);
  Node band = setImage(kit, folder + "event_title_base.png");
  row.insert(band);
  band.at(32, -20).scale(0.5);
  Node title =
      flexibleLengthText(kit, row, mission.name, 38, {.size = 12, .color = kTitleInk, .outline = Outline::none});
  // Clear of the band's ornaments at either end.
  title.at(-59 + title.contentBounds().width() / 2, -20);

  // The corner at the band's right end.
  std::optional<std::string> corner;
  if (board_ == Board::daily) {
    // dailyCorner fills one part at most, so the tests below never overwrite each other.
    const MissionCorner said = dailyCorner(mission);
    if (said.progress) corner = said.progress;
    if (said.lastday) corner = g.text(text::missionPeriodEnd, {*said.lastday});
    if (said.purchaseNote) {
      corner = g.text(text::missionPurchaseNote);
      Node buy = makeFreeButton(kit, row, g.text(text::missionBuyButton));
      buy.at(118, 8).scale(0.8);
    }
  } else if (questShowsProgress(mission)) {
    // Both values are known to be set, since questShowsProgress is false when either is missing.
    corner = std::to_string(*mission.now) + "/" + std::to_string(*mission.max);
  }
  if (corner) {
    Node said = drawText(kit, row, *corner, {.size = 11, .color = kCornerInk, .outline = Outline::none});
    // Aligned to the right, with the edge at 121: a text 30 wide has its centre at 106.
    said.at(121 - said.contentBounds().width() / 2, -20);
  }

  // The icon: a quest for a hero shows the item it brings.
  Node icon;
  // An "eliteHero" quest whose target is not a number has no item to show and gets the "drop"
  // picture, not one named after its type.
  const std::optional<int> target = toInt(mission.target);
  if (board_ == Board::quest && mission.type == "eliteHero" && target) {
    icon = makeItemThum(kit, row, *target, {}).group;
  } else {
    const std::string path = board_ == Board::quest && mission.type == "eliteHero"
                                 ? std::string("image/document/quest/drop.png")
                                 : iconOf(board_, mission);
    icon = setImage(kit, path);
    row.insert(icon);
  }
  // One size for both sources, the item thumbnail and the plain picture.
  icon.at(-118, 3).size(50, 50);

  Node info = flexibleLengthText(kit, row, mission.info, 53, {.size = 10, .color = kInk, .outline = Outline::none});
  info.at(-85 + info.contentBounds().width() / 2, 0);

  // The reward line: its label, then each reward's icon and amount.
  Node label = drawText(kit, row, g.text(text::missionRewardLabel) + "：",
                        {.size = 10, .color = kInk, .outline = Outline::none});
  label.at(-85 + label.contentBounds().width() / 2, 19);
  // x is the centre of the next icon. The amount starts 12 to its right, and the next icon follows
  // 24 + 6 points plus the amount's width later: with an amount 14 wide, 44 points on.
  double x = -85 + label.contentBounds().width() + 12;
  for (const RewardEntry& reward : mission.rewards) {
    Node picture = makeRewardIcon(kit, row, reward);
    // A reward without an icon is left out together with its amount, and x stays put, so no gap
    // opens in the line.
    if (!picture) continue;
    picture.at(x, 19).scale(picture.xScale() * 18 / kRewardIconSize, picture.yScale() * 18 / kRewardIconSize);
    Node amount = drawText(kit, row, "x" + std::to_string(reward.quantity),
                           {.size = 10, .color = kInk, .outline = Outline::none});
    amount.at(x + 12 + amount.contentBounds().width() / 2, 19);
    x += 24 + amount.contentBounds().width() + 6;
  }

  if (mission.ready()) {
    Node mark = setImage(kit, "image/ui/general/clearmark.png", Localised::as("tw"));
    row.insert(mark);
    mark.at(-118, 3).scale(0.38).rotation(-20);
    flashing(kit, base);
    flashing(kit, mark);
  }
  // The callback holds its own copy of the mission, because missions_ is replaced by the next list
  // reply.
  push(kit, base, [this, mission] { tapRow(mission); }, {.pressEffect = false, .lifetime = visit()});
}

// Each quest case returns, so the daily rules below are reached by daily missions only.
void MissionScene::tapRow(const DailyMission& mission) {
  Game& g = game();
  if (board_ == Board::quest) {
    switch (questTap(mission)) {
      case QuestTap::collect: return claim(mission);
      case QuestTap::stageJump: return jumpToStage(mission.campno);
      case QuestTap::none: return;
    }
  }
  switch (dailyTap(mission)) {
    case DailyTap::claim: return claim(mission);
    case DailyTap::jump: {
      // Must come before dailyJump, which has no route for this key and would leave the tap
      // without effect.
      if (mission.key == kGoldMission) {
        // The hook may be unset, so it is tested before the call.
        if (g.hooks.goldCharge) g.hooks.goldCharge(*this);
        return;
      }
      if (const std::optional<Route> route = dailyJump(mission.key)) g.scenes.setView(*route, NoPost{});
      return;
    }
    case DailyTap::gemShop:
      if (g.hooks.gemCharge) g.hooks.gemCharge(*this);
      return;
    case DailyTap::none: return;
  }
}

// claiming_ is taken before the request goes out, so further taps send nothing while the reply is
// on its way or its rewards are on show. It covers the whole board, not just the tapped row.
void MissionScene::claim(const DailyMission& mission) {
  if (claiming_) return;
  claiming_ = true;
  Game& g = game();
  g.kit.play(kOk);
  auto received = [this](MissionClaim claim) { makeReceiveView(claim); };
  // A daily claim that fails for good keeps the lock: further claims wait for the next visit. A quest collect that
  // fails lets go of it, or every ready quest would stay dead until the board is entered again.
  if (board_ == Board::daily) {
    g.asker.ask(DailyClaim{.aid = playerAid(g), .key = mission.key, .language = g.language.LangMaster}, visit(),
                received, {}, kRetried);
  } else {
    g.asker.ask(
        QuestCollect{.aid = playerAid(g), .no = mission.no, .language = g.language.LangMaster}, visit(), received,
        [this](Trouble trouble) {
          // With a handler of its own, this branch also reports the trouble itself, after freeing
          // the lock.
          claiming_ = false;
          game().asker.tell(trouble, kRetried);
        },
        kRetried);
  }
}

// The rewards and heroes are credited before they are shown, so the local tables do not depend on
// the player closing the view. Heroes, opened stages and a level-up have views of their own beside
// the scroll that lists the rewards.
void MissionScene::makeReceiveView(const MissionClaim& claim) {
  Game& g = game();
  receiveGroup_.allDelete();
  setTopValue(g.menu, true, false);
  creditRewards(g.db, playerAid(g), claim.rewards);
  const std::vector<StagingEntry> staging = creditMissionHeroes(g.db, playerAid(g), claim.heroes);
  // The crediting step returns which heroes to present; with none, the presentation is not
  // started.
  if (!staging.empty()) presentation_->stagingHeroes(staging);
  announceStages(claim.heroQuests, 0);
  if (claim.levelup) makeLevelUpView(g, *claim.levelup, {.lifetime = visit()});
  makeReceiveScroll(
      g.kit, receiveGroup_,
      {.name = claim.name,
       .caption = g.text(text::missionReceived),
       .button = g.text(text::close),
       .rewards = claim.rewards},
      [this] {
        // Until this callback runs the old rows are still drawn, and the lock keeps them from
        // claiming again.
        claiming_ = false;
        askList();
      },
      visit());
}

// Shows one stage at a time: each view gets a callback that starts the next with its own copy of
// the list. Stage 12 is announced as "campopen_12", and an empty list shows nothing.
void MissionScene::announceStages(std::vector<int> stages, std::size_t next) {
  if (next >= stages.size()) return;
  Game& g = game();
  const std::string key = "campopen_" + std::to_string(stages[next]);
  makeRareShopView(
      g.kit, g.scenes.layers().front_message, key, [this, stages, next] { announceStages(stages, next + 1); }, visit());
}

// Asks the server whether the stage is open, then finds the way in the local tables: the stage's
// row gives the chapter and the map number, and the map's row gives the position.
void MissionScene::jumpToStage(int stage) {
  Game& g = game();
  g.asker.ask(
      StageOpenAsk{.aid = playerAid(g), .stage = stage}, visit(),
      [this, stage](bool open) {
        Game& g = game();
        if (!open) return makeNoticeWindow(g.kit, g.text(text::questStageShut));
        const Result<std::optional<Json>> row =
            g.db.selectOne({.table = "campaignMasters", .where = {{"no = ?", {stage}}}});
        // Tests two things, a query that failed and one that found no row; either way the player
        // stays on the board.
        if (!row || !*row) return;
        const Result<std::optional<Json>> map =
            g.db.selectOne({.table = "mapMasters", .where = {{"no = ?", {(**row)["mapno"].integer(0)}}}});
        if (!map || !*map) return;
        const std::optional<Point> at = positionOf((**map)["position"]);
        // The chapter alone is enough to open the map. The target is added only when the position
        // could be read.
        MapPost post{.chapter = (**row)["chapter"].integer()};
        if (at) post.target = MapTarget{.stage = stage, .x = at->x, .y = at->y};
        g.scenes.setView(routes::mode_map, post);
      },
      [this](Trouble) { makeNoticeWindow(game().kit, game().text(text::questStageShut)); });
}

}  // namespace hm
