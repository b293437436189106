// The pen the drawn signs are made with: a unit square mapped onto the picture, and the few colours the signs share.
#pragma once

#include <cairo.h>

#include <initializer_list>
#include <utility>

#include "assets/paint/kit.h"
#include "assets/paint/marks.h"

namespace hm::assets {

// Draws in the unit square of the sign: (0, 0) its top left, (1, 1) its bottom right.
struct MarkPen {
  Canvas& canvas;
  double x0, y0, s;

  cairo_t* c() const { return canvas.context(); }
  double X(double u) const { return x0 + u * s; }
  double Y(double v) const { return y0 + v * s; }
  MarkPen& move(double u, double v) { return cairo_move_to(c(), X(u), Y(v)), *this; }
  MarkPen& line(double u, double v) { return cairo_line_to(c(), X(u), Y(v)), *this; }
  MarkPen& curve(double a, double b, double d, double e, double u, double v) {
    cairo_curve_to(c(), X(a), Y(b), X(d), Y(e), X(u), Y(v));
    return *this;
  }
  MarkPen& close() { return cairo_close_path(c()), *this; }
  MarkPen& poly(std::initializer_list<std::pair<double, double>> points) {
    bool first = true;
    for (auto [u, v] : points) {
      if (first)
        move(u, v);
      else
        line(u, v);
      first = false;
    }
    return close();
  }
  MarkPen& rect(double u, double v, double w, double h) {
    return poly({{u, v}, {u + w, v}, {u + w, v + h}, {u, v + h}});
  }
  MarkPen& disc(double u, double v, double r) {
    cairo_new_sub_path(c());
    cairo_arc(c(), X(u), Y(v), r * s, 0, kTau);
    return *this;
  }
  // Paints what was drawn since the last paint in one colour, lit from above and outlined in its own dark.
  void paint(Colour colour, double highlight = 0.3) {
    shadePath(canvas, {x0, y0, s, s}, colourShade(colour, s * 0.04, highlight));
    cairo_new_path(c());
  }
  // A flat dark detail (a window, a socket, a seam) with no outline.
  void ink(Colour colour) {
    cairo_set_source_rgba(c(), colour.r, colour.g, colour.b, colour.a);
    cairo_fill(c());
  }
  void stroke(Colour colour, double width) {
    cairo_set_source_rgba(c(), colour.r, colour.g, colour.b, colour.a);
    cairo_set_line_width(c(), width * s);
    cairo_set_line_cap(c(), CAIRO_LINE_CAP_ROUND);
    cairo_stroke(c());
  }
};

inline constexpr Colour kSteel = rgb(0xd4dce6);
inline constexpr Colour kStone = rgb(0xb8b0a0);
inline constexpr Colour kRoof = rgb(0xb04a34);
inline constexpr Colour kTimber = rgb(0x8a5a32);
inline constexpr Colour kWindow = rgb(0xffd878);
inline constexpr Colour kShadow = rgb(0x2a170d, 0.85);

namespace places {
void house(MarkPen& p);
void lighthouse(MarkPen& p);
void tent(MarkPen& p);
void shrine(MarkPen& p);
void anchor(MarkPen& p);
void pine(MarkPen& p);
void ruin(MarkPen& p);
void tower(MarkPen& p);
void island(MarkPen& p);
void castle(MarkPen& p);
}  // namespace places

namespace items {
// An item or a counter's sign; `tier` 1 to 4 is the item's grade, 0 where none is given. False for a sign of
// another kind, which it leaves undrawn.
bool draw(MarkPen& p, Mark mark, int tier);
}  // namespace items

}  // namespace hm::assets
