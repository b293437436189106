// Shapes are cut into triangles that cover what they should.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/render_geometry.h"

namespace hm {
namespace {

// Sums each triangle's size without its sign, so winding does not matter, and triangles that
// overlap count twice and show up as too much area.
double area(const Triangles& triangles) {
  double total = 0;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const Point a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    total += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
  }
  return total;
}

TEST(RenderGeometryTest, FilledPolygonsCoverTheirAreaInEitherWinding) {
  const std::vector<Point> ell = {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 30}, {0, 30}};  // concave, area 400
  EXPECT_NEAR(area(fillPolygon(ell)), 400, 1e-9);
  // The same corners in reverse order.
  EXPECT_NEAR(area(fillPolygon({ell.rbegin(), ell.rend()})), 400, 1e-9);
  const std::vector<Point> star = {{0, -10}, {3, -3}, {10, 0}, {3, 3}, {0, 10}, {-3, 3}, {-10, 0}, {-3, -3}};
  // Eight triangles from the centre, each 10 * 3 / 2 = 15, make 120.
  EXPECT_NEAR(area(fillPolygon(star)), 4 * 2 * (10 * 3 / 2.0), 1e-9);
  // Two points enclose nothing.
  EXPECT_TRUE(fillPolygon({{0, 0}, {1, 1}}).empty());
}

TEST(RenderGeometryTest, CurvesStayWithinHalfAPixelOfTheirRadius) {
  for (const double pixelsPerUnit : {0.5, 2.0, 8.0}) {
    const double r = 50;
    const auto outline = circleOutline({0, 0}, r, pixelsPerUnit);
    for (std::size_t i = 0; i < outline.size(); ++i) {
      const Point a = outline[i];
      const Point b = outline[(i + 1) % outline.size()];
      EXPECT_NEAR(std::hypot(a.x, a.y), r, 1e-9);
      // A chord is nearest the centre at its midpoint, so that is where the error is largest. Half
      // a pixel is 1 unit at scale 0.5 and 0.0625 at scale 8.
      EXPECT_GT(std::hypot((a.x + b.x) / 2, (a.y + b.y) / 2), r - 0.5 / pixelsPerUnit) << pixelsPerUnit;
    }
  }
  const Bounds box{0, 0, 100, 60};
  // Four corner squares lose all but a circle: (4 - pi) * 400 = 343, leaving about 5657. Half a
  // percent allows for the straight segments.
  const double cornerless = 100 * 60 - (4 - std::numbers::pi) * 20 * 20;
  EXPECT_NEAR(area(fillPolygon(roundedRectOutline(box, 20, 2))), cornerless, cornerless * 0.005);
  // A radius larger than the box allows is held to half its shorter side.
  const double pill = 100 * 60 - (4 - std::numbers::pi) * 30 * 30;
  EXPECT_NEAR(area(fillPolygon(roundedRectOutline(box, 500, 2))), pill, pill * 0.005);
}

TEST(RenderGeometryTest, StrokesAreAsWideAsAsked) {
  const std::vector<Point> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  // One unit to each side of the edge: a 12 by 12 square less an 8 by 8 hole, with square corners.
  EXPECT_NEAR(area(strokeOutline(square, 2)), 12 * 12 - 8 * 8, 1e-9);
  // Each end reaches half the width further, so 10 becomes 12 long.
  EXPECT_NEAR(area(strokePolyline({{0, 0}, {10, 0}}, 2)), 12 * 2, 1e-9);
}

}  // namespace
}  // namespace hm
