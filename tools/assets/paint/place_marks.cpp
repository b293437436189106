// The places of the map and the gates, each a building or a landmark standing on its own ground line.
#include <cairo.h>

#include <initializer_list>
#include <utility>

#include "assets/paint/mark_pen.h"

namespace hm::assets::places {

void house(MarkPen& p) {
  // The two wings meet at 0.52 and are painted as one wall. Each roof then comes down 0.04 below
  // the top of its wall, 0.54 over 0.50 and 0.62 over 0.58, to cover the wall's edge.
  p.rect(0.1, 0.5, 0.42, 0.4).rect(0.52, 0.58, 0.36, 0.32);
  p.paint(rgb(0xe0c89a));
  p.poly({{0.04, 0.54}, {0.31, 0.22}, {0.58, 0.54}});
  p.paint(kRoof);
  p.poly({{0.48, 0.62}, {0.7, 0.36}, {0.94, 0.62}});
  p.paint(rgb(0x8a3a2a));
  p.rect(0.25, 0.64, 0.12, 0.12).rect(0.64, 0.7, 0.1, 0.1);
  p.ink(kWindow);
  p.rect(0.42, 0.72, 0.08, 0.18);
  p.ink(kShadow);
}

void lighthouse(MarkPen& p) {
  glow(p.canvas, p.X(0.5), p.Y(0.24), p.s * 0.44, rgb(0xffe8a0, 0.75));
  p.poly({{0.36, 0.94}, {0.42, 0.36}, {0.58, 0.36}, {0.64, 0.94}});
  p.paint(rgb(0xf0ece0));
  // The stripes widen downward to follow the tower's taper: its left side stands at about 0.40 at
  // height 0.56 and 0.39 at 0.66. A change to the tower's slope must be carried into them.
  p.poly({{0.4, 0.56}, {0.6, 0.56}, {0.61, 0.66}, {0.39, 0.66}});
  p.poly({{0.38, 0.78}, {0.62, 0.78}, {0.63, 0.88}, {0.37, 0.88}});
  p.ink(rgb(0xb83a2e));
  p.rect(0.4, 0.2, 0.2, 0.16);
  p.paint(kWindow, 0.6);
  p.poly({{0.36, 0.2}, {0.5, 0.06}, {0.64, 0.2}});
  p.paint(kRoof);
  p.rect(0.3, 0.92, 0.4, 0.06);
  p.paint(kStone);
}

void tent(MarkPen& p) {
  p.poly({{0.06, 0.92}, {0.5, 0.22}, {0.94, 0.92}});
  p.paint(rgb(0xd8b878));
  p.poly({{0.5, 0.4}, {0.64, 0.92}, {0.36, 0.92}});
  p.ink(kShadow);
  p.move(0.5, 0.24).line(0.5, 0.06);
  p.stroke(rgb(0x4a2c1a), 0.04);
  p.poly({{0.52, 0.06}, {0.76, 0.12}, {0.52, 0.18}});
  p.paint(rgb(0xc83a3a));
  // Last of all, so the firelight falls over the dark opening instead of being covered by it.
  glow(p.canvas, p.X(0.5), p.Y(0.84), p.s * 0.14, rgb(0xffc060, 0.9));
}

void shrine(MarkPen& p) {
  p.rect(0.14, 0.84, 0.72, 0.1);
  p.paint(kStone);
  p.rect(0.26, 0.46, 0.48, 0.38);
  p.paint(rgb(0xc8a878));
  // The roof follows the hall, whose top at 0.46 disappears under eaves that reach down to 0.54.
  p.move(0.04, 0.5).curve(0.2, 0.44, 0.34, 0.3, 0.5, 0.16).curve(0.66, 0.3, 0.8, 0.44, 0.96, 0.5);
  p.line(0.86, 0.54).line(0.14, 0.54).close();
  p.paint(rgb(0x3a6a6a));
  p.rect(0.42, 0.6, 0.16, 0.24);
  p.ink(kShadow);
  glow(p.canvas, p.X(0.5), p.Y(0.7), p.s * 0.1, rgb(0xffd878, 0.9));
}

void anchor(MarkPen& p) {
  cairo_t* c = p.c();
  cairo_new_sub_path(c);
  cairo_arc(c, p.X(0.5), p.Y(0.14), 0.1 * p.s, 0, kTau);
  cairo_new_sub_path(c);
  // Traced against the direction of the outer circle, so the two cancel under the winding rule and
  // the middle of the ring stays open.
  cairo_arc_negative(c, p.X(0.5), p.Y(0.14), 0.05 * p.s, kTau, 0);
  p.rect(0.455, 0.22, 0.09, 0.62).rect(0.26, 0.3, 0.48, 0.08);
  // The arms: a band of the circle under the shank, ending in two barbs.
  cairo_new_sub_path(c);
  cairo_arc(c, p.X(0.5), p.Y(0.5), 0.4 * p.s, 0.12 * kTau / 2, 0.88 * kTau / 2);
  // With no new sub-path here, Cairo joins the outer arc to this inner one by a line. The inner
  // arc is slightly shorter, 0.14 to 0.86 of a half turn against 0.12 to 0.88, which slants the
  // ends of the band.
  cairo_arc_negative(c, p.X(0.5), p.Y(0.5), 0.31 * p.s, 0.86 * kTau / 2, 0.14 * kTau / 2);
  cairo_close_path(c);
  p.poly({{0.82, 0.58}, {0.94, 0.5}, {0.9, 0.7}});
  p.poly({{0.18, 0.58}, {0.06, 0.5}, {0.1, 0.7}});
  // Shank and crossbar overlap in the same path; an even-odd fill would punch a hole where they
  // cross.
  cairo_set_fill_rule(c, CAIRO_FILL_RULE_WINDING);
  p.paint(rgb(0x8a9aa8), 0.45);
}

void pine(MarkPen& p) {
  p.rect(0.44, 0.78, 0.12, 0.18);
  p.paint(kTimber);
  // Boughs go from bottom to top, each tier hanging over the tip of the one below: the second ends
  // at 0.60 over a tip at 0.44, the third at 0.38 over a tip at 0.24.
  p.poly({{0.14, 0.82}, {0.5, 0.44}, {0.86, 0.82}});
  p.paint(rgb(0x2e6a3a));
  p.poly({{0.2, 0.6}, {0.5, 0.24}, {0.8, 0.6}});
  p.paint(rgb(0x3a7a44));
  p.poly({{0.28, 0.38}, {0.5, 0.04}, {0.72, 0.38}});
  p.paint(rgb(0x4a8a4a));
}

void ruin(MarkPen& p) {
  p.rect(0.06, 0.88, 0.88, 0.08);
  p.paint(kStone);
  p.poly({{0.12, 0.88}, {0.12, 0.3}, {0.2, 0.26}, {0.28, 0.3}, {0.28, 0.88}});
  p.poly({{0.42, 0.88}, {0.42, 0.52}, {0.5, 0.46}, {0.58, 0.54}, {0.58, 0.88}});
  p.poly({{0.72, 0.88}, {0.72, 0.22}, {0.88, 0.22}, {0.88, 0.88}});
  p.paint(rgb(0xd0c8b4));
  p.poly({{0.06, 0.2}, {0.38, 0.14}, {0.36, 0.24}, {0.06, 0.28}});
  p.poly({{0.66, 0.12}, {0.94, 0.12}, {0.94, 0.22}, {0.66, 0.22}});
  p.paint(rgb(0xb8ae98));
  p.rect(0.16, 0.34, 0.02, 0.5).rect(0.22, 0.34, 0.02, 0.5).rect(0.77, 0.26, 0.02, 0.58).rect(0.83, 0.26, 0.02, 0.58);
  p.ink(rgb(0x5a5040, 0.5));
  p.disc(0.36, 0.86, 0.06).disc(0.64, 0.88, 0.05);
  p.paint(rgb(0x4f8a3c));
}

void tower(MarkPen& p) {
  p.poly({{0.3, 0.96}, {0.34, 0.34}, {0.66, 0.34}, {0.7, 0.96}});
  p.paint(kStone);
  p.poly({{0.24, 0.36}, {0.5, 0.02}, {0.76, 0.36}});
  p.paint(rgb(0x4a5a9a));
  p.rect(0.45, 0.46, 0.1, 0.14).rect(0.44, 0.8, 0.12, 0.16);
  p.ink(kWindow);
  p.move(0.32, 0.66).line(0.68, 0.66);
  p.stroke(rgb(0x5a5040, 0.6), 0.025);
}

void island(MarkPen& p) {
  p.move(0.02, 0.84).curve(0.2, 0.56, 0.8, 0.56, 0.98, 0.84).close();
  p.paint(rgb(0xe8d090));
  p.move(0.02, 0.84).curve(0.2, 0.78, 0.34, 0.9, 0.5, 0.84).curve(0.66, 0.78, 0.8, 0.9, 0.98, 0.84);
  p.line(0.98, 0.96).line(0.02, 0.96).close();
  p.paint(rgb(0x3a8ab0));
  p.move(0.46, 0.66).curve(0.5, 0.46, 0.56, 0.34, 0.62, 0.26).line(0.67, 0.28);
  p.curve(0.62, 0.38, 0.58, 0.5, 0.55, 0.66).close();
  p.paint(kTimber);
  // Each pair is the tip of a palm frond. The curve leaves the crown at (0.64, 0.26), bends at the
  // halfway point across and comes back a little lower, so the frond has a width. For the tip
  // (0.3, 0.3) that halfway point is 0.47.
  for (const auto& [u, v] :
       std::initializer_list<std::pair<double, double>>{{0.3, 0.3}, {0.94, 0.32}, {0.44, 0.1}, {0.86, 0.12}}) {
    p.move(0.64, 0.26)
        .curve((0.64 + u) / 2, 0.12, u, v - 0.06, u, v)
        .curve((0.64 + u) / 2, 0.2, 0.64, 0.28, 0.64, 0.26);
    p.close();
  }
  p.paint(rgb(0x3a8a3a));
}

void castle(MarkPen& p) {
  // Splits the wall top into five equal slots and raises blocks on slots 0, 2 and 4, so both
  // corners carry one. For the keep, 0.26 to 0.74, a slot is 0.096 wide. A block rises 0.07 but is
  // 0.08 tall, so it sinks 0.01 into the wall and leaves no seam.
  const auto battlements = [&p](double l, double r, double top) {
    const double step = (r - l) / 5;
    for (int k = 0; k < 5; k += 2) p.rect(l + k * step, top - 0.07, step, 0.08);
  };
  p.rect(0.26, 0.42, 0.48, 0.54);
  battlements(0.26, 0.74, 0.42);
  p.rect(0.06, 0.3, 0.2, 0.66).rect(0.74, 0.3, 0.2, 0.66);
  battlements(0.06, 0.26, 0.3);
  battlements(0.74, 0.94, 0.3);
  // Keep, towers and blocks are painted as one path, and the winding rule fills the strips where
  // the blocks sink into the walls.
  cairo_set_fill_rule(p.c(), CAIRO_FILL_RULE_WINDING);
  p.paint(rgb(0xc8c0b0));
  p.move(0.4, 0.96).line(0.4, 0.74).curve(0.4, 0.64, 0.6, 0.64, 0.6, 0.74).line(0.6, 0.96).close();
  p.ink(kShadow);
  p.rect(0.13, 0.46, 0.06, 0.1).rect(0.81, 0.46, 0.06, 0.1);
  p.ink(kWindow);
  p.move(0.5, 0.34).line(0.5, 0.06);
  p.stroke(rgb(0x4a2c1a), 0.035);
  p.poly({{0.52, 0.06}, {0.78, 0.12}, {0.52, 0.2}});
  p.paint(rgb(0xc83a3a));
}

}  // namespace hm::assets::places
