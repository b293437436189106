#include "assets/paint/figure.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hm::assets {
namespace {

constexpr double kTau = 2 * std::numbers::pi;

// The measures of one drawing, all from the box.
struct Frame {
  double cx, headY, headR, line, bottom;
  double turn = 0;  // 0 faces the viewer; towards 1 the face turns to the right
};

void paintBody(Canvas& canvas, const Frame& f, const Figure& figure) {
  cairo_t* context = canvas.context();
  const double r = f.headR;
  cairo_new_path(context);
  cairo_move_to(context, f.cx - r * 1.05, f.bottom);
  cairo_curve_to(context, f.cx - r * 1.0, f.headY + r * 1.2, f.cx - r * 0.6, f.headY + r * 0.95, f.cx,
                 f.headY + r * 0.95);
  cairo_curve_to(context, f.cx + r * 0.6, f.headY + r * 0.95, f.cx + r * 1.0, f.headY + r * 1.2, f.cx + r * 1.05,
                 f.bottom);
  cairo_close_path(context);
  shadePath(canvas, {f.cx - r, f.headY + r * 0.9, 2 * r, f.bottom - f.headY - r * 0.9},
            colourShade(figure.cloak, f.line, 0.25));
  // The collar's trim and its clasp.
  cairo_new_path(context);
  cairo_move_to(context, f.cx - r * 0.55, f.headY + r * 1.0);
  cairo_curve_to(context, f.cx - r * 0.2, f.headY + r * 1.35, f.cx + r * 0.2, f.headY + r * 1.35, f.cx + r * 0.55,
                 f.headY + r * 1.0);
  cairo_set_line_width(context, r * 0.12);
  cairo_set_source_rgba(context, figure.accent.r, figure.accent.g, figure.accent.b, 1);
  cairo_stroke(context);
  cairo_arc(context, f.cx, f.headY + r * 1.26, r * 0.1, 0, kTau);
  shadePath(canvas, {f.cx - r * 0.1, f.headY + r * 1.16, r * 0.2, r * 0.2}, colourShade(figure.accent, f.line * 0.6, 0.5));
}

// Hair behind the head: the long and tied styles fall past the shoulders.
void paintBackHair(Canvas& canvas, const Frame& f, const Figure& figure) {
  cairo_t* context = canvas.context();
  const double r = f.headR;
  if (figure.hairStyle == Hair::long_) {
    cairo_new_path(context);
    cairo_move_to(context, f.cx - r * 1.02, f.headY);
    cairo_curve_to(context, f.cx - r * 1.15, f.headY + r * 1.1, f.cx - r * 0.9, f.headY + r * 1.5, f.cx - r * 0.6,
                   f.headY + r * 1.55);
    cairo_line_to(context, f.cx + r * 0.6, f.headY + r * 1.55);
    cairo_curve_to(context, f.cx + r * 0.9, f.headY + r * 1.5, f.cx + r * 1.15, f.headY + r * 1.1, f.cx + r * 1.02,
                   f.headY);
    cairo_close_path(context);
    shadePath(canvas, {f.cx - r, f.headY, 2 * r, r * 1.55}, colourShade(figure.hair, f.line, 0.15));
  } else if (figure.hairStyle == Hair::tied) {
    ellipsePath(canvas, f.cx + r * 0.95, f.headY - r * 0.55, r * 0.32, r * 0.42);
    shadePath(canvas, {f.cx + r * 0.6, f.headY - r, r * 0.7, r * 0.9}, colourShade(figure.hair, f.line, 0.3));
  }
}

void paintFace(Canvas& canvas, const Frame& f, const Figure& figure) {
  cairo_t* context = canvas.context();
  const double r = f.headR;
  ellipsePath(canvas, f.cx, f.headY, r, r * 0.94);
  shadePath(canvas, {f.cx - r, f.headY - r, 2 * r, 2 * r}, colourShade(figure.skin, f.line, 0.2));
  // Large eyes set low, each with an iris, a pupil and two glints.
  // A turned face moves its features towards the side it looks to, and the far eye narrows.
  const double shift = f.turn * r * 0.22;
  for (const int side : {-1, 1}) {
    const double narrow = side > 0 ? 1 - f.turn * 0.3 : 1;
    const double ex = f.cx + shift + side * r * 0.38 * (side > 0 ? 1 - f.turn * 0.25 : 1);
    const double ey = f.headY + r * 0.22;
    cairo_save(context);
    cairo_translate(context, ex, ey);
    cairo_scale(context, narrow, 1);
    cairo_translate(context, -ex, -ey);
    ellipsePath(canvas, ex, ey, r * 0.17, r * 0.24);
    cairo_set_source_rgb(context, 1, 1, 1);
    cairo_fill_preserve(context);
    cairo_set_source_rgba(context, 0.1, 0.05, 0.05, 1);
    cairo_set_line_width(context, f.line * 0.8);
    cairo_stroke(context);
    ellipsePath(canvas, ex, ey + r * 0.03, r * 0.13, r * 0.19);
    cairo_pattern_t* iris = cairo_pattern_create_linear(0, ey - r * 0.2, 0, ey + r * 0.2);
    const Colour light = figure.eyes.lighter(0.35);
    const Colour dark = figure.eyes.lighter(-0.45);
    cairo_pattern_add_color_stop_rgb(iris, 0, dark.r, dark.g, dark.b);
    cairo_pattern_add_color_stop_rgb(iris, 1, light.r, light.g, light.b);
    cairo_set_source(context, iris);
    cairo_fill(context);
    cairo_pattern_destroy(iris);
    ellipsePath(canvas, ex, ey + r * 0.05, r * 0.06, r * 0.09);
    cairo_set_source_rgb(context, 0.06, 0.03, 0.05);
    cairo_fill(context);
    ellipsePath(canvas, ex - r * 0.05, ey - r * 0.07, r * 0.05, r * 0.06);
    cairo_set_source_rgba(context, 1, 1, 1, 0.95);
    cairo_fill(context);
    ellipsePath(canvas, ex + r * 0.05, ey + r * 0.1, r * 0.025, r * 0.025);
    cairo_fill(context);
    cairo_restore(context);
    // Cheeks.
    ellipsePath(canvas, f.cx + shift * 0.8 + side * r * 0.62 * (side > 0 ? 1 - f.turn * 0.3 : 1), f.headY + r * 0.5,
            r * 0.13, r * 0.07);
    cairo_set_source_rgba(context, 0.95, 0.45, 0.45, 0.45);
    cairo_fill(context);
  }
  cairo_new_path(context);
  const double mouth = f.cx + shift * 1.1;
  if (figure.smile) {
    cairo_arc(context, mouth, f.headY + r * 0.48, r * 0.12, 0.15 * std::numbers::pi, 0.85 * std::numbers::pi);
  } else {
    cairo_move_to(context, mouth - r * 0.09, f.headY + r * 0.58);
    cairo_line_to(context, mouth + r * 0.09, f.headY + r * 0.58);
  }
  cairo_set_source_rgb(context, 0.35, 0.1, 0.08);
  cairo_set_line_width(context, f.line * 0.9);
  cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(context);
}

// The fringe over the brow, in the style's cut.
void paintFringe(Canvas& canvas, const Frame& f, const Figure& figure) {
  cairo_t* context = canvas.context();
  const double r = f.headR;
  const double top = f.headY - r * 1.02;
  cairo_new_path(context);
  cairo_move_to(context, f.cx - r * 1.04, f.headY + r * 0.2);
  cairo_curve_to(context, f.cx - r * 1.1, f.headY - r * 0.7, f.cx - r * 0.6, top, f.cx, top);
  cairo_curve_to(context, f.cx + r * 0.6, top, f.cx + r * 1.1, f.headY - r * 0.7, f.cx + r * 1.04, f.headY + r * 0.2);
  if (figure.hairStyle == Hair::spiky) {
    // Points across the brow.
    const int points = 5;
    for (int point = points; point >= 0; --point) {
      const double x = f.cx - r * 0.95 + point * (r * 1.9 / points);
      cairo_line_to(context, x, f.headY - r * (point % 2 == 0 ? 0.08 : 0.42));
    }
  } else {
    cairo_curve_to(context, f.cx + r * 0.8, f.headY - r * 0.2, f.cx + r * 0.5, f.headY - r * 0.35, f.cx + r * 0.25,
                   f.headY - r * 0.3);
    cairo_curve_to(context, f.cx + r * 0.1, f.headY - r * 0.5, f.cx - r * 0.3, f.headY - r * 0.2, f.cx - r * 0.45,
                   f.headY - r * 0.35);
    cairo_curve_to(context, f.cx - r * 0.65, f.headY - r * 0.15, f.cx - r * 0.9, f.headY - r * 0.1, f.cx - r * 1.04,
                   f.headY + r * 0.2);
  }
  cairo_close_path(context);
  shadePath(canvas, {f.cx - r, top, 2 * r, r * 1.2}, colourShade(figure.hair, f.line, 0.35));
  if (figure.hairStyle == Hair::spiky) {
    // Two tufts that stand up.
    for (const int side : {-1, 1}) {
      cairo_new_path(context);
      cairo_move_to(context, f.cx + side * r * 0.1, top + r * 0.08);
      cairo_line_to(context, f.cx + side * r * 0.5, top - r * 0.35);
      cairo_line_to(context, f.cx + side * r * 0.55, top + r * 0.18);
      cairo_close_path(context);
      shadePath(canvas, {f.cx - r, top - r * 0.35, 2 * r, r * 0.6}, colourShade(figure.hair, f.line, 0.35));
    }
  }
}

void paintHeadgear(Canvas& canvas, const Frame& f, const Figure& figure) {
  cairo_t* context = canvas.context();
  const double r = f.headR;
  const double top = f.headY - r * 1.02;
  const Shade metal = colourShade(figure.accent, f.line, 0.5);
  switch (figure.headgear) {
    case Headgear::none: return;
    case Headgear::hood: {
      cairo_new_path(context);
      cairo_move_to(context, f.cx - r * 1.2, f.headY + r * 0.9);
      cairo_curve_to(context, f.cx - r * 1.35, f.headY - r * 0.6, f.cx - r * 0.7, top - r * 0.25, f.cx, top - r * 0.25);
      cairo_curve_to(context, f.cx + r * 0.7, top - r * 0.25, f.cx + r * 1.35, f.headY - r * 0.6, f.cx + r * 1.2,
                     f.headY + r * 0.9);
      cairo_curve_to(context, f.cx + r * 1.0, f.headY, f.cx + r * 0.7, f.headY - r * 0.55, f.cx, f.headY - r * 0.62);
      cairo_curve_to(context, f.cx - r * 0.7, f.headY - r * 0.55, f.cx - r * 1.0, f.headY, f.cx - r * 1.2,
                     f.headY + r * 0.9);
      cairo_close_path(context);
      shadePath(canvas, {f.cx - r, top - r * 0.25, 2 * r, r * 2}, colourShade(figure.cloak, f.line, 0.3));
      return;
    }
    case Headgear::crown: {
      cairo_new_path(context);
      const double base = top + r * 0.2;
      cairo_move_to(context, f.cx - r * 0.45, base);
      for (int point = 0; point < 5; ++point) {
        const double x = f.cx - r * 0.45 + point * r * 0.225;
        cairo_line_to(context, x + r * 0.1125, base - r * (point % 2 == 0 ? 0.42 : 0.28));
        cairo_line_to(context, x + r * 0.225, base - r * 0.12);
      }
      cairo_line_to(context, f.cx + r * 0.45, base);
      cairo_close_path(context);
      shadePath(canvas, {f.cx - r * 0.45, base - r * 0.42, r * 0.9, r * 0.42}, metal);
      gemPath(canvas, f.cx, base - r * 0.13, r * 0.16, r * 0.14);
      shadePath(canvas, {f.cx - r * 0.08, base - r * 0.2, r * 0.16, r * 0.14}, shade::berry());
      return;
    }
    case Headgear::horns: {
      for (const int side : {-1, 1}) {
        cairo_new_path(context);
        cairo_move_to(context, f.cx + side * r * 0.45, top + r * 0.25);
        cairo_curve_to(context, f.cx + side * r * 0.75, top - r * 0.1, f.cx + side * r * 0.95, top - r * 0.35,
                       f.cx + side * r * 0.85, top - r * 0.6);
        cairo_curve_to(context, f.cx + side * r * 1.15, top - r * 0.2, f.cx + side * r * 0.95, top + r * 0.3,
                       f.cx + side * r * 0.78, top + r * 0.45);
        cairo_close_path(context);
        shadePath(canvas, {f.cx - r, top - r * 0.6, 2 * r, r}, colourShade(rgb(0xe8dcc0), f.line, 0.4));
      }
      return;
    }
    case Headgear::witchHat: {
      cairo_new_path(context);
      ellipsePath(canvas, f.cx, top + r * 0.3, r * 1.25, r * 0.22);
      shadePath(canvas, {f.cx - r * 1.25, top + r * 0.08, r * 2.5, r * 0.44},
                colourShade(figure.cloak.lighter(-0.2), f.line, 0.2));
      cairo_new_path(context);
      cairo_move_to(context, f.cx - r * 0.7, top + r * 0.3);
      cairo_curve_to(context, f.cx - r * 0.4, top - r * 0.4, f.cx + r * 0.1, top - r * 0.9, f.cx + r * 0.75,
                     top - r * 0.95);
      cairo_curve_to(context, f.cx + r * 0.35, top - r * 0.6, f.cx + r * 0.6, top - r * 0.1, f.cx + r * 0.7,
                     top + r * 0.3);
      cairo_close_path(context);
      shadePath(canvas, {f.cx - r * 0.7, top - r * 0.95, r * 1.45, r * 1.25},
                colourShade(figure.cloak.lighter(-0.1), f.line, 0.3));
      shadedBox(canvas, {f.cx - r * 0.66, top + r * 0.08, r * 1.34, r * 0.16}, r * 0.05, metal);
      return;
    }
    case Headgear::band: {
      cairo_new_path(context);
      cairo_move_to(context, f.cx - r * 0.98, f.headY - r * 0.3);
      cairo_curve_to(context, f.cx - r * 0.5, f.headY - r * 0.62, f.cx + r * 0.5, f.headY - r * 0.62, f.cx + r * 0.98,
                     f.headY - r * 0.3);
      cairo_line_to(context, f.cx + r * 0.96, f.headY - r * 0.12);
      cairo_curve_to(context, f.cx + r * 0.5, f.headY - r * 0.44, f.cx - r * 0.5, f.headY - r * 0.44, f.cx - r * 0.96,
                     f.headY - r * 0.12);
      cairo_close_path(context);
      shadePath(canvas, {f.cx - r, f.headY - r * 0.62, 2 * r, r * 0.5}, metal);
      starPath(canvas, f.cx, f.headY - r * 0.45, r * 0.14, r * 0.06, 4);
      shadePath(canvas, {f.cx - r * 0.14, f.headY - r * 0.6, r * 0.28, r * 0.28}, shade::teal());
      return;
    }
  }
}

}  // namespace

Colour colourFromHex(const std::string& hex, Colour fallback) {
  if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return fallback;
  return rgb(static_cast<unsigned>(std::stoul(hex, nullptr, 16)));
}

Figure figureFromJson(const Json& params) {
  Figure figure;
  figure.skin = colourFromHex(params["skin"].text(""), figure.skin);
  figure.hair = colourFromHex(params["hair"].text(""), figure.hair);
  figure.eyes = colourFromHex(params["eyes"].text(""), figure.eyes);
  figure.cloak = colourFromHex(params["cloak"].text(""), figure.cloak);
  figure.accent = colourFromHex(params["accent"].text(""), figure.accent);
  const std::string hair = params["hairStyle"].text("short");
  figure.hairStyle = hair == "long"    ? Hair::long_
                     : hair == "spiky" ? Hair::spiky
                     : hair == "tied"  ? Hair::tied
                                       : Hair::short_;
  const std::string gear = params["headgear"].text("none");
  figure.headgear = gear == "hood"       ? Headgear::hood
                    : gear == "crown"    ? Headgear::crown
                    : gear == "horns"    ? Headgear::horns
                    : gear == "witchHat" ? Headgear::witchHat
                    : gear == "band"     ? Headgear::band
                                         : Headgear::none;
  figure.smile = params["smile"].isNull() || params["smile"].flag();
  return figure;
}

void paintHead(Canvas& canvas, double cx, double cy, double r, const Figure& figure) {
  paintHeadBack(canvas, cx, cy, r, figure);
  paintHeadFront(canvas, cx, cy, r, figure);
}

void paintHeadBack(Canvas& canvas, double cx, double cy, double r, const Figure& figure) {
  paintBackHair(canvas, {cx, cy, r, std::max(1.0, r * 0.06), cy + r}, figure);
}

void paintHeadFront(Canvas& canvas, double cx, double cy, double r, const Figure& figure, double turn) {
  const Frame frame{cx, cy, r, std::max(1.0, r * 0.06), cy + r, std::clamp(turn, 0.0, 1.0)};
  paintFace(canvas, frame, figure);
  paintFringe(canvas, frame, figure);
  paintHeadgear(canvas, frame, figure);
}

void paintFigure(Canvas& canvas, Box box, const Figure& figure) {
  const double r = std::min(box.w * 0.36, box.h * 0.33);
  const Frame frame{box.cx(), box.y + box.h * 0.46, r, std::max(1.0, r * 0.05), box.y + box.h};
  paintBackHair(canvas, frame, figure);
  paintBody(canvas, frame, figure);
  paintFace(canvas, frame, figure);
  paintFringe(canvas, frame, figure);
  paintHeadgear(canvas, frame, figure);
}

}  // namespace hm::assets
