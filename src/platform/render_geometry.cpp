// Plane geometry for the renderer.
#include "platform/render_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hm {

namespace {

constexpr double kTinyArea = 1e-12;

double cross(Point o, Point p, Point q) { return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x); }

double signedArea(const std::vector<Point>& outline) {
  double area = 0;
  for (std::size_t i = 0, n = outline.size(); i < n; ++i) {
    const Point p = outline[i];
    const Point q = outline[(i + 1) % n];
    area += p.x * q.y - q.x * p.y;
  }
  return area / 2;
}

bool insideTriangle(Point p, Point a, Point b, Point c) {
  return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// Points on an arc from `from` to `to` radians, ends included.
void appendArc(std::vector<Point>& out, Point centre, double radius, double from, double to, int steps) {
  for (int i = 0; i <= steps; ++i) {
    const double angle = from + (to - from) * i / steps;
    out.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
  }
}

// Enough segments that no chord strays more than about a quarter pixel from the arc.
int arcSteps(double radius, double pixelsPerUnit, double sweep) {
  const double pixels = std::max(radius * pixelsPerUnit, 0.5);
  const double step = 2 * std::acos(std::max(0.0, 1 - 0.25 / pixels));
  return std::clamp(static_cast<int>(std::ceil(sweep / std::max(step, 1e-3))), 2, 128);
}

void quad(Triangles& out, Point a, Point b, Point c, Point d) { out.insert(out.end(), {a, b, c, a, c, d}); }

Point unitNormal(Point from, Point to) {
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  const double length = std::hypot(dx, dy);
  if (length < 1e-12) return {0, 0};
  return {-dy / length, dx / length};
}

}  // namespace

std::vector<Point> roundedRectOutline(Bounds box, double radius, double pixelsPerUnit) {
  radius = std::clamp(radius, 0.0, std::min(box.width(), box.height()) / 2);
  if (radius <= 0) return {{box.xMin, box.yMin}, {box.xMax, box.yMin}, {box.xMax, box.yMax}, {box.xMin, box.yMax}};
  constexpr double kQuarter = std::numbers::pi / 2;
  const int steps = arcSteps(radius, pixelsPerUnit, kQuarter);
  std::vector<Point> out;
  // With y pointing down, increasing angles run clockwise on screen.
  appendArc(out, {box.xMax - radius, box.yMin + radius}, radius, -kQuarter, 0, steps);
  appendArc(out, {box.xMax - radius, box.yMax - radius}, radius, 0, kQuarter, steps);
  appendArc(out, {box.xMin + radius, box.yMax - radius}, radius, kQuarter, 2 * kQuarter, steps);
  appendArc(out, {box.xMin + radius, box.yMin + radius}, radius, 2 * kQuarter, 3 * kQuarter, steps);
  return out;
}

std::vector<Point> circleOutline(Point centre, double radius, double pixelsPerUnit) {
  const double full = 2 * std::numbers::pi;
  const int steps = std::max(arcSteps(radius, pixelsPerUnit, full), 8);
  std::vector<Point> out;
  appendArc(out, centre, radius, 0, full, steps);
  out.pop_back();  // the last point repeats the first
  return out;
}

Triangles fillPolygon(const std::vector<Point>& outline) {
  Triangles out;
  if (outline.size() < 3) return out;
  // Ear clipping on a counter-clockwise copy (in y-up terms): fine for the few dozen points shapes have.
  std::vector<Point> ring = outline;
  if (signedArea(ring) < 0) std::reverse(ring.begin(), ring.end());
  while (ring.size() > 3) {
    const std::size_t n = ring.size();
    bool clipped = false;
    for (std::size_t i = 0; i < n; ++i) {
      const Point a = ring[(i + n - 1) % n];
      const Point b = ring[i];
      const Point c = ring[(i + 1) % n];
      if (cross(a, b, c) <= kTinyArea) continue;  // a reflex or flat corner is no ear
      bool empty = true;
      for (std::size_t j = 0; j < n && empty; ++j) {
        if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
        empty = !insideTriangle(ring[j], a, b, c);
      }
      if (!empty) continue;
      out.insert(out.end(), {a, b, c});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    // A self-crossing outline has no ear left: fan the rest rather than loop for ever.
    if (!clipped) {
      for (std::size_t i = 1; i + 1 < ring.size(); ++i) out.insert(out.end(), {ring[0], ring[i], ring[i + 1]});
      return out;
    }
  }
  out.insert(out.end(), ring.begin(), ring.end());
  return out;
}

Triangles strokeOutline(const std::vector<Point>& outline, double width) {
  Triangles out;
  const std::size_t n = outline.size();
  if (n < 2 || width <= 0) return out;
  const double half = width / 2;
  // Each corner's offset along the bisector of its two edge normals, limited so sharp corners do not spike.
  std::vector<Point> inner(n), outer(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Point previous = outline[(i + n - 1) % n];
    const Point here = outline[i];
    const Point next = outline[(i + 1) % n];
    const Point n1 = unitNormal(previous, here);
    const Point n2 = unitNormal(here, next);
    Point miter{n1.x + n2.x, n1.y + n2.y};
    const double length = std::hypot(miter.x, miter.y);
    if (length < 1e-9) {
      miter = n2;
    } else {
      miter = {miter.x / length, miter.y / length};
    }
    const double cosine = miter.x * n2.x + miter.y * n2.y;
    const double reach = half / std::max(cosine, 0.25);
    outer[i] = {here.x + miter.x * reach, here.y + miter.y * reach};
    inner[i] = {here.x - miter.x * reach, here.y - miter.y * reach};
  }
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    quad(out, outer[i], outer[j], inner[j], inner[i]);
  }
  return out;
}

Triangles strokePolyline(const std::vector<Point>& points, double width) {
  Triangles out;
  if (points.size() < 2 || width <= 0) return out;
  const double half = width / 2;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const Point from = points[i];
    const Point to = points[i + 1];
    const Point normal = unitNormal(from, to);
    // Square ends reach half the width past each point, which also closes the gaps at the joins.
    const Point along{normal.y * half, -normal.x * half};
    const Point a{from.x - along.x, from.y - along.y};
    const Point b{to.x + along.x, to.y + along.y};
    quad(out, {a.x + normal.x * half, a.y + normal.y * half}, {b.x + normal.x * half, b.y + normal.y * half},
         {b.x - normal.x * half, b.y - normal.y * half}, {a.x - normal.x * half, a.y - normal.y * half});
  }
  return out;
}

}  // namespace hm
