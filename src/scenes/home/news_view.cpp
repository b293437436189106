/*
 * Draws a popup with a list of items at its foot and the chosen item's page above. `eventView`
 * builds the window and its rows, then `choose` lights a row, remembers the item in `current_` and
 * asks for its page, and the reply ends in `drawBody`. A row is known by its index alone, so
 * `rows_` and the sorted `entries_` must stay in step. Replies and downloads come later, so
 * `drawBody` first checks that its group still exists.
 */
#include "scenes/home/news_view.h"

#include <ctime>

#include "core/app_events.h"
#include "core/game.h"
#include "core/loading_indicator.h"
#include "core/menu_calls.h"
#include "core/net/ask_calls.h"
#include "core/player_fields.h"
#include "core/scene.h"
#include "core/scene_calls.h"
#include "core/store/asset_download.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/scroll_view.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"
#include "core/ui/windows.h"
#include "platform/platform.h"
#include "scenes/home/home_requests.h"

namespace hm {
namespace {

constexpr Color kRowLit{255, 220, 120, 255};
// The notice's end time in unix seconds. Its start is 0, so its date line can hold only the end.
constexpr std::int64_t kNoticeEnd = 1924268400;

int currentYear() { return localDate(static_cast<std::int64_t>(std::time(nullptr))).year; }

}  // namespace

void NewsView::eventView(const std::optional<std::vector<NewsEntry>>& entries) {
  Game& g = scene_.game();
  Toolkit& kit = g.kit;
  g.scenes.loading().stopFunc();
  setupBackKey(g.menu, scene_, BackButtonMode::set, routes::mode_home);
  popup_.remove();
  group_.allDelete();
  // These handles belong to the rows of the window before; `choose` would otherwise colour them
  // along with the new ones.
  rows_.clear();
  // The window ends above the footer, which would cover its foot.
  popup_ = openPopup(kit, group_,
                     {.centre = {160, 235},
                      .size = {300, 370},
                      .closeOnDim = false,
                      .closeButton = Point{296, 62},
                      .onClosed = [this] { restoreTitleKey(); },
                      .lifetime = scene_.visit()});
  Node window = popup_.window();
  // The page has a group of its own inside the window, so `drawBody` can empty it and leave the
  // list below untouched.
  body_ = kit.display.group();
  window.insert(body_);

  if (!entries) {
    current_ = {
        .id = "1", .title = g.text(text::newsNoticeTitle), .start_time = 0, .end_time = kNoticeEnd, .modified = 0};
    drawBody({{.img = "", .text = g.text(text::newsNoticeText)}}, false);
  } else {
    entries_ = *entries;
    // Sorted before the rows are made, since each row's index is later used to look up its entry.
    sortNews(entries_);
    Node content = makeScrollList(kit, window,
                                  {.centreX = 160,
                                   .centreY = 360,
                                   .width = 280,
                                   .height = 110,
                                   .scrollHeight = newsListScroll(entries_.size())})
                       .content;
    // Two rows stand whole in the list's 110 points; the third waits beyond its foot rather than cut in half.
    content.y(300);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      const NewsEntry& entry = entries_[i];
      Node row = kit.display.group();
      content.insert(row);
      row.at(160, 30 + 60.0 * static_cast<double>(i));
      Node bar = setImage(kit, "image/ui/event/eventstitle.png");
      row.insert(bar);
      bar.scale(0.44);  // a little air under the second row, which sat flush on the window's foot
      if (i == 0) bar.color(kRowLit);
      flexibleLengthText(kit, row, entry.title, 40, {.size = 12}).at(0, -7);
      drawText(kit, row, newsDateRange(entry, currentYear()), {.size = 9}).at(0, 11);
      rows_.push_back(bar);
      // Takes the index and not `entry`, a reference into a vector that the next `eventView`
      // overwrites.
      push(kit, bar, [this, i] { choose(i); }, {.pressEffect = false, .lifetime = scene_.visit()});
    }
    // The first item opens without a tap; with an empty list the page stays blank.
    if (!entries_.empty()) choose(0);
  }
}

void NewsView::restoreTitleKey() {
  Game& g = scene_.game();
  setupBackKey(g.menu, scene_, BackButtonMode::del);
  setupBackKey(g.menu, scene_, BackButtonMode::title);
}

void NewsView::close() { popup_.close(); }

void NewsView::choose(std::size_t index) {
  Game& g = scene_.game();
  for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i].color(i == index ? kRowLit : color::white);
  // Copied before the request goes out, because the reply carries only blocks and `drawBody` takes
  // the title and dates from here.
  current_ = entries_[index];
  g.asker.ask(NewsBodyAsk{.aid = playerAid(g), .id = current_.id, .language = g.language.LangMaster}, scene_.visit(),
              [this](std::vector<NewsBlock> blocks) { drawBody(blocks, true); }, {}, {.retries = 5});
}

void NewsView::drawBody(const std::vector<NewsBlock>& blocks, bool fetchMissing) {
  Game& g = scene_.game();
  Toolkit& kit = g.kit;
  // The window may have closed while a page or picture was on its way; then there is nothing to
  // draw on.
  if (!body_.live()) return;
  body_.allDelete();
  Node content = kit.display.group();
  // `y` is the foot of what is laid out so far, from the page's top at 110. A picture 200 high is
  // drawn at half size: centre 165, foot 215. A text 30 high then has its centre at 235 and its
  // foot at 250, so the content is 140 high and does not scroll.
  double y = 110;
  bool missing = false;
  for (const NewsBlock& block : blocks) {
    if (!block.img.empty()) {
      if (setImageCheck(kit, block.img, false)) {
        Node picture = setImage(kit, block.img);
        content.insert(picture);
        picture.scale(0.5);
        const double height = picture.height() * 0.5;
        picture.at(160, y + 5 + height / 2);
        y += 5 + height;
      } else {
        // The block's text is still drawn and closes up over the gap, so the page can be read
        // before the pictures come.
        missing = true;
      }
    }
    Node text = drawText(kit, content, newsText(block.text), {.size = 11, .outline = Outline::none, .boxWidth = 270});
    text.at(160, y + 5 + text.height() / 2);
    y += 5 + text.height();
  }
  makeScrollList(kit, body_,
                 {.content = content,
                  .centreX = 160,
                  .centreY = 170,
                  .width = 280,
                  .height = 230,
                  .scrollHeight = newsBodyScroll(y - 110)});
  // The title bar stays over the page as it scrolls, inside the window's frame rather than on its corners.
  makeTitleWindow(kit, body_, 160, 72, 240);
  const std::string dates = newsDateRange(current_, currentYear());
  // The title bar's centre is 72; a start date moves the title up five points, away from the dates
  // at 92.
  flexibleLengthText(kit, body_, current_.title, 40, {.size = 13, .outline = Outline::full})
      .at(160, current_.start_time > 0 ? 67 : 72);
  if (!dates.empty()) drawText(kit, body_, dates, {.size = 9}).at(160, 92);
  // A picture that is not here yet is fetched, and the page drawn again once it has come; only once.
  if (missing && fetchMissing) {
    // `blocks` is captured as a copy, since the caller's vector is gone by the time the download
    // ends. `visit` is checked before `this` is touched, as the view may have gone with the scene.
    // Passing false ends it there: a picture the download did not bring cannot start another.
    g.download.networkFileDL(
        {.types = {6}, .tips = TipsMode::random, .done = [this, blocks, visit = scene_.visit(), &g] {
           if (g.platform.lifetimes.alive(visit)) drawBody(blocks, false);
         }});
  }
}

}  // namespace hm
