/*
 * Asks for the player's arena standing on entry and draws the screen from that one answer. init
 * builds the lasting parts (frame, help button, groups) and then asks; the answer is kept in
 * front_, and drawFront fills body_ from it, with drawOpponent adding a row for each opponent.
 * Profiles and the battle log are handed popup_, a group apart from body_, so clearing body_ for a
 * redraw does not touch them. Questions are tied to visit(), and drawing checks root_ first,
 * because final deletes it. Fights, party changes and replays leave through setView with a post
 * for the next scene.
 */
#include "scenes/events/arena_scene.h"

#include "core/audio/scene_music.h"
#include "core/game.h"
#include "core/home_status.h"
#include "core/menu_calls.h"
#include "core/navigation.h"
#include "core/net/ask_calls.h"
#include "core/player_fields.h"
#include "core/routes/battle.h"
#include "core/routes/events.h"
#include "core/routes/home.h"
#include "core/routes/party.h"
#include "core/scene_calls.h"
#include "core/session_fields.h"
#include "core/ui/motion_loops.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"
#include "core/ui/windows.h"
#include "rules/avatar.h"
#include "rules/rule_help.h"
#include "scenes/events/event_requests.h"
#include "scenes/events/event_views.h"
#include "scenes/events/opponent_profile.h"
#include "text/ids.h"

namespace hm {
namespace {

constexpr std::string_view kMusicKey = "arena";
// Row centres in canvas points: with three opponents they fall at 248, 314 and 380. The plates are
// 62 high, so a step of 66 leaves 4 points between them.
constexpr double kFirstOpponent = 248;
constexpr double kOpponentRow = 66;

// Turns the arena's own record into the shared profile form, where rank and power are text. It
// needs no further question to the server, since the front's answer already carries the heroes.
OpponentProfile profileOf(const ArenaOpponent& opponent) {
  OpponentProfile profile{.name = opponent.name,
                          .avatar = opponent.avatar,
                          .lv = opponent.lv,
                          .vip = opponent.vip,
                          .rank = std::to_string(opponent.rank),
                          .power = std::to_string(opponent.power)};
  // A record without a win count leaves the profile's wins unset, which keeps "unknown" apart from
  // a count of 0.
  if (opponent.wins) profile.wins = std::to_string(*opponent.wins);
  // An arena opponent has one team, so exactly one is added; with no heroes it stays in the
  // profile as an empty team.
  std::vector<HeroFaceValues>& team = profile.teams.emplace_back();
  for (const HeroSummary& hero : opponent.heroes)
    team.push_back({.no = hero.no, .lv = hero.lv, .rank = hero.rank, .color = hero.color});
  return profile;
}

}  // namespace

ArenaScene::ArenaScene(Game& game) : Scene(game) {}
// Defined here, where rule_help.h is included: the header only declares RuleHelp, and destroying
// the unique_ptr needs the complete type.
ArenaScene::~ArenaScene() = default;

void ArenaScene::init(const Post&) {
  Game& g = game();
  Toolkit& kit = g.kit;
  checkBGM(g.bgm, sessionAppMasters(g), kMusicKey);
  root_ = kit.display.group();
  g.scenes.layers().camera.insert(root_);
  drawEventFrame(kit, root_, "image/ui/arena/back.png", g.text(text::homeArena));
  help_ = std::make_unique<RuleHelp>(kit, g.asker, g.scenes.layers().front_message, visit());
  Node help = setImage(kit, "image/ui/general/help_button.png");
  root_.insert(help);
  help.at(275, 62).scale(0.5);
  push(kit, help, [this] { help_->makeHelpView("arena", playerAid(game())); }, {.lifetime = visit()});
  kit.display.addGroups(root_, {&body_, &popup_});
  makeMenu(g.menu, *this, MenuMode::set, {Badge::daily, Badge::quest, Badge::hero});
  setupBackKey(g.menu, *this, BackButtonMode::set, routes::mode_home);

  // The drawing waits for this answer, so until then only the frame, help and menu stand. The
  // front is moved into the member first and drawn from there, which keeps it available to front()
  // afterwards.
  g.asker.ask(ArenaCheck{.aid = playerAid(g)}, visit(), [this](ArenaFront front) {
    front_ = std::move(front);
    drawFront(*front_);
  });
}

// help_ is empty if init never ran, hence the test. Storing del's result in root_ replaces the old
// handle, and the live() tests elsewhere rely on root_ no longer being live after this.
void ArenaScene::final() {
  if (help_) help_->close();
  root_ = del(root_);
}

void ArenaScene::drawFront(const ArenaFront& front) {
  if (!root_.live()) return;
  Game& g = game();
  Toolkit& kit = g.kit;
  // Clearing the group first makes this a full redraw: a second call replaces the panel and rows
  // rather than stacking them.
  body_.allDelete();
  // Nearly opaque, so the lake's houses do not show through behind the figures.
  makeGeneralWindow(kit, body_, 160, 116, 300, 72, {.color = {14, 18, 28, 240}});
  const TextOptions line{.size = 11, .outline = Outline::full};
  // A rank of 0 or less means no place yet and shows the unranked word; rank 1 is the first that
  // prints as a number.
  const std::string place = front.rank > 0 ? std::to_string(front.rank) : g.text(text::arenaUnranked);
  textFromLeft(kit, body_, g.text(text::rankLabel) + " : " + place, 18, 96, line);
  textFromLeft(kit, body_, g.text(text::arenaWinsLine) + " : " + std::to_string(front.arenaWin), 18, 116, line);
  textFromLeft(kit, body_, g.text(text::power) + " : " + std::to_string(front.power), 18, 136, line);
  // The party the last fight was fought with, and the one that defends.
  const TextOptions caption{.size = 9.5, .color = color::yellow};
  // A party that holds nobody says so, rather than leave its caption standing alone.
  const auto team = [&](TextId label, const std::vector<int>& heroes, double y) {
    textFromLeft(kit, body_, g.text(label), 124, y, caption);
    const auto members = ownTeam(g.db, heroes);
    // The test is on the heroes ownTeam returns, not on the ids passed in, so the notice depends
    // on what can really be drawn.
    if (members.empty()) {
      textFromLeft(kit, body_, g.text(text::arenaNoTeamYet), 160, y, {.size = 10, .color = {200, 200, 210, 255}});
      return;
    }
    drawTeam(kit, body_, members, 170, y, 28, 0.5);
  };
  team(text::logAttacked, front.attack, 99);
  team(text::logDefended, front.defence, 133);

  // The button below copies this helper into its handler. A reference would dangle, because the
  // tap comes after drawFront has returned.
  const auto toParty = [this](PartyRequest post) { game().scenes.setView(routes::mode_set_party, std::move(post)); };
  captionButton(
      kit, body_, g.text(text::arenaDefenceParty), {62, 172}, {96, 30},
      [toParty] { toParty(PartyRequest{.kind = "arenaDefense"}); }, visit());
  captionButton(
      kit, body_, g.text(text::rankingTitle), {160, 172}, {96, 30},
      [this] { game().scenes.setView(routes::mode_ranking, RankingPost{.def = "arena"}); }, visit());
  captionButton(
      kit, body_, g.text(text::arenaLogButton), {258, 172}, {96, 30}, [this] { openLog(); }, visit());

  // Only a warning: the fight buttons further down are drawn whether or not a defence is set.
  if (front.defence.empty()) {
    drawText(kit, body_, g.text(text::arenaNoDefence), {.size = 10, .color = color::yellow, .outline = Outline::full})
        .at(160, 196);
  }
  drawText(kit, body_, g.text(text::arenaOpponents), {.size = 13, .outline = Outline::full}).at(160, 212);
  // With nobody to fight, the notice takes the place of the rows and nothing more is drawn.
  if (front.opponents.empty()) {
    drawText(kit, body_, g.text(text::arenaNoOpponents), {.size = 12}).at(160, 280);
    return;
  }
  double y = kFirstOpponent;
  for (const ArenaOpponent& opponent : front.opponents) {
    drawOpponent(opponent, y);
    y += kOpponentRow;
  }
}

// Everything is placed relative to the row's own group, centred at (160, y), so x -120 for the
// avatar is 40 on the canvas and the fight button at 116 is at 276.
void ArenaScene::drawOpponent(const ArenaOpponent& opponent, double y) {
  Game& g = game();
  Toolkit& kit = g.kit;
  Node row = kit.display.group();
  body_.insert(row);
  row.at(160, y);
  Node base = setImage(kit, "image/ui/general/base_2.png");
  row.insert(base);
  base.size(300, 62);
  Node avatar = makeAvatar(kit, row, opponent.avatar, 46, {.card = PlayerCard{.lv = opponent.lv, .vip = opponent.vip}});
  avatar.at(-120, 0);
  // His icon opens his profile, as in the grand arena.
  avatar.onTap([this, opponent](const TapEvent&) {
    // The handler holds its own copy of the opponent, since the tap can come long after the loop
    // that drew the row. The profile is built at the tap, not for each row in advance.
    game().kit.play(kClickSound);
    openOpponentProfile(game(), popup_, profileOf(opponent), visit());
    return true;
  });
  const TextOptions ink{.size = 11, .color = color::ink, .outline = Outline::none};
  textFromLeft(kit, row, opponent.name, -90, -19, ink);
  textFromLeft(kit, row,
               g.text(text::rankLabel) + " " + std::to_string(opponent.rank) + "   " + g.text(text::power) + " " +
                   std::to_string(opponent.power),
               -10, -19, {.size = 9.5, .color = color::ink, .outline = Outline::none});
  drawTeam(kit, row, opponent.heroes, -78, 9, 31, 0.56);
  captionButton(
      kit, row, g.text(text::arenaFightButton), {116, 6}, {52, 32},
      [this, mid = opponent.mid] {
        // The opponent's member number travels as the stage text: with mid 5021 the party screen
        // receives kind "arena" and stage "5021".
        game().scenes.setView(routes::mode_set_party, PartyRequest{.kind = "arena", .stage = std::to_string(mid)});
      },
      visit(), "image/ui/general/button_104x61.png");
}

// The log is asked for afresh at each press and is not kept in the scene.
void ArenaScene::openLog() {
  Game& g = game();
  g.asker.ask(ArenaLog{.aid = playerAid(g)}, visit(), [this](std::vector<LogEntry> log) {
    if (!root_.live()) return;
    // Fetched again inside the answer, because the outer g is a local reference that the lambda
    // does not capture.
    Game& g = game();
    // The log has been seen: the home screen's badge on the arena goes.
    if (g.navigation.homeCache) g.navigation.homeCache->status.arena = false;
    openBattleLog(
        g, popup_, log,
        [this](std::int64_t id) {
          // The fight to show is named by replayID, while cid stays at "0". endScene brings the
          // player back to this screen when the replay is over.
          BattleRequest replay{.mode = "arena_replay", .cid = "0", .endScene = routes::mode_arena};
          replay.replayID = id;
          // The fight is watched without the top bar and footer, which would cover its results' buttons.
          makeMenu(game().menu, *this, MenuMode::del);
          game().scenes.setView(routes::mode_battle, replay);
        },
        visit());
  });
}

}  // namespace hm
