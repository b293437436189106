// Bar gauges that grow from their left edge: plain rectangles (hit points, skill energy) and framed pictures
// (experience, VIP progress). A value above the maximum draws past the end; nothing or less hides the bar.
#pragma once

#include <optional>
#include <string>

#include "platform/display.h"

namespace hm {

struct Toolkit;

struct Gauge {
  Node bar;
  Node base;             // what the bar is measured against: the background, or the frame lines
  double baseX = 0;      // the gauge's left edge
  double fullScale = 1;  // pictures: the bar's horizontal scale at a full gauge
  Node trough;           // pictures: the dark ground under the bar, and the caps at its ends
  Node caps;
};

Gauge makeGauge(Toolkit& kit, Node group, double width, double height, Color background, Color bar);
// `at` moves the gauge; a colour recolours the bar for good.
void updateGauge(Gauge& gauge, double value, double max, std::optional<Point> at = std::nullopt,
                 std::optional<Color> color = std::nullopt);

// The pictures come from image/ui/<style>/: "gauge", and "gem_shop" for the VIP gauge.
Gauge makeImgGauge(Toolkit& kit, Node group, double width, double height, const std::string& style = "gauge");
void updateImgGauge(Gauge& gauge, double value, double max, std::optional<Point> at = std::nullopt);

}  // namespace hm
