/*
 * Turns fractions of a box into canvas pixels and adds them to the cairo context's current path,
 * which fill, flat or stroke then paints. The path lives in the context and not in the pen, so
 * copies made by inner and mirrored build on the same path as the pen they came from. Calls that
 * add to the path return the pen for chaining, and the painting calls end the chain.
 */
#include "assets/chara/pen.h"

#include <cairo.h>

#include <algorithm>
#include <numbers>

namespace hm::assets {

Shade shadeOf(Colour colour, double line) {
  return {colour.lighter(0.22), colour.lighter(-0.3), colour.lighter(-0.75), line, 0.3};
}

Pen::Pen(Canvas& canvas, Box box) : canvas_(&canvas), box_(box) {}

double Pen::unit() const { return std::min(box_.w, box_.h); }

Pen Pen::inner(double fx, double fy, double fw, double fh) const {
  Pen inside = *this;
  // A mirrored pen needs the box's left edge flipped: fx 0.1 with fw 0.3 starts at 0.6. The copy
  // keeps the mirror flag, so what is drawn inside flips too.
  const double left = mirror_ ? 1 - fx - fw : fx;
  inside.box_ = {x(left), y(fy), box_.w * fw, box_.h * fh};
  return inside;
}

Pen Pen::mirrored() const {
  Pen other = *this;
  other.mirror_ = !mirror_;
  return other;
}

Pen& Pen::move(double fx, double fy) {
  cairo_move_to(canvas_->context(), px(fx), y(fy));
  return *this;
}

Pen& Pen::line(double fx, double fy) {
  cairo_line_to(canvas_->context(), px(fx), y(fy));
  return *this;
}

Pen& Pen::curve(double x1, double y1, double x2, double y2, double x3, double y3) {
  cairo_curve_to(canvas_->context(), px(x1), y(y1), px(x2), y(y2), px(x3), y(y3));
  return *this;
}

Pen& Pen::close() {
  cairo_close_path(canvas_->context());
  return *this;
}

Pen& Pen::polygon(std::initializer_list<std::pair<double, double>> points) {
  // With no current point after this call, the first line acts as a move.
  cairo_new_sub_path(canvas_->context());
  for (const auto& [fx, fy] : points) line(fx, fy);
  return close();
}

Pen& Pen::ellipse(double cx, double cy, double rx, double ry) {
  cairo_t* c = canvas_->context();
  cairo_save(c);
  cairo_translate(c, px(cx), y(cy));
  // The floor matters because a zero scale puts the cairo context into an error state.
  cairo_scale(c, std::max(1e-3, box_.w * rx), std::max(1e-3, box_.h * ry));
  cairo_new_sub_path(c);
  cairo_arc(c, 0, 0, 1, 0, 2 * std::numbers::pi);
  cairo_restore(c);
  return *this;
}

Pen& Pen::roundRect(double fx, double fy, double fw, double fh, double radius) {
  const double left = mirror_ ? 1 - fx - fw : fx;
  roundedBox(*canvas_, {x(left), y(fy), box_.w * fw, box_.h * fh}, radius * unit());
  return *this;
}

void Pen::fill(Colour colour, double line) { shadePath(*canvas_, box_, shadeOf(colour, line)); }

void Pen::flat(Colour colour) {
  cairo_t* c = canvas_->context();
  cairo_set_source_rgba(c, colour.r, colour.g, colour.b, colour.a);
  cairo_fill(c);
}

void Pen::stroke(Colour colour, double width) {
  // The width is in pixels, so callers scale it by unit().
  cairo_t* c = canvas_->context();
  cairo_set_source_rgba(c, colour.r, colour.g, colour.b, colour.a);
  cairo_set_line_width(c, width);
  cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(c);
}

void Pen::glowAt(double cx, double cy, double radius, Colour colour) {
  glow(*canvas_, px(cx), y(cy), radius * unit(), colour);
}

}  // namespace hm::assets
