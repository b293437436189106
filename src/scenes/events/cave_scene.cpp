/*
 * Runs the cave screen as two layers over one answer from the server: body_ with the work and
 * defence panels, and raid_ with the raid view above them. askFront fills front_, and drawFront
 * and drawWork draw from it; starting and collecting work change front_ in place and redraw only
 * the work panel. Each raid answer updates the raids left, redraws the front and then rebuilds the
 * raid view. That view has its own lifetime, raidLife_, which must end before actors_ is cleared,
 * because its ticks use the actors by raw pointer. Most answers are dropped with the visit, but a
 * harvest is credited even after the player has left.
 */
#include "scenes/events/cave_scene.h"

#include "base/strings.h"
#include "core/audio/scene_music.h"
#include "core/game.h"
#include "core/menu_calls.h"
#include "core/net/ask_calls.h"
#include "core/player_fields.h"
#include "core/routes/battle.h"
#include "core/routes/events.h"
#include "core/routes/party.h"
#include "core/scene_calls.h"
#include "core/session_fields.h"
#include "core/store/key_files.h"
#include "core/ui/countdown.h"
#include "core/ui/motion_loops.h"
#include "core/ui/pictures.h"
#include "core/ui/popup.h"
#include "core/ui/push.h"
#include "core/ui/reward_row.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"
#include "core/ui/windows.h"
#include "core/wallet.h"
#include "motion/model/chara_library.h"
#include "motion/view/chara_rig.h"
#include "motion/view/rig_actor.h"
#include "rules/credit_rewards.h"
#include "rules/rule_help.h"
#include "scenes/events/event_requests.h"
#include "scenes/events/event_views.h"
#include "text/ids.h"

namespace hm {
namespace {

constexpr std::string_view kMusicKey = "cave";
// The raid view's heroes: a row at this height, each holder at half scale over a rig of the light hosts' size.
constexpr double kRaidHeroY = 175;
constexpr double kRaidHolderScale = 0.5;
constexpr RigScale kRaidRigScale{.motionSizeMaster = 1.4, .motionSizeImgMaster = 0.7};
// The work and defence panels: nearly opaque, so the lake's houses do not show through behind their words.
constexpr Color kPanel{14, 18, 28, 240};

}  // namespace

CaveScene::CaveScene(Game& game) : Scene(game) {}

// The order matters, and the default would get it wrong: members are destroyed in reverse of their
// declaration, so actors_ would go before raidLife_, leaving ticks that point at deleted actors.
// Ending the lifetime first stops the ticks.
CaveScene::~CaveScene() {
  raidLife_.reset();
  actors_.clear();
}

void CaveScene::init(const Post& post) {
  Game& g = game();
  Toolkit& kit = g.kit;
  checkBGM(g.bgm, sessionAppMasters(g), kMusicKey);
  // get_if gives null when the post holds another kind, so an ordinary entry leaves raidAtOnce_
  // false. The flag is set anew on each init and acted on only once the front has arrived.
  const BattleEndPost* end = std::get_if<BattleEndPost>(&post);
  raidAtOnce_ = end && end->view == "atk";
  root_ = kit.display.group();
  g.scenes.layers().camera.insert(root_);
  drawEventFrame(kit, root_, "image/ui/cave/back.png", g.text(text::homeCave));
  help_ = std::make_unique<RuleHelp>(kit, g.asker, g.scenes.layers().front_message, visit());
  Node help = setImage(kit, "image/ui/general/help_button.png");
  root_.insert(help);
  help.at(275, 62).scale(0.5);
  push(kit, help, [this] { help_->makeHelpView("cave", playerAid(game())); }, {.lifetime = visit()});
  kit.display.addGroups(root_, {&body_, &raid_, &popup_});
  makeMenu(g.menu, *this, MenuMode::set, {Badge::daily, Badge::quest, Badge::hero});
  setupBackKey(g.menu, *this, BackButtonMode::set, routes::mode_home);

  askFront();
}

// The raid view is closed while its group still exists: raid_ is a child of root_, and its ticks
// should end before the nodes they pose are deleted.
void CaveScene::final() {
  if (help_) help_->close();
  closeRaid();
  root_ = del(root_);
}

void CaveScene::askFront() {
  Game& g = game();
  g.asker.ask(CaveCheck{.aid = playerAid(g)}, visit(), [this](CaveFront front) {
    front_ = std::move(front);
    drawFront();
    if (raidAtOnce_) {
      // Cleared before the raid view opens, so the flag works once per entry and a later front
      // would not open the view again.
      raidAtOnce_ = false;
      openRaid(false);
    }
  });
}

void CaveScene::drawFront() {
  // The front can be missing even on a live screen, since openRaid's answer also calls this; then
  // there is nothing to draw from.
  if (!root_.live() || !front_) return;
  Game& g = game();
  Toolkit& kit = g.kit;
  body_.allDelete();
  // Emptying body_ removed the former work_ as well, so a new group is needed before drawWork can
  // fill it. Keeping the work panel in its own group lets it be redrawn without the defence panel
  // and buttons.
  work_ = kit.display.group();
  body_.insert(work_);
  drawWork();

  makeGeneralWindow(kit, body_, 160, 250, 300, 76, {.color = kPanel});
  textFromLeft(kit, body_, g.text(text::arenaDefenceParty), 22, 224, {.size = 11, .color = color::yellow});
  // The party is kept as text and read into hero numbers for drawing only; the edit button below
  // hands the text on unchanged.
  const std::vector<int> defence = partyHeroes(front_->defenseParty);
  if (defence.empty()) {
    textFromLeft(kit, body_, g.text(text::caveNoDefence), 22, 256, {.size = 11});
  } else {
    drawTeam(kit, body_, ownTeam(g.db, defence), 40, 258, 40, 0.64);
  }
  captionButton(
      kit, body_, g.text(text::caveEditParty), {264, 256}, {64, 30},
      [this] {
        game().scenes.setView(routes::mode_set_party,
                              PartyRequest{.kind = "caveDefense", .stage = front_->defenseParty});
      },
      visit());

  captionButton(
      kit, body_, g.text(text::caveRaidButton), {100, 318}, {110, 36}, [this] { openRaid(false); }, visit(),
      "image/ui/general/button_104x61.png");
  captionButton(
      kit, body_, g.text(text::arenaLogButton), {220, 318}, {110, 36}, [this] { openLog(); }, visit());
  drawText(kit, body_, g.text(text::caveRaidsLeft) + " : " + std::to_string(front_->raids),
           {.size = 11, .outline = Outline::full})
      .at(160, 350);
}

// Draws one of three panels, chosen anew from front_ and the session clock at each call.
// startWork, collect and the countdown only update the data or wait, then call this, so the choice
// of panel is made in one place. It needs front_ and work_ to be set.
void CaveScene::drawWork() {
  Game& g = game();
  Toolkit& kit = g.kit;
  // The ticker draws into work_, so it is stopped before that group's contents are deleted under
  // it.
  workTicker_.stop();
  work_.allDelete();
  makeGeneralWindow(kit, work_, 160, 145, 300, 116, {.color = kPanel});
  switch (caveStage(*front_, sessionTimeMaster(g))) {
    case CaveStage::idle: {
      drawText(kit, work_, g.text(text::caveWorkCaption), {.size = 12, .outline = Outline::full}).at(160, 101);
      textFromLeft(kit, work_, g.text(text::cavePerHour), 22, 124, {.size = 10, .color = color::yellow});
      double x = 130;
      // Products stand 70 points apart from x 130: three of them have icons at 130, 200 and 270,
      // each with its quantity 15 points to the right.
      for (const RewardEntry& reward : front_->perHour) {
        Node icon = makeRewardIcon(kit, work_, reward);
        // The picture's present scale is multiplied by 26 / kRewardIconSize, which keeps any scale
        // makeRewardIcon gave it and brings an icon of the standard size to 26 points. Without an
        // icon the quantity is still written and the place is kept.
        if (icon) icon.at(x, 124).scale(icon.xScale() * 26 / kRewardIconSize, icon.yScale() * 26 / kRewardIconSize);
        textFromLeft(kit, work_, "×" + std::to_string(reward.quantity), x + 15, 124, {.size = 10});
        x += 70;
      }
      // Centres the row of buttons on x 160: one stands at 160, two at 112.5 and 207.5, three at
      // 65, 160 and 255. The count is made a double before 1 is subtracted, so an empty list does
      // not wrap round as an unsigned value would.
      double bx = 160 - 95 * (static_cast<double>(front_->hours.size()) - 1) / 2;
      for (const int hours : front_->hours) {
        captionButton(
            kit, work_, replaceAll(g.text(text::caveHours), "%d", std::to_string(hours)), {bx, 172}, {84, 30},
            [this, hours] { startWork(hours); }, visit());
        bx += 95;
      }
      break;
    }
    case CaveStage::working: {
      drawText(kit, work_, g.text(text::caveWorking), {.size = 13, .outline = Outline::full}).at(160, 122);
      // The end is read through front_ when the ticker asks for it, not copied here. At zero the
      // panel is drawn again and caveStage decides what follows, so the ticker itself never
      // declares the work ready.
      workTicker_ = makeTicker(kit, sessionTimeMaster(g),
                               {.parent = work_,
                                .at = {160, 154},
                                .style = {.size = 18, .color = color::yellow, .outline = Outline::full},
                                .moment = [this] { return front_ ? front_->end : 0; },
                                .onZero = [this] { drawWork(); },
                                .lifetime = visit()});
      break;
    }
    // Work is over but its products have not been taken, so the one thing offered is to collect
    // them.
    case CaveStage::ready:
      drawText(kit, work_, g.text(text::caveReady), {.size = 14, .color = color::yellow, .outline = Outline::full})
          .at(160, 118);
      captionButton(
          kit, work_, g.text(text::caveCollectButton), {160, 166}, {120, 36}, [this] { collect(); }, visit(),
          "image/ui/general/button_104x61.png");
      break;
  }
}

// The server answers with the time the work ends. That time is saved to the key file, and front_
// is brought up to date by hand instead of asking for the whole front again.
void CaveScene::startWork(int hours) {
  Game& g = game();
  g.asker.ask(CaveWork{.aid = playerAid(g), .hours = hours}, visit(), [this](std::int64_t end) {
    Game& g = game();
    (void)g.keys.dataSaveSys("caveEnd", caveEndText(end, false), KeyScope::perServer);
    if (!front_ || !root_.live()) return;
    front_->end = end;
    // A new period has nothing collected yet; leaving the flag from the last harvest would
    // misreport the stage to caveStage.
    front_->collected = false;
    drawWork();
  });
}

// Reached from the ready panel, which is drawn only with a front, so front_ can be read here. Its
// end is copied into the answer's handler because the scene may be gone when the answer comes.
void CaveScene::collect() {
  Game& g = game();
  // The products join the tables and the wallet even when the player has left before the answer.
  g.asker.ask(CaveCollect{.aid = playerAid(g)}, kGameLifetime,
              [this, &g, visit = visit(), end = front_->end](CaveHarvest harvest) {
                (void)g.keys.dataSaveSys("caveEnd", caveEndText(end, true), KeyScope::perServer);
                creditRewards(g.db, playerAid(g), harvest.rewards);
                // The sum is the new total and replaces the wallet's money; it is not added to it.
                // Without one, the wallet and the top bar stay as they are.
                if (harvest.money) {
                  playerWallet(g).money = *harvest.money;
                  const Wallet& w = playerWallet(g);
                  drawTopValue(g.menu, w.money, w.gem, w.stamina, w.staminaMax, {TopValue::money});
                }
                // Everything above uses only g and captured values. front_ belongs to the scene,
                // so the visit must be tested first: once it is over, even looking at front_ could
                // read a destroyed object.
                if (!g.kit.lifetimes.alive(visit) || !front_) return;
                front_->collected = true;
                drawWork();
                showHarvest(harvest);
              });
}

void CaveScene::showHarvest(const CaveHarvest& harvest) {
  Game& g = game();
  Toolkit& kit = g.kit;
  // The window grows by 40 points for each reward and stays centred on y 240. Three rewards give a
  // height of 210 and a top of 135, with the title at 159 and the list at 197.
  const double height = 90 + 40 * static_cast<double>(harvest.rewards.size());
  Popup popup = openPopup(kit, popup_,
                          {.centre = {160, 240},
                           .size = {240, height},
                           .dimArea = DimArea::band,
                           .closeOnWindow = true,
                           .lifetime = visit()});
  Node window = popup.window();
  const double top = 240 - height / 2;
  drawText(kit, window, g.text(text::caveCollected), {.size = 14, .color = color::yellow, .outline = Outline::full})
      .at(160, top + 24);
  // The rows are laid out apart from the window, which is still growing from nothing, and then put in it.
  Node rows = kit.display.group();
  makeRewardList(kit, rows, harvest.rewards);
  window.insert(rows);
  rows.at(95, top + 62);
}

// The raid button and the return from a raid pass false, and the next-target button passes true;
// the flag is sent to the server, which chooses the cave shown.
void CaveScene::openRaid(bool next) {
  Game& g = game();
  g.asker.ask(CaveRaid{.aid = playerAid(g), .next = next}, visit(), [this](RaidTarget target) {
    if (front_) front_->raids = target.raids;
    // The front goes first to show the new count of raids. It rebuilds only body_, and drawRaid
    // then replaces what raid_ holds.
    drawFront();
    drawRaid(target);
  });
}

// Ends the ticks, then frees the actors they pose, then deletes the nodes. It can be called with
// no view open: the pointer and the list are already empty, and a group that is not live is left
// alone.
void CaveScene::closeRaid() {
  raidLife_.reset();
  actors_.clear();
  if (raid_.live()) raid_.allDelete();
}

void CaveScene::drawRaid(const RaidTarget& target) {
  if (!root_.live()) return;
  Game& g = game();
  Toolkit& kit = g.kit;
  closeRaid();
  // Each view gets a fresh lifetime after the old one has ended, so the ticks and buttons of the
  // previous target do not carry over to this one.
  raidLife_ = std::make_unique<Lifetime>(kit.lifetimes);
  blocker(kit, raid_, 0, 35, 320, 480 - 90, {0, 0, 0, 150});
  makeGeneralWindow(kit, raid_, 160, 235, 300, 300, {.color = {20, 40, 34, 252}});
  Node close = setImage(kit, "image/ui/general/close_button.png");
  raid_.insert(close);
  close.at(296, 92).scale(0.5);
  push(kit, close, [this] { closeRaid(); }, {.lifetime = raidLife_->id()});

  const TextOptions line{.size = 12, .outline = Outline::full};
  // In the state "end" there is no target to name, so the title is left out.
  if (target.state != "end") {
    drawText(kit, raid_,
             target.name + g.text(text::caveTargetCaption) + "  " + g.text(text::levelLabel) + " " +
                 std::to_string(target.lv),
             {.size = 13, .color = color::yellow, .outline = Outline::full})
        .at(160, 104);
  }
  // Each hero plays the raid's outcome from where its frame stands, posed every 17 ms while the view stands.
  if (const std::optional<std::string_view> motion = raidMotion(target.state)) {
    for (std::size_t k = 0; k < target.heroes.size(); ++k) {
      Result<std::unique_ptr<CharaRig>> rig = loadCharaRig(kit, g.charas, HeroId(target.heroes[k].no), kRaidRigScale);
      // A hero whose rig cannot be loaded is skipped, but the others keep their places, as
      // raidHolderX is given the index and the full count: if the second of three fails, a gap
      // stays in the middle.
      if (!rig) continue;
      Node holder = kit.display.group();
      raid_.insert(holder);
      holder.at(raidHolderX(k, target.heroes.size()), kRaidHeroY).scale(kRaidHolderScale);
      auto actor = std::make_unique<RigActor>(kit, std::move(*rig));
      holder.insert(actor->rig().node());
      actor->set(*motion);
      // Posed once at once, so the hero does not wait for the first timed tick to take up its
      // motion.
      actor->tick();
      // The handler keeps a raw pointer. Moving the unique_ptr into actors_ leaves the actor at
      // the same address, and raidLife_ ends before actors_ is cleared.
      kit.tweens.every(
          kLightTickMs, [a = actor.get()] { a->tick(); }, 0, raidLife_->id());
      actors_.push_back(std::move(actor));
    }
  }
  // Only the three states named here have a message; for the empty state, a raid not yet fought,
  // nothing is written.
  std::string said;
  if (target.state == "win") said = g.text(text::caveRaidWon);
  if (target.state == "lose") said = g.text(text::caveRaidLost);
  if (target.state == "end") said = g.text(text::caveRaidsOver);
  if (!said.empty())
    drawText(kit, raid_, said, {.size = 15, .color = color::yellow, .outline = Outline::full}).at(160, 240);
  drawText(kit, raid_, g.text(text::caveRaidsLeft) + " : " + std::to_string(target.raids), line).at(160, 272);
  // The state picks the button: empty offers the fight, "win" or "lose" with 2 raids left offers
  // the next target, and "end" or a finished raid with 0 left offers none, so only the close
  // button remains.
  if (target.state.empty()) {
    captionButton(
        kit, raid_, g.text(text::caveRaidButton), {160, 330}, {130, 40},
        [this, eid = target.eid] {
          // Only the target's number is captured, since the target itself belongs to the answer
          // and is gone by the time the button is pressed.
          game().scenes.setView(routes::mode_set_party, PartyRequest{.kind = "cave", .stage = std::to_string(eid)});
        },
        raidLife_->id(), "image/ui/general/button_104x61.png");
  } else if (target.state != "end" && target.raids > 0) {
    captionButton(
        kit, raid_, g.text(text::caveNextTarget), {160, 330}, {130, 40}, [this] { openRaid(true); }, raidLife_->id());
  }
}

void CaveScene::openLog() {
  Game& g = game();
  CaveLog ask;
  ask.aid = playerAid(g);
  g.asker.ask(ask, visit(), [this](std::vector<LogEntry> log) {
    if (!root_.live()) return;
    openBattleLog(
        game(), popup_, log,
        [this](std::int64_t id) {
          // Raids replay in the same battle mode as arena fights; what differs is endScene, which
          // returns the player to the cave.
          BattleRequest replay{.mode = "arena_replay", .cid = "0", .endScene = routes::mode_cave};
          replay.replayID = id;
          // The fight is watched without the top bar and footer, which would cover its results' buttons.
          makeMenu(game().menu, *this, MenuMode::del);
          game().scenes.setView(routes::mode_battle, replay);
        },
        visit());
  });
}

}  // namespace hm
