/*
 * Builds the pieces of screen that the event scenes share, inserting them under a parent node the
 * caller passes and keeping no state between calls. Hero numbers go through ownTeam to become
 * summaries, and drawTeam turns summaries into thumbnails, with level 0 as the agreed mark for a
 * hero without a known level. The battle log is put together from the smaller helpers: its rows
 * are built in a loose group, which a scroll list then takes as its content. The lifetime a caller
 * passes goes on to the buttons and the popup, so it has to match the screen that owns the parent
 * node.
 */
#include "scenes/events/event_views.h"

#include "core/game.h"
#include "core/ui/announcement.h"
#include "core/ui/digits.h"
#include "core/ui/pictures.h"
#include "core/ui/popup.h"
#include "core/ui/push.h"
#include "core/ui/scroll_view.h"
#include "core/ui/text.h"
#include "core/ui/thumbnails.h"
#include "core/ui/toolkit_base.h"
#include "core/ui/windows.h"
#include "rules/avatar.h"
#include "rules/holdings.h"

namespace hm {
namespace {

constexpr Color kWon{255, 210, 80, 255};
constexpr Color kLost{150, 170, 210, 255};
// The list spans y 110 to 400 inside the tall log window, which runs from 60 to 430. That leaves
// 50 points above for the title and 30 below.
constexpr double kLogTop = 110;
constexpr double kLogHeight = 290;
// A row's plate is 50 high, so a step of 54 leaves a gap of 4 between plates.
constexpr double kLogRow = 54;

}  // namespace

void drawEventFrame(Toolkit& kit, Node root, std::string_view backdrop, std::string_view title) {
  Node back = setImage(kit, backdrop);
  root.insert(back);
  back.at(160, 240).scale(0.5);
  makeTitleWindow(kit, root, 160, 62, 190);
  drawText(kit, root, title, {.size = 15, .outline = Outline::full}).at(160, 62);
}

Node textFromLeft(Toolkit& kit, Node parent, std::string_view text, double x, double y, const TextOptions& options) {
  Node drawn = drawText(kit, parent, text, options);
  // A text is placed by its centre, so it moves right by half its width: one 60 wide asked for at
  // x -86 gets its centre at -56. The width comes from the drawn node, which is why the text is
  // drawn first and placed afterwards.
  drawn.at(x + drawn.contentBounds().width() / 2, y);
  return drawn;
}

Node captionButton(Toolkit& kit, Node parent, std::string_view caption, Point at, Size size,
                   std::function<void()> onPress, LifetimeId lifetime, std::string_view face) {
  Node button = kit.display.group();
  parent.insert(button);
  button.at(at.x, at.y);
  Node picture = setImage(kit, face);
  button.insert(picture);
  picture.size(size.width, size.height);
  // The caption's size follows the button's height. The replay button of the log is exactly 28
  // high, which is not above the limit, so it gets 10.5.
  drawText(kit, button, caption, {.size = size.height > 28 ? 12.0 : 10.5, .outline = Outline::full});
  push(kit, button, [onPress = std::move(onPress)] { onPress(); }, {.lifetime = lifetime});
  return button;
}

std::vector<HeroSummary> ownTeam(const TableCalls& db, const std::vector<int>& numbers) {
  // The table is read once for the whole team. If that read fails, every hero stays bare, but the
  // team keeps its length, its order and its repeated numbers.
  const Result<std::map<int, OwnedHeroRow>> owned = readOwnedHeroes(db);
  std::vector<HeroSummary> team;
  for (const int no : numbers) {
    // Level 0 stands until the table supplies a row, and drawTeam writes no level for it.
    HeroSummary hero{.no = no, .lv = 0};
    if (owned) {
      if (const auto found = owned->find(no); found != owned->end()) {
        hero = HeroSummary{.no = no, .lv = found->second.lv, .rank = found->second.rank, .color = found->second.color};
      }
    }
    team.push_back(hero);
  }
  return team;
}

void drawTeam(Toolkit& kit, Node parent, const std::vector<HeroSummary>& team, double x, double y, double spacing,
              double scale) {
  // A thumbnail's own level shrinks with it and is past reading on a small one, so the level is drawn here at one
  // size for every team, in the thumbnail's upper left corner.
  constexpr double kThumbHalf = 25;
  constexpr double kLevelScale = 0.42;
  for (std::size_t i = 0; i < team.size(); ++i) {
    const HeroSummary& hero = team[i];
    const double at = x + spacing * static_cast<double>(i);
    Thumbnail thumb = makeHeroThum(kit, parent, hero.no, HeroThumbValues{.rank = hero.rank, .color = hero.color});
    thumb.group.at(at, y).scale(scale);
    if (hero.lv <= 0) continue;
    Node level = kit.display.group();
    parent.insert(level);
    drawNumOld(kit, level, hero.lv, 0, 0, {.prefix = "lv", .spacing = 14 * kLevelScale, .scale = kLevelScale});
    // The digits are measured after drawing, because their width depends on the level. Without any
    // drawn area there is no corner to align, so the label stays where it is.
    const Bounds drawn = level.contentBounds();
    if (drawn.empty()) continue;
    // The drawn corner is brought into the group's own coordinates and subtracted, so the label's
    // visible corner lands 1 point inside the thumbnail's. At scale 0.6 the half width is 15, so
    // for a thumbnail centred at x 100 the label starts at 86.
    const Point corner = level.fromCanvas({drawn.xMin, drawn.yMin});
    level.at(at - kThumbHalf * scale + 1 - corner.x, y - kThumbHalf * scale + 1 - corner.y);
  }
}

void openBattleLog(Game& game, Node layer, const std::vector<LogEntry>& log, std::function<void(std::int64_t)> replay,
                   LifetimeId lifetime) {
  Toolkit& kit = game.kit;
  // With nothing to list, a small window holds the one line instead of a tall empty one.
  const double height = log.empty() ? 130 : 370;
  // The popup is centred on y 245, so its top follows from the height: 180 for the small window
  // and 60 for the tall one. The close button and the title are set from this value and fit both.
  const double top = 245 - height / 2;
  Popup popup = openPopup(kit, layer,
                          {.centre = {160, 245},
                           .size = {296, height},
                           .dimArea = DimArea::band,
                           .closeButton = Point{290, top + 12},
                           .lifetime = lifetime});
  Node window = popup.window();
  // The title stands on a plate, as every list window's does, rather than loose at the window's top.
  placeImage(kit, window, "image/ui/general/title_bar.png", 160, top + 24, 0.5);
  drawText(kit, window, game.text(text::arenaLogButton), {.size = 14, .color = color::yellow, .outline = Outline::full})
      .at(160, top + 24);
  if (log.empty()) {
    drawText(kit, window, game.text(text::logEmpty), {.size = 12}).at(160, top + 80);
    return;
  }
  Node content = kit.display.group();
  // y is the centre of a row, so the first one stands half a row below the list's top, at 137.
  double y = kLogTop + kLogRow / 2;
  for (const LogEntry& entry : log) {
    Node row = kit.display.group();
    content.insert(row);
    row.at(160, y);
    Node base = setImage(kit, "image/ui/general/base_2.png");
    row.insert(base);
    base.size(276, 50);
    makeAvatar(kit, row, entry.avatar, 38, {.card = PlayerCard{.lv = entry.lv}}).at(-112, 0);
    textFromLeft(kit, row, entry.name, -86, -11, {.size = 11, .color = color::ink, .outline = Outline::none});
    textFromLeft(kit, row, game.text(entry.attacked ? text::logAttacked : text::logDefended) + "  " + logTime(entry.at),
                 -86, 10, {.size = 9.5, .color = color::ink, .outline = Outline::none});
    drawText(kit, row, game.text(entry.won ? text::logWon : text::logLost),
             {.size = 13, .color = entry.won ? kWon : kLost, .outline = Outline::full})
        .at(40, 0);
    // The press handler copies `replay` and the entry's id, since `log` is a reference that may be
    // gone by the time the button is pressed.
    captionButton(
        kit, row, game.text(text::logReplay), {103, 0}, {56, 28}, [replay, id = entry.id] { replay(id); }, lifetime);
    y += kLogRow;
  }
  // After the loop y is one row past the last centre, so taking off half a row and the list's top
  // leaves 54 points per row. Six rows give 324 against a view of 290.
  makeScrollList(kit, window,
                 {.content = content,
                  .centreX = 160,
                  .centreY = kLogTop + kLogHeight / 2,
                  .width = 284,
                  .height = kLogHeight,
                  .scrollHeight = scrollReach(y - kLogRow / 2 - kLogTop, kLogHeight),
                  .bar = ScrollBarStyle{.width = 3}});
}

}  // namespace hm
