/*
 * Builds two popups, each drawn in full in one call from a result record that is only read. Both
 * open a popup on the layer they are given, then place pictures, texts and endless motions inside
 * the popup's window, so the contents belong to that window. The rank-up popup passes its caller's
 * callback on to the popup, which lets a caller chain what comes next. The best-rank popup takes
 * no callback and leaves what already stands on the layer in place.
 */
#include "battle/view/result_popups.h"

#include <fmt/core.h>

#include <memory>

#include "core/game.h"
#include "core/ui/digits.h"
#include "core/ui/motion_loops.h"
#include "core/ui/pictures.h"
#include "core/ui/popup.h"
#include "core/ui/scroll_view.h"
#include "core/ui/text.h"
#include "core/ui/thumbnails.h"
#include "core/ui/toolkit_base.h"
#include "rules/stats.h"
#include "text/ids.h"

namespace hm {
namespace {

constexpr std::string_view kRankUpFolder = "image/ui/hero/rankup/";
// The count of stat gains from which the list is given a scroll reach.
constexpr int kScrollFrom = 5;
// The distance from one stat line to the next, which also decides how tall the list's content
// grows.
constexpr double kLineStep = 19;

std::string inFolder(std::string_view name) { return std::string(kRankUpFolder) + std::string(name); }

}  // namespace

// `done` is moved into the popup's options, so it must not be used after openPopup. The order of
// drawing matters here: later pictures and texts are placed over the earlier ones.
void showRankUpPopup(Game& game, Node layer, const HeroRankUp& up, std::function<void()> done, LifetimeId lifetime) {
  // With the layer gone there is nothing to show, yet `done` still runs, so whatever the caller
  // has waiting on it is not held up. An empty `done` is allowed.
  if (!layer.live()) {
    if (done) done();
    return;
  }
  Toolkit& kit = game.kit;
  kit.play("sound/SE3.wav");
  layer.allDelete();
  // It stands at once over the results and goes at once; the way out follows.
  Popup popup = openPopup(kit, layer,
                          {.centre = {160, 200},
                           .picture = inFolder("window1.png"),
                           .dim = {0, 0, 0, 160},
                           .dimArea = DimArea::overscan,
                           .closeButton = Point{280, 85},
                           .ms = 0,
                           .onClosed = std::move(done),
                           .lifetime = lifetime});
  // From here on `layer` means the popup's window and no longer the caller's layer. Anything that
  // should go away with the popup has to be inserted after this line.
  layer = popup.window();
  Node rays = placeImage(kit, layer, inFolder("rankup_back.png"), 160, 110);
  repeatMotion(kit, rays, 2000, {.rotation = 360});
  // The title is a word, drawn in each language.
  Node title = setImage(kit, inFolder("rankup.png"), Localised::game());
  layer.insert(title);
  title.at(160, 110).scale(0.5);
  // The stars stand at the plate's ends, clear of its word.
  for (const double x : {70.0, 250.0})
    repeatMotionB(kit, placeImage(kit, layer, inFolder("rankup_star.png"), x, 112), 500,
                  {.xScale = 0.6, .yScale = 0.6});
  // The old rank stands on the left and the new one on the right: a hero now at rank 4 shows 3 and
  // 4. The old rank is worked out as one less, so the popup always tells of a single step.
  for (const auto& [x, rank] : {std::pair{105.0, up.rank - 1}, std::pair{215.0, up.rank}}) {
    Thumbnail thumb = makeHeroThum(kit, layer, up.hero, HeroThumbValues{.rank = rank, .color = up.color});
    thumb.group.at(x, 185);
  }
  placeImage(kit, layer, "image/ui/gold_charge/arrow.png", 160, 185);
  placeImage(kit, layer, inFolder("bar.png"), 160, 240);
  drawText(kit, layer, game.text(text::power), {.size = 11}).at(70, 240);
  drawText(kit, layer, fmt::format("{}", static_cast<long long>(up.bpower)), {.size = 12}).at(125, 240);
  placeImage(kit, layer, "image/ui/gold_charge/arrow.png", 165, 240, 0.3);
  // Without a power after the rank-up the earlier one is shown again, so both sides of the arrow
  // read the same. The casts cut fractions off: 1234.9 is drawn as 1234.
  const double after = up.apower.value_or(up.bpower);
  drawText(kit, layer, fmt::format("{}", static_cast<long long>(after)), {.size = 12, .color = {150, 255, 140, 255}})
      .at(210, 240);
  placeImage(kit, layer, inFolder("window2.png"), 160, 335);
  drawText(kit, layer, game.text(text::rankUpStatsHeading), {.size = 12, .color = color::yellow}).at(160, 289);
  // The lines go into a loose group first, because the list can only be made once their total
  // height is known.
  Node lines = kit.display.group();
  double y = 10;
  for (const auto& [key, gain] : up.params) {
    const std::optional<TextId> named = statText(key);
    // A stat with no text of its own is listed under its raw key, so no gain is dropped.
    const std::string name = named ? game.text(*named) : key;
    drawText(kit, lines, fmt::format("{} +{}", name, static_cast<long long>(gain)), {.size = 12}).at(110, y);
    // After the loop `y` is one step past the last line: five gains leave it at 10 + 5 * 19 = 105.
    // That value is what scrollReach measures against the list's height.
    y += kLineStep;
  }
  // The list lies inside the panel's frame, under its heading, which stands clear of the frame's top rim: five
  // lines fill it, and more scroll.
  const double height = 94, centreY = 342;
  ScrollList list =
      makeScrollList(kit, layer,
                     {.centreX = 160,
                      .centreY = centreY,
                      .width = 220,
                      .height = height,
                      .scrollHeight = static_cast<int>(up.params.size()) >= kScrollFrom ? scrollReach(y, height) : 0});
  // The lines are laid out from the list's top left corner.
  list.content.insert(lines);
  // Half the list's width and height are taken from its centre, which gives 50 and 295. A line at
  // x 110 in the group therefore stands at 160, the middle of the panel, and the first one at y
  // 305.
  lines.at(160 - 110, centreY - height / 2);
}

// A layer that is gone ends the call silently, as no caller is waiting for the popup to close.
void showBestRank(Game& game, Node layer, const BestRank& best, LifetimeId lifetime) {
  if (!layer.live()) return;
  Toolkit& kit = game.kit;
  Popup popup = openPopup(kit, layer,
                          {.centre = {160, 240},
                           .size = {280, 260},
                           // Opaque: the result's figures below must not read through the record's.
                           .window = {.color = {24, 30, 44, 255}},
                           .dim = {10, 10, 10, 200},
                           .dimArea = DimArea::overscan,
                           .closeOnDim = false,
                           .ms = 0,
                           .lifetime = lifetime});
  // All that follows goes into this window, back to front: the lights, the title, then the
  // figures.
  Node group = popup.window();
  Node light1 = placeImage(kit, group, "image/ui/arena/back_light1.png", 160, 140);
  // The first two lights turn against each other at the same speed, while the third only changes
  // its size.
  repeatMotion(kit, light1, 1500, {.rotation = 360});
  Node light2 = placeImage(kit, group, "image/ui/arena/back_light2.png", 160, 140);
  repeatMotion(kit, light2, 1500, {.rotation = -360});
  Node light3 = placeImage(kit, group, "image/ui/arena/back_light3.png", 160, 140);
  repeatMotionB(kit, light3, 1500, {.xScale = 0.2, .yScale = 0.2});
  Node title = setImage(kit, "image/ui/arena/newrecord.png", Localised::game());
  group.insert(title);
  title.at(160, 140).scale(0.5);
  flashing(kit, title);
  // Puts a row's label on the left at the given height; the row's figure is drawn separately at
  // the same y.
  const auto line = [&](double y, TextId label) {
    drawText(kit, group, game.text(label) + "：", {.size = 12}).at(110, y);
  };
  line(200, text::recordBefore);
  // Both ranks share one set of digit options, so the old and the new figure line up on the right
  // at x 180.
  drawNumOld(kit, group, best.brank, 180, 200,
             {.align = DigitAlign::right, .prefix = "class_", .spacing = 14, .scale = 0.35});
  line(230, text::recordAfter);
  drawNumOld(kit, group, best.arank, 180, 230,
             {.align = DigitAlign::right, .prefix = "class_", .spacing = 14, .scale = 0.35});
  // A full-width bracket draws at the right of its box: set against the arrow, not a blank away from it.
  drawText(kit, group, "（", {.size = 12}).at(239, 230);
  placeImage(kit, group, "image/ui/arena/up_arrow.png", 248, 230, 0.3);
  drawText(kit, group, fmt::format("{}", best.up), {.size = 12, .color = {255, 80, 80, 255}}).at(262, 230);
  drawText(kit, group, "）", {.size = 12}).at(275, 230);
  line(260, text::recordReward);
  placeImage(kit, group, "image/ui/general/icon_gem.png", 180, 260, 0.3);
  drawText(kit, group, fmt::format("{}", best.getGem), {.size = 12, .color = {60, 200, 90, 255}}).at(205, 260);
  drawText(kit, group, game.text(text::recordNote), {.size = 9, .color = color::yellow}).at(160, 290);
  Node button = placeImage(kit, group, "image/ui/general/button_120x40.png", 160, 335);
  drawText(kit, group, game.text(text::ok), {.size = 12}).at(160, 333);
  // The handler outlives this function, so it keeps its own copy of the popup handle; `mutable`
  // lets it call close on that copy. The toolkit is held by reference and has to outlive the
  // button.
  button.onTap([&kit, popup](const TapEvent&) mutable {
    kit.play(kClickSound);
    popup.close();
    return true;
  });
}

}  // namespace hm
