// The figure's headgear, drawn over the hair: hoods, hats, crowns, helmets, animal ears, ribbons and the rest that tell
// two heroes with the same hair apart.
#include <cairo.h>

#include <cmath>
#include <numbers>

#include "assets/paint/figure_parts.h"

namespace hm::assets::figure_parts {
namespace {

// Paths in the head's own measure: (dx, dy) in head radii from the head's centre.
class HeadPath {
 public:
  // Holds no path of its own: the calls add to the context's current path, and flat or stroke
  // paints it and leaves it empty for the next shape. One HeadPath can therefore draw many shapes
  // in turn.
  HeadPath(Canvas& canvas, const Measures& f) : c_(canvas.context()), f_(f) {}
  // Negative dy is above the centre. With a head of radius 100 at (200, 300), move(0.5, -1) lands
  // on (250, 200). Returning the object lets a shape be written as one chain.
  HeadPath& move(double dx, double dy) {
    cairo_move_to(c_, X(dx), Y(dy));
    return *this;
  }
  HeadPath& line(double dx, double dy) {
    cairo_line_to(c_, X(dx), Y(dy));
    return *this;
  }
  HeadPath& curve(double x1, double y1, double x2, double y2, double x3, double y3) {
    cairo_curve_to(c_, X(x1), Y(y1), X(x2), Y(y2), X(x3), Y(y3));
    return *this;
  }
  HeadPath& close() {
    cairo_close_path(c_);
    return *this;
  }
  HeadPath& oval(double dx, double dy, double rx, double ry) {
    ellipse(c_, X(dx), Y(dy), rx * f_.headR, ry * f_.headR);
    return *this;
  }
  // Shades the path over the box of head radii (dx, dy, w, h).
  void shade(Canvas& canvas, Colour colour, double dx, double dy, double w, double h, double highlight = 0.35) {
    // The corner is a position and goes through X and Y, while width and height are lengths and
    // are only scaled. The box sets the range of the shading, not the shape, so it should enclose
    // the path roughly. The outline width comes from f_.line, not from head radii.
    shadePath(canvas, {X(dx), Y(dy), w * f_.headR, h * f_.headR}, shadeOf(colour, f_.line, highlight));
  }
  void flat(Colour colour) {
    cairo_set_source_rgba(c_, colour.r, colour.g, colour.b, colour.a);
    cairo_fill(c_);
  }
  void stroke(Colour colour, double width) {
    cairo_set_source_rgba(c_, colour.r, colour.g, colour.b, colour.a);
    cairo_set_line_width(c_, width * f_.headR);
    cairo_set_line_cap(c_, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(c_);
  }

 private:
  double X(double dx) const { return f_.cx + dx * f_.headR; }
  double Y(double dy) const { return f_.headY + dy * f_.headR; }
  cairo_t* c_;
  // A reference, not a copy, so the measures must outlive this object; the painters here build it
  // as a local from their own argument.
  const Measures& f_;
};

// These shapes are worked out directly in canvas coordinates, with sides mirrored by a factor of
// -1 or 1. A headgear without a case here draws nothing.
void classicHeadgear(Canvas& canvas, const Measures& f, const Figure& figure) {
  cairo_t* context = canvas.context();
  const double r = f.headR;
  // Just above the face oval, whose top is at 0.94 r. The crown, horns and witch hat hang from
  // this line, so moving it shifts them together; the band is placed from the head's centre
  // instead.
  const double top = f.headY - r * 1.02;
  // Despite the name this follows the figure's accent colour, whereas the metal in moreHeadgear is
  // a fixed steel.
  const Shade metal = shadeOf(figure.accent, f.line, 0.5);
  switch (figure.headgear) {
    default: return;
    case Headgear::hood: {
      cairo_new_path(context);
      // One closed shape: the outer edge runs up the left side, over the head and down the right,
      // then the inner edge returns below it. The face stays open because the inner edge passes
      // over the brow at 0.62 r above the centre.
      cairo_move_to(context, f.cx - r * 1.2, f.headY + r * 0.9);
      cairo_curve_to(context, f.cx - r * 1.35, f.headY - r * 0.6, f.cx - r * 0.7, top - r * 0.25, f.cx, top - r * 0.25);
      cairo_curve_to(context, f.cx + r * 0.7, top - r * 0.25, f.cx + r * 1.35, f.headY - r * 0.6, f.cx + r * 1.2,
                     f.headY + r * 0.9);
      cairo_curve_to(context, f.cx + r * 1.0, f.headY, f.cx + r * 0.7, f.headY - r * 0.55, f.cx, f.headY - r * 0.62);
      cairo_curve_to(context, f.cx - r * 0.7, f.headY - r * 0.55, f.cx - r * 1.0, f.headY, f.cx - r * 1.2,
                     f.headY + r * 0.9);
      cairo_close_path(context);
      shadePath(canvas, {f.cx - r, top - r * 0.25, 2 * r, r * 2}, shadeOf(figure.cloak, f.line, 0.3));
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
      // The jewel comes after the metal so that it lies on top. It is centred 0.13 r above the
      // base and is 0.14 r tall, so its shading box starts at 0.2 r above the base.
      gemPath(canvas, f.cx, base - r * 0.13, r * 0.16, r * 0.14);
      shadePath(canvas, {f.cx - r * 0.08, base - r * 0.2, r * 0.16, r * 0.14}, shade::berry());
      return;
    }
    case Headgear::horns: {
      // Each horn is its own path, but both are shaded over one box across the head, so they match
      // in tone from top to bottom.
      for (const int side : {-1, 1}) {
        cairo_new_path(context);
        cairo_move_to(context, f.cx + side * r * 0.45, top + r * 0.25);
        cairo_curve_to(context, f.cx + side * r * 0.75, top - r * 0.1, f.cx + side * r * 0.95, top - r * 0.35,
                       f.cx + side * r * 0.85, top - r * 0.6);
        cairo_curve_to(context, f.cx + side * r * 1.15, top - r * 0.2, f.cx + side * r * 0.95, top + r * 0.3,
                       f.cx + side * r * 0.78, top + r * 0.45);
        cairo_close_path(context);
        shadePath(canvas, {f.cx - r, top - r * 0.6, 2 * r, r}, shadeOf(rgb(0xe8dcc0), f.line, 0.4));
      }
      return;
    }
    case Headgear::witchHat: {
      cairo_new_path(context);
      // The order is brim, cone, band. The cone stands on the brim's centre line and hides its far
      // half there, and the band then crosses the foot of the cone.
      ellipse(context, f.cx, top + r * 0.3, r * 1.25, r * 0.22);
      shadePath(canvas, {f.cx - r * 1.25, top + r * 0.08, r * 2.5, r * 0.44},
                shadeOf(figure.cloak.lighter(-0.2), f.line, 0.2));
      cairo_new_path(context);
      cairo_move_to(context, f.cx - r * 0.7, top + r * 0.3);
      // The tip ends at 0.75 r to the right of the centre, so the hat leans the way the figure
      // faces instead of standing straight.
      cairo_curve_to(context, f.cx - r * 0.4, top - r * 0.4, f.cx + r * 0.1, top - r * 0.9, f.cx + r * 0.75,
                     top - r * 0.95);
      cairo_curve_to(context, f.cx + r * 0.35, top - r * 0.6, f.cx + r * 0.6, top - r * 0.1, f.cx + r * 0.7,
                     top + r * 0.3);
      cairo_close_path(context);
      shadePath(canvas, {f.cx - r * 0.7, top - r * 0.95, r * 1.45, r * 1.25},
                shadeOf(figure.cloak.lighter(-0.1), f.line, 0.3));
      shadedBox(canvas, {f.cx - r * 0.66, top + r * 0.08, r * 1.34, r * 0.16}, r * 0.05, metal);
      return;
    }
    case Headgear::band: {
      cairo_new_path(context);
      // The upper edge runs left to right and the lower edge comes back 0.18 r below it, which
      // makes a strap of nearly even width that follows the curve of the forehead.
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

// Animal ears on top of the head: a cat's and a fox's pointed, a bear's or a panda's round.
void ears(Canvas& canvas, const Measures& f, const Figure& figure, Headgear kind) {
  HeadPath p(canvas, f);
  // Round ears are a little darker than the hair they sit on, while pointed ones take its colour
  // unchanged.
  const Colour fur = kind == Headgear::roundEars ? figure.hair.lighter(-0.1) : figure.hair;
  for (const int side : {-1, 1}) {
    if (kind == Headgear::roundEars) {
      p.oval(side * 0.68, -0.82, 0.3, 0.28).shade(canvas, fur, -1, -1.1, 2, 0.6);
      p.oval(side * 0.68, -0.8, 0.15, 0.14).flat(fur.lighter(0.35));
      // Round ears are finished here; the rest of the loop builds the pointed kind.
      continue;
    }
    // Height of the tip above the line at -0.9: a fox's ear ends at -1.85 and a cat's at -1.6.
    const double tall = kind == Headgear::foxEars ? 0.95 : 0.7;
    p.move(side * 0.3, -0.9).line(side * 0.72, -0.9 - tall).line(side * 0.92, -0.5).close();
    // The box runs from the tip down to -0.5, the lowest corner of the ear, whichever height was
    // chosen.
    p.shade(canvas, fur, -1, -0.9 - tall, 2, tall + 0.4);
    // The inner ear keeps below the outer tip by scaling the same height by 0.8: -1.54 inside
    // -1.85 for the fox, -1.34 inside -1.6 for the cat.
    p.move(side * 0.42, -0.88).line(side * 0.7, -0.78 - tall * 0.8).line(side * 0.82, -0.58).close();
    p.flat(kind == Headgear::foxEars ? rgb(0xfff6ea) : rgb(0xf4a0b0));
  }
}

void moreHeadgear(Canvas& canvas, const Measures& f, const Figure& figure) {
  HeadPath p(canvas, f);
  const Colour metal = rgb(0xc8d0da);
  switch (figure.headgear) {
    case Headgear::cap:
      // A peaked cap: a crown over the top of the head and a brim out to the front.
      p.move(-0.95, -0.35).curve(-0.95, -1.35, 0.9, -1.4, 0.95, -0.4).close();
      p.shade(canvas, figure.cloak, -1, -1.4, 2, 1.05);
      // The brim sticks out only to the right, as far as 1.45 radii, because that is the way the
      // figure faces.
      p.move(0.3, -0.42).curve(0.8, -0.55, 1.35, -0.45, 1.45, -0.28).curve(1.1, -0.22, 0.6, -0.25, 0.3, -0.3).close();
      p.shade(canvas, figure.cloak.lighter(-0.3), 0.3, -0.55, 1.2, 0.3);
      // Drawn last, so the trim covers the lower edge of the crown and part of the brim's root.
      p.move(-0.93, -0.45).curve(-0.5, -0.62, 0.5, -0.62, 0.93, -0.48).stroke(figure.accent, 0.14);
      return;
    case Headgear::helmet:
      // A knight's helm: a steel dome to the brow, cheek guards and a crest in the trim colour.
      p.move(0.0, -1.62)
          .curve(0.35, -1.7, 0.55, -1.35, 0.25, -1.02)
          .line(-0.25, -1.02)
          .curve(-0.55, -1.35, -0.35, -1.7, 0.0, -1.62);
      p.close().shade(canvas, figure.accent, -0.6, -1.7, 1.2, 0.7);
      p.move(-1.08, 0.35)
          .curve(-1.2, -1.45, 1.2, -1.45, 1.08, 0.35)
          .line(0.82, 0.3)
          .curve(0.8, -0.2, 0.5, -0.32, 0.0, -0.34);
      // Continues the path begun above: the outer edge has gone over the dome to the right cheek,
      // and this runs the inner edge back along the brow to the left one. Closing it leaves the
      // face open below -0.34.
      p.curve(-0.5, -0.32, -0.8, -0.2, -0.82, 0.3).close().shade(canvas, metal, -1.1, -1.1, 2.2, 1.45, 0.55);
      // A dark ridge down the middle of the dome, ending just above the brow edge so that it does
      // not run into the opening.
      p.move(0.0, -1.08).line(0.0, -0.36).stroke(metal.lighter(-0.4), 0.1);
      return;
    case Headgear::catEars:
    case Headgear::foxEars:
    case Headgear::roundEars: ears(canvas, f, figure, figure.headgear); return;
    case Headgear::ribbon:
      // A large bow at the crown, its knot in the middle.
      for (const int side : {-1, 1}) {
        p.move(side * 0.12, -1.0).curve(side * 0.5, -1.55, side * 1.05, -1.35, side * 0.95, -0.95);
        // The second curve returns to the loop's starting point, so each half of the bow is closed
        // by itself before shading.
        p.curve(side * 0.7, -0.75, side * 0.4, -0.85, side * 0.12, -1.0).close();
        p.shade(canvas, figure.accent, -1.1, -1.55, 2.2, 0.8);
      }
      // Has to follow both loops: they start 0.12 from the middle and the knot is 0.16 wide to
      // each side, so it hides their inner ends.
      p.oval(0, -1.0, 0.16, 0.14).shade(canvas, figure.accent.lighter(-0.2), -0.2, -1.15, 0.4, 0.3);
      return;
    case Headgear::tiara:
      // The tiara keeps its own gold whatever the accent is; only the stone takes the accent
      // colour.
      p.move(-0.6, -0.86).curve(-0.3, -1.02, 0.3, -1.02, 0.6, -0.86).stroke(rgb(0xf2c14e), 0.1);
      p.move(-0.22, -0.95)
          .line(0, -1.32)
          .line(0.22, -0.95)
          .close()
          .shade(canvas, rgb(0xf2c14e), -0.3, -1.35, 0.6, 0.4, 0.6);
      p.oval(0, -1.05, 0.08, 0.08).flat(figure.accent.lighter(0.2));
      return;
    case Headgear::halo:
      // Floating clear of the hair, dark-edged so that it shows against fair hair too.
      p.oval(0, -1.5, 0.62, 0.16).stroke(rgb(0x8a5a10), 0.2);
      // The same oval again, since each stroke uses up the path. The widths shrink from 0.2 to
      // 0.12 to 0.04, which leaves a dark edge of 0.04 on both sides of the gold and a bright line
      // along its middle.
      p.oval(0, -1.5, 0.62, 0.16).stroke(rgb(0xffe27a), 0.12);
      p.oval(0, -1.5, 0.62, 0.16).stroke(rgb(0xffffff, 0.7), 0.04);
      return;
    case Headgear::bandana:
      // Cloth over the top of the head, knotted behind with two tails.
      p.move(-1.0, -0.2).curve(-1.05, -1.25, 1.0, -1.3, 1.0, -0.3).curve(0.5, -0.5, -0.5, -0.5, -1.0, -0.2).close();
      p.shade(canvas, figure.accent, -1.05, -1.3, 2.05, 1.1);
      // Both tails start from the left edge of the cloth, which is the back of a head that faces
      // right.
      p.move(-0.95, -0.3).line(-1.45, 0.1).line(-1.25, 0.25).close().shade(canvas, figure.accent, -1.5, -0.3, 0.6, 0.6);
      p.move(-0.95, -0.3)
          .line(-1.5, -0.25)
          .line(-1.4, -0.05)
          .close()
          .shade(canvas, figure.accent, -1.5, -0.3, 0.6, 0.3);
      for (const double dx : {-0.4, 0.1, 0.6}) p.oval(dx, -0.85, 0.07, 0.07).flat(rgb(0xffffff, 0.8));
      return;
    case Headgear::flower:
      for (int petal = 0; petal < 5; ++petal) {
        // Petals stand 72 degrees apart, the first straight to the right at (0.9, -0.85).
        // Neighbouring centres are about 0.235 apart and each petal is 0.3 wide, so they overlap
        // into one bloom.
        const double a = petal * 2 * std::numbers::pi / 5;
        p.oval(0.7 + std::cos(a) * 0.2, -0.85 + std::sin(a) * 0.2, 0.15, 0.15);
        p.shade(canvas, figure.accent, 0.4, -1.15, 0.6, 0.6, 0.4);
      }
      // After the petals, to cover the place where they meet.
      p.oval(0.7, -0.85, 0.1, 0.1).flat(rgb(0xffe060));
      p.move(0.55, -0.72).curve(0.4, -0.6, 0.3, -0.7, 0.25, -0.62).stroke(rgb(0x4f8a3c), 0.06);
      return;
    case Headgear::mask:
      // A visor over the eyes with two glowing slits.
      p.move(-1.0, 0.0)
          .curve(-0.6, -0.18, 0.6, -0.18, 1.0, 0.0)
          .line(0.95, 0.42)
          .curve(0.5, 0.32, -0.5, 0.32, -0.95, 0.42);
      p.close().shade(canvas, figure.cloak.lighter(-0.35), -1, -0.15, 2, 0.6, 0.2);
      for (const int side : {-1, 1}) {
        // The outer end is slightly higher than the inner one, which gives the slits a stern
        // slant. They use the eye colour, so figures with the same mask still differ.
        p.move(side * 0.2, 0.2).line(side * 0.6, 0.16).stroke(figure.eyes.lighter(0.4), 0.09);
      }
      return;
    case Headgear::chefHat:
      p.move(-0.6, -0.85)
          .line(-0.62, -1.25)
          .curve(-1.05, -1.3, -0.95, -1.95, -0.45, -1.8)
          .curve(-0.3, -2.2, 0.35, -2.2, 0.45, -1.8);
      // Finishes the outline begun above by mirroring the left puff on the right, so a change to
      // one side has to be made in both chains.
      p.curve(0.95, -1.95, 1.05, -1.3, 0.62, -1.25).line(0.6, -0.85).close();
      p.shade(canvas, rgb(0xf8f8f4), -1, -2.2, 2, 1.4, 0.2);
      p.move(-0.6, -1.0).line(0.6, -1.0).stroke(rgb(0xd8d4cc), 0.05);
      return;
    default: return;
  }
}

}  // namespace

// Sends each headgear to one of two painters. A new value that is not listed here falls through to
// moreHeadgear, and if that has no case for it either, nothing is drawn and nothing reports it.
void paintHeadgear(Canvas& canvas, const Measures& f, const Figure& figure) {
  switch (figure.headgear) {
    case Headgear::none: return;
    case Headgear::hood:
    case Headgear::crown:
    case Headgear::horns:
    case Headgear::witchHat:
    case Headgear::band: classicHeadgear(canvas, f, figure); return;
    default: moreHeadgear(canvas, f, figure);
  }
}

}  // namespace hm::assets::figure_parts
