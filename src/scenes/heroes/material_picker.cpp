/*
 * Lets the player pick materials from a scrolling list and previews what they would do to a level
 * gauge. MaterialPicker keeps the choice in use_, item number to count, and add and remove change
 * it by one unit. Each change redraws the cell's counter, hands the totals before and after to
 * LevelGaugePreview, and calls the owner's redraw hook. The gauge in turn tells add, through
 * max(), when nothing more may be added. The gauge needs its target set before the first material
 * is added, since draw and the flying copies use its layer and anchor.
 */
#include "scenes/heroes/material_picker.h"

#include <algorithm>

#include "base/numbers.h"
#include "core/game.h"
#include "core/ui/pictures.h"
#include "core/ui/text.h"
#include "core/ui/thumbnails.h"
#include "core/ui/toast.h"
#include "core/ui/toolkit_base.h"
#include "text/ids.h"

namespace hm {
namespace {

constexpr Color kGainGreen{90, 230, 90, 255};
constexpr Color kLossPurple{190, 110, 240, 255};
constexpr double kStarStep = 22;
constexpr double kThumbStep = 58;
constexpr double kBarWidth = 148, kBarHeight = 62;

}  // namespace

// The sign comes from the flag, so the gain itself is passed as a positive amount: 50 with added
// false gives "-50".
std::string gainText(double gain, bool added) { return (added ? "+" : "-") + numberText(gain); }

// Draws nothing by itself. Resetting max_ matters because otherwise a full previous target would
// make the picker refuse materials for the new one.
void LevelGaugePreview::setTarget(Node layer, Point anchor, double width, const GaugeStart& start, Text text) {
  layer_ = layer;
  anchor_ = anchor;
  width_ = width;
  start_ = start;
  text_ = text;
  max_ = false;
}

void LevelGaugePreview::clear() {
  // The layer is tested because this may run before any target was set.
  if (layer_) layer_.allDelete();
  max_ = false;
}

// Both arguments are totals counted from the same start, not steps: going from two to three units
// of 50 exp means draw(100, 150). The whole layer is rebuilt, which also removes stars still
// moving from the previous change.
GaugeView LevelGaugePreview::draw(double before, double after) {
  Toolkit& kit = game_.kit;
  layer_.allDelete();
  const GaugeView was = walkGauge(start_, before);
  const GaugeView view = walkGauge(start_, after);
  max_ = view.max;

  Node gaugeGroup = kit.display.group();
  layer_.insert(gaugeGroup);
  gaugeGroup.at(anchor_.x, anchor_.y);
  Gauge gauge = makeImgGauge(kit, gaugeGroup, width_, 12);
  // At the top level the bar is drawn as 1 of 1, that is full, whatever value and need hold.
  updateImgGauge(gauge, view.max ? 1 : view.value, view.max ? 1 : view.need);
  const std::string shown = text_ == Text::slot ? slotGaugeText(view) : soulGaugeText(view);
  drawText(kit, gaugeGroup, shown, {.size = 11, .outline = Outline::full});

  const int stars = view.topLevel;
  const StarChange change = starChange(was.level, view.level);
  for (int level = 1; level <= stars; ++level) {
    // Centres the row on the anchor: five stars stand at -44, -22, 0, 22 and 44, four at -33, -11,
    // 11 and 33.
    const Point at{anchor_.x + (level - (stars + 1) / 2.0) * kStarStep, anchor_.y + 20};
    layer_.insert(setImage(kit, "image/ui/general/star_dark.png").at(at.x, at.y).scale(0.3));
    const bool lost = std::find(change.lost.begin(), change.lost.end(), level) != change.lost.end();
    // A dark star lies under every place. The bright one is drawn up to the new level and also for
    // a lost star, which has to be there to vanish: falling from 3 to 2, star 3 is still drawn and
    // then shrinks away.
    if (level > view.level && !lost) continue;
    Node star = setImage(kit, "image/ui/general/star.png").at(at.x, at.y).scale(0.3);
    layer_.insert(star);
    const bool gained = std::find(change.gained.begin(), change.gained.end(), level) != change.gained.end();
    if (gained || lost) pulse(star, lost);
  }
  return view;
}

// Shrinks a little, swells to twice that and settles; a star put out then shrinks to nothing and fades.
void LevelGaugePreview::pulse(Node star, bool vanish) {
  Toolkit& kit = game_.kit;
  // The three steps are chained by their delays, 0 to 100, 100 to 300 and 300 to 400 ms. A star of
  // scale 0.3 goes to 0.24, then 0.48, then back to 0.3. A vanished star stays in the layer,
  // invisible, until the next draw or clear.
  const double normal = star.xScale();
  const double small = normal * 0.8;
  kit.tweens.to(star, {.xScale = small, .yScale = small}, {.time = 100, .lifetime = lifetime_});
  kit.tweens.to(star, {.xScale = small * 2, .yScale = small * 2}, {.time = 200, .delay = 100, .lifetime = lifetime_});
  if (vanish) {
    kit.tweens.to(star, {.xScale = 0.001, .yScale = 0.001, .alpha = 0},
                  {.time = 100, .delay = 300, .lifetime = lifetime_});
  } else {
    kit.tweens.to(star, {.xScale = normal, .yScale = normal}, {.time = 100, .delay = 300, .lifetime = lifetime_});
  }
}

double MaterialPicker::accumulated() const { return hm::accumulated(use_, setup_.gainOf); }

// Empties the choice only; counters and gauge on screen keep their old state until they are drawn
// again.
void MaterialPicker::clear() { use_.clear(); }

// The choice in use_ survives a rebuild, and the new counters show it. Material numbers must be
// distinct, because both cells_ and use_ are keyed by them.
void MaterialPicker::build(MaterialPickerSetup setup) {
  setup_ = std::move(setup);
  Game& g = game_;
  Toolkit& kit = g.kit;
  setup_.layer.allDelete();
  cells_.clear();
  const bool bars = setup_.layout == MaterialPickerSetup::Layout::bars;
  const int columns = bars ? 2 : 5;
  const double rowHeight = bars ? kBarHeight + 4 : kThumbStep;
  // Rounds up, so a part-filled last row counts: 11 materials in 5 columns make (11 + 4) / 5 = 3
  // rows.
  const std::size_t rows = (setup_.materials.size() + columns - 1) / columns;
  list_ = makeScrollList(kit, setup_.layer,
                         {.centreX = setup_.centreX,
                          .centreY = setup_.top + setup_.height / 2,
                          .width = setup_.width,
                          .height = setup_.height,
                          .scrollHeight = scrollReach(rowHeight * static_cast<double>(rows), setup_.height),
                          .bar = ScrollBarStyle{.dx = setup_.width - 3},
                          .longPress = true});
  const double step = bars ? kBarWidth + 4 : kThumbStep;
  for (std::size_t k = 0; k < setup_.materials.size(); ++k) {
    const PickerMaterial& material = setup_.materials[k];
    const std::size_t row = k / columns;
    // Columns are counted from the middle: -2 to 2 for five, -0.5 and 0.5 for two. With bars, 152
    // apart, the centres lie 76 to either side.
    const double column = static_cast<double>(k % columns) - (columns - 1) / 2.0;
    const Point place{setup_.centreX + column * step, setup_.top + rowHeight * (static_cast<double>(row) + 0.5)};
    Cell& cell = cells_[material.no];
    cell.place = place;
    cell.qty = material.qty;
    cell.holder = kit.display.group();
    list_.content.insert(cell.holder);
    cell.holder.at(place.x, place.y);
    const Point thumbAt = bars ? Point{-48, -6} : Point{0, -4};
    if (bars) {
      cell.holder.insert(setImage(kit, "image/ui/dragonsoul/base.png").scale(kBarWidth / 460, kBarHeight / 112));
    }
    Thumbnail thumb = makeItemThum(kit, cell.holder, material.no);
    thumb.group.at(thumbAt.x, thumbAt.y).scale(0.8);
    Node strip = kit.display.rect(-20, -6, 40, 12);
    strip.color({0, 0, 0, 170});
    strip.at(thumbAt.x, thumbAt.y + 22);
    cell.holder.insert(strip);
    const int no = material.no;
    if (bars) {
      cell.holder.insert(setImage(kit, "image/ui/dragonsoul/name_bar.png").at(22, -18).scale(0.22, 0.42));
      flexibleLengthText(kit, cell.holder, material.name, 18, {.size = 9, .outline = Outline::full}).at(22, -18);
      drawText(kit, cell.holder, g.text(text::itemHeldLabel) + "：" + std::to_string(material.qty),
               {.size = 9, .outline = Outline::full})
          .at(22, -2);
      Node plus = setImage(kit, "image/ui/dragonsoul/button_plus.png").at(48, 18).scale(0.5);
      cell.holder.insert(plus);
      holdable(plus, [this, no] { add(no); });
      makeRemoveButton(no);
    } else {
      holdable(thumb.group, [this, no] { add(no); });
    }
    drawCounter(no);
    // In the grid the minus button appears only on materials already chosen; the bars got theirs
    // above.
    if (!bars && use_.count(no)) makeRemoveButton(no);
  }
}

// A tap runs the action once; a finger held still on it makes the list repeat it.
void MaterialPicker::holdable(Node control, std::function<void()> action) {
  control.onTouch([this, action](const TouchEvent& event) {
    // The list holds one long-press action, so each touch that begins on a control replaces it
    // with that control's own.
    if (event.phase == TouchPhase::began) list_.view.setLongFunc(action);
    return false;
  });
  control.onTap([action](const TapEvent&) {
    action();
    return true;
  });
}

void MaterialPicker::drawCounter(int no) {
  // The cell must exist, as at() throws otherwise; add checks this before it calls here.
  Cell& cell = cells_.at(no);
  if (cell.counter) cell.counter.remove();
  const auto chosen = use_.find(no);
  const std::int64_t count = chosen == use_.end() ? 0 : chosen->second;
  const bool bars = setup_.layout == MaterialPickerSetup::Layout::bars;
  const Point thumbAt = bars ? Point{-48, -6} : Point{0, -4};
  cell.counter = drawText(game_.kit, cell.holder, std::to_string(count) + "/" + std::to_string(cell.qty),
                          {.size = 9, .outline = Outline::none});
  cell.counter.at(thumbAt.x, thumbAt.y + 22);
}

void MaterialPicker::makeRemoveButton(int no) {
  Cell& cell = cells_.at(no);
  const bool bars = setup_.layout == MaterialPickerSetup::Layout::bars;
  // The grid keeps a button that is already there, so repeated adds don't rebuild it.
  if (!bars && cell.removeButton) return;
  if (cell.removeButton) cell.removeButton.remove();
  cell.removeButton = {};
  const auto chosen = use_.find(no);
  if (!bars && chosen == use_.end()) return;
  Node button = setImage(game_.kit, bars ? "image/ui/dragonsoul/button_minus.png" : "image/ui/eqimp/button_minus.png");
  cell.holder.insert(button);
  if (bars) {
    button.at(18, 18).scale(0.5);
  } else {
    button.at(16, -22).scale(0.4);
  }
  cell.removeButton = button;
  holdable(button, [this, no] { remove(no); });
}

void MaterialPicker::add(int no) {
  Game& g = game_;
  const auto found = cells_.find(no);
  if (found == cells_.end()) return;
  Cell& cell = found->second;
  const std::int64_t count = use_.count(no) ? use_.at(no) : 0;
  // The held count is tested before the gauge, so a material used up gives its own notice even
  // when the gauge is full too.
  if (count >= cell.qty) {
    makeNoticeWindow(g.kit, g.text(text::materialAllChosen));
    return;
  }
  // max() reflects the last draw. The unit that fills the gauge is therefore still accepted, and
  // the next one is refused.
  if (gauge_.max()) {
    makeNoticeWindow(g.kit, setup_.maxNotice);
  } else {
    g.kit.play(kClickSound);
    // Has to be taken before the count changes, or the gauge would see no difference and no star
    // would be gained.
    const double before = accumulated();
    ++use_[no];
    drawCounter(no);
    gauge_.draw(before, accumulated());
    if (setup_.redraw) setup_.redraw();
    flyIn(no, setup_.gainOf(no));
  }
  if (use_.count(no)) makeRemoveButton(no);
}

void MaterialPicker::remove(int no) {
  const auto chosen = use_.find(no);
  if (chosen == use_.end()) return;
  Game& g = game_;
  g.kit.play(kClickSound);
  const double before = accumulated();
  // Erasing at zero keeps only positive counts in use_, which is why count(no) can stand for
  // "chosen" elsewhere. The iterator is not valid after the erase, so the code below looks up by
  // number.
  if (--chosen->second <= 0) use_.erase(chosen);
  drawCounter(no);
  // The redraw also refreshes max(), so taking a unit out can make room for adding again.
  gauge_.draw(before, accumulated());
  showGain(setup_.gainOf(no), false);
  if (setup_.redraw) setup_.redraw();
  if (!use_.count(no)) {
    Cell& cell = cells_.at(no);
    if (cell.removeButton) cell.removeButton.remove();
    cell.removeButton = {};
  }
}

// A copy of the material flies from its cell into the gauge, which rings as it lands and shows the gain.
void MaterialPicker::flyIn(int no, double gain) {
  Toolkit& kit = game_.kit;
  const Cell& cell = cells_.at(no);
  Node copy = kit.display.group();
  setup_.flyLayer.insert(copy);
  makeItemThum(kit, copy, no);
  // The cell's place is in the list's content, so the scroll offset is added to start where the
  // cell is seen: a place of 300 scrolled by -60 starts at 240. The fly layer must share the
  // list's origin for this to match.
  copy.at(cell.place.x, cell.place.y + list_.view.getYpos()).scale(0.8);
  const Point anchor = gauge_.anchor();
  kit.tweens.to(copy, {.x = anchor.x, .y = anchor.y, .xScale = 0.3, .yScale = 0.3, .alpha = 0},
                {.time = 200, .lifetime = lifetime_, .onComplete = [this, copy, gain, anchor]() mutable {
                   copy.remove();
                   Toolkit& kit = game_.kit;
                   Node ring = setImage(kit, "image/battle/ring.png").at(anchor.x, anchor.y).scale(0.2);
                   setup_.flyLayer.insert(ring);
                   kit.tweens.to(
                       ring, {.xScale = 0.8, .yScale = 0.8, .alpha = 0},
                       {.time = 100, .lifetime = lifetime_, .onComplete = [ring]() mutable { ring.remove(); }});
                   showGain(gain, true);
                 }});
}

// Starts 16 above the gauge's anchor and rises 10 more over 800 ms while fading, then removes
// itself. Quick changes can leave several of these on the layer at once.
void MaterialPicker::showGain(double gain, bool added) {
  Toolkit& kit = game_.kit;
  const Point anchor = gauge_.anchor();
  Node shown = drawText(kit, setup_.flyLayer, gainText(gain, added),
                        {.size = 15, .color = added ? kGainGreen : kLossPurple, .outline = Outline::full});
  shown.at(anchor.x, anchor.y - 16);
  kit.tweens.to(shown, {.y = anchor.y - 26, .alpha = 0.1},
                {.time = 800, .easing = Easing::outCubic, .lifetime = lifetime_, .onComplete = [shown]() mutable {
                   shown.remove();
                 }});
}

}  // namespace hm
