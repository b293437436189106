// The match log, grouped into matches with each wave's replay, and the coin result.
#include "core/game.h"
#include "core/home_status.h"
#include "core/menu_calls.h"
#include "core/navigation.h"
#include "core/net/ask_calls.h"
#include "core/player_fields.h"
#include "core/routes/battle.h"
#include "core/routes/events.h"
#include "core/scene_calls.h"
#include "core/session_fields.h"
#include "core/ui/announcement.h"
#include "core/ui/countdown.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/scroll_view.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"
#include "rules/avatar.h"
#include "scenes/events/grand_arena_scene.h"
#include "scenes/events/grand_requests.h"
#include "text/ids.h"

namespace hm {
namespace {

// The log's vertical steps: a match takes its header, one step per wave and a gap, so three waves
// need 43 + 90 + 30 = 163. replayLogView adds these steps twice, once to measure the list and once
// to place it, and the two sums must stay alike.
constexpr double kHeaderStep = 43;
constexpr double kWaveStep = 30;
constexpr double kMatchGap = 30;
constexpr double kFirstHeader = 140;
constexpr double kListCentre = 250;
constexpr double kListHeight = 290;
constexpr double kListEnd = 420;

}  // namespace

// Nothing on screen changes until the reply comes; then replayLogView draws the rows. Network
// trouble goes to the asker's own tell, while any other trouble becomes a notice of this scene.
void GrandArenaScene::openReplayLog() {
  Game& g = game();
  g.asker.ask(
      GrandReplayAsk{.aid = playerAid(g)}, visit(), [this](std::vector<GrandReplayRow> rows) { replayLogView(rows); },
      [this](Trouble trouble) {
        if (trouble == Trouble::network) return game().asker.tell(trouble);
        notice(game().text(text::requestFailed));
      });
}

void GrandArenaScene::replayLogView(const std::vector<GrandReplayRow>& rows) {
  // The rows arrive some time after the request, so the layer may be gone by now; without a live
  // one there is nowhere to draw.
  if (!layers_.popupGroup.live()) return;
  Game& g = game();
  Toolkit& kit = g.kit;
  const std::int64_t aid = playerAid(g);
  // The log and the coin result share this group, and each empties it before opening, so neither
  // stacks on the other or on an earlier copy of itself.
  layers_.popupGroup.allDelete();
  Popup popup = openPopup(kit, layers_.popupGroup,
                          {.centre = {160, 250},
                           .size = {280, 340},
                           .dimArea = DimArea::band,
                           .closeButton = Point{292, 88},
                           .lifetime = visit()});
  Node window = popup.window();
  placeImage(kit, window, "image/ui/general/red_bar.png", 160, 96);
  drawText(kit, window, g.text(text::replayLogTitle), {.size = 14, .outline = Outline::full}).at(160, 96);

  const std::vector<ReplayMatch> matches = formMatches(rows, aid);
  // An empty log says so, as the arena's does, instead of standing as a bare window.
  if (matches.empty()) drawText(kit, window, g.text(text::logEmpty), {.size = 12}).at(160, 250);
  // The list wants its scroll height when it is made, so the matches are measured before any is
  // drawn. One match of three waves ends at 140 + 163 = 303, short of 420, and max turns the
  // negative difference into 0; three such matches end at 629 and give 209.
  double end = kFirstHeader;
  for (const ReplayMatch& match : matches)
    end += kHeaderStep + kWaveStep * static_cast<double>(match.waves.size()) + kMatchGap;
  ScrollList list = makeScrollList(kit, window,
                                   {.centreX = 160,
                                    .centreY = kListCentre,
                                    .width = 280,
                                    .height = kListHeight,
                                    .scrollHeight = std::max(0.0, end - kListEnd)});
  Node content = list.content;
  double y = kFirstHeader;
  for (const ReplayMatch& match : matches) {
    const MatchOutcome outcome = matchOutcome(match, aid);
    placeImage(kit, content, "image/ui/general/base_3.png", 160, y, 0.45);
    // A draw gets neither plate nor word, and the arrow with its number is left out too, because
    // it is nested in this branch.
    if (outcome != MatchOutcome::draw) {
      const bool won = outcome == MatchOutcome::win;
      placeImage(kit, content, won ? "image/ui/arena/win_base.png" : "image/ui/arena/lose_base.png", 52, y, 0.5);
      placeImage(kit, content, won ? "image/ui/arena/win.png" : "image/ui/arena/lose.png", 52, y - 4, 0.5);
      // The number carries no direction of its own: the outcome picks the arrow, so an up of 5
      // after a defeat shows the down arrow beside 5. Zero draws nothing.
      if (match.up > 0) {
        placeImage(kit, content, won ? "image/ui/arena/up_arrow.png" : "image/ui/arena/down_arrow.png", 40, y + 10,
                   0.25);
        drawText(kit, content, std::to_string(match.up), {.size = 10, .color = color::yellow, .outline = Outline::full})
            .at(60, y + 11);
      }
    }
    Node avatar =
        makeAvatar(kit, content, match.avatar, 50,
                   {.card = PlayerCard{.name = match.name, .avatar = match.avatar, .lv = match.lv, .vip = match.vip}});
    avatar.at(104, y);
    // The header's plate is cream: its words are in dark ink; the wave bars below are dark, under white words.
    const TextOptions line{.size = 11, .outline = Outline::full};
    const Color ink{60, 32, 12, 255};
    drawText(kit, content, match.name, {.size = 11, .color = ink, .outline = Outline::none})
        .anchor(0, 0.5)
        .at(134, y - 9);
    drawText(kit, content, g.text(text::levelLabel) + " : " + std::to_string(match.lv),
             {.size = 10, .color = ink, .outline = Outline::none})
        .anchor(0, 0.5)
        .at(134, y + 9);
    // The age is the session's master time less the match's time: a match stamped 1000 and seen at
    // 1600 hands 600 to the formatter.
    const std::string age =
        makeCountDownB(kit, static_cast<double>(sessionTimeMaster(g) - match.time)) + g.text(text::agoSuffix);
    // Right-aligned short of the plate's end, whose ornament would stand behind it.
    drawText(kit, content, age, {.size = 10, .color = {150, 40, 20, 255}, .outline = Outline::none})
        .anchor(1, 0.5)
        .at(264, y + 9);
    y += kHeaderStep;
    for (const auto& [wave, result] : match.waves) {
      placeImage(kit, content, "image/ui/dragonsoul/name_bar.png", 160, y, 0.6);
      drawText(kit, content, g.text(text::waveLabel, {std::to_string(wave)}), line).anchor(0, 0.5).at(64, y);
      // A wave counts as won only when its winid is the player's own aid; every other value shows
      // the lose picture, so a wave has no draw of its own.
      placeImage(kit, content, result.winid == aid ? "image/ui/arena/win.png" : "image/ui/arena/lose.png", 160, y,
                 0.45);
      Node replay = placeImage(kit, content, "image/ui/gvg/replay.png", 240, y, 0.45);
      // The replay id is copied into the handler, because the matches are locals of this method
      // and are gone by the time the button is pushed.
      push(kit, replay, [this, id = result.repid] { watch(id); }, {.lifetime = visit()});
      y += kWaveStep;
    }
    // With this gap added after the last match, y ends on the same value that was measured as end
    // above.
    y += kMatchGap;
  }
  // Looking at the log is what clears its badges.
  if (HomeCache* cache = g.navigation.homeCache.get()) cache->status.grandArena = false;
  if (logBadge_.live()) logBadge_.remove();
}

// Leaves for the battle scene in replay mode, taking the menu down first. The request names this
// arena as endScene, so the battle knows which scene follows the replay.
void GrandArenaScene::watch(std::int64_t replay) {
  Game& g = game();
  makeMenu(g.menu, *this, MenuMode::del);
  g.scenes.setView(
      routes::mode_battle,
      BattleRequest{.mode = "arena_replay", .cid = "0", .endScene = routes::mode_grandArena, .replayID = replay},
      Slide::right);
}

// The coins come as ready text and are drawn unchanged, so no number is parsed or formatted here.
void GrandArenaScene::coinResultView(const std::string& coins) {
  if (!layers_.popupGroup.live()) return;
  Game& g = game();
  Toolkit& kit = g.kit;
  layers_.popupGroup.allDelete();
  Popup popup = openPopup(kit, layers_.popupGroup,
                          {.centre = {160, 230},
                           .size = {246, 129},
                           .picture = "image/ui/grandArena/r_frame.png",
                           .dimArea = DimArea::band,
                           .lifetime = visit()});
  Node window = popup.window();
  drawText(kit, window, g.text(text::coinResultTitle), {.size = 14, .color = color::yellow, .outline = Outline::full})
      .at(160, 184);
  placeImage(kit, window, "image/ui/grandArena/coin_base.png", 160, 222);
  // The coins' name begins past the plate's pointed end.
  drawText(kit, window, g.text(text::currencyGrandCoin), {.size = 11, .outline = Outline::full})
      .anchor(0, 0.5)
      .at(84, 222);
  placeImage(kit, window, "image/ui/general/icon_grandCoin.png", 190, 222, 0.35);
  drawText(kit, window, coins, {.size = 13, .outline = Outline::full}).anchor(0, 0.5).at(206, 222);
  GeneralButton ok = makeGeneralButton(kit, window, "image/ui/general/button_120x40.png", {160, 268}, g.text(text::ok),
                                       {.size = 12, .xScale = 0.6, .yScale = 0.6});
  // The handler keeps its own copy of the popup, since the local one ends with this method;
  // mutable lets close be called on that copy.
  push(kit, ok.group, [popup]() mutable { popup.close(); }, {.lifetime = visit()});
}

}  // namespace hm
