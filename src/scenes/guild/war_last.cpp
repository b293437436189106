// The last guild war: its view with the outcome and both guilds' teams on every line, a member's card from any hero
// in it, and the victory production that greets a won war once.
#include "core/game.h"
#include "core/net/ask_calls.h"
#include "core/player_fields.h"
#include "core/ui/motion_loops.h"
#include "core/ui/pictures.h"
#include "core/ui/popup.h"
#include "core/ui/push.h"
#include "core/ui/scroll_view.h"
#include "core/ui/text.h"
#include "core/ui/thumbnails.h"
#include "core/ui/toolkit_base.h"
#include "core/ui/windows.h"
#include "panels/victory_production.h"
#include "rules/avatar.h"
#include "scenes/guild/guild_front.h"
#include "scenes/guild/guild_rules.h"
#include "scenes/guild/guild_troubles.h"
#include "scenes/guild/war_scene.h"

namespace hm {
namespace {

constexpr double kLinePitch = 190;

std::string teamMark(std::optional<int> winlose, bool sideA) {
  if (winlose == -1) return "image/ui/gvg/draw.png";
  return lineMark(winlose, sideA) == LineMark::win ? "image/ui/gvg/win.png" : "image/ui/gvg/lose.png";
}

// Each team's line mark stands on its label line, right of the label, clear of the heroes, the base's ornamented
// ends, the score and the "vs" mark between the teams.
constexpr double kMarkX = 100, kMarkScale = 0.35;

// A mark whose opacity swings down and back while it is shown.
void swingMark(Toolkit& kit, Node mark) { repeatMotionB(kit, mark, 500, Pose{.alpha = 0.1}); }

}  // namespace

void GvgScene::askLastBattle() {
  Game& g = game();
  g.asker.ask(WarLastBattleAsk{.aid = playerAid(g)}, visit(),
              [this](LastWarResult lastWar) { showLastBattle(lastWar); }, failedNotice(g.asker),
              {.readsRefusals = true});
}

void GvgScene::showLastBattle(const LastWarResult& lastWar) {
  Game& g = game();
  Toolkit& kit = g.kit;
  Node layer = layers_.resultGroup;
  if (!layer.live()) return;
  layer.allDelete();
  // Only the close button takes the view down; the dim swallows every other tap. A war's lines fill a tall window;
  // the server's one line of words, when there is no war to show, a small one.
  const double height = lastWar.error ? 150 : 380;
  const double top = 232 - height / 2;
  Popup popup = openPopup(kit, layer,
                          {.centre = {160, 232},
                           .size = {306, height},
                           .dimArea = DimArea::band,
                           .closeOnDim = false,
                           .closeButton = Point{296, top + 10},
                           .ms = 0,
                           .lifetime = visit()});
  Node window = popup.window();
  makeTitleWindow(kit, window, 160, top + 14, 270);
  drawText(kit, window, g.text(text::warLastWar), {.size = 12, .color = color::yellow, .outline = Outline::full})
      .at(160, top + 14);
  if (lastWar.error) {
    drawText(kit, window, lastWar.text, {.size = 12, .boxWidth = 260, .align = TextAlign::center}).at(160, top + 85);
    return;
  }
  const WarOutcome outcome = warOutcome(lastWar.result, lastWar.sideA());
  // The outcome's banner carries its word, in the player's language.
  Node banner = setImage(kit, outcome.picture, Localised::game());
  window.insert(banner);
  flashing(kit, banner.at(160, 92).scale(0.4));
  drawWarSummary(window, lastWar, 122, 296, true, false);
}

// The enemy's logo and name with the outcome's words, then every line's two teams in a list.
void GvgScene::drawWarSummary(Node parent, const LastWarResult& lastWar, double top, double visibleHeight, bool taps,
                              bool production) {
  Game& g = game();
  Toolkit& kit = g.kit;
  const WarOutcome outcome = warOutcome(lastWar.result, lastWar.sideA());
  placeGuildLogo(kit, parent, lastWar.enemyGuild.logo, 40, top + 16, 45);
  drawText(kit, parent, g.text(text::guildWord) + "「" + lastWar.enemyGuild.name + "」",
           {.size = 11, .color = color::yellow, .outline = Outline::full})
      .anchor(0, 0.5)
      .at(72, top + 6);
  drawText(kit, parent, g.text(outcome.text), {.size = 11, .color = color::yellow, .outline = Outline::full})
      .anchor(0, 0.5)
      .at(72, top + 26);
  const double listTop = top + 44, visible = visibleHeight - 44;
  const std::size_t lines = lastWar.myGuild.lines.size();
  ScrollList list = makeScrollList(kit, parent,
                                   {.centreX = 160,
                                    .centreY = listTop + visible / 2,
                                    .width = 300,
                                    .height = visible,
                                    .scrollHeight = lines > 1 ? scrollReach(kLinePitch * lines, visible) : 0});
  const bool sideA = lastWar.sideA();
  for (std::size_t k = 0; k < lines; ++k) {
    const WarLine& line = lastWar.myGuild.lines[k];
    const double y = listTop + kLinePitch * static_cast<double>(k);
    const TeamOfLine mine = k < lastWar.myGuild.myTeam.size() ? lastWar.myGuild.myTeam[k] : TeamOfLine{};
    const TeamOfLine theirs = k < lastWar.myGuild.enemyTeam.size() ? lastWar.myGuild.enemyTeam[k] : TeamOfLine{};
    placeImage(kit, list.content, "image/ui/grandArena/team" + std::to_string(line.number) + ".png", 22, y + 16, 0.4);
    drawTeamHalf(list.content, text::warOurTeam, mine, teamMark(line.winlose, sideA), y, taps, production);
    placeImage(kit, list.content, "image/ui/gvg/vs.png", 150, y + 92, 0.35);
    drawTeamHalf(list.content, text::warTheirTeam, theirs, teamMark(line.winlose, !sideA), y + 100, taps, production);
  }
}

// One team's half of a line: its label and total power, its heroes on their base, and the line's mark for it.
void GvgScene::drawTeamHalf(Node parent, TextId label, const TeamOfLine& team, const std::string& mark, double top,
                            bool taps, bool production) {
  Game& g = game();
  Toolkit& kit = g.kit;
  drawText(kit, parent, g.text(label), {.size = 10, .outline = Outline::full}).anchor(0, 0.5).at(44, top + 16);
  drawText(kit, parent, g.text(text::totalPower) + "：" + team.score, {.size = 10, .color = color::yellow})
      .anchor(1, 0.5)
      .at(290, top + 16);
  placeImage(kit, parent, "image/ui/grandArena/unitbase.png", 150, top + 52, 0.5);
  drawTeamSlots(parent, team, top + 52, taps, production);
  swingMark(kit, placeImage(kit, parent, mark, kMarkX, top + 16, kMarkScale));
}

void GvgScene::drawTeamSlots(Node parent, const TeamOfLine& team, double y, bool taps, bool production) {
  Toolkit& kit = game().kit;
  for (std::size_t j = 0; j < 5; ++j) {
    const double x = 40 + 44.0 * static_cast<double>(j);
    if (j >= team.members.size()) {
      placeImage(kit, parent, "image/ui/set_party/100.png", x, y, 0.38);
      continue;
    }
    const WarTeamMember& member = team.members[j];
    Thumbnail thumb = makeHeroThum(kit, parent, member.no,
                                   HeroThumbValues{.lv = member.lv, .rank = member.rank, .color = member.color});
    thumb.group.at(x, y).scale(38.0 / 50);
    if (production && !member.alive) {
      thumb.changeEffect();
      drawText(kit, parent, "DEAD!", {.size = 10, .color = {230, 30, 30, 255}, .outline = Outline::fullWhite}).at(x, y);
    }
    if (taps) push(kit, thumb.group, [this, mid = member.mid] { askPlayerCard(mid); }, {.lifetime = visit()});
  }
}

void GvgScene::askPlayerCard(std::int64_t mid) {
  Game& g = game();
  g.asker.ask(
      WarPlayerCardAsk{.aid = playerAid(g), .eid = mid}, visit(),
      [this](WarMemberCard card) { showWarPlayerInfo(card); }, failedNotice(g.asker));
}

void GvgScene::showWarPlayerInfo(const WarMemberCard& card) {
  Game& g = game();
  Toolkit& kit = g.kit;
  if (!layers_.popupGroup.live()) return;
  layers_.popupGroup.allDelete();
  Popup popup = openPopup(kit, layers_.popupGroup,
                          {.centre = {160, 240},
                           .size = {220, 120},
                           .dimArea = DimArea::band,
                           .closeButton = Point{262, 188},
                           .lifetime = visit()});
  Node window = popup.window();
  makeAvatar(kit, window, card.card.avatar, 50, {.card = card.card}).at(94, 240);
  flexibleLengthText(kit, window, card.card.name, 25, {.size = 11}).anchor(0, 0.5).at(128, 228);
  drawText(kit, window, g.text(text::warMemberRank) + "：" + card.myrank, {.size = 10, .color = color::yellow})
      .anchor(0, 0.5)
      .at(128, 252);
}

void GvgScene::playVictoryProduction(const LastWarResult& lastWar) {
  Game& g = game();
  Toolkit& kit = g.kit;
  Node layer = layers_.productionGroup;
  if (!layer.live() || lastWar.error) return;
  hm::playVictoryProduction(kit, layer,
                            {.at = {160, 112},
                             .scale = 0.5,
                             .dimAlpha = 230.0 / 255,
                             .closeOnDim = false,
                             .closeButton = Point{292, 52},
                             .lifetime = visit()});
  Node summary = kit.display.group();
  layer.insert(summary);
  drawWarSummary(summary, lastWar, 196, 228, false, true);
}

}  // namespace hm
