// The guild war's battle lines: their slots and buttons by phase, the hero picker, a line's detail with taking back
// and kicking, the battle check that starts a line's fight, and a decided line's replay.
#include "core/game.h"
#include "core/menu_calls.h"
#include "core/net/ask_calls.h"
#include "core/player_fields.h"
#include "core/routes/battle.h"
#include "core/routes/guild.h"
#include "core/scene_calls.h"
#include "core/store/table_calls.h"
#include "core/ui/motion_loops.h"
#include "core/ui/pictures.h"
#include "core/ui/popup.h"
#include "core/ui/push.h"
#include "core/ui/scroll_view.h"
#include "core/ui/text.h"
#include "core/ui/thumbnails.h"
#include "core/ui/toolkit_base.h"
#include "core/ui/windows.h"
#include "rules/avatar.h"
#include "scenes/guild/guild_troubles.h"
#include "scenes/guild/war_scene.h"

namespace hm {
namespace {

// The list has 248 units between these two edges when nothing is drawn above it, room for three
// rows of 80.
constexpr double kLinesTop = 176;
constexpr double kLinesBottom = 424;
constexpr double kLinePitch = 80;
constexpr double kSlotPitch = 42;
constexpr Color kGrey{170, 170, 170, 255};
constexpr Color kInk{48, 30, 16, 255};

// The draw case breaks out to the last return, so the function has a picture to return on every
// path.
std::string lineMarkPicture(LineMark mark) {
  switch (mark) {
    case LineMark::win: return "image/ui/gvg/win.png";
    case LineMark::lose: return "image/ui/gvg/lose.png";
    case LineMark::draw: break;
  }
  return "image/ui/gvg/draw.png";
}

// A mark whose opacity swings down and back while it is shown.
void swingMark(Toolkit& kit, Node mark) { repeatMotionB(kit, mark, 500, Pose{.alpha = 0.1}); }

}  // namespace

// Needs status_ to be set, since it is read at once. The hero the player has placed is looked up
// once over all lines and handed to each row, so every slot tap answers by the state at drawing
// time. Nothing in teamGroup is deleted here, unlike the picker and the detail, which empty their
// groups first.
void GvgScene::drawBattleLines() {
  Game& g = game();
  Toolkit& kit = g.kit;
  Node layer = layers_.teamGroup;
  if (!layer.live() || !status_->showsWar()) return;
  // A named empty list lets the reference below bind to either vector without a copy, and it stays
  // alive until the function ends.
  const std::vector<WarLine> noLines;
  const std::vector<WarLine>& lines = status_->myGuild ? status_->myGuild->lines : noLines;
  const int placed = placedHero(lines, playerAid(g));
  double top = kLinesTop;
  if (allLinesDecided(lines)) {
    drawText(kit, layer, g.text(text::warAllDecided),
             {.size = 11, .color = {255, 90, 80, 255}, .outline = Outline::full})
        .at(160, top + 6);
    top += 18;
  }
  // The stand-by's texts are stacked above the rows, and each one pushes the list's top down by
  // 15.
  if (status_->phase() == WarPhase::standby) {
    for (const std::string& line : status_->textA) {
      drawText(kit, layer, line, {.size = 10, .outline = Outline::full}).at(160, top + 6);
      top += 15;
    }
  }
  // Whatever was drawn above shortens the list, not its lower edge: the banner and two stand-by
  // texts move top from 176 to 224 and leave 200 visible.
  const double visible = kLinesBottom - top;
  const double end = kLinePitch * static_cast<double>(lines.size());
  // Two rows take 160 and get no scrolling; from the third row on the reach is worked out from the
  // full height, as the visible part may have shrunk.
  ScrollList list = makeScrollList(kit, layer,
                                   {.centreX = 160,
                                    .centreY = top + visible / 2,
                                    .width = 304,
                                    .height = visible,
                                    .scrollHeight = lines.size() > 2 ? scrollReach(end, visible) : 0});
  for (std::size_t k = 0; k < lines.size(); ++k) {
    // Half a pitch is added because a row is placed by its middle: with top at 176 the first three
    // rows lie at 216, 296 and 376.
    drawLine(list.content, lines[k], top + kLinePitch * static_cast<double>(k) + kLinePitch / 2, placed);
  }
}

// Draws one row in three steps: the slots, the info button that every phase has, and the mark with
// the fight or replay button of the battle phase. The callbacks hold their own copy of the line,
// so they don't depend on the list in status_, which a reload may replace.
void GvgScene::drawLine(Node content, const WarLine& line, double y, int placed) {
  Game& g = game();
  Toolkit& kit = g.kit;
  const WarPhase phase = status_->phase();
  const std::string n = std::to_string(line.number);
  placeImage(kit, content, "image/ui/grandArena/unitbase.png", 150, y + 8, 0.49);
  placeImage(kit, content, "image/ui/grandArena/team" + n + ".png", 24, y - 22, 0.4);
  drawText(kit, content, line.caption, {.size = 10, .color = color::yellow, .outline = Outline::full})
      .anchor(0, 0.5)
      .at(44, y - 22);
  // Places are filled from the left in the team's order, five of them spanning x 60 to 228.
  // Entries beyond the line's number of places are not drawn.
  const int places = linePlaces(line.rules);
  for (int j = 0; j < places; ++j) {
    const double x = 60 + kSlotPitch * j;
    Node slot;
    if (j < static_cast<int>(line.team.size())) {
      const LineEntry& entry = line.team[static_cast<std::size_t>(j)];
      // A line entry carries just an owner and a hero number, so no level is given and rank and
      // colour are fixed values, not the hero's own.
      Thumbnail thumb =
          makeHeroThum(kit, content, entry.no, HeroThumbValues{.lv = std::nullopt, .rank = 0, .color = 1});
      thumb.group.at(x, y + 8).scale(36.0 / 50);
      slot = thumb.group;
      // Marks the player's own hero among the guild's.
      if (entry.mid == playerAid(g))
        flashing(kit, placeImage(kit, content, "image/battle/skill_max.png", x, y + 8, 0.36));
    } else {
      slot = placeImage(kit, content, "image/ui/set_party/100.png", x, y + 8, 0.36);
      if (phase == WarPhase::prepare) {
        drawText(kit, content, g.text(text::warEmptySlot), {.size = 8, .color = kGrey, .outline = Outline::shadow})
            .at(x, y + 8);
      }
    }
    // Filled and empty slots react alike, and the slot's position is not passed on: a hero is
    // placed on a line, not in a particular slot.
    if (phase == WarPhase::prepare) {
      push(kit, slot, [this, line, placed] { tapSlot(line, placed); }, {.lifetime = visit()});
    }
  }
  Node info = placeImage(kit, content, "image/ui/gvg/info.png", 280, y - 20, 0.4);
  push(kit, info, [this, line] { askLineInfo(line); }, {.lifetime = visit()});
  if (phase != WarPhase::battle) return;
  // Only an outcome of 0 is open. An absent one is treated as decided, so the row gets a mark and
  // its button leads to the replay.
  const bool open = line.winlose == 0;
  if (!open)
    swingMark(kit,
              placeImage(kit, content, lineMarkPicture(lineMark(line.winlose, status_->sideA())), 150, y + 8, 0.5));
  Node battle = placeImage(kit, content, "image/ui/gvg/replay.png", 290, y + 8, 0.4);
  // The choice between fight and replay is fixed when the row is drawn. If the line has been
  // decided since, the battle check finds out and reloads the war.
  push(kit, battle, [this, line, open] { open ? battleCheck(line) : playReplay(line); }, {.lifetime = visit()});
}

// A player has one hero in the whole war, not one a line: placed is non-zero as soon as any line
// holds a hero of theirs, and the picker then stays shut.
void GvgScene::tapSlot(const WarLine& line, int placed) {
  if (placed != 0) return notice(text::warAlreadyPlaced);
  openHeroPicker(line);
}

// Lists the player's heroes five to a row and sends the tapped one to placeHero. The group is
// emptied first, so a second tap on a slot replaces the picker instead of stacking another on it.
void GvgScene::openHeroPicker(const WarLine& line) {
  Game& g = game();
  Toolkit& kit = g.kit;
  if (!layers_.heroGroup.live()) return;
  layers_.heroGroup.allDelete();
  Popup popup = openPopup(kit, layers_.heroGroup,
                          {.centre = {160, 240},
                           .size = {290, 360},
                           .dimArea = DimArea::band,
                           .closeButton = Point{292, 70},
                           .lifetime = visit()});
  Node window = popup.window();
  drawText(kit, window, g.text(text::warLineTitle, {std::to_string(line.number)}),
           {.size = 12, .color = color::yellow, .outline = Outline::full})
      .at(160, 78);
  const Result<std::vector<Json>> rows = g.db.getDBdataSQLite({.table = "heroes",
                                                               .columns = {"no", "lv", "rank", "color"},
                                                               .order = "lv DESC, color DESC, rank DESC",
                                                               .limit = 9999});
  // A failed query counts as having no heroes: the window still opens, with an empty list.
  const std::vector<Json> heroes = rows ? *rows : std::vector<Json>{};
  const double visible = 300, pitch = 50;
  // Rounds up to whole rows: 11 heroes give (11 + 4) / 5 = 3.
  const std::size_t rowCount = (heroes.size() + 4) / 5;
  // Six rows of 50 fill the 300 visible units exactly, so scrolling starts with the seventh.
  ScrollList list = makeScrollList(kit, window,
                                   {.centreX = 160,
                                    .centreY = 248,
                                    .width = 270,
                                    .height = visible,
                                    .scrollHeight = rowCount > 6 ? scrollReach(pitch * rowCount, visible) : 0,
                                    .bar = ScrollBarStyle{}});
  for (std::size_t k = 0; k < heroes.size(); ++k) {
    const int no = heroes[k]["no"].integer(0);
    Thumbnail thumb = makeHeroThum(kit, list.content, no,
                                   HeroThumbValues{.lv = heroes[k]["lv"].integer(1),
                                                   .rank = heroes[k]["rank"].integer(0),
                                                   .color = heroes[k]["color"].integer(1)});
    // The list's top edge is 248 - 150 = 98. Hero 7, counted from 0, falls in column 2 of row 1
    // and so lies at x 160, y 173.
    thumb.group.at(52 + 54.0 * static_cast<double>(k % 5), 98 + pitch * static_cast<double>(k / 5) + pitch / 2)
        .scale(0.88);
    // Compares hero numbers and not owners, so a hero that another member has put on this line is
    // barred too. Other lines are not looked at.
    const bool onLine =
        std::any_of(line.team.begin(), line.team.end(), [no](const LineEntry& e) { return e.no == no; });
    if (onLine) {
      thumb.changeEffect();
      // Says why the face is dark, so the player need not tap it to learn.
      drawText(kit, thumb.group, game().text(text::warHeroPlaced), {.size = 11, .outline = Outline::full}).at(0, 0);
    }
    // The callback keeps its own copy of the popup, as the local one is gone by the time of a tap.
    // A barred hero only brings a notice and leaves the picker open for another choice.
    push(kit, thumb.group,
         [this, popup, onLine, number = line.number, no]() mutable {
           if (onLine) return notice(text::warHeroOnLine);
           popup.close();
           placeHero(number, no);
         },
         {.lifetime = visit()});
  }
}

// Nothing is changed locally: the new hero appears through the reload. A full line reloads as
// well, because the slots on screen are then out of date, while any other answer leaves everything
// as it was.
void GvgScene::placeHero(int line, int no) {
  Game& g = game();
  g.asker.ask(WarPlaceAsk{.aid = playerAid(g), .line = line, .no = no}, visit(), [this, line](PlaceAnswer answer) {
    if (answer == PlaceAnswer::full) {
      notice(text::warLineFull);
      return reloadWar();
    }
    if (answer != PlaceAnswer::ok) return;
    notice(text::warPlaced, {std::to_string(line)});
    reloadWar();
  });
}

// The line is copied into the callback, since the answer comes later and the reply itself lacks
// the caption and number the detail shows.
void GvgScene::askLineInfo(const WarLine& line) {
  Game& g = game();
  g.asker.ask(
      WarLineInfoAsk{.aid = playerAid(g), .line = line.number}, visit(),
      [this, line](LineInfo info) { openLineDetail(line, info); }, quietUnlessRefused(g.asker));
}

// Combines two sources: the caption, number and team come from the line as last read with the war,
// the rules text and hero rows from the reply just received. The team goes along unshown because a
// kick is worked out from it.
void GvgScene::openLineDetail(const WarLine& line, const LineInfo& info) {
  Game& g = game();
  Toolkit& kit = g.kit;
  if (!layers_.detailGroup.live()) return;
  layers_.detailGroup.allDelete();
  Popup popup = openPopup(kit, layers_.detailGroup,
                          {.centre = {160, 240},
                           .size = {290, 370},
                           .dimArea = DimArea::band,
                           .closeButton = Point{292, 64},
                           .lifetime = visit()});
  Node window = popup.window();
  placeImage(kit, window, "image/ui/grandArena/team" + std::to_string(line.number) + ".png", 44, 78, 0.45);
  drawText(kit, window, line.caption, {.size = 12, .color = color::yellow, .outline = Outline::full})
      .anchor(0, 0.5)
      .at(66, 78);
  makeGeneralWindow(kit, window, 160, 128, 266, 62, {.color = {236, 224, 196, 255}});
  drawText(kit, window, "～" + g.text(text::helpButton) + "～", {.size = 10, .color = kInk, .outline = Outline::none})
      .at(160, 108);
  drawText(kit, window, info.rulesText,
           {.size = 9, .color = kInk, .outline = Outline::none, .boxWidth = 250, .align = TextAlign::center})
      .at(160, 134);
  const double top = 166, visible = 244, pitch = 58;
  // Four rows of 58 take 232 of the 244 visible units; a fifth brings them to 290, which no longer
  // fits.
  ScrollList list =
      makeScrollList(kit, window,
                     {.centreX = 160,
                      .centreY = top + visible / 2,
                      .width = 270,
                      .height = visible,
                      .scrollHeight = scrollReach(pitch * static_cast<double>(info.heroData.size()), visible)});
  // Heroes can be removed in the prepare phase only. Without a status the detail still opens, but
  // offers no removal.
  const bool preparing = status_ && status_->phase() == WarPhase::prepare;
  for (std::size_t k = 0; k < info.heroData.size(); ++k) {
    const LineHero& hero = info.heroData[k];
    const double y = top + pitch * static_cast<double>(k) + pitch / 2;
    makeGeneralWindow(kit, list.content, 160, y, 262, pitch - 6, {.color = {30, 36, 56, 235}});
    Thumbnail thumb = makeHeroThum(kit, list.content, hero.no,
                                   HeroThumbValues{.lv = hero.lv, .rank = hero.rank, .color = hero.color});
    thumb.group.at(56, y).scale(0.84);
    drawText(kit, list.content, g.text(text::power) + "：" + hero.power, {.size = 10, .color = color::yellow})
        .anchor(0, 0.5)
        .at(86, y + 12);
    const auto owner = info.pcData.find(hero.mid);
    // A hero whose owner is not in the reply keeps its face and power, but gets no name, avatar or
    // remove button.
    if (owner == info.pcData.end()) continue;
    flexibleLengthText(kit, list.content, owner->second.name, 19, {.size = 10}).anchor(0, 0.5).at(86, y - 10);
    makeAvatar(kit, list.content, owner->second.avatar, 40, {.card = owner->second}).at(214, y);
    if (!preparing) continue;
    const bool own = hero.mid == playerAid(g);
    // Players may take back their own hero whatever their class; removing someone else's needs a
    // guild class above 0.
    if (!own && guildClass_ <= 0) continue;
    Node remove = placeImage(kit, list.content, "image/ui/gvg/remove.png", 264, y, 0.5);
    push(kit, remove, [this, line, hero, own] { confirmRemoval(line, hero, own); }, {.lifetime = visit()});
  }
}

// One question serves both ways of removing, and own picks the wording as well as the request:
// taking back names the hero by number, kicking names its place on the line. Either way the rows
// change only through the reload after the answer.
void GvgScene::confirmRemoval(const WarLine& line, const LineHero& hero, bool own) {
  Game& g = game();
  if (!layers_.popupGroup.live()) return;
  openConfirm(g.kit, layers_.popupGroup,
              {.popup = {.centre = {160, 240}, .size = {240, 140}, .dimArea = DimArea::band, .lifetime = visit()},
               .question = g.text(own ? text::warTakeBackAsk : text::warKickAsk),
               .okText = g.text(text::ok),
               .cancelText = g.text(text::cancel),
               .onOk = [this, line, hero, own](Popup& popup) {
                 popup.close();
                 Game& g = game();
                 if (own) {
                   g.asker.ask(WarTakeBackAsk{.aid = playerAid(g), .line = line.number, .no = hero.no}, visit(),
                               [this, number = line.number](PlaceAnswer answer) {
                                 if (answer != PlaceAnswer::ok) return;
                                 notice(text::warTakenBack, {std::to_string(number)});
                                 reloadWar();
                               });
                   return;
                 }
                 // The place is counted in the team as last read with the war. A hero that is
                 // missing from that team has no place to name, so no request is sent.
                 const std::optional<std::size_t> index = kickIndex(line.team, hero.no);
                 if (!index) return;
                 g.asker.ask(WarKickAsk{.aid = playerAid(g), .line = line.number, .index = *index}, visit(),
                             [this](bool) {
                               notice(text::warKicked);
                               reloadWar();
                             });
               }});
}

// Asks the server before a fight, as the line may have been decided since it was drawn.
// battleCheckAnswer judges the reply together with the line's own replay number, and its answer
// may also call for nothing at all.
void GvgScene::battleCheck(const WarLine& line) {
  Game& g = game();
  g.asker.ask(
      WarBattleCheckAsk{.aid = playerAid(g), .line = line.number}, visit(),
      [this, line](LineCheck check) {
        const CheckAnswer answer = battleCheckAnswer(check.winlose, check.time, line.replay, status_->sideA());
        // A notice can come together with a reload, so it is shown before the reload returns. The
        // fight is reached only when no reload is due.
        if (answer.notice) notice(*answer.notice);
        if (answer.reload) return reloadWar();
        if (answer.fight) enterLineFight(line);
      },
      quietUnlessRefused(g.asker));
}

void GvgScene::enterLineFight(const WarLine& line) {
  Game& g = game();
  const GuildWarStatus& s = *status_;
  // Tested before the menu is deleted, so that a war without an id or without either guild leaves
  // the scene as it is.
  if (!s.id || !s.myGuild || !s.enemyGuild) return;
  makeMenu(g.menu, *this, MenuMode::del);
  // The war's id travels as text, did and eid are the ids of the player's guild and the enemy's,
  // and type tells the sides apart: 1 for side A, 2 for side B.
  g.scenes.setView(routes::mode_battle, BattleRequest{.mode = "guildCooperation",
                                                      .cid = std::to_string(*s.id),
                                                      .endScene = routes::mode_gvg,
                                                      .did = s.myGuild->id,
                                                      .eid = s.enemyGuild->id,
                                                      .line = line.number,
                                                      .type = s.sideA() ? 1 : 2});
}

void GvgScene::playReplay(const WarLine& line) {
  // A line can be decided without a recorded fight; the player is told so and the menu stays.
  if (line.replay <= 0) return notice(text::warNoReplay);
  Game& g = game();
  makeMenu(g.menu, *this, MenuMode::del);
  // Here replayID picks the fight and gid carries the war's id, so cid is a plain "0".
  g.scenes.setView(routes::mode_battle,
                   BattleRequest{.mode = "arena_replay",
                                 .cid = "0",
                                 .endScene = routes::mode_gvg,
                                 .replayID = line.replay,
                                 .gid = status_->id},
                   Slide::right);
}

}  // namespace hm
