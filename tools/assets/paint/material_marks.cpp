// What gear is made from and what is drunk or spent: sand, oil, thread, scales, recipes, potions, tickets, shards,
// the forge's sand, stone, steel and jade, and the heroes' own remedies.
#include <cairo.h>

#include <initializer_list>
#include <utility>

#include "assets/paint/item_pen.h"

namespace hm::assets::materials {

// Painted from the heap forward: grains on the sand, then the shell over the grains, so a grain
// beneath the shell is hidden.
void lakeSand(MarkPen& p) {
  p.move(0.04, 0.88).curve(0.18, 0.48, 0.36, 0.34, 0.5, 0.34).curve(0.64, 0.34, 0.82, 0.48, 0.96, 0.88).close();
  p.paint(rgb(0xecd69c), 0.35);
  for (const auto& [u, v] : std::initializer_list<std::pair<double, double>>{
           {0.3, 0.66}, {0.42, 0.5}, {0.56, 0.58}, {0.24, 0.8}, {0.5, 0.76}, {0.76, 0.8}, {0.62, 0.44}})
    p.disc(u, v, 0.018);
  p.ink(rgb(0xa8884a));
  // A shell from the shore, lying on the heap.
  p.move(0.52, 0.82).curve(0.5, 0.58, 0.86, 0.56, 0.84, 0.82).close();
  p.paint(rgb(0xf4b4a4), 0.4);
  // The pen returns to the shell's foot at (0.68, 0.8) before each rib, so the three fan out from
  // one point and can be stroked together.
  p.move(0.68, 0.8).line(0.6, 0.64).move(0.68, 0.8).line(0.68, 0.61).move(0.68, 0.8).line(0.76, 0.64);
  p.stroke(rgb(0xa85a4a, 0.8), 0.018);
  sparkle(p, 0.34, 0.3, 0.08);
}

void oil(MarkPen& p) {
  p.disc(0.5, 0.64, 0.3).rect(0.41, 0.14, 0.18, 0.26);
  // The neck runs down to 0.40 while the round body begins at 0.34. The two share one path, and an
  // even-odd fill would leave that overlap empty.
  cairo_set_fill_rule(p.c(), CAIRO_FILL_RULE_WINDING);
  p.paint(rgb(0xe8a032), 0.5);
  p.rect(0.38, 0.06, 0.24, 0.1);
  p.paint(kTimber);
  // The lamp's flame, painted on the flask.
  p.move(0.5, 0.5).curve(0.58, 0.6, 0.62, 0.68, 0.6, 0.76).curve(0.58, 0.84, 0.42, 0.84, 0.4, 0.76);
  p.curve(0.38, 0.68, 0.44, 0.6, 0.5, 0.5).close();
  p.ink(rgb(0xfff2b0, 0.95));
  p.move(0.3, 0.56).curve(0.32, 0.46, 0.36, 0.42, 0.42, 0.4);
  p.stroke(rgb(0xffffff, 0.7), 0.03);
}

void thread(MarkPen& p) {
  p.rect(0.3, 0.22, 0.4, 0.58);
  p.paint(rgb(0xf0d870), 0.4);
  // Gives six slanting turns, at 0.28, 0.37 and so on to 0.73, each ending 0.05 lower on the
  // right. The last ends at 0.78, just inside the wound body, which stops at 0.80.
  for (double v = 0.28; v < 0.78; v += 0.09) p.move(0.31, v).line(0.69, v + 0.05);
  p.stroke(rgb(0xb09030, 0.8), 0.018);
  p.rect(0.2, 0.12, 0.6, 0.1).rect(0.2, 0.8, 0.6, 0.1);
  p.paint(kTimber);
  // The loose end leaves from 0.69, the same right-hand edge where the turns finish.
  p.move(0.69, 0.6).curve(0.84, 0.64, 0.9, 0.78, 0.94, 0.94);
  p.stroke(rgb(0xf0d870), 0.03);
  starPath(p.canvas, p.X(0.76), p.Y(0.34), p.s * 0.15, p.s * 0.06, 5);
  p.paint(rgb(0xfff6d0), 0.5);
}

namespace {

// A dragon's scale: a broad plate, etched with the rows of small scales it is made of, so it reads as no leaf.
void scaleShape(MarkPen& p) {
  p.move(0.5, 0.05).curve(0.8, 0.1, 0.94, 0.36, 0.9, 0.56).curve(0.86, 0.76, 0.6, 0.88, 0.5, 0.98);
  p.curve(0.4, 0.88, 0.14, 0.76, 0.1, 0.56).curve(0.06, 0.36, 0.2, 0.1, 0.5, 0.05).close();
}

}  // namespace

// The plate is painted first, then the same outline is laid again as a clip, so the rows below can
// overrun it freely and still end at its edge.
void scale(MarkPen& p) {
  cairo_t* c = p.c();
  scaleShape(p);
  p.paint(rgb(0x3aa07a), 0.5);
  // A Cairo clip can only be narrowed, so the saved state is the way back to the full canvas. The
  // sparkle waits until after the restore and is not cut.
  cairo_save(c);
  scaleShape(p);
  cairo_clip(c);
  cairo_new_path(c);
  for (int row = 0; row < 6; ++row) {
    const double v = 0.14 + row * 0.15;
    for (int column = -1; column < 6; ++column) {
      // Odd rows shift by 0.1, half the 0.2 spacing, to lie like roof tiles. Columns start at -1
      // and end at 5 so that both sides are covered in either kind of row: even rows run from -0.1
      // to 1.1, odd ones from 0 to 1.2.
      const double u = 0.1 + column * 0.2 + (row % 2) * 0.1;
      // Without a new sub-path Cairo would draw a straight line from the end of one arc to the
      // start of the next.
      cairo_new_sub_path(c);
      // With y running down, angles from 0 to half a turn trace the lower half of the circle. The
      // radius of 0.1 is half the spacing, so neighbouring arcs just touch.
      cairo_arc(c, p.X(u), p.Y(v), 0.1 * p.s, 0, kTau / 2);
    }
  }
  p.stroke(rgb(0x184a36, 0.75), 0.028);
  cairo_restore(c);
  sparkle(p, 0.32, 0.26, 0.08);
}

void recipe(MarkPen& p) {
  p.rect(0.14, 0.18, 0.72, 0.64);
  p.paint(palette::parchment, 0.2);
  for (const double v : {0.3, 0.7}) p.move(0.22, v).line(0.78, v);
  p.move(0.3, 0.24).line(0.3, 0.76).move(0.7, 0.24).line(0.7, 0.76);
  p.stroke(rgb(0x4a78a8, 0.45), 0.015);
  // The rollers come after the sheet and its lines and cover the sheet's two ends, at 0.18 and
  // 0.82.
  p.rect(0.08, 0.1, 0.84, 0.1).rect(0.08, 0.8, 0.84, 0.1);
  p.paint(palette::oldParchment, 0.4);
  p.disc(0.82, 0.82, 0.09);
  p.paint(palette::berry, 0.4);
}

void potion(MarkPen& p, int tier) {
  const double k = tier == 1 ? 0.8 : tier >= 3 ? 1.0 : 0.9;
  const Colour drink = tier == 1 ? rgb(0x6ad06a) : tier == 3 ? rgb(0xb070f0) : tier == 4 ? kGold : rgb(0x4aa0f0);
  // Centre and radius shrink together, so the flask stands on 0.96 at any size: tier 1 has its
  // centre at 0.72 and a radius of 0.24, tier 3 has 0.66 and 0.30.
  const double cy = 0.96 - 0.3 * k, r = 0.3 * k;
  const auto flask = [&] { p.disc(0.5, cy, r).rect(0.5 - 0.08 * k, cy - r - 0.22 * k, 0.16 * k, 0.3 * k); };
  flask();
  p.paint(kGlass, 0.3);
  cairo_save(p.c());
  // The clip is the body less a glass wall of 0.035, which is not scaled and so is equally thick
  // at every tier.
  p.disc(0.5, cy, r - 0.035);
  cairo_clip(p.c());
  // Far wider and deeper than the flask on purpose, as the clip trims it to the round body. Only
  // its top edge matters: the drink stands a fifth of the radius above the centre, at about 0.67
  // for tier 1.
  p.rect(0, cy - r * 0.2, 1, 1);
  p.paint(drink, 0.5);
  cairo_restore(p.c());
  p.disc(0.42, cy + r * 0.3, 0.035).disc(0.56, cy + r * 0.1, 0.025);
  p.ink(rgb(0xffffff, 0.7));
  p.rect(0.5 - 0.11 * k, cy - r - 0.3 * k, 0.22 * k, 0.1 * k);
  p.paint(kTimber);
  p.move(0.5 - r * 0.7, cy - r * 0.1)
      .curve(0.5 - r * 0.66, cy - r * 0.5, 0.5 - r * 0.4, cy - r * 0.72, 0.5 - r * 0.2, cy - r * 0.8);
  p.stroke(rgb(0xffffff, 0.8), 0.03);
}

// The raid ticket: a notched slip of parchment stamped with the crossed swords.
void ticket(MarkPen& p) {
  cairo_t* c = p.c();
  {
    // The braces end the Turn before the path is painted. The perforations below use the same
    // -0.2, and the two must agree for them to lie square to the slip.
    Turn t(p, -0.2);
    p.move(0.04, 0.24).line(0.96, 0.24).line(0.96, 0.42);
    // The negative direction takes the arc through the inside of the slip, from (0.96, 0.42) to
    // (0.96, 0.58), and so cuts a notch; cairo_arc would give a bulge. The left end mirrors it.
    cairo_arc_negative(c, p.X(0.96), p.Y(0.5), 0.08 * p.s, -kTau / 4, kTau / 4);
    p.line(0.96, 0.76).line(0.04, 0.76).line(0.04, 0.58);
    cairo_arc_negative(c, p.X(0.04), p.Y(0.5), 0.08 * p.s, kTau / 4, -kTau / 4);
    p.close();
  }
  p.paint(rgb(0xf4e0b0), 0.4);
  {
    Turn t(p, -0.2);
    p.move(0.22, 0.3).line(0.22, 0.7).move(0.78, 0.3).line(0.78, 0.7);
  }
  const double dash[] = {p.s * 0.04, p.s * 0.04};
  cairo_set_dash(c, dash, 2, 0);
  p.stroke(rgb(0x7a4a20, 0.7), 0.02);
  // Dashes stay set on the context until changed, so they are switched off before the swords are
  // drawn.
  cairo_set_dash(c, nullptr, 0, 0);
  // A second pen over the middle of the slip, from 0.29 to 0.71, lets the whole swords drawing be
  // reused at 0.42 of its size, between the perforations at 0.22 and 0.78.
  MarkPen stamp{p.canvas, p.X(0.29), p.Y(0.29), p.s * 0.42};
  counters::swords(stamp);
}

void shard(MarkPen& p, int tier) {
  // Only tiers 2 to 4 have colours of their own; any other falls to the last blue. The glow and
  // the rear crystal are derived from this colour, so a new tier needs just one entry.
  const Colour stone = tier == 2   ? rgb(0xf0a040)
                       : tier == 3 ? rgb(0xb4a8e0)
                       : tier == 4 ? rgb(0x6adcff)
                                   : rgb(0x5ab0e0);
  glow(p.canvas, p.X(0.46), p.Y(0.5), p.s * 0.46, stone.lighter(0.5).withAlpha(0.6));
  p.poly({{0.7, 0.38}, {0.88, 0.56}, {0.8, 0.92}, {0.6, 0.8}});
  p.paint(stone.lighter(-0.2), 0.4);
  p.poly({{0.42, 0.04}, {0.64, 0.3}, {0.58, 0.94}, {0.26, 0.74}, {0.24, 0.3}});
  p.paint(stone, 0.5);
  p.move(0.42, 0.06).line(0.44, 0.5).line(0.58, 0.92).move(0.44, 0.5).line(0.26, 0.72);
  p.stroke(rgb(0xffffff, 0.55), 0.02);
  ellipsePath(p.canvas, p.X(0.44), p.Y(0.46), p.s * 0.025, p.s * 0.09);
  p.ink(rgb(0x140a14, 0.7));
}

void grit(MarkPen& p) {
  p.move(0.16, 0.6).curve(0.28, 0.3, 0.72, 0.3, 0.84, 0.6).close();
  p.paint(rgb(0x7a7e8e), 0.4);
  for (const auto& [u, v] : std::initializer_list<std::pair<double, double>>{
           {0.36, 0.5}, {0.5, 0.42}, {0.62, 0.52}, {0.44, 0.56}, {0.7, 0.58}, {0.28, 0.58}})
    p.disc(u, v, 0.02);
  p.ink(rgb(0xe0e8f4));
  // The bowl is painted over the heap: its rim at 0.58 hides the heap's flat base at 0.6 and the
  // feet of the lowest grains.
  p.move(0.06, 0.58).curve(0.1, 0.9, 0.9, 0.9, 0.94, 0.58).close();
  p.paint(kTimber, 0.35);
  sparkle(p, 0.66, 0.3, 0.09);
}

void whetstone(MarkPen& p) {
  // Three faces of one block, which meet at (0.46, 0.62). Neighbouring faces repeat their shared
  // corners, so a corner must be moved in each face that uses it or a gap opens.
  p.poly({{0.08, 0.46}, {0.46, 0.62}, {0.46, 0.86}, {0.08, 0.7}});
  p.paint(rgb(0x7a8290), 0.2);
  p.poly({{0.46, 0.62}, {0.92, 0.44}, {0.92, 0.68}, {0.46, 0.86}});
  p.paint(rgb(0x5e6674), 0.2);
  p.poly({{0.08, 0.46}, {0.54, 0.28}, {0.92, 0.44}, {0.46, 0.62}});
  p.paint(rgb(0xb8c0c8), 0.4);
  p.move(0.3, 0.44).line(0.62, 0.32);
  p.stroke(rgb(0xffffff, 0.6), 0.025);
  sparkle(p, 0.74, 0.22, 0.1);
}

void ingot(MarkPen& p) {
  p.poly({{0.12, 0.56}, {0.88, 0.56}, {0.94, 0.8}, {0.06, 0.8}});
  p.paint(rgb(0x8a96a8), 0.3);
  p.poly({{0.24, 0.36}, {0.76, 0.36}, {0.88, 0.56}, {0.12, 0.56}});
  p.paint(rgb(0xd4deea), 0.5);
  p.move(0.3, 0.42).line(0.62, 0.42);
  p.stroke(rgb(0xffffff, 0.8), 0.025);
  sparkle(p, 0.76, 0.24, 0.1);
}

void jade(MarkPen& p) {
  glow(p.canvas, p.X(0.5), p.Y(0.44), p.s * 0.44, rgb(0xa0ffd0, 0.5));
  p.poly({{0.28, 0.92}, {0.72, 0.92}, {0.64, 0.74}, {0.36, 0.74}});
  p.paint(palette::brass, 0.45);
  // The ball reaches down to 0.76 and the stand begins at 0.74, so painting it second seats it in
  // the stand.
  p.disc(0.5, 0.44, 0.32);
  p.paint(rgb(0x3ab884), 0.55);
  p.move(0.3, 0.42).curve(0.32, 0.3, 0.4, 0.22, 0.5, 0.2);
  p.stroke(rgb(0xffffff, 0.7), 0.04);
}

void elixir(MarkPen& p) {
  // A hero's own remedy in a lacquered gourd, a tassel on its cord.
  p.move(0.62, 0.46).curve(0.76, 0.56, 0.8, 0.72, 0.76, 0.8).line(0.8, 0.94);
  p.stroke(kGold, 0.035);
  p.poly({{0.76, 0.84}, {0.84, 0.84}, {0.86, 0.98}, {0.74, 0.98}});
  p.paint(palette::berry, 0.4);
  p.disc(0.46, 0.68, 0.28).disc(0.46, 0.33, 0.17);
  // The bulbs overlap between 0.40 and 0.50, and the winding rule keeps the gourd's waist filled.
  // The gold band at 0.48 then crosses it.
  cairo_set_fill_rule(p.c(), CAIRO_FILL_RULE_WINDING);
  p.paint(rgb(0xc0383e), 0.45);
  p.rect(0.38, 0.06, 0.16, 0.12);
  p.paint(kTimber);
  p.move(0.31, 0.48).line(0.61, 0.48);
  p.stroke(kGold, 0.055);
  p.rect(0.32, 0.58, 0.28, 0.22);
  p.paint(palette::parchment, 0.2);
  // Centred on the label, which spans 0.32 to 0.60 across and 0.58 to 0.80 down.
  starPath(p.canvas, p.X(0.46), p.Y(0.69), p.s * 0.085, p.s * 0.038, 5);
  p.ink(rgb(0xc0383e));
  p.move(0.32, 0.26).curve(0.34, 0.22, 0.38, 0.2, 0.42, 0.2);
  p.stroke(rgb(0xffffff, 0.7), 0.03);
}
}  // namespace hm::assets::materials
