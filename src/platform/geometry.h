// Points, boxes and colours on the 320 x 480 canvas.
#pragma once

#include <algorithm>
#include <cstdint>

namespace hm {

struct Point {
  double x = 0;
  double y = 0;

  bool operator==(const Point&) const = default;
};

struct Size {
  double width = 0;
  double height = 0;

  bool operator==(const Size&) const = default;
};

// An axis-aligned box. An empty one (nothing drawn) has min above max.
struct Bounds {
  double xMin = 0;
  double yMin = 0;
  double xMax = -1;
  double yMax = -1;

  bool empty() const { return xMax < xMin || yMax < yMin; }
  double width() const { return empty() ? 0 : xMax - xMin; }
  double height() const { return empty() ? 0 : yMax - yMin; }
  Point centre() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }
  bool contains(Point p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
  Bounds united(const Bounds& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    return {std::min(xMin, other.xMin), std::min(yMin, other.yMin), std::max(xMax, other.xMax),
            std::max(yMax, other.yMax)};
  }
  bool operator==(const Bounds&) const = default;
};

// Components from 0 to 255, as every screen gives them.
struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  bool operator==(const Color&) const = default;
};

// The logical canvas that every screen draws on, whatever the window's size.
inline constexpr double kCanvasWidth = 320;
inline constexpr double kCanvasHeight = 480;
// Pictures are drawn at twice the canvas size and shown at their full resolution, one point a pixel, so screens show
// them at scale 0.5; a capture of the whole canvas is drawn at this many pixels a point.
inline constexpr double kPictureScale = 2;

}  // namespace hm
