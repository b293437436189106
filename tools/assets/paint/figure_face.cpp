// The figure's face: a child's large eyes and small mouth, or the face of a monster or an animal folk (a skull, a
// lizard's snout, an orc's tusks, a panda's patches, a cat's muzzle, a cyclops's one eye), and ears that stand out.
#include <cairo.h>

#include <numbers>

#include "assets/paint/figure_parts.h"

namespace hm::assets::figure_parts {
namespace {

// Paints the head oval and then the features picked by the figure's face, with positions and sizes
// given in head radii from the centre (f.cx, f.headY), so a face keeps its proportions at any
// scale. paintFace runs in three stages: what lies under the eyes, the eyes, then what lies over
// them; skull and cyclops leave after the first. paintEars has to be called before paintFace,
// because the head oval hides the inner corners of the ears. The helpers draw on one shared cairo
// context and leave their colour and line width set on it, so each sets its own before painting.
constexpr double kPi = std::numbers::pi;

void setColour(cairo_t* c, Colour colour) { cairo_set_source_rgba(c, colour.r, colour.g, colour.b, colour.a); }

// One eye, each with an iris, a pupil and two glints; `slit` draws a reptile's pupil.
void eye(Canvas& canvas, const Measures& f, const Figure& figure, double ex, double ey, double size, bool slit) {
  cairo_t* c = canvas.context();
  // From here on r is the eye's own scale, not the head radius. At size 1 the white is 0.17 by
  // 0.24 head radii; the cyclops passes 1.7 and gets about 0.29 by 0.41. The outline width stays
  // tied to f.line and does not grow with it.
  const double r = f.headR * size;
  ellipse(c, ex, ey, r * 0.17, r * 0.24);
  cairo_set_source_rgb(c, 1, 1, 1);
  // The path is kept so that the outline below follows the same oval.
  cairo_fill_preserve(c);
  cairo_set_source_rgba(c, 0.1, 0.05, 0.05, 1);
  cairo_set_line_width(c, f.line * 0.8);
  cairo_stroke(c);
  ellipse(c, ex, ey + r * 0.03, r * 0.13, r * 0.19);
  // The gradient runs from dark at the top to light at the bottom, as if the lid cast a shadow.
  // Its ends lie just outside the iris, which spans -0.16 to 0.22 of r.
  cairo_pattern_t* iris = cairo_pattern_create_linear(0, ey - r * 0.2, 0, ey + r * 0.2);
  const Colour light = figure.eyes.lighter(0.35);
  const Colour dark = figure.eyes.lighter(-0.45);
  cairo_pattern_add_color_stop_rgb(iris, 0, dark.r, dark.g, dark.b);
  cairo_pattern_add_color_stop_rgb(iris, 1, light.r, light.g, light.b);
  cairo_set_source(c, iris);
  cairo_fill(c);
  // The context holds its own reference to the pattern, so this only gives up ours; without it
  // every eye would leak one.
  cairo_pattern_destroy(iris);
  // A slit is both narrower and taller than a round pupil: 0.025 by 0.14 of r against 0.06 by
  // 0.09.
  ellipse(c, ex, ey + r * 0.05, slit ? r * 0.025 : r * 0.06, r * (slit ? 0.14 : 0.09));
  cairo_set_source_rgb(c, 0.06, 0.03, 0.05);
  cairo_fill(c);
  ellipse(c, ex - r * 0.05, ey - r * 0.07, r * 0.05, r * 0.06);
  cairo_set_source_rgba(c, 1, 1, 1, 0.95);
  cairo_fill(c);
  // The second glint reuses the white set for the first, since a fill clears the path but not the
  // source colour.
  ellipse(c, ex + r * 0.05, ey + r * 0.1, r * 0.025, r * 0.025);
  cairo_fill(c);
}

void mouth(Canvas& canvas, const Measures& f, const Figure& figure, double dy) {
  cairo_t* c = canvas.context();
  const double r = f.headR;
  // cairo_arc draws a line from the current point if there is one, so a leftover path would add a
  // stray stroke to the smile.
  cairo_new_path(c);
  if (figure.smile) {
    // Angles grow from the right towards the bottom, so 0.15 to 0.85 of pi is the lower part of
    // the circle and curves as a smile. With dy 0 it bottoms out at 0.60 r, close to the straight
    // mouth's 0.58.
    cairo_arc(c, f.cx, f.headY + r * (0.48 + dy), r * 0.12, 0.15 * kPi, 0.85 * kPi);
  } else {
    cairo_move_to(c, f.cx - r * 0.09, f.headY + r * (0.58 + dy));
    cairo_line_to(c, f.cx + r * 0.09, f.headY + r * (0.58 + dy));
  }
  cairo_set_source_rgb(c, 0.35, 0.1, 0.08);
  cairo_set_line_width(c, f.line * 0.9);
  cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(c);
}

void cheeks(Canvas& canvas, const Measures& f) {
  cairo_t* c = canvas.context();
  for (const int side : {-1, 1}) {
    ellipse(c, f.cx + side * f.headR * 0.62, f.headY + f.headR * 0.5, f.headR * 0.13, f.headR * 0.07);
    // Under half opaque, so the shading of the skin shows through the blush.
    cairo_set_source_rgba(c, 0.95, 0.45, 0.45, 0.45);
    cairo_fill(c);
  }
}

void skull(Canvas& canvas, const Measures& f, const Figure& figure) {
  cairo_t* c = canvas.context();
  const double r = f.headR;
  // Dark sockets with a glint of the eye colour deep inside, a nose hole and a row of teeth.
  for (const int side : {-1, 1}) {
    ellipse(c, f.cx + side * r * 0.36, f.headY + r * 0.2, r * 0.22, r * 0.24);
    setColour(c, rgb(0x1a1014));
    cairo_fill(c);
    ellipse(c, f.cx + side * r * 0.36, f.headY + r * 0.24, r * 0.07, r * 0.08);
    setColour(c, figure.eyes.lighter(0.3));
    cairo_fill(c);
  }
  cairo_new_path(c);
  cairo_move_to(c, f.cx, f.headY + r * 0.38);
  cairo_line_to(c, f.cx - r * 0.07, f.headY + r * 0.52);
  cairo_line_to(c, f.cx + r * 0.07, f.headY + r * 0.52);
  cairo_close_path(c);
  setColour(c, rgb(0x1a1014));
  cairo_fill(c);
  // Five teeth in one path, 0.09 r wide at a step of 0.11 r, which leaves a gap of 0.02 r between
  // neighbours; the row spans 0.265 r to either side of the centre.
  for (int tooth = -2; tooth <= 2; ++tooth) {
    cairo_rectangle(c, f.cx + tooth * r * 0.11 - r * 0.045, f.headY + r * 0.62, r * 0.09, r * 0.14);
  }
  setColour(c, figure.skin.lighter(0.3));
  cairo_fill_preserve(c);
  setColour(c, figure.skin.lighter(-0.6));
  cairo_set_line_width(c, f.line * 0.6);
  cairo_stroke(c);
}

void snout(Canvas& canvas, const Measures& f, const Figure& figure) {
  cairo_t* c = canvas.context();
  const double r = f.headR;
  // The snout runs forward, the way the figure faces, with a nostril and a toothy grin.
  ellipse(c, f.cx + r * 0.55, f.headY + r * 0.42, r * 0.62, r * 0.34);
  shadePath(canvas, {f.cx, f.headY + r * 0.1, r * 1.2, r * 0.7}, shadeOf(figure.skin, f.line, 0.25));
  ellipse(c, f.cx + r * 1.0, f.headY + r * 0.3, r * 0.05, r * 0.04);
  setColour(c, rgb(0x1a1a10));
  cairo_fill(c);
  cairo_new_path(c);
  cairo_move_to(c, f.cx + r * 0.05, f.headY + r * 0.55);
  cairo_curve_to(c, f.cx + r * 0.4, f.headY + r * 0.62, f.cx + r * 0.8, f.headY + r * 0.6, f.cx + r * 1.1,
                 f.headY + r * 0.45);
  setColour(c, figure.skin.lighter(-0.65));
  cairo_set_line_width(c, f.line * 0.8);
  cairo_stroke(c);
  for (int scale = 0; scale < 3; ++scale) {
    // The middle scale sits 0.12 r lower than its neighbours, so the three form a small zigzag on
    // the forehead.
    ellipse(c, f.cx - r * 0.5 + scale * r * 0.22, f.headY - r * 0.45 + (scale % 2) * r * 0.12, r * 0.07, r * 0.05);
    setColour(c, figure.skin.lighter(-0.25));
    cairo_fill(c);
  }
}

void tusks(Canvas& canvas, const Measures& f) {
  const double r = f.headR;
  cairo_t* c = canvas.context();
  for (const int side : {-1, 1}) {
    cairo_new_path(c);
    cairo_move_to(c, f.cx + side * r * 0.2, f.headY + r * 0.7);
    cairo_line_to(c, f.cx + side * r * 0.3, f.headY + r * 0.42);
    cairo_line_to(c, f.cx + side * r * 0.36, f.headY + r * 0.72);
    cairo_close_path(c);
    // The box spans both sides, so the two tusks are shaded over the same range although each is
    // its own path.
    shadePath(canvas, {f.cx - r, f.headY + r * 0.4, 2 * r, r * 0.35}, shadeOf(rgb(0xf4ecd8), f.line * 0.7, 0.4));
  }
  // A heavy brow over the eyes.
  cairo_new_path(c);
  // The inner ends lie lower (0.06 r) than the outer ones (-0.02 r), which gives a scowl. The brow
  // crosses the tops of the eyes, so this has to run after they are painted.
  cairo_move_to(c, f.cx - r * 0.62, f.headY - r * 0.02);
  cairo_line_to(c, f.cx - r * 0.12, f.headY + r * 0.06);
  cairo_move_to(c, f.cx + r * 0.12, f.headY + r * 0.06);
  cairo_line_to(c, f.cx + r * 0.62, f.headY - r * 0.02);
  cairo_set_source_rgba(c, 0.15, 0.08, 0.05, 0.9);
  cairo_set_line_width(c, f.line * 1.6);
  cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(c);
}

void muzzle(Canvas& canvas, const Measures& f, const Figure& figure) {
  cairo_t* c = canvas.context();
  const double r = f.headR;
  ellipse(c, f.cx, f.headY + r * 0.6, r * 0.34, r * 0.24);
  setColour(c, figure.skin.lighter(0.45));
  cairo_fill(c);
  cairo_new_path(c);
  cairo_move_to(c, f.cx - r * 0.09, f.headY + r * 0.44);
  cairo_line_to(c, f.cx + r * 0.09, f.headY + r * 0.44);
  cairo_line_to(c, f.cx, f.headY + r * 0.54);
  cairo_close_path(c);
  setColour(c, rgb(0x3a1a1a));
  cairo_fill(c);
  cairo_new_path(c);
  cairo_arc(c, f.cx - r * 0.07, f.headY + r * 0.6, r * 0.07, 0.1 * kPi, 0.9 * kPi);
  // Starts the second arc afresh; otherwise cairo would join the end of the first to it with a
  // line.
  cairo_new_sub_path(c);
  cairo_arc(c, f.cx + r * 0.07, f.headY + r * 0.6, r * 0.07, 0.1 * kPi, 0.9 * kPi);
  setColour(c, rgb(0x3a1a1a));
  cairo_set_line_width(c, f.line * 0.7);
  cairo_stroke(c);
  // Whiskers.
  for (const int side : {-1, 1}) {
    for (int whisker = 0; whisker < 2; ++whisker) {
      // The upper whisker rises outwards, from 0.55 to 0.50 r, and the lower one droops, from 0.65
      // to 0.68 r, so they fan apart.
      cairo_move_to(c, f.cx + side * r * 0.3, f.headY + r * (0.55 + whisker * 0.1));
      cairo_line_to(c, f.cx + side * r * 0.8, f.headY + r * (0.5 + whisker * 0.18));
    }
  }
  cairo_set_source_rgba(c, 0.2, 0.1, 0.1, 0.6);
  cairo_set_line_width(c, f.line * 0.5);
  cairo_stroke(c);
}

}  // namespace

void paintEars(Canvas& canvas, const Measures& f, const Figure& figure) {
  if (!figure.pointedEars) return;
  cairo_t* c = canvas.context();
  const double r = f.headR;
  for (const int side : {-1, 1}) {
    cairo_new_path(c);
    // This corner and the last one lie inside the head oval, so the face painted afterwards covers
    // the joint and only the tip stands out.
    cairo_move_to(c, f.cx + side * r * 0.85, f.headY - r * 0.05);
    cairo_line_to(c, f.cx + side * r * 1.55, f.headY - r * 0.45);
    cairo_line_to(c, f.cx + side * r * 0.9, f.headY + r * 0.35);
    cairo_close_path(c);
    shadePath(canvas, {f.cx - r * 1.6, f.headY - r * 0.5, r * 3.2, r * 0.9}, shadeOf(figure.skin, f.line, 0.2));
  }
}

void paintFace(Canvas& canvas, const Measures& f, const Figure& figure) {
  cairo_t* c = canvas.context();
  const double r = f.headR;
  ellipse(c, f.cx, f.headY, r, r * 0.94);
  shadePath(canvas, {f.cx - r, f.headY - r, 2 * r, 2 * r}, shadeOf(figure.skin, f.line, 0.2));
  const double ey = f.headY + r * 0.22;
  switch (figure.face) {
    case Face::skull: skull(canvas, f, figure); return;
    case Face::cyclops:
      // The single eye reaches down to about 0.59 r, so the mouth is lowered by 0.08 r to stay
      // clear of it.
      eye(canvas, f, figure, f.cx, ey - r * 0.04, 1.7, false);
      mouth(canvas, f, figure, 0.08);
      return;
    case Face::panda:
      for (const int side : {-1, 1}) {
        // The patches must come before the eyes. They are 0.1 r wider than the white on each side,
        // which leaves a dark rim around it.
        ellipse(c, f.cx + side * r * 0.4, ey + r * 0.02, r * 0.27, r * 0.3);
        setColour(c, rgb(0x1e1e22));
        cairo_fill(c);
      }
      break;
    case Face::lizard: snout(canvas, f, figure); break;
    default: break;
  }
  const bool slit = figure.face == Face::lizard;
  for (const int side : {-1, 1}) eye(canvas, f, figure, f.cx + side * r * 0.38, ey, 1, slit);
  // What is painted here may overlap the eyes. The lizard adds nothing, as its snout already
  // carries a mouth, and only the default face gets cheeks.
  switch (figure.face) {
    case Face::muzzle:
    case Face::panda: muzzle(canvas, f, figure); return;
    case Face::tusked:
      mouth(canvas, f, figure, 0.06);
      tusks(canvas, f);
      return;
    case Face::lizard: return;
    default: cheeks(canvas, f); mouth(canvas, f, figure, 0);
  }
}

}  // namespace hm::assets::figure_parts
