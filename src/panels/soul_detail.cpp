/*
 * Fills one popup from top to bottom with a soul's picture, name, level, gauge and a scrolling
 * description. The numbers shown come from the level and piece count handed in, while the
 * description is built from the game's tables. Positions are fixed points of the canvas, so the
 * window's size and centre must change along with them.
 */
#include "panels/soul_detail.h"

#include <algorithm>
#include <optional>

#include "core/game.h"
#include "core/store/text_table.h"
#include "core/ui/announcement.h"
#include "core/ui/gauges.h"
#include "core/ui/scroll_view.h"
#include "core/ui/text.h"
#include "core/ui/thumbnails.h"
#include "core/ui/toolkit_base.h"
#include "core/ui/windows.h"
#include "rules/costs.h"
#include "rules/descriptions.h"
#include "text/ids.h"

namespace hm {

Popup openSoulDetail(Game& g, Node layer, const SoulDetailFacts& soul, const SoulDetailOptions& options) {
  Toolkit& kit = g.kit;
  layer.allDelete();
  Popup popup = openPopup(kit, layer,
                          {.centre = {160, 235},
                           .size = {260, 290},
                           .window = {},
                           .dim = {0, 0, 0, 120},
                           .closeOnWindow = options.closeOnWindow,
                           .closeButton = Point{282, 100},
                           .lifetime = options.lifetime});
  Node window = popup.window();
  Thumbnail picture =
      makeItemThum(kit, window, soul.no, {.values = ItemThumbValues{.rank = soulAnnounceTier(soul.lv)}});
  picture.group.at(160, 135);
  makeTitleWindow(kit, window, 160, 180, 200);
  flexibleLengthText(kit, window, soul.name, 32, {.size = 12, .outline = Outline::full}).at(160, 180);
  const std::string level = soul.lv > 0 ? "Lv：" + std::to_string(soul.lv) : g.text(text::soulPiecesOnly);
  drawText(kit, window, level, {.size = 12}).at(160, 205);
  Node gaugeGroup = kit.display.group();
  window.insert(gaugeGroup);
  gaugeGroup.at(160, 228);
  Gauge gauge = makeImgGauge(kit, gaugeGroup, 160, 10);
  // A level below 0 is looked up as level 0, so a soul held only as pieces still shows what its
  // first step costs. No value means there is no further level.
  const std::optional<int> next = dragonSoulLvUpNum(std::max(soul.lv, 0));
  if (next) {
    updateImgGauge(gauge, soul.qty, *next);
    drawText(kit, window, std::to_string(soul.qty) + "/" + std::to_string(*next), {.size = 10}).at(160, 244);
  } else {
    // One of one draws a full bar, whatever the number of pieces held.
    updateImgGauge(gauge, 1, 1);
    drawText(kit, window, "MAX", {.size = 11, .color = {240, 60, 50, 255}, .outline = Outline::full}).at(160, 244);
  }
  // If the description cannot be made, the popup still opens, with an empty text box.
  const Result<std::string> description = makeDSdescription(g.db, soul.no, g.texts);
  Node content = kit.display.group();
  Node lines = drawText(kit, content, description ? *description : std::string(),
                        {.size = 11, .outline = Outline::none, .boxWidth = 220});
  // Its first line at the top of the box.
  const Bounds bounds = lines.contentBounds();
  // Subtracting yMin works wherever the text's origin lies: a text reaching from -20 to 20 is put
  // at 286, so its top is at 266. The box runs from 262 to 342, which leaves a margin of 4.
  lines.at(160, 266 - bounds.yMin);
  makeScrollList(kit, window,
                 {.content = content,
                  .centreX = 160,
                  .centreY = 302,
                  .width = 230,
                  .height = 80,
                  .scrollHeight = scrollReach(bounds.yMax - bounds.yMin, 80)});
  return popup;
}

}  // namespace hm
