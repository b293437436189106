// The signs of items and counters. Equipment takes its grade's finish (wood, iron, silver, lake-light steel) so that
// a wooden sword and a silver one are told apart before the frame's colour is; materials, potions and the
// counters' signs keep colours of their own.
#include "assets/paint/item_marks.h"

#include <cairo.h>

#include <initializer_list>
#include <utility>

#include "assets/paint/mark_pen.h"

namespace hm::assets {
namespace {

// What an item of a grade is made of: the body's metal (or wood), the trim, the cloth and the stone set in it.
struct Finish {
  Colour metal, trim, cloth, gem;
  bool lit = false;  // lake-light gear glows
};

Finish finishOf(int tier) {
  switch (tier) {
    case 1: return {rgb(0xc8925a), rgb(0x7a5030), rgb(0xe0d0a4), rgb(0x8ad07a)};
    case 3: return {rgb(0xf2f6fc), palette::brass, rgb(0xb02a3a), rgb(0x4aa0f0)};
    case 4: return {rgb(0x8edcff), palette::gold, rgb(0xf0faff), rgb(0xe8508a), true};
    default: return {rgb(0x9aa4b0), rgb(0x5a606a), rgb(0x4a6a9a), rgb(0xd84a3a)};
  }
}

constexpr Colour kGlass = rgb(0xe4f2f6, 0.9);
constexpr Colour kGold = palette::gold;

// Draws in a frame turned about (u, v); paint after it ends, so the light still falls from above.
class Turn {
 public:
  Turn(MarkPen& p, double angle, double u = 0.5, double v = 0.5) : p_(p) {
    cairo_save(p.c());
    cairo_translate(p.c(), p.X(u), p.Y(v));
    cairo_rotate(p.c(), angle);
    cairo_translate(p.c(), -p.X(u), -p.Y(v));
  }
  ~Turn() { cairo_restore(p_.c()); }
  Turn(const Turn&) = delete;
  Turn& operator=(const Turn&) = delete;

 private:
  MarkPen& p_;
};

void sparkle(MarkPen& p, double u, double v, double r) {
  starPath(p.canvas, p.X(u), p.Y(v), p.s * r, p.s * r * 0.25, 4);
  p.ink(rgb(0xffffff, 0.95));
}

void gemAt(MarkPen& p, double u, double v, double r, Colour colour) {
  p.disc(u, v, r);
  p.paint(colour, 0.6);
  p.disc(u - r * 0.35, v - r * 0.35, r * 0.3);
  p.ink(rgb(0xffffff, 0.8));
}

void swordAt(MarkPen& p, const Finish& f, double angle, bool jewel) {
  {
    Turn t(p, angle);
    p.poly({{0.5, 0.02}, {0.585, 0.13}, {0.585, 0.62}, {0.415, 0.62}, {0.415, 0.13}});
  }
  p.paint(f.metal, 0.5);
  {
    Turn t(p, angle);
    p.move(0.5, 0.14).line(0.5, 0.58);
  }
  p.stroke(f.metal.lighter(-0.4).withAlpha(0.7), 0.025);
  {
    Turn t(p, angle);
    p.rect(0.25, 0.62, 0.5, 0.085);
  }
  p.paint(f.trim, 0.5);
  {
    Turn t(p, angle);
    p.rect(0.445, 0.705, 0.11, 0.17);
  }
  p.paint(kTimber);
  {
    Turn t(p, angle);
    p.disc(0.5, 0.91, 0.065);
  }
  p.paint(jewel ? f.gem : f.trim, 0.5);
}

void sword(MarkPen& p, const Finish& f, int tier) { swordAt(p, f, kTau / 8, tier >= 3); }

void wand(MarkPen& p, const Finish& f, int tier) {
  p.poly({{0.22, 0.95}, {0.14, 0.88}, {0.58, 0.42}, {0.66, 0.49}});
  p.paint(tier == 1 ? kTimber : f.trim);
  if (tier >= 3) glow(p.canvas, p.X(0.68), p.Y(0.32), p.s * 0.32, f.gem.lighter(0.5).withAlpha(0.7));
  cairo_set_fill_rule(p.c(), CAIRO_FILL_RULE_EVEN_ODD);
  p.disc(0.68, 0.32, 0.22).disc(0.68, 0.32, 0.15);
  p.paint(f.metal, 0.5);
  cairo_set_fill_rule(p.c(), CAIRO_FILL_RULE_WINDING);
  gemAt(p, 0.68, 0.32, 0.12, f.gem);
  p.poly({{0.68, 0.02}, {0.73, 0.11}, {0.63, 0.11}});
  p.paint(f.metal);
}

void buckler(MarkPen& p, const Finish& f, int tier) {
  p.disc(0.5, 0.52, 0.45);
  p.paint(f.trim, 0.45);
  p.disc(0.5, 0.52, 0.36);
  p.paint(f.metal, 0.4);
  if (tier == 1) {
    // Planks of the wooden shield.
    p.move(0.38, 0.18).line(0.38, 0.86).move(0.62, 0.18).line(0.62, 0.86);
    p.stroke(rgb(0x5a3a1e, 0.7), 0.025);
  } else {
    p.rect(0.44, 0.16, 0.12, 0.72).rect(0.14, 0.46, 0.72, 0.12);
    p.paint(f.trim, 0.4);
  }
  for (const auto& [u, v] : std::initializer_list<std::pair<double, double>>{
           {0.5, 0.1}, {0.5, 0.94}, {0.08, 0.52}, {0.92, 0.52}, {0.2, 0.22}, {0.8, 0.22}, {0.2, 0.82}, {0.8, 0.82}})
    p.disc(u, v, 0.03);
  p.ink(f.trim.lighter(0.5));
  if (tier >= 3)
    gemAt(p, 0.5, 0.52, 0.12, f.gem);
  else {
    p.disc(0.5, 0.52, 0.11);
    p.paint(f.trim.lighter(0.2), 0.6);
  }
}

void coat(MarkPen& p, const Finish& f, int tier) {
  p.poly({{0.36, 0.1},
          {0.64, 0.1},
          {0.72, 0.2},
          {0.92, 0.86},
          {0.66, 0.94},
          {0.5, 0.88},
          {0.34, 0.94},
          {0.08, 0.86},
          {0.28, 0.2}});
  p.paint(f.cloth, 0.35);
  p.poly({{0.5, 0.28}, {0.6, 0.88}, {0.5, 0.84}, {0.4, 0.88}});
  p.ink(f.cloth.lighter(-0.45));
  p.move(0.1, 0.84).line(0.34, 0.92).move(0.66, 0.92).line(0.9, 0.84);
  p.stroke(f.trim, 0.045);
  p.poly({{0.28, 0.2}, {0.36, 0.06}, {0.5, 0.2}, {0.64, 0.06}, {0.72, 0.2}, {0.5, 0.32}});
  p.paint(tier == 1 ? rgb(0xa07a4a) : f.trim, 0.5);
  if (tier >= 3)
    gemAt(p, 0.5, 0.3, 0.07, f.gem);
  else {
    p.disc(0.5, 0.3, 0.06);
    p.paint(f.metal);
  }
}

void helmet(MarkPen& p, const Finish& f, int tier) {
  if (tier >= 3) {
    p.move(0.5, 0.16).curve(0.58, 0.06, 0.84, 0.02, 0.96, 0.18).curve(0.82, 0.12, 0.68, 0.16, 0.58, 0.24).close();
    p.paint(f.cloth, 0.4);
  }
  p.move(0.14, 0.74).curve(0.12, 0.26, 0.34, 0.12, 0.5, 0.12).curve(0.66, 0.12, 0.88, 0.26, 0.86, 0.74).close();
  p.paint(f.metal, 0.5);
  p.rect(0.455, 0.12, 0.09, 0.5);
  p.paint(f.trim, 0.4);
  p.rect(0.22, 0.48, 0.2, 0.07).rect(0.58, 0.48, 0.2, 0.07);
  p.ink(rgb(0x1a1420, 0.85));
  p.rect(0.1, 0.7, 0.8, 0.12);
  p.paint(f.trim, 0.4);
  p.poly({{0.44, 0.6}, {0.56, 0.6}, {0.54, 0.9}, {0.46, 0.9}});
  p.paint(f.trim, 0.4);
  if (tier == 4) gemAt(p, 0.5, 0.76, 0.06, f.gem);
}

void ring(MarkPen& p, const Finish& f, int) {
  cairo_set_fill_rule(p.c(), CAIRO_FILL_RULE_EVEN_ODD);
  ellipsePath(p.canvas, p.X(0.5), p.Y(0.64), p.s * 0.36, p.s * 0.3);
  ellipsePath(p.canvas, p.X(0.5), p.Y(0.66), p.s * 0.25, p.s * 0.2);
  p.paint(f.metal, 0.55);
  cairo_set_fill_rule(p.c(), CAIRO_FILL_RULE_WINDING);
  p.poly({{0.36, 0.4}, {0.64, 0.4}, {0.58, 0.3}, {0.42, 0.3}});
  p.paint(f.trim, 0.5);
  gemPath(p.canvas, p.X(0.5), p.Y(0.2), p.s * 0.36, p.s * 0.28);
  p.paint(f.gem, 0.6);
  sparkle(p, 0.62, 0.12, 0.07);
}

void boots(MarkPen& p, const Finish& f, int tier) {
  p.move(0.28, 0.08).line(0.64, 0.08).line(0.64, 0.56).curve(0.8, 0.6, 0.92, 0.68, 0.92, 0.82).line(0.92, 0.9);
  p.line(0.24, 0.9).line(0.26, 0.6).close();
  p.paint(tier == 1 ? rgb(0xa87a4a) : f.metal, 0.45);
  p.rect(0.22, 0.84, 0.74, 0.09);
  p.paint(rgb(0x3a2416), 0.2);
  p.rect(0.24, 0.06, 0.44, 0.13);
  p.paint(tier == 1 ? kTimber : f.trim, 0.45);
  p.rect(0.27, 0.44, 0.38, 0.07);
  p.paint(f.trim, 0.4);
  if (tier >= 3) gemAt(p, 0.46, 0.125, 0.05, f.gem);
}

void amulet(MarkPen& p, const Finish& f, int) {
  p.move(0.2, 0.04).curve(0.18, 0.34, 0.34, 0.44, 0.5, 0.44).curve(0.66, 0.44, 0.82, 0.34, 0.8, 0.04);
  p.stroke(rgb(0x3a2416), 0.045);
  for (const auto& [u, v] : std::initializer_list<std::pair<double, double>>{
           {0.2, 0.14}, {0.23, 0.27}, {0.32, 0.38}, {0.68, 0.38}, {0.77, 0.27}, {0.8, 0.14}})
    p.disc(u, v, 0.055);
  p.paint(f.trim, 0.5);
  p.move(0.5, 0.36).curve(0.78, 0.5, 0.82, 0.86, 0.5, 0.97).curve(0.18, 0.86, 0.22, 0.5, 0.5, 0.36).close();
  p.paint(f.metal, 0.5);
  gemAt(p, 0.5, 0.72, 0.13, f.gem);
}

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
  p.move(0.68, 0.8).line(0.6, 0.64).move(0.68, 0.8).line(0.68, 0.61).move(0.68, 0.8).line(0.76, 0.64);
  p.stroke(rgb(0xa85a4a, 0.8), 0.018);
  sparkle(p, 0.34, 0.3, 0.08);
}

void oil(MarkPen& p) {
  p.disc(0.5, 0.64, 0.3).rect(0.41, 0.14, 0.18, 0.26);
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
  for (double v = 0.28; v < 0.78; v += 0.09) p.move(0.31, v).line(0.69, v + 0.05);
  p.stroke(rgb(0xb09030, 0.8), 0.018);
  p.rect(0.2, 0.12, 0.6, 0.1).rect(0.2, 0.8, 0.6, 0.1);
  p.paint(kTimber);
  p.move(0.69, 0.6).curve(0.84, 0.64, 0.9, 0.78, 0.94, 0.94);
  p.stroke(rgb(0xf0d870), 0.03);
  starPath(p.canvas, p.X(0.76), p.Y(0.34), p.s * 0.15, p.s * 0.06, 5);
  p.paint(rgb(0xfff6d0), 0.5);
}

// A dragon's scale: a broad plate, etched with the rows of small scales it is made of, so it reads as no leaf.
void scaleShape(MarkPen& p) {
  p.move(0.5, 0.05).curve(0.8, 0.1, 0.94, 0.36, 0.9, 0.56).curve(0.86, 0.76, 0.6, 0.88, 0.5, 0.98);
  p.curve(0.4, 0.88, 0.14, 0.76, 0.1, 0.56).curve(0.06, 0.36, 0.2, 0.1, 0.5, 0.05).close();
}

void scale(MarkPen& p) {
  cairo_t* c = p.c();
  scaleShape(p);
  p.paint(rgb(0x3aa07a), 0.5);
  cairo_save(c);
  scaleShape(p);
  cairo_clip(c);
  cairo_new_path(c);
  for (int row = 0; row < 6; ++row) {
    const double v = 0.14 + row * 0.15;
    for (int column = -1; column < 6; ++column) {
      const double u = 0.1 + column * 0.2 + (row % 2) * 0.1;
      cairo_new_sub_path(c);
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
  p.rect(0.08, 0.1, 0.84, 0.1).rect(0.08, 0.8, 0.84, 0.1);
  p.paint(palette::oldParchment, 0.4);
  p.disc(0.82, 0.82, 0.09);
  p.paint(palette::berry, 0.4);
}

void potion(MarkPen& p, int tier) {
  const double k = tier == 1 ? 0.8 : tier >= 3 ? 1.0 : 0.9;
  const Colour drink = tier == 1 ? rgb(0x6ad06a) : tier == 3 ? rgb(0xb070f0) : tier == 4 ? kGold : rgb(0x4aa0f0);
  const double cy = 0.96 - 0.3 * k, r = 0.3 * k;
  const auto flask = [&] { p.disc(0.5, cy, r).rect(0.5 - 0.08 * k, cy - r - 0.22 * k, 0.16 * k, 0.3 * k); };
  flask();
  p.paint(kGlass, 0.3);
  cairo_save(p.c());
  p.disc(0.5, cy, r - 0.035);
  cairo_clip(p.c());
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

void swords(MarkPen& p);

// The raid ticket: a notched slip of parchment stamped with the crossed swords.
void ticket(MarkPen& p) {
  cairo_t* c = p.c();
  {
    Turn t(p, -0.2);
    p.move(0.04, 0.24).line(0.96, 0.24).line(0.96, 0.42);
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
  cairo_set_dash(c, nullptr, 0, 0);
  MarkPen stamp{p.canvas, p.X(0.29), p.Y(0.29), p.s * 0.42};
  swords(stamp);
}

void shard(MarkPen& p, int tier) {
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
  p.move(0.06, 0.58).curve(0.1, 0.9, 0.9, 0.9, 0.94, 0.58).close();
  p.paint(kTimber, 0.35);
  sparkle(p, 0.66, 0.3, 0.09);
}

void whetstone(MarkPen& p) {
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
  cairo_set_fill_rule(p.c(), CAIRO_FILL_RULE_WINDING);
  p.paint(rgb(0xc0383e), 0.45);
  p.rect(0.38, 0.06, 0.16, 0.12);
  p.paint(kTimber);
  p.move(0.31, 0.48).line(0.61, 0.48);
  p.stroke(kGold, 0.055);
  p.rect(0.32, 0.58, 0.28, 0.22);
  p.paint(palette::parchment, 0.2);
  starPath(p.canvas, p.X(0.46), p.Y(0.69), p.s * 0.085, p.s * 0.038, 5);
  p.ink(rgb(0xc0383e));
  p.move(0.32, 0.26).curve(0.34, 0.22, 0.38, 0.2, 0.42, 0.2);
  p.stroke(rgb(0xffffff, 0.7), 0.03);
}

void map(MarkPen& p) {
  p.poly({{0.06, 0.2}, {0.36, 0.12}, {0.64, 0.2}, {0.94, 0.12}, {0.94, 0.8}, {0.64, 0.88}, {0.36, 0.8}, {0.06, 0.88}});
  p.paint(palette::parchment, 0.25);
  p.poly({{0.36, 0.12}, {0.64, 0.2}, {0.64, 0.88}, {0.36, 0.8}});
  p.ink(rgb(0x5a3a1e, 0.12));
  p.disc(0.26, 0.36, 0.09);
  p.ink(rgb(0x4b8fb5, 0.8));
  p.move(0.18, 0.72).curve(0.32, 0.42, 0.5, 0.76, 0.7, 0.42);
  const double dash[] = {p.s * 0.05, p.s * 0.04};
  cairo_set_dash(p.c(), dash, 2, 0);
  p.stroke(rgb(0x7a3a2a, 0.9), 0.03);
  cairo_set_dash(p.c(), nullptr, 0, 0);
  p.move(0.7, 0.28).line(0.84, 0.42).move(0.84, 0.28).line(0.7, 0.42);
  p.stroke(rgb(0xc02a2a), 0.06);
}

void riceBall(MarkPen& p) {
  p.move(0.5, 0.1).curve(0.62, 0.1, 0.92, 0.62, 0.9, 0.76).curve(0.88, 0.9, 0.12, 0.9, 0.1, 0.76);
  p.curve(0.08, 0.62, 0.38, 0.1, 0.5, 0.1).close();
  p.paint(rgb(0xfaf8f0), 0.2);
  for (const auto& [u, v] :
       std::initializer_list<std::pair<double, double>>{{0.44, 0.3}, {0.56, 0.38}, {0.34, 0.5}, {0.66, 0.54}})
    p.disc(u, v, 0.02);
  p.ink(rgb(0xc8c4b4));
  p.rect(0.34, 0.6, 0.32, 0.28);
  p.paint(rgb(0x2a3a2c), 0.15);
}

void stew(MarkPen& p) {
  for (const double u : {0.34, 0.5, 0.66}) p.move(u, 0.34).curve(u - 0.06, 0.26, u + 0.06, 0.2, u, 0.08);
  p.stroke(rgb(0xffffff, 0.8), 0.035);
  p.disc(0.1, 0.58, 0.06).disc(0.9, 0.58, 0.06);
  p.paint(rgb(0x4a4a56));
  p.move(0.14, 0.46).line(0.86, 0.46).curve(0.86, 0.8, 0.72, 0.92, 0.5, 0.92).curve(0.28, 0.92, 0.14, 0.8, 0.14, 0.46);
  p.close();
  p.paint(rgb(0x5e5e6c), 0.35);
  p.rect(0.08, 0.4, 0.84, 0.08);
  p.paint(rgb(0x80808e), 0.4);
  ellipsePath(p.canvas, p.X(0.5), p.Y(0.4), p.s * 0.34, p.s * 0.05);
  p.ink(rgb(0xd07a3a));
  p.disc(0.4, 0.39, 0.035).disc(0.6, 0.4, 0.03);
  p.ink(rgb(0x8ac060));
}

void purse(MarkPen& p) {
  p.disc(0.84, 0.82, 0.11);
  p.paint(kGold, 0.5);
  p.move(0.36, 0.3).curve(0.08, 0.44, 0.06, 0.92, 0.5, 0.92).curve(0.9, 0.92, 0.88, 0.44, 0.64, 0.3).close();
  p.paint(rgb(0xb0803e), 0.35);
  p.poly({{0.36, 0.32}, {0.28, 0.1}, {0.42, 0.2}, {0.5, 0.08}, {0.58, 0.2}, {0.72, 0.1}, {0.64, 0.32}});
  p.paint(rgb(0xc8985a), 0.35);
  p.rect(0.32, 0.28, 0.36, 0.07);
  p.paint(palette::berry);
  p.disc(0.48, 0.64, 0.15);
  p.paint(kGold, 0.5);
  p.disc(0.48, 0.64, 0.09);
  p.stroke(palette::darkBrass, 0.025);
}

void hammer(MarkPen& p) {
  p.poly({{0.2, 0.94}, {0.1, 0.84}, {0.56, 0.38}, {0.66, 0.48}});
  p.paint(kTimber);
  {
    Turn t(p, kTau / 8, 0.62, 0.36);
    p.rect(0.36, 0.25, 0.52, 0.22);
  }
  p.paint(rgb(0x8a929e), 0.5);
  {
    Turn t(p, kTau / 8, 0.62, 0.36);
    p.rect(0.36, 0.25, 0.08, 0.22).rect(0.8, 0.25, 0.08, 0.22);
  }
  p.ink(rgb(0x4a5058, 0.6));
}

void swords(MarkPen& p) {
  const Finish iron = finishOf(2);
  swordAt(p, iron, -kTau / 8, false);
  swordAt(p, iron, kTau / 8, false);
}

void trophy(MarkPen& p) {
  for (const double side : {-1.0, 1.0}) {
    p.move(0.5 + side * 0.24, 0.2).curve(0.5 + side * 0.44, 0.2, 0.5 + side * 0.44, 0.46, 0.5 + side * 0.16, 0.5);
    p.stroke(palette::darkWood, 0.09);
    p.move(0.5 + side * 0.24, 0.2).curve(0.5 + side * 0.44, 0.2, 0.5 + side * 0.44, 0.46, 0.5 + side * 0.16, 0.5);
    p.stroke(kGold, 0.045);
  }
  p.move(0.24, 0.1).line(0.76, 0.1).curve(0.76, 0.44, 0.64, 0.58, 0.5, 0.6).curve(0.36, 0.58, 0.24, 0.44, 0.24, 0.1);
  p.close();
  p.paint(kGold, 0.5);
  p.rect(0.45, 0.58, 0.1, 0.16);
  p.paint(palette::brass);
  p.rect(0.28, 0.74, 0.44, 0.08).rect(0.22, 0.82, 0.56, 0.1);
  p.paint(kTimber);
  starPath(p.canvas, p.X(0.5), p.Y(0.32), p.s * 0.12, p.s * 0.05, 5);
  p.ink(rgb(0xfff8d8));
}

void hourglass(MarkPen& p) {
  p.poly({{0.3, 0.14}, {0.7, 0.14}, {0.54, 0.5}, {0.7, 0.86}, {0.3, 0.86}, {0.46, 0.5}});
  p.paint(kGlass, 0.3);
  p.poly({{0.36, 0.22}, {0.64, 0.22}, {0.52, 0.48}, {0.48, 0.48}});
  p.poly({{0.34, 0.85}, {0.5, 0.64}, {0.66, 0.85}});
  p.ink(rgb(0xe8b860));
  p.move(0.5, 0.5).line(0.5, 0.7);
  p.stroke(rgb(0xe8b860), 0.02);
  p.rect(0.2, 0.76, 0.06, 0.14).rect(0.74, 0.1, 0.06, 0.8).rect(0.2, 0.1, 0.06, 0.8);
  p.paint(kTimber);
  p.rect(0.14, 0.04, 0.72, 0.09).rect(0.14, 0.87, 0.72, 0.09);
  p.paint(rgb(0x9a6a3a), 0.4);
}

void statue(MarkPen& p) {
  p.poly({{0.28, 0.14}, {0.44, 0.06}, {0.72, 0.1}, {0.76, 0.84}, {0.24, 0.84}});
  p.paint(kStone, 0.35);
  p.rect(0.14, 0.82, 0.72, 0.12);
  p.paint(rgb(0x8a8274), 0.3);
  p.rect(0.3, 0.3, 0.42, 0.07);
  p.ink(rgb(0x5a5040, 0.7));
  p.rect(0.34, 0.4, 0.1, 0.07).rect(0.56, 0.4, 0.1, 0.07);
  p.ink(rgb(0x8af0ff));
  glow(p.canvas, p.X(0.39), p.Y(0.435), p.s * 0.1, rgb(0x8af0ff, 0.7));
  glow(p.canvas, p.X(0.61), p.Y(0.435), p.s * 0.1, rgb(0x8af0ff, 0.7));
  p.rect(0.4, 0.64, 0.22, 0.05);
  p.ink(rgb(0x5a5040, 0.7));
  p.move(0.66, 0.16).line(0.62, 0.24).line(0.66, 0.3);
  p.stroke(rgb(0x5a5040, 0.5), 0.02);
}

void banner(MarkPen& p) {
  p.poly({{0.24, 0.1}, {0.9, 0.1}, {0.76, 0.32}, {0.9, 0.54}, {0.24, 0.54}});
  p.paint(rgb(0xc83a3a), 0.4);
  starPath(p.canvas, p.X(0.48), p.Y(0.32), p.s * 0.13, p.s * 0.055, 5);
  p.paint(kGold, 0.5);
  p.rect(0.16, 0.08, 0.08, 0.88);
  p.paint(kTimber);
  p.disc(0.2, 0.07, 0.06);
  p.paint(kGold, 0.5);
}

void hire(MarkPen& p) {
  // A sword for hire: the blade behind the coin it is paid in.
  swordAt(p, finishOf(2), kTau / 8, false);
  p.disc(0.36, 0.64, 0.28);
  p.paint(kGold, 0.5);
  p.disc(0.36, 0.64, 0.19);
  p.stroke(palette::darkBrass, 0.03);
  starPath(p.canvas, p.X(0.36), p.Y(0.65), p.s * 0.12, p.s * 0.05, 5);
  p.ink(palette::darkBrass.withAlpha(0.8));
}

void exchange(MarkPen& p) {
  // Two arrows chasing each other round: what is given for what.
  cairo_t* c = p.c();
  for (const double turn : {0.0, kTau / 2}) {
    {
      Turn t(p, turn);
      cairo_new_sub_path(c);
      cairo_arc(c, p.X(0.5), p.Y(0.5), 0.36 * p.s, kTau * 0.56, kTau * 0.9);
      cairo_arc_negative(c, p.X(0.5), p.Y(0.5), 0.24 * p.s, kTau * 0.9, kTau * 0.56);
      p.close();
      p.poly({{0.86, 0.34}, {0.98, 0.56}, {0.66, 0.56}});
    }
    cairo_set_fill_rule(c, CAIRO_FILL_RULE_WINDING);
    p.paint(turn == 0 ? rgb(0x6ad06a) : rgb(0xf2c14e), 0.45);
  }
}

void gem(MarkPen& p) {
  glow(p.canvas, p.X(0.5), p.Y(0.5), p.s * 0.44, rgb(0xa0e8ff, 0.5));
  gemPath(p.canvas, p.X(0.5), p.Y(0.54), p.s * 0.9, p.s * 0.76);
  p.paint(rgb(0x4ac4f0), 0.55);
  p.move(0.05, 0.4).line(0.95, 0.4).move(0.36, 0.16).line(0.42, 0.4).line(0.5, 0.92);
  p.move(0.64, 0.16).line(0.58, 0.4).line(0.5, 0.92);
  p.stroke(rgb(0xffffff, 0.6), 0.02);
  sparkle(p, 0.8, 0.18, 0.1);
}

void chest(MarkPen& p) {
  p.rect(0.08, 0.46, 0.84, 0.44);
  p.paint(kTimber, 0.3);
  p.move(0.08, 0.46).line(0.08, 0.3).curve(0.08, 0.12, 0.92, 0.12, 0.92, 0.3).line(0.92, 0.46).close();
  p.paint(rgb(0xa8703a), 0.4);
  p.rect(0.2, 0.17, 0.08, 0.73).rect(0.72, 0.17, 0.08, 0.73).rect(0.08, 0.43, 0.84, 0.06);
  p.paint(palette::brass, 0.4);
  p.rect(0.42, 0.4, 0.16, 0.18);
  p.paint(kGold, 0.5);
  p.disc(0.5, 0.47, 0.025).rect(0.49, 0.47, 0.02, 0.06);
  p.ink(palette::darkWood);
}

void star(MarkPen& p) {
  glow(p.canvas, p.X(0.5), p.Y(0.52), p.s * 0.5, rgb(0xffe080, 0.5));
  starPath(p.canvas, p.X(0.5), p.Y(0.54), p.s * 0.46, p.s * 0.2, 5);
  p.paint(kGold, 0.55);
  starPath(p.canvas, p.X(0.5), p.Y(0.54), p.s * 0.22, p.s * 0.1, 5);
  p.ink(rgb(0xfff4c0, 0.8));
}

}  // namespace

namespace items {

bool draw(MarkPen& p, Mark mark, int tier) {
  const Finish f = finishOf(tier);
  const bool gear = mark == Mark::sword || mark == Mark::wand || mark == Mark::buckler || mark == Mark::coat ||
                    mark == Mark::helmet || mark == Mark::ring || mark == Mark::boots || mark == Mark::amulet;
  if (gear && f.lit) glow(p.canvas, p.X(0.5), p.Y(0.5), p.s * 0.5, rgb(0xc8f4ff, 0.55));
  switch (mark) {
    case Mark::sword: sword(p, f, tier); break;
    case Mark::wand: wand(p, f, tier); break;
    case Mark::buckler: buckler(p, f, tier); break;
    case Mark::coat: coat(p, f, tier); break;
    case Mark::helmet: helmet(p, f, tier); break;
    case Mark::ring: ring(p, f, tier); break;
    case Mark::boots: boots(p, f, tier); break;
    case Mark::amulet: amulet(p, f, tier); break;
    case Mark::lakeSand: lakeSand(p); break;
    case Mark::oil: oil(p); break;
    case Mark::thread: thread(p); break;
    case Mark::scale: scale(p); break;
    case Mark::recipe: recipe(p); break;
    case Mark::potion: potion(p, tier); break;
    case Mark::ticket: ticket(p); break;
    case Mark::shard: shard(p, tier); break;
    case Mark::grit: grit(p); break;
    case Mark::whetstone: whetstone(p); break;
    case Mark::ingot: ingot(p); break;
    case Mark::jade: jade(p); break;
    case Mark::elixir: elixir(p); break;
    case Mark::map: map(p); break;
    case Mark::riceBall: riceBall(p); break;
    case Mark::stew: stew(p); break;
    case Mark::purse: purse(p); break;
    case Mark::hammer: hammer(p); break;
    case Mark::swords: swords(p); break;
    case Mark::trophy: trophy(p); break;
    case Mark::hourglass: hourglass(p); break;
    case Mark::statue: statue(p); break;
    case Mark::banner: banner(p); break;
    case Mark::hire: hire(p); break;
    case Mark::exchange: exchange(p); break;
    case Mark::gem: gem(p); break;
    case Mark::chest: chest(p); break;
    case Mark::star: star(p); break;
    default: return false;  // the other signs are drawMark's
  }
  // Lake-light gear catches a glint, on top of everything.
  if (gear && f.lit) sparkle(p, 0.84, 0.14, 0.1);
  return true;
}

}  // namespace items

void drawItemMark(Canvas& canvas, Mark mark, double cx, double cy, double size, int tier) {
  cairo_t* c = canvas.context();
  cairo_save(c);
  cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
  cairo_new_path(c);
  MarkPen p{canvas, cx - size / 2, cy - size / 2, size};
  const bool drawn = items::draw(p, mark, tier);
  cairo_restore(c);
  if (!drawn) drawMark(canvas, mark, cx, cy, size);
}

}  // namespace hm::assets
