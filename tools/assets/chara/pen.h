// A pen over one box of a picture: paths in fractions of the box (0 to 1 across and down), filled in the kit's shaded
// style or flat, so that a part's shape reads as a handful of points rather than pixel sums.
#pragma once

#include <initializer_list>
#include <utility>

#include "assets/paint/kit.h"

namespace hm::assets {

class Pen {
 public:
  Pen(Canvas& canvas, Box box);

  Canvas& canvas() const { return *canvas_; }
  const Box& box() const { return box_; }
  double x(double fx) const { return box_.x + box_.w * fx; }
  double y(double fy) const { return box_.y + box_.h * fy; }
  // The box's smaller side, for widths that should not stretch with the box.
  double unit() const;

  // A pen over a part of this box, given in its fractions.
  Pen inner(double fx, double fy, double fw, double fh) const;
  // The same box mirrored left to right, for a shape drawn once and used on both sides.
  Pen mirrored() const;

  Pen& move(double fx, double fy);
  Pen& line(double fx, double fy);
  Pen& curve(double x1, double y1, double x2, double y2, double x3, double y3);
  Pen& close();
  // Closed shapes, each a new sub-path.
  Pen& polygon(std::initializer_list<std::pair<double, double>> points);
  Pen& ellipse(double cx, double cy, double rx, double ry);
  Pen& roundRect(double fx, double fy, double fw, double fh, double radius);

  // Fills the path with a gradient of the colour, a sheen from above and a dark outline; `line` 0 draws none.
  void fill(Colour colour, double line = 1.6);
  // Fills the path in one flat colour, no outline: markings, shadows, glints.
  void flat(Colour colour);
  // Strokes the path (round caps and joins).
  void stroke(Colour colour, double width);
  // A soft round light at a point of the box.
  void glowAt(double cx, double cy, double radius, Colour colour);

 private:
  Canvas* canvas_;
  Box box_;
  bool mirror_ = false;
  double px(double fx) const { return x(mirror_ ? 1 - fx : fx); }
};

Shade shadeOf(Colour colour, double line = 1.6);

}  // namespace hm::assets
