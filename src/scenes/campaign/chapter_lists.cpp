/*
 * Fetches and draws the campaign map's chapter and spin-off lists. Each ask method sends a request
 * under the current visit and hands the reply to its view method, which opens the shared popup
 * through frame and fills a scroll list with rows. Pressing a chapter changes the view to its map.
 * Pressing an open spin-off collects its story numbers from the database and plays them one after
 * another, each story's end starting the next.
 */
#include "scenes/campaign/chapter_lists.h"

#include "base/json.h"
#include "core/net/ask_calls.h"
#include "core/player_fields.h"
#include "core/routes/campaign.h"
#include "core/scene.h"
#include "core/scene_calls.h"
#include "core/store/table_calls.h"
#include "core/ui/pictures.h"
#include "core/ui/popup.h"
#include "core/ui/push.h"
#include "core/ui/scroll_view.h"
#include "core/ui/text.h"
#include "story/play_story.h"
#include "text/ids.h"

namespace hm {
namespace {

constexpr Color kInk{70, 30, 20, 255};

}  // namespace

void ChapterLists::askChapters() {
  Game& g = c_.game;
  // Tied to the visit because the callbacks use this object and its context; any trouble, whatever
  // its kind, gives the same notice.
  g.asker.ask(
      ChapterListAsk{.aid = playerAid(g)}, c_.visit(),
      [this](std::vector<ChapterEntry> list) { chapterSelectView(list); },
      [this](Trouble) { c_.notice(c_.game.text(text::requestFailed)); });
}

void ChapterLists::askSpinoffs() {
  Game& g = c_.game;
  g.asker.ask(
      SpinoffListAsk{.aid = playerAid(g)}, c_.visit(), [this](std::vector<int> list) { spinoffListView(list); },
      [this](Trouble) { c_.notice(c_.game.text(text::requestFailed)); });
}

Node ChapterLists::frame(std::string_view title, Color window, double width, double height) {
  Toolkit& kit = c_.game.kit;
  // Both lists share this group, so emptying it first keeps one from opening on top of the other.
  c_.layers.popupGroup.allDelete();
  // The window is centred at 235, so a height of 350 puts its upper edge at 60 and the title bar
  // at 66.
  const double top = 235 - height / 2;
  list_ = openPopup(kit, c_.layers.popupGroup,
                    {.centre = {160, 235},
                     .size = {width, height},
                     .growFrom = Point{160, 240},
                     .window = {.color = window},
                     .dim = {0, 0, 0, 150},
                     .dimArea = DimArea::band,
                     .closeOnDim = false,
                     .closeButton = Point{160 + width / 2 - 12, top + 6},
                     .lifetime = c_.visit()});
  Node group = list_.window();
  Node bar = setImage(kit, "image/ui/general/title_bar.png");
  group.insert(bar);
  bar.at(160, top + 6).scale(0.5);
  drawText(kit, group, title, {.size = 15, .outline = Outline::full}).at(160, top + 6);
  return group;
}

void ChapterLists::chapterSelectView(const std::vector<ChapterEntry>& list) {
  // The reply comes later than the ask; without a live popup group there is nowhere to put the
  // list.
  if (!c_.layers.popupGroup.live()) return;
  Game& g = c_.game;
  Toolkit& kit = g.kit;
  Node group = frame(g.text(text::chapterListTitle), {30, 40, 60, 255}, 300, 350);
  const std::string separator = g.text(text::chapterSeparator);
  const std::vector<ChapterEntry> rows = newestFirst(list);
  Node content = makeScrollList(kit, group,
                                {.centreX = 160,
                                 .centreY = 245,
                                 .width = 280,
                                 .height = 290,
                                 .scrollHeight = chapterListScroll(static_cast<int>(rows.size())),
                                 .bar = ScrollBarStyle{.width = 3}})
                     .content;
  content.at(160, 100);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ChapterEntry& entry = rows[i];
    Node row = kit.display.group();
    content.insert(row);
    // Positions are relative to the content: rows stand 55 apart from 30, so the third is at 140.
    row.at(0, 30 + 55.0 * static_cast<double>(i));
    Node plate = setImage(kit, "image/ui/general/base_1.png");
    row.insert(plate);
    plate.scale(0.52, 0.5);
    drawText(kit, row, g.text(text::chapterLabel, {std::to_string(entry.chapter)}),
             {.size = 14, .color = kInk, .outline = Outline::none})
        .at(-70, -6);  // clear of the plate's ornament at its left end
    // Both lines stay inside the plate's rim, which takes some six points at its top and bottom.
    drawText(kit, row, chapterTitleWord(entry.name, separator), {.size = 15, .color = kInk, .outline = Outline::none})
        .at(20, -6);
    drawText(kit, row, g.text(text::chapterProgress) + " : " + entry.cnt,
             {.size = 10, .color = kInk, .outline = Outline::none})
        .at(20, 10);
    // The chapter number is copied into the handler because entry refers to rows, which ends with
    // this method while the button lives on.
    push(kit, plate,
         [this, chapter = entry.chapter] {
           c_.game.scenes.setView(routes::mode_map, MapPost{.chapter = chapter}, Slide::up);
         },
         {.pressEffect = false, .lifetime = c_.visit()});
  }
}

void ChapterLists::spinoffListView(const std::vector<int>& open) {
  if (!c_.layers.popupGroup.live()) return;
  Game& g = c_.game;
  Toolkit& kit = g.kit;
  int highest = 0;
  // The highest open number bounds the list. With 60001 and 60003 open, the stories from 60000 to
  // 60003 are listed, the closed ones among them under question marks, and later ones do not
  // appear at all. With none open, the query is skipped.
  for (const int no : open) highest = std::max(highest, no);
  std::vector<Json> stories;
  if (highest > 0) {
    if (auto rows = g.db.getDBdataSQLite(
            {.table = "campaignMasters",
             .columns = {"no", "name"},
             .where = {{"type = ?", {Json(-2)}}, {"no >= ?", {Json(60000)}}, {"no <= ?", {Json(highest)}}},
             .limit = 9999}))
      stories = std::move(*rows);
  }
  // The window is as tall as its rows, up to the list's full view: a few stories do not stand in a tall empty one.
  const double height = spinoffWindowHeight(static_cast<int>(stories.size()));
  // The same sum as in frame, repeated so that the list follows the window's upper edge; change
  // the two together.
  const double top = 235 - height / 2;
  Node group = frame(g.text(text::spinoffButton), {96, 28, 30, 255}, 310, height);
  Node content = makeScrollList(kit, group,
                                {.centreX = 160,
                                 .centreY = top + 200,
                                 .width = 300,
                                 .height = 310,
                                 .scrollHeight = spinoffListScroll(static_cast<int>(stories.size()))})
                     .content;
  content.at(160, top + 45);
  for (std::size_t i = 0; i < stories.size(); ++i) {
    const int no = stories[i]["no"].integer(0);
    const bool isOpen = std::find(open.begin(), open.end(), no) != open.end();
    Node row = kit.display.group();
    content.insert(row);
    row.at(0, 25 + 45.0 * static_cast<double>(i));
    Node base = setImage(kit, "image/ui/general/base_3.png");
    row.insert(base);
    base.scale(0.5);
    Node plate = setImage(kit, "image/ui/map/namebar.png");
    row.insert(plate);
    plate.at(15, 0).scale(0.5);
    if (isOpen) {
      // The pattern finds the digits anywhere in the column's text, so 60001 also matches a text
      // holding 160001. It only narrows the search; the decoded entries are compared by number
      // below before the picture is used.
      const std::string like = "%" + std::to_string(no) + "%";
      if (auto node = g.db.selectOne(
              {.table = "mapMasters", .columns = {"img", "subQuest"}, .where = {{"subQuest LIKE ?", {Json(like)}}}});
          node && *node) {
        bool listed = false;
        const Json subQuests = (**node)["subQuest"].decoded();
        for (const Json& entry : subQuests.items()) listed = listed || entry["NO"].integer(0) == no;
        if (listed) {
          Node picture = setImage(kit, "image/document/map/" + (**node)["img"].text("") + ".png");
          row.insert(picture);
          // Right of the plate's corner star, which it would otherwise cover.
          picture.at(-100, 0);
          // Brings the picture to 35 wide: one of 70 is scaled by 0.5. The lower bound of 1 keeps
          // a picture without width from dividing by zero.
          picture.scale(35 / std::max(1.0, picture.width()));
        }
      }
    }
    drawText(kit, row, isOpen ? stories[i]["name"].text("") : "？？？", {.size = 13, .outline = Outline::full})
        .at(15, 0);
    // Only open stories can be pressed; a closed row gets no handler.
    if (isOpen) push(kit, base, [this, no] { replay(no); }, {.pressEffect = false, .lifetime = c_.visit()});
  }
}

// Every story of the stage's rows in turn, as a replay: no marks, the music as the stories leave it.
void ChapterLists::replay(int stage) {
  Game& g = c_.game;
  std::vector<int> queue;
  // Ordered by id because the queue plays in the order it is filled. A failed read leaves the
  // queue empty, and replayFrom then returns at once.
  if (auto rows = g.db.getDBdataSQLite({.table = "advMasters",
                                        .columns = {"data"},
                                        .where = {{"campno = ?", {Json(stage)}}},
                                        .order = "id ASC",
                                        .limit = 9999})) {
    for (const Json& row : *rows) {
      const Json data = row["data"].decoded();
      for (const Json::Member& entry : data.members()) {
        const std::string value = entry.value.text("");
        if (value == "clear") continue;
        // Wrapping the text in Json again reads a number written as text, so "1201" queues 1201; a
        // value that gives no integer is passed over.
        if (const auto no = Json(value).integer()) queue.push_back(*no);
      }
    }
  }
  replayFrom(std::move(queue), 0);
}

void ChapterLists::replayFrom(std::vector<int> queue, std::size_t at) {
  // Ends the chain. A queue of 11 and 12 plays 11 at 0 and 12 at 1, and the call at 2 stops here.
  if (at >= queue.size()) return;
  std::optional<StoryRow> row = storyFor(c_.game.db, StoryTrigger::story(queue[at]));
  // The next step is started only by a story's end, so a number without a story row finishes the
  // replay.
  if (!row) return;
  // The queue travels inside the callback, so it outlives this call without being a member. The
  // lambda is mutable so that it can move the queue on to the next step, and the row is looked up
  // above, before the queue is moved away.
  readCheckADV(c_.scene, row, [this, queue = std::move(queue), at]() mutable { replayFrom(std::move(queue), at + 1); },
               {.replay = true});
}

}  // namespace hm
