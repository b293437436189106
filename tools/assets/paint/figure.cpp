/*
 * Paints a character from a Figure, as a bust in a box, as a head alone, or as a head in a back
 * and a front layer with room for a body between them. figureFromJson fills the Figure, and each
 * painter turns its position into one set of measures, from which the parts take their sizes as
 * multiples of the head's radius. Parts go on from back to front, and that order alone decides
 * what covers what: back hair, cloak, ears, face, fringe, headgear. Nothing is remembered between
 * calls except what is on the canvas.
 */
#include "assets/paint/figure.h"

#include "assets/paint/figure_parts.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <utility>

namespace hm::assets {
namespace {

using figure_parts::ellipse;
using figure_parts::shadeOf;
using Frame = figure_parts::Measures;

// The neck edge lies at 0.95 of the radius below the head's centre, a little inside the head, so
// the face painted later covers it and no gap opens at the chin.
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
            shadeOf(figure.cloak, f.line, 0.25));
  // The collar's trim and its clasp.
  cairo_new_path(context);
  cairo_move_to(context, f.cx - r * 0.55, f.headY + r * 1.0);
  cairo_curve_to(context, f.cx - r * 0.2, f.headY + r * 1.35, f.cx + r * 0.2, f.headY + r * 1.35, f.cx + r * 0.55,
                 f.headY + r * 1.0);
  cairo_set_line_width(context, r * 0.12);
  cairo_set_source_rgba(context, figure.accent.r, figure.accent.g, figure.accent.b, 1);
  cairo_stroke(context);
  // The stroke has cleared the path, so the arc starts a fresh one. The clasp hangs at the lowest
  // point of the trim, (1.0 + 3 * 1.35 + 3 * 1.35 + 1.0) / 8 = 1.26 radii below the head's centre.
  cairo_arc(context, f.cx, f.headY + r * 1.26, r * 0.1, 0, kTau);
  shadePath(canvas, {f.cx - r * 0.1, f.headY + r * 1.16, r * 0.2, r * 0.2}, shadeOf(figure.accent, f.line * 0.6, 0.5));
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
    shadePath(canvas, {f.cx - r, f.headY, 2 * r, r * 1.55}, shadeOf(figure.hair, f.line, 0.15));
  } else if (figure.hairStyle == Hair::tied) {
    // The knot reaches from 0.95 - 0.32 = 0.63 to 1.27 radii right of the middle. Its inner part
    // disappears behind the head; short and spiky hair add nothing at the back.
    ellipse(context, f.cx + r * 0.95, f.headY - r * 0.55, r * 0.32, r * 0.42);
    shadePath(canvas, {f.cx + r * 0.6, f.headY - r, r * 0.7, r * 0.9}, shadeOf(figure.hair, f.line, 0.3));
  }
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
    // The outline has just come over the crown to the right temple, so the points are counted down
    // to travel back leftwards; counting up would make it cross itself. Odd points are notches
    // 0.42 radii above the head's centre, even ones are tips at 0.08.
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
  shadePath(canvas, {f.cx - r, top, 2 * r, r * 1.2}, shadeOf(figure.hair, f.line, 0.35));
  if (figure.hairStyle == Hair::spiky) {
    // Two tufts that stand up.
    for (const int side : {-1, 1}) {
      cairo_new_path(context);
      // Each tuft starts below the crown's top, so its foot merges with the hair. Its tip is 1.02
      // + 0.35 = 1.37 radii above the head's centre; in paintFigure that is at most 1.37 * 0.33 =
      // 0.452 of the box height, just within the 0.46 there is.
      cairo_move_to(context, f.cx + side * r * 0.1, top + r * 0.08);
      cairo_line_to(context, f.cx + side * r * 0.5, top - r * 0.35);
      cairo_line_to(context, f.cx + side * r * 0.55, top + r * 0.18);
      cairo_close_path(context);
      shadePath(canvas, {f.cx - r, top - r * 0.35, 2 * r, r * 0.6}, shadeOf(figure.hair, f.line, 0.35));
    }
  }
}

}  // namespace

namespace figure_parts {

// Derives a part's tones from its one base colour, so a Figure has to name no shadow or outline
// colours.
Shade shadeOf(Colour colour, double outlineWidth, double highlight) {
  return {colour.lighter(0.22), colour.lighter(-0.3), colour.lighter(-0.75), outlineWidth, highlight};
}

void ellipse(cairo_t* context, double cx, double cy, double rx, double ry) { ellipsePath(context, cx, cy, rx, ry); }

}  // namespace figure_parts

Colour colourFromHex(const std::string& hex, Colour fallback) {
  // Checked before std::stoul, which throws when it finds no digits and otherwise accepts a sign,
  // a 0x prefix or trailing rubbish. "c83a3a" passes, while "#c83a3a" has seven characters and
  // gives the fallback.
  if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return fallback;
  return rgb(static_cast<unsigned>(std::stoul(hex, nullptr, 16)));
}

Figure figureFromJson(const Json& params) {
  Figure figure;
  // The field's present value is passed as the fallback, so an unusable colour leaves the Figure's
  // default in place.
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
  static constexpr std::pair<std::string_view, Headgear> kGear[] = {
      {"hood", Headgear::hood},           {"crown", Headgear::crown},     {"horns", Headgear::horns},
      {"witchHat", Headgear::witchHat},   {"band", Headgear::band},       {"cap", Headgear::cap},
      {"helmet", Headgear::helmet},       {"catEars", Headgear::catEars}, {"foxEars", Headgear::foxEars},
      {"roundEars", Headgear::roundEars}, {"ribbon", Headgear::ribbon},   {"tiara", Headgear::tiara},
      {"halo", Headgear::halo},           {"bandana", Headgear::bandana}, {"flower", Headgear::flower},
      {"mask", Headgear::mask},           {"chefHat", Headgear::chefHat}};
  const std::string gear = params["headgear"].text("none");
  // A name without a row, "none" among them, leaves the default headgear, so a misspelt one raises
  // no error. New headgear needs a row here to be reachable from the data.
  for (const auto& [name, value] : kGear) {
    if (gear == name) figure.headgear = value;
  }
  static constexpr std::pair<std::string_view, Face> kFaces[] = {{"skull", Face::skull},   {"lizard", Face::lizard},
                                                                 {"tusked", Face::tusked}, {"panda", Face::panda},
                                                                 {"muzzle", Face::muzzle}, {"cyclops", Face::cyclops}};
  const std::string face = params["face"].text("human");
  for (const auto& [name, value] : kFaces) {
    if (face == name) figure.face = value;
  }
  figure.pointedEars = params["ears"].text("") == "pointed";
  // Smiling is the default: a null value counts as yes, and only a value that is present can
  // switch it off.
  figure.smile = params["smile"].isNull() || params["smile"].flag();
  return figure;
}

void paintHeadgear(Canvas& canvas, double cx, double cy, double r, const Figure& figure) {
  figure_parts::paintHeadgear(canvas, {cx, cy, r, std::max(1.0, r * 0.06), cy + r}, figure);
}

void paintHead(Canvas& canvas, double cx, double cy, double r, const Figure& figure) {
  // The outline is 0.06 of the radius but never under one pixel: a radius of 50 gives 3, one of 10
  // gives 1 and not 0.6. With no body to paint, the bottom is simply the chin.
  const Frame frame{cx, cy, r, std::max(1.0, r * 0.06), cy + r};
  paintBackHair(canvas, frame, figure);
  figure_parts::paintEars(canvas, frame, figure);
  figure_parts::paintFace(canvas, frame, figure);
  paintFringe(canvas, frame, figure);
  figure_parts::paintHeadgear(canvas, frame, figure);
}

// For a body painted between the layers: call this, paint the body, then call paintHeadFront with
// the same centre and radius. Together the two paint the same parts in the same order as
// paintHead.
void paintHeadBack(Canvas& canvas, double cx, double cy, double r, const Figure& figure) {
  paintBackHair(canvas, {cx, cy, r, std::max(1.0, r * 0.06), cy + r}, figure);
}

// The face is drawn full on; a standing figure's slight turn shows in its body and what it carries.
void paintHeadFront(Canvas& canvas, double cx, double cy, double r, const Figure& figure, double /*turn*/) {
  const Frame frame{cx, cy, r, std::max(1.0, r * 0.06), cy + r};
  figure_parts::paintEars(canvas, frame, figure);
  figure_parts::paintFace(canvas, frame, figure);
  paintFringe(canvas, frame, figure);
  figure_parts::paintHeadgear(canvas, frame, figure);
}

void paintFigure(Canvas& canvas, Box box, const Figure& figure) {
  // The tighter side sets the radius: a box of 200 by 240 gives min(72, 79.2) = 72. The width
  // factor leaves room for a tied knot, which reaches 1.27 * 0.36 = 0.457 of the width from the
  // middle.
  const double r = std::min(box.w * 0.36, box.h * 0.33);
  const Frame frame{box.cx(), box.y + box.h * 0.46, r, std::max(1.0, r * 0.05), box.y + box.h};
  // Long hair hangs to 1.55 radii and the cloak begins at 0.95, so painting the hair after the
  // cloak would lay it over the shoulders.
  paintBackHair(canvas, frame, figure);
  paintBody(canvas, frame, figure);
  figure_parts::paintEars(canvas, frame, figure);
  figure_parts::paintFace(canvas, frame, figure);
  paintFringe(canvas, frame, figure);
  figure_parts::paintHeadgear(canvas, frame, figure);
}

}  // namespace hm::assets
