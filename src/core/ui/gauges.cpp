/*
 * Builds both kinds of gauge and shows a value by scaling the bar sideways. The bar scales about
 * its centre, so fill also shifts it to hold the left edge at baseX; whatever moves a gauge must
 * therefore renew baseX before filling. A new gauge shows a full bar until its first update.
 */
#include "core/ui/gauges.h"

#include "core/ui/pictures.h"
#include "core/ui/toolkit_base.h"

namespace hm {
namespace {

// A maximum of 0 shows an empty gauge rather than an endless one.
double ratioOf(double value, double max) { return max > 0 ? value / max : 0; }

// A bar 100 wide with baseX -50 and scale 0.3 gets x = -50 + 15 = -35. An empty bar is hidden by
// alpha and keeps a tiny scale, and any fill above 0 sets alpha back to 1.
void fill(Gauge& gauge, double scale) {
  if (scale > 0) {
    gauge.bar.xScale(scale).alpha(1);
  } else {
    gauge.bar.xScale(0.001).alpha(0);
  }
  gauge.bar.x(gauge.baseX + gauge.bar.width() * gauge.bar.xScale() / 2);
}

}  // namespace

Gauge makeGauge(Toolkit& kit, Node group, double width, double height, Color background, Color bar) {
  Gauge gauge;
  gauge.base = kit.display.rect(-width / 2, -height / 2, width, height);
  gauge.base.color(background);
  gauge.bar = kit.display.rect(-width / 2, -height / 2, width, height);
  gauge.bar.color(bar);
  group.insert(gauge.base);
  group.insert(gauge.bar);
  gauge.baseX = -width / 2;
  return gauge;
}

void updateGauge(Gauge& gauge, double value, double max, std::optional<Point> at, std::optional<Color> color) {
  if (!gauge.bar) return;
  if (at) {
    gauge.base.at(at->x, at->y);
    // A base 80 wide moved to x 160 has its left edge at 120. The bar's x set below is replaced by
    // fill(), so that call matters for y.
    gauge.baseX = at->x - gauge.base.width() * gauge.base.xScale() / 2;
    gauge.bar.at(at->x, at->y);
  }
  if (color) gauge.bar.color(*color);
  fill(gauge, ratioOf(value, max));
}

Gauge makeImgGauge(Toolkit& kit, Node group, double width, double height, const std::string& style) {
  const std::string folder = "image/ui/" + style + "/";
  Node left = setImage(kit, folder + "edge.png");
  Node right = setImage(kit, folder + "edge.png");
  const double capScale = left.height() > 0 ? height / left.height() * 1.75 : 1;
  const double capWidth = left.width() * capScale;
  // Each cap reaches 1.5 points into the gauge, which hides the seam; the right one is the same
  // picture mirrored by a negative scale.
  left.scale(capScale).at(-width / 2 - capWidth / 2 + 1.5, 0);
  right.scale(-capScale, capScale).at(width / 2 + capWidth / 2 - 1.5, 0);

  Gauge gauge;
  gauge.trough = kit.display.rect(-width / 2, -height / 2, width, height);
  gauge.trough.color({20, 20, 20, 255});
  gauge.caps = kit.display.group();
  gauge.caps.insert(left);
  gauge.caps.insert(right);
  gauge.base = kit.display.group();
  Node top = setImage(kit, folder + "gauge_line.png");
  Node bottom = setImage(kit, folder + "gauge_line.png");
  // Lines and bar share this scale, so the bar fits the frame only when both pictures are equally
  // wide.
  gauge.fullScale = top.width() > 0 ? width / top.width() : 1;
  top.scale(gauge.fullScale, 0.5).at(0, -height / 2);
  bottom.scale(gauge.fullScale, 0.5).at(0, height / 2);
  gauge.base.insert(top);
  gauge.base.insert(bottom);

  // The bar fills the space between the lines, centred on the gauge as they are.
  gauge.bar = setImage(kit, folder + "gauge_bar.png");
  gauge.bar.scale(gauge.fullScale, gauge.bar.height() > 0 ? height / gauge.bar.height() : 0.5).at(0, 0);
  gauge.baseX = -gauge.bar.width() * gauge.fullScale / 2;

  // From bottom to top: the bar covers the trough, and the lines and caps cover the bar's edges.
  for (Node piece : {gauge.trough, gauge.bar, gauge.base, gauge.caps}) group.insert(piece);
  return gauge;
}

void updateImgGauge(Gauge& gauge, double value, double max, std::optional<Point> at) {
  if (!gauge.bar) return;
  if (at) {
    // The whole gauge moves: ground and caps went astray at the old place once, leaving bare lines.
    gauge.base.at(at->x, at->y);
    gauge.trough.at(at->x, at->y);
    gauge.caps.at(at->x, at->y);
    const double linesWidth = gauge.base.childCount() > 0 ? gauge.base.child(0).width() * gauge.fullScale : 0;
    gauge.baseX = at->x - linesWidth * gauge.base.xScale() / 2;
    gauge.bar.at(at->x, at->y);
  }
  // With a fullScale of 0.5, 30 of 60 gives the bar a scale of 0.25.
  fill(gauge, gauge.fullScale * ratioOf(value, max));
}

}  // namespace hm
