// The stories' standing figures: the heroes' large head over a small body in a long coat, turned a little to the
// right, with the one thing each carries, so that the cast reads apart on the stage even where the message window
// covers their feet.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/paint/figure.h"

namespace hm::assets {
namespace {

struct Spot {
  double x = 0, y = 0;
};

void setColour(cairo_t* context, Colour colour) {
  cairo_set_source_rgba(context, colour.r, colour.g, colour.b, colour.a);
}

// A limb or a rod: a round-ended stroke through the points, its outline first and its colour over it, with a paler
// line along the upper side for the light.
void limb(Canvas& canvas, const std::vector<Spot>& points, double width, Colour colour, double line) {
  // The stroke uses up the path, so it is rebuilt for each of the three passes; points must hold
  // at least one entry.
  cairo_t* context = canvas.context();
  const auto path = [&] {
    cairo_new_path(context);
    cairo_move_to(context, points.front().x, points.front().y);
    for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(context, points[i].x, points[i].y);
  };
  cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
  path();
  setColour(context, colour.lighter(-0.75));
  // A width of 20 with a line of 1 strokes 22, which leaves 1 of outline showing on either side.
  cairo_set_line_width(context, width + 2 * line);
  cairo_stroke(context);
  path();
  setColour(context, colour);
  cairo_set_line_width(context, width);
  cairo_stroke(context);
  cairo_save(context);
  // Shifts the path up and to the left; the restore comes before the stroke. At a width of 20 the
  // light is 5.6 wide and moved by 3.6 and 2.4, so it stays within the limb.
  cairo_translate(context, -width * 0.18, -width * 0.12);
  path();
  cairo_restore(context);
  setColour(context, colour.lighter(0.3).withAlpha(0.55));
  cairo_set_line_width(context, width * 0.28);
  cairo_stroke(context);
  cairo_new_path(context);
}

void hand(Canvas& canvas, Spot at, double u, Colour skin, double line) {
  ellipsePath(canvas, at.x, at.y, u * 0.2, u * 0.19);
  shadePath(canvas, {at.x - u * 0.2, at.y - u * 0.2, u * 0.4, u * 0.4}, colourShade(skin, line, 0.25));
}

// The measures of one figure, all from the head's radius `u`.
struct Body {
  // cx and cy are the middle of the head, while soles is a canvas height, not a count of heads;
  // line is the outline width the parts share.
  double cx, cy, u, line, soles;
  // Heads are counted downwards from the middle of the head: with cy at 100 and u at 20, y(3.45)
  // is 169. The soles fall at y(8).
  double y(double inHeads) const { return cy + inHeads * u; }
  double x(double inHeads) const { return cx + inHeads * u; }
};

void paintCape(Canvas& canvas, const Body& b, const Figure& figure) {
  cairo_t* context = canvas.context();
  // Reaches about 1.3 heads out from the middle against the coat's 1, so it shows on both sides
  // although the coat is painted over it.
  cairo_new_path(context);
  cairo_move_to(context, b.x(-0.7), b.y(1.1));
  cairo_curve_to(context, b.x(-1.3), b.y(2.4), b.x(-1.45), b.y(4.8), b.x(-1.2), b.y(6.3));
  cairo_curve_to(context, b.x(-0.5), b.y(6.05), b.x(0.5), b.y(6.4), b.x(1.25), b.y(6.1));
  cairo_curve_to(context, b.x(1.4), b.y(4.6), b.x(1.25), b.y(2.4), b.x(0.7), b.y(1.1));
  cairo_close_path(context);
  shadePath(canvas, {b.x(-1.45), b.y(1.1), 2.9 * b.u, 5.3 * b.u},
            colourShade(figure.accent.lighter(-0.15), b.line, 0.2));
}

// The legs start at 4.6 heads, under a coat that is painted later and hangs to 5.3, so no gap
// shows at the hem.
void paintLegs(Canvas& canvas, const Body& b, const Figure& figure) {
  const Colour trousers = figure.cloak.lighter(-0.55);
  const Colour leather = rgb(0x5a3a22);
  for (const double side : {-1.0, 1.0}) {
    const double left = side < 0 ? b.x(-0.52) : b.x(0.08);
    // The trouser ends half a head above the soles, at 7.5, behind a boot that begins at 7.0.
    shadedBox(canvas, {left, b.y(4.6), 0.44 * b.u, b.soles - b.y(4.6) - 0.5 * b.u}, b.u * 0.12,
              colourShade(trousers, b.line, 0.15));
    // A boot whose toe points the way the figure faces.
    cairo_t* context = canvas.context();
    cairo_new_path(context);
    cairo_move_to(context, left - b.u * 0.04, b.y(7.0));
    cairo_line_to(context, left + b.u * 0.48, b.y(7.0));
    // The boots are not mirrored: both toes reach 0.86 to the right. The first one runs past the
    // start of the second leg, which is painted after it and covers it there.
    cairo_curve_to(context, left + b.u * 0.5, b.y(7.45), left + b.u * 0.86, b.soles - b.u * 0.42, left + b.u * 0.86,
                   b.soles - b.u * 0.16);
    cairo_line_to(context, left + b.u * 0.86, b.soles);
    cairo_line_to(context, left - b.u * 0.06, b.soles);
    cairo_close_path(context);
    shadePath(canvas, {left, b.y(7.0), b.u * 0.9, b.soles - b.y(7.0)}, colourShade(leather, b.line, 0.3));
  }
}

void paintCoat(Canvas& canvas, const Body& b, const Figure& figure, const Standing& standing) {
  cairo_t* context = canvas.context();
  // A spirit has no legs, so its coat runs on to 7.7 heads and takes their place.
  const double hem = standing.spirit ? b.soles - b.u * 0.3 : b.y(5.3);
  cairo_new_path(context);
  cairo_move_to(context, b.x(-0.32), b.y(1.02));
  cairo_curve_to(context, b.x(-0.75), b.y(1.05), b.x(-0.98), b.y(1.25), b.x(-0.98), b.y(1.7));
  cairo_curve_to(context, b.x(-0.95), b.y(2.5), b.x(-0.72), b.y(2.9), b.x(-0.72), b.y(3.3));
  // Both branches pick up at -0.72, 3.3 and must end at 0.72, 3.3, because the right side below
  // continues from there.
  if (standing.spirit) {
    // The coat thins into wisps of mist that trail away.
    cairo_curve_to(context, b.x(-0.9), b.y(4.6), b.x(-0.7), b.y(5.8), b.x(-0.35), hem);
    cairo_curve_to(context, b.x(-0.2), hem - b.u * 0.5, b.x(-0.05), hem - b.u * 0.6, b.x(0.05), hem - b.u * 0.2);
    cairo_curve_to(context, b.x(0.2), hem - b.u * 0.7, b.x(0.45), hem - b.u * 0.5, b.x(0.55), hem - b.u * 0.15);
    cairo_curve_to(context, b.x(0.8), b.y(5.6), b.x(0.9), b.y(4.5), b.x(0.72), b.y(3.3));
  } else {
    cairo_curve_to(context, b.x(-0.85), b.y(4.1), b.x(-1.02), b.y(4.8), b.x(-1.02), hem);
    cairo_curve_to(context, b.x(-0.4), hem + b.u * 0.12, b.x(0.4), hem + b.u * 0.12, b.x(1.02), hem - b.u * 0.05);
    cairo_curve_to(context, b.x(1.02), b.y(4.8), b.x(0.85), b.y(4.1), b.x(0.72), b.y(3.3));
  }
  cairo_curve_to(context, b.x(0.72), b.y(2.9), b.x(0.95), b.y(2.5), b.x(0.98), b.y(1.7));
  cairo_curve_to(context, b.x(0.98), b.y(1.25), b.x(0.75), b.y(1.05), b.x(0.32), b.y(1.02));
  cairo_curve_to(context, b.x(0.15), b.y(1.3), b.x(-0.15), b.y(1.3), b.x(-0.32), b.y(1.02));
  cairo_close_path(context);
  // shadePath strokes its outline in one colour, while the spirit's fill and outline both have to
  // fade out towards the hem, so they get gradients of their own. The fill uses up the path, hence
  // the copy for the stroke.
  if (standing.spirit) {
    cairo_path_t* outline = cairo_copy_path(context);
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, b.y(1), 0, hem);
    const Colour top = figure.cloak.lighter(0.22);
    const Colour low = figure.cloak.lighter(-0.2);
    cairo_pattern_add_color_stop_rgba(fade, 0, top.r, top.g, top.b, 1);
    // The coat is nearly solid down to 0.55 of the way, about 4.7 heads, and gone at the hem.
    cairo_pattern_add_color_stop_rgba(fade, 0.55, low.r, low.g, low.b, 0.95);
    cairo_pattern_add_color_stop_rgba(fade, 1, low.r, low.g, low.b, 0);
    cairo_set_source(context, fade);
    cairo_fill(context);
    cairo_pattern_destroy(fade);
    cairo_append_path(context, outline);
    cairo_path_destroy(outline);
    cairo_pattern_t* edge = cairo_pattern_create_linear(0, b.y(1), 0, hem);
    const Colour ink = figure.cloak.lighter(-0.75);
    cairo_pattern_add_color_stop_rgba(edge, 0, ink.r, ink.g, ink.b, 1);
    cairo_pattern_add_color_stop_rgba(edge, 0.6, ink.r, ink.g, ink.b, 0.8);
    cairo_pattern_add_color_stop_rgba(edge, 1, ink.r, ink.g, ink.b, 0);
    cairo_set_source(context, edge);
    cairo_set_line_width(context, b.line);
    cairo_stroke(context);
    cairo_pattern_destroy(edge);
  } else {
    shadePath(canvas, {b.x(-1), b.y(1), 2 * b.u, hem - b.y(1)}, colourShade(figure.cloak, b.line, 0.25));
  }
  // The coat closes a little right of the middle, as the body is turned that way; the trim runs down its edge.
  const Colour trim = figure.accent;
  cairo_new_path(context);
  cairo_move_to(context, b.x(0.22), b.y(1.25));
  // On a spirit the trim stops at 4.6 heads, just before the coat begins to vanish; it is one
  // solid colour and would hang in the air below that.
  cairo_curve_to(context, b.x(0.3), b.y(2.5), b.x(0.26), b.y(3.8), b.x(0.36), standing.spirit ? b.y(4.6) : hem);
  setColour(context, trim);
  cairo_set_line_width(context, b.u * 0.08);
  cairo_stroke(context);
  cairo_new_path(context);
  cairo_move_to(context, b.x(-0.34), b.y(1.05));
  cairo_curve_to(context, b.x(-0.15), b.y(1.38), b.x(0.15), b.y(1.38), b.x(0.34), b.y(1.05));
  cairo_set_line_width(context, b.u * 0.1);
  cairo_stroke(context);
  // The belt and its buckle.
  cairo_rectangle(context, b.x(-0.74), b.y(3.18), 1.48 * b.u, 0.24 * b.u);
  // The belt reaches 0.74 to either side and the waist 0.72, so it laps over the edge of the coat.
  shadePath(canvas, {b.x(-0.74), b.y(3.18), 1.48 * b.u, 0.24 * b.u}, colourShade(rgb(0x4a2c1a), b.line * 0.7, 0.2));
  cairo_rectangle(context, b.x(0.18), b.y(3.13), 0.3 * b.u, 0.34 * b.u);
  shadePath(canvas, {b.x(0.18), b.y(3.13), 0.3 * b.u, 0.34 * b.u}, colourShade(trim, b.line * 0.7, 0.5));
}

// What the front hand carries, drawn before the hand that grips it (the shield after it, since it covers the arm).
void paintHeld(Canvas& canvas, const Body& b, Spot h, Holding holds, const Figure& figure) {
  cairo_t* context = canvas.context();
  const double u = b.u;
  const Colour steel = rgb(0xdfe6ee);
  const Colour wood = rgb(0x7a4a24);
  switch (holds) {
    case Holding::none:
    case Holding::shield: return;
    case Holding::sword:
    case Holding::blade: {
      // A sword held low and pointing ahead, or a ceremonial blade held upright.
      const bool upright = holds == Holding::blade;
      const Spot tip = upright ? Spot{h.x + u * 0.12, h.y - u * 3.0} : Spot{h.x + u * 0.5, h.y + u * 2.3};
      const Spot guard = upright ? Spot{h.x + u * 0.01, h.y - u * 0.3} : Spot{h.x + u * 0.1, h.y + u * 0.25};
      cairo_new_path(context);
      const double dx = tip.x - guard.x, dy = tip.y - guard.y, len = std::hypot(dx, dy);
      // The direction from guard to tip, turned a quarter and cut to 0.11 heads, gives half the
      // blade's width, so one outline serves the lowered sword and the upright blade. For a tip
      // straight below the guard, nx is -0.11 u and ny is 0.
      const double nx = -dy / len * u * 0.11, ny = dx / len * u * 0.11;
      cairo_move_to(context, guard.x + nx, guard.y + ny);
      // The edges run parallel until 0.25 heads before the tip, then close to a point.
      cairo_line_to(context, tip.x - dx / len * u * 0.25 + nx, tip.y - dy / len * u * 0.25 + ny);
      cairo_line_to(context, tip.x, tip.y);
      cairo_line_to(context, tip.x - dx / len * u * 0.25 - nx, tip.y - dy / len * u * 0.25 - ny);
      cairo_line_to(context, guard.x - nx, guard.y - ny);
      cairo_close_path(context);
      // The tip may lie above or below the guard, so the box takes the smaller of each coordinate
      // as its corner.
      shadePath(canvas, {std::min(guard.x, tip.x), std::min(guard.y, tip.y), std::abs(dx) + u * 0.2, std::abs(dy)},
                colourShade(steel, b.line, 0.6));
      limb(canvas, {{guard.x - nx * 3.2, guard.y - ny * 3.2}, {guard.x + nx * 3.2, guard.y + ny * 3.2}}, u * 0.13,
           figure.accent, b.line * 0.7);
      // The grip passes through the hand and ends 0.25 heads behind it; the hand is painted
      // afterwards and closes over it.
      limb(canvas, {{h.x - dx / len * u * 0.25, h.y - dy / len * u * 0.25}, {guard.x, guard.y}}, u * 0.12,
           rgb(0x4a2c1a), b.line * 0.6);
      return;
    }
    case Holding::staff: return;  // held out beside the head, so it is painted after it
    case Holding::hammer: {
      limb(canvas, {{h.x - u * 0.05, h.y + u * 0.7}, {h.x + u * 0.15, h.y - u * 1.9}}, u * 0.14, wood, b.line * 0.7);
      cairo_save(context);
      cairo_translate(context, h.x + u * 0.17, h.y - u * 2.05);
      // The head tilts by 0.08 radians to match the shaft, which leans 0.2 over 2.6. The restore
      // comes before shading, so the light still falls straight down.
      cairo_rotate(context, 0.08);
      cairo_rectangle(context, -u * 0.55, -u * 0.28, u * 1.1, u * 0.56);
      cairo_restore(context);
      shadePath(canvas, {h.x - u * 0.4, h.y - u * 2.35, u * 1.1, u * 0.56}, colourShade(rgb(0x8a929c), b.line, 0.45));
      return;
    }
    case Holding::bell: {
      limb(canvas, {{h.x, h.y - u * 0.35}, {h.x, h.y + u * 0.3}}, u * 0.12, wood, b.line * 0.6);
      cairo_new_path(context);
      cairo_move_to(context, h.x - u * 0.14, h.y + u * 0.25);
      cairo_curve_to(context, h.x - u * 0.35, h.y + u * 0.35, h.x - u * 0.3, h.y + u * 0.8, h.x - u * 0.5,
                     h.y + u * 1.0);
      cairo_line_to(context, h.x + u * 0.5, h.y + u * 1.0);
      cairo_curve_to(context, h.x + u * 0.3, h.y + u * 0.8, h.x + u * 0.35, h.y + u * 0.35, h.x + u * 0.14,
                     h.y + u * 0.25);
      cairo_close_path(context);
      shadePath(canvas, {h.x - u * 0.5, h.y + u * 0.25, u, u * 0.75}, colourShade(rgb(0xe0b050), b.line, 0.55));
      ellipsePath(canvas, h.x, h.y + u * 1.08, u * 0.1, u * 0.1);
      shadePath(canvas, {h.x - u * 0.1, h.y + u * 0.98, u * 0.2, u * 0.2}, colourShade(rgb(0xa8772a), b.line * 0.6));
      return;
    }
    case Holding::spyglass: {
      // Raised ahead, towards what the captain is looking out for: three brass tubes, each wider than the last.
      const Spot from{h.x - u * 0.25, h.y + u * 0.35};
      const Spot to{h.x + u * 0.6, h.y - u * 0.95};
      // The tubes are 0.18, 0.24 and 0.30 heads wide and share end points; each wider one is
      // painted over the round end of the one before, which hides the joint.
      for (int piece = 0; piece < 3; ++piece) {
        const double a = piece / 3.0, z = (piece + 1) / 3.0;
        limb(canvas,
             {{from.x + (to.x - from.x) * a, from.y + (to.y - from.y) * a},
              {from.x + (to.x - from.x) * z, from.y + (to.y - from.y) * z}},
             u * (0.18 + 0.06 * piece), rgb(0xd8a848), b.line * 0.7);
      }
      limb(canvas, {{to.x - u * 0.04, to.y + u * 0.07}, {to.x + u * 0.02, to.y - u * 0.03}}, u * 0.34, rgb(0x3a2a1a),
           b.line * 0.6);
      return;
    }
    case Holding::mirror: {
      limb(canvas, {{h.x, h.y + u * 0.25}, {h.x + u * 0.12, h.y - u * 0.55}}, u * 0.13, figure.accent, b.line * 0.6);
      const Spot disc{h.x + u * 0.22, h.y - u * 1.05};
      ellipsePath(canvas, disc.x, disc.y, u * 0.5, u * 0.5);
      shadePath(canvas, {disc.x - u * 0.5, disc.y - u * 0.5, u, u}, colourShade(figure.accent, b.line, 0.5));
      // Leaves 0.12 heads of frame showing around the glass, which gets its own blue gradient and
      // no outline.
      ellipsePath(canvas, disc.x, disc.y, u * 0.38, u * 0.38);
      cairo_pattern_t* sky = cairo_pattern_create_linear(0, disc.y - u * 0.38, 0, disc.y + u * 0.38);
      cairo_pattern_add_color_stop_rgb(sky, 0, 0.42, 0.72, 0.94);
      cairo_pattern_add_color_stop_rgb(sky, 1, 0.85, 0.94, 1);
      cairo_set_source(context, sky);
      cairo_fill(context);
      cairo_pattern_destroy(sky);
      ellipsePath(canvas, disc.x - u * 0.12, disc.y - u * 0.12, u * 0.09, u * 0.06);
      cairo_set_source_rgba(context, 1, 1, 1, 0.9);
      cairo_fill(context);
      return;
    }
  }
}

void paintShield(Canvas& canvas, const Body& b, Spot h, const Figure& figure) {
  const double u = b.u;
  // Set back and up from the hand to cover the forearm; with a radius of 0.95 heads it hides the
  // hand as well.
  const Spot centre{h.x - u * 0.3, h.y - u * 0.35};
  const double radius = u * 0.95;
  cairo_t* context = canvas.context();
  ellipsePath(canvas, centre.x, centre.y, radius, radius);
  shadePath(canvas, {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius},
            colourShade(figure.cloak.lighter(-0.1), b.line * 1.2, 0.3));
  ellipsePath(canvas, centre.x, centre.y, radius * 0.82, radius * 0.82);
  setColour(context, figure.accent);
  cairo_set_line_width(context, u * 0.1);
  cairo_stroke(context);
  ellipsePath(canvas, centre.x, centre.y, radius * 0.26, radius * 0.26);
  shadePath(canvas, {centre.x - radius * 0.26, centre.y - radius * 0.26, radius * 0.52, radius * 0.52},
            colourShade(figure.accent, b.line, 0.6));
}

// A staff held out beside the head, a lit lantern at its tip: painted over the head, which it never crosses.
void paintStaff(Canvas& canvas, const Body& b, Spot h, const Figure& figure) {
  cairo_t* context = canvas.context();
  const double u = b.u;
  const double x = h.x + u * 0.12;
  // The shaft ends at -0.1 heads, where the lantern's lower rail, from -0.2 to -0.08, covers its
  // top.
  limb(canvas, {{x, b.soles - u * 0.1}, {x, b.y(-0.1)}}, u * 0.14, rgb(0x7a4a24), b.line * 0.7);
  const Spot lamp{x, b.y(-0.5)};
  // The glow goes first, so that the lantern stays solid against it.
  glow(canvas, lamp.x, lamp.y, u * 0.7, rgb(0xffd878, 0.55));
  cairo_rectangle(context, lamp.x - u * 0.24, lamp.y - u * 0.3, u * 0.48, u * 0.6);
  shadePath(canvas, {lamp.x - u * 0.24, lamp.y - u * 0.3, u * 0.48, u * 0.6}, colourShade(rgb(0xffe7a0), b.line, 0.5));
  for (const double dy : {-0.36, 0.36}) {
    cairo_rectangle(context, lamp.x - u * 0.3, lamp.y + dy * u - u * 0.06, u * 0.6, u * 0.12);
    shadePath(canvas, {lamp.x - u * 0.3, lamp.y + dy * u - u * 0.06, u * 0.6, u * 0.12},
              colourShade(figure.accent, b.line * 0.7, 0.4));
  }
}

}  // namespace

Standing standingFromJson(const Json& params) {
  Standing standing;
  const std::string holds = params["holds"].text("none");
  // An unknown or misspelt name ends up as none and raises no error, so an empty hand may come
  // from a typing mistake in the data. A new kind needs a branch here and a case in paintHeld.
  standing.holds = holds == "sword"      ? Holding::sword
                   : holds == "blade"    ? Holding::blade
                   : holds == "staff"    ? Holding::staff
                   : holds == "shield"   ? Holding::shield
                   : holds == "hammer"   ? Holding::hammer
                   : holds == "bell"     ? Holding::bell
                   : holds == "spyglass" ? Holding::spyglass
                   : holds == "mirror"   ? Holding::mirror
                                         : Holding::none;
  standing.spirit = params["spirit"].flag();
  standing.cape = params["cape"].flag();
  return standing;
}

// Height and width each limit the head radius and the smaller wins, so the figure fits a narrow
// box as well as a low one. A box of 300 by 600 gives 60 by height against 90 by width; the middle
// of the head is then 480 above the soles, 120 below the top of the box.
void paintStandingFigure(Canvas& canvas, Box box, const Figure& figure, const Standing& standing) {
  // Nine and a bit head radii from the top of the hair to the soles, and room above for a hat.
  const double u = std::min(box.h / 10, box.w * 0.3);
  const double soles = box.y + box.h;
  // The outline is a twentieth of the head radius but no thinner than 1: 3 for a radius of 60, 1
  // for one of 12.
  const Body b{box.x + box.w * 0.47, soles - 8 * u, u, std::max(1.0, u * 0.05), soles};
  const Spot nearHand{b.x(-1.02), b.y(3.45)};
  const Spot frontHand{b.x(1.0), b.y(3.0)};

  // From here on the order is depth: later parts cover earlier ones, so moving a call changes what
  // hides what.
  if (standing.cape) paintCape(canvas, b, figure);
  paintHeadBack(canvas, b.cx, b.cy, u, figure);
  if (!standing.spirit) paintLegs(canvas, b, figure);
  // The neck, under the collar.
  cairo_rectangle(canvas.context(), b.x(-0.2), b.y(0.7), 0.4 * u, 0.5 * u);
  // A darker skin tone without a sheen sets the neck apart from the face above it.
  shadePath(canvas, {b.x(-0.2), b.y(0.7), 0.4 * u, 0.5 * u}, colourShade(figure.skin.lighter(-0.12), b.line, 0));
  paintCoat(canvas, b, figure, standing);

  // Slightly darker than the coat, so the arms stand out where they cross it.
  const Colour sleeve = figure.cloak.lighter(-0.08);
  limb(canvas, {{b.x(-0.8), b.y(1.45)}, {b.x(-0.95), b.y(2.4)}, {nearHand.x, nearHand.y - u * 0.15}}, u * 0.42, sleeve,
       b.line);
  hand(canvas, nearHand, u, figure.skin, b.line);
  paintHeld(canvas, b, frontHand, standing.holds, figure);
  limb(canvas, {{b.x(0.78), b.y(1.45)}, {b.x(0.95), b.y(2.5)}, {frontHand.x - u * 0.1, frontHand.y + u * 0.02}},
       u * 0.42, sleeve, b.line);
  hand(canvas, frontHand, u, figure.skin, b.line);
  if (standing.holds == Holding::shield) paintShield(canvas, b, frontHand, figure);

  paintHeadFront(canvas, b.cx, b.cy, u, figure, 0.45);
  if (standing.holds == Holding::staff) {
    paintStaff(canvas, b, frontHand, figure);
    // The staff was painted over the hand drawn earlier, so the hand is drawn again to grip it.
    hand(canvas, frontHand, u, figure.skin, b.line);
  }
}

}  // namespace hm::assets
