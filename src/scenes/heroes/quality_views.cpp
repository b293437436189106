/*
 * Draws the two quality popups of the hero screen, which the rest of the screen opens through
 * callbacks set in the shared context. The outlook reads the slot items of the coming grades from
 * the tables and hands a tapped one to the item popup. The result of a quality up fills its lower
 * window by the kind of gain and the reply. Closing it follows a fixed order: the layer is
 * emptied, the caller's closed callback runs, and then the items given back, if there are any,
 * open in a popup of their own.
 */
#include "scenes/heroes/quality_views.h"

#include "base/json.h"
#include "base/numbers.h"
#include "core/store/table_calls.h"
#include "core/ui/announcement.h"
#include "core/ui/motion_loops.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/scroll_view.h"
#include "core/ui/text.h"
#include "core/ui/thumbnails.h"
#include "core/ui/windows.h"
#include "rules/item_master.h"
#include "rules/stats.h"
#include "scenes/heroes/develop_rules.h"
#include "scenes/heroes/hero_draw.h"

namespace hm {
namespace {

constexpr Point kOutlook{160, 330};
// A grade takes 75 units of height: its name, and the row of thumbnails 35 below it.
constexpr double kOutlookWidth = 310, kOutlookHeight = 135, kGradeStep = 75;
constexpr Color kOrange{255, 150, 40, 255};
constexpr Color kRed{220, 40, 40, 255};

// Builds the column name from its parts, so skill 2 with "name" reads skill2name. The result has
// two layers, a query that can fail and a row that can be missing; both give an empty string.
std::string skillField(const TableCalls& db, int heroNo, int skill, std::string_view name) {
  const auto row = db.selectOne({.table = "skillMasters", .where = {{"id = ?", {heroNo}}}});
  if (!row || !*row) return {};
  return (**row)["skill" + std::to_string(skill) + std::string(name)].text("");
}

}  // namespace

// The two skill kinds that bring a new skill share one layout, and gainContent looks at the kind
// again to tell them apart. Any other string counts as a gain of stats.
QualityGain qualityGain(const std::string& gainKind) {
  if (gainKind == "skillLvup") return QualityGain::skillLevelUps;
  if (gainKind == "skill2" || gainKind == "skill3") return QualityGain::newSkill;
  return QualityGain::stats;
}

// The callbacks capture this object, so it has to live as long as the context may call them.
QualityViews::QualityViews(HeroContext& context) : c_(context) {
  c_.slotOutlookView = [this](const HeroRecord& hero) { slotOutlookView(hero); };
  c_.qualityUpResultView = [this](const HeroRecord& hero, std::int64_t before, std::int64_t after,
                                  const std::string& kind, const QualityUp& reply, std::function<void()> closed) {
    qualityUpResultView(hero, before, after, kind, reply, std::move(closed));
  };
}

void QualityViews::slotOutlookView(const HeroRecord& hero) {
  Game& g = c_.game;
  Toolkit& kit = g.kit;
  // The popup has a group of its own within the shared top group, so closing it removes nothing
  // else.
  Node outlook = kit.display.group();
  c_.layers.topMenuGroup.insert(outlook);
  Node panel = setImage(kit, "image/ui/event/events_d.png");
  outlook.insert(panel);
  panel.at(kOutlook.x, kOutlook.y).size(kOutlookWidth + 6, kOutlookHeight + 40);
  panel.color({77, 77, 77, 255});
  // The panel takes touches and taps itself, so that they do not reach what lies beneath it.
  panel.onTouch([](const TouchEvent&) { return true; });
  panel.onTap([](const TapEvent&) { return true; });
  drawText(kit, outlook, g.text(text::slotOutlookTitle), {.size = 12, .outline = Outline::full})
      .at(kOutlook.x, kOutlook.y - kOutlookHeight / 2 - 8);

  // A hero not yet owned is shown from grade 1 upwards; an owned one from its present grade, which
  // is included.
  const int color = hero.owned ? hero.owned->color : 1;
  const auto rows =
      g.db.getDBdataSQLite({.table = "heroSlotMasters",
                            .where = {{"no = ?", {hero.master.no}}, {"color >= ?", {color}}, {"color <= ?", {100}}},
                            .limit = 100});
  // A failed query counts as no grades: the popup still opens, with an empty list and its close
  // button.
  const std::vector<Json> grades = rows ? *rows : std::vector<Json>{};
  Node area = kit.display.group();
  outlook.insert(area);
  ScrollList list = makeScrollList(kit, area,
                                   {.centreX = kOutlook.x,
                                    .centreY = kOutlook.y + 10,
                                    .width = kOutlookWidth,
                                    .height = kOutlookHeight,
                                    .scrollHeight = listReach(grades.size(), 1, kGradeStep, 60)});
  // The top edge of the list: 330 + 10 - 67.5 = 272.5. The first grade's name then stands at 287.5
  // and its items at 322.5, and the second name at 362.5.
  const double top = kOutlook.y + 10 - kOutlookHeight / 2;
  for (std::size_t n = 0; n < grades.size(); ++n) {
    const Json& grade = grades[n];
    const double y = top + 15 + kGradeStep * static_cast<double>(n);
    const QualityGrade name = qualityTable(grade["color"].integer(1));
    drawText(kit, list.content, g.text(name.word) + name.suffix,
             {.size = 11, .color = name.color, .outline = Outline::full})
        .at(kOutlook.x, y);
    for (int i = 1; i <= kSlotCount; ++i) {
      const int item = grade["slot" + std::to_string(i) + "no"].integer(0);
      Thumbnail thumb = makeItemThum(kit, list.content, item);
      // Six items 45 apart run from 47.5 to 272.5, which centres the row on 160.
      thumb.group.at(kOutlook.x - 112.5 + 45.0 * (i - 1), y + 35).scale(0.8);
      // The hero's number is kept rather than the record, which is looked up at the tap, so the
      // popup gets the list's current entry. If the hero is no longer found there, the tap just
      // clicks.
      thumb.group.onTap([this, item, i, no = hero.master.no](const TapEvent&) {
        c_.click();
        const HeroRecord* shown = c_.owned(searchIndex(c_.lists.listData, no));
        if (shown && c_.itemPopup) c_.itemPopup(ItemId{item}, i, *shown);
        return true;
      });
    }
  }
  Node close = setImage(kit, "image/ui/general/close_button.png");
  outlook.insert(close);
  close.at(kOutlook.x + kOutlookWidth / 2 - 8, kOutlook.y - kOutlookHeight / 2 - 12).scale(0.35);
  push(kit, close, [outlook]() mutable { outlook.remove(); }, {.lifetime = c_.visit()});
}

void QualityViews::qualityUpResultView(const HeroRecord& hero, std::int64_t powerBefore, std::int64_t powerAfter,
                                       const std::string& gainKind, const QualityUp& reply,
                                       std::function<void()> closed) {
  Game& g = c_.game;
  Toolkit& kit = g.kit;
  Node layer = c_.layers.rankupGroup;
  if (!layer.live()) return;
  kit.play("sound/SE3.wav");
  layer.allDelete();
  // Drawn first, so the dark cover lies under the rest of the result but over the screen behind
  // it.
  blocker(kit, layer, 0, 0, 320, 480, {0, 0, 0, 170});
  Node rays = setImage(kit, "image/ui/hero/rankup/rankup_back.png");
  layer.insert(rays);
  rays.at(160, 150).scale(0.6);
  repeatMotion(kit, rays, 2000, {.rotation = 360});
  makeGeneralWindow(kit, layer, 160, 265, 270, 270, {.color = {30, 26, 48, 235}, .style = "purple"});
  Node title = setImage(kit, "image/ui/hero/rankup/qualityup.png", Localised::game());
  layer.insert(title);
  title.at(160, 140).scale(0.5);
  for (const double x : {70.0, 250.0}) {
    Node star = setImage(kit, "image/ui/hero/rankup/rankup_star.png");
    layer.insert(star);
    star.at(x, 140).scale(0.5);
    repeatMotionB(kit, star, 500, {.xScale = 0.3, .yScale = 0.3});
  }
  // The record's colour is taken as the grade before the step, and the second portrait is drawn
  // one above it: colour 3 shows 3 and 4. The caller therefore has to pass the record as it was
  // before the list is redrawn.
  const int before = hero.owned ? hero.owned->color : 1;
  for (const auto& [x, grade] : {std::pair{110.0, before}, std::pair{210.0, before + 1}}) {
    Thumbnail thumb =
        makeHeroThum(kit, layer, hero.master.no, HeroThumbValues{.lv = std::nullopt, .rank = 0, .color = grade});
    thumb.group.at(x, 195);
  }
  Node arrow = setImage(kit, "image/ui/gold_charge/arrow.png");
  layer.insert(arrow);
  arrow.at(160, 195).scale(0.5);
  drawText(kit, layer, g.text(text::power), {.size = 12, .outline = Outline::full}).at(160, 232);
  // The old power ends at 140 and the new one starts at 180, so longer numbers grow away from the
  // arrow at 160.
  rightText(kit, layer, std::to_string(powerBefore), 140, 250, {.size = 12, .outline = Outline::full});
  drawText(kit, layer, "→", {.size = 12, .outline = Outline::full}).at(160, 250);
  leftText(kit, layer, std::to_string(powerAfter), 180, 250,
           {.size = 12, .color = color::yellow, .outline = Outline::full});

  makeGeneralWindow(kit, layer, 160, 320, 230, 104, {.color = {10, 12, 24, 220}});
  // What the step brought scrolls inside its window when it reaches below it.
  Node area = kit.display.group();
  layer.insert(area);
  // The content is filled before the list is made, because the scroll height is measured from its
  // bounds.
  Node content = kit.display.group();
  gainContent(content, hero, gainKind, reply);
  // The list is 100 high around 320, so it spans 270 to 370. Six lines of stats end with one at
  // 280 + 19 + 5 * 15 = 374, below that edge, and so need the scrolling. These two values must
  // match the centre and height given to the list.
  constexpr double kGainsTop = 320 - 50, kGainsHeight = 100;
  makeScrollList(kit, area,
                 {.content = content,
                  .centreX = 160,
                  .centreY = 320,
                  .width = 220,
                  .height = kGainsHeight,
                  .scrollHeight = scrollReach(content.contentBounds().yMax - kGainsTop, kGainsHeight)});

  GeneralButton close = makeGeneralButton(kit, layer, "image/ui/general/button_120x40.png", {160, 385},
                                          g.text(text::close), {.size = 12, .xScale = 0.7, .yScale = 0.7});
  // The handler runs long after this function has returned, so it holds its own copy of the reply
  // and of closed. The dusts come last, after closed has redrawn the screen.
  push(kit, close.picture,
       [this, layer, reply, closed = std::move(closed)]() mutable {
         layer.allDelete();
         if (closed) closed();
         if (!reply.dusts.empty()) showDusts(reply);
       },
       {.lifetime = c_.visit()});
}

// Positions are in screen coordinates and not relative to the list: top is 10 below the upper edge
// of the scroll window, so the two have to move together.
void QualityViews::gainContent(Node parent, const HeroRecord& hero, const std::string& gainKind,
                               const QualityUp& reply) {
  Game& g = c_.game;
  Toolkit& kit = g.kit;
  const double top = 280;
  switch (qualityGain(gainKind)) {
    case QualityGain::skillLevelUps: {
      Node picture = setImage(kit, "image/document/daily/skillCnt.png");
      parent.insert(picture);
      // Brings the picture to 40 wide whatever its own size: one of 80 is scaled by 0.5. The floor
      // of 1 keeps a width of 0 from dividing by zero.
      picture.at(80, top + 20).scale(40 / std::max(1.0, picture.width()));
      flexibleLengthText(kit, parent, g.text(text::qualityGainSkillLvup), 31,
                         {.size = 13, .color = kRed, .outline = Outline::full})
          .at(175, top + 4);
      drawText(kit, parent, g.text(text::qualityGainSkillLvupText),
               {.size = 10, .outline = Outline::none, .boxWidth = 150})
          .at(180, top + 35);
      return;
    }
    case QualityGain::newSkill: {
      // Just "skill2" and "skill3" lead to this case, so whatever is not the first is the second.
      const int skill = gainKind == "skill2" ? 2 : 3;
      Node picture = setImage(kit, "image/document/skill_thum/" + std::to_string(hero.master.no) + "_skill" +
                                       std::to_string(skill) + ".png");
      parent.insert(picture);
      picture.at(80, top + 20).scale(40 / std::max(1.0, picture.width()));
      drawText(kit, parent, g.text(text::qualityGainNewSkill), {.size = 11, .outline = Outline::full}).at(180, top - 6);
      flexibleLengthText(kit, parent, skillField(g.db, hero.master.no, skill, "name"), 31,
                         {.size = 13, .color = kRed, .outline = Outline::full})
          .at(180, top + 10);
      drawText(kit, parent, skillField(g.db, hero.master.no, skill, "dis"),
               {.size = 10, .outline = Outline::none, .boxWidth = 150})
          .at(180, top + 40);
      return;
    }
    case QualityGain::stats: {
      drawText(kit, parent, g.text(text::rankUpStatsHeading),
               {.size = 13, .color = color::yellow, .outline = Outline::full})
          .at(160, top + 2);  // clear of the window's top rim, which it sat on
      const auto names = statNamesByKey(g.texts);
      double y = top + 19;
      for (const auto& [key, gain] : reply.upparam) {
        const auto name = names.find(key);
        // A stat without a display name is skipped before y moves on, so it leaves no gap between
        // the lines.
        if (name == names.end()) continue;
        // The gain is cut to a whole number and not rounded: 12.7 reads +12.
        drawText(kit, parent, name->second + " +" + std::to_string(static_cast<std::int64_t>(gain)),
                 {.size = 11, .color = kOrange, .outline = Outline::full})
            .at(160, y);
        y += 15;
      }
      return;
    }
  }
}

// The popup is kept in a member because the button's handler closes it after this function has
// returned.
void QualityViews::showDusts(const QualityUp& reply) {
  Game& g = c_.game;
  Toolkit& kit = g.kit;
  c_.layers.popupGroup.allDelete();
  dusts_ = openPopup(kit, c_.layers.popupGroup,
                     {.centre = {160, 240}, .size = {260, 220}, .dimArea = DimArea::band, .lifetime = c_.visit()});
  Node window = dusts_.window();
  drawText(kit, window, g.text(text::qualityDustsTitle),
           {.size = 15, .outline = Outline::none, .boxWidth = 200, .align = TextAlign::center})
      .at(160, 160);
  const ItemCatalog catalog(g.masters);
  double y = 200;
  for (const auto& [no, qty] : reply.dusts) {
    Thumbnail thumb = makeItemThum(kit, window, no);
    thumb.group.at(90, y).scale(30.0 / 50.0);
    const ItemMaster* master = catalog.find(ItemId{no});
    // An item missing from the catalog still gets its line, with the count but no name.
    leftText(kit, window, (master ? master->name : std::string()) + " x" + std::to_string(qty), 112, y,
             {.size = 13, .outline = Outline::full});
    y += 35;
  }
  GeneralButton ok = makeGeneralButton(kit, window, "image/ui/general/button_120x40.png", {160, 320}, g.text(text::ok),
                                       {.size = 12, .xScale = 0.6, .yScale = 0.6});
  push(kit, ok.picture, [this] { dusts_.close(); }, {.lifetime = c_.visit()});
}

}  // namespace hm
