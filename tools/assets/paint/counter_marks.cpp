// The signs of the daily missions, the quests and the shop coins: what a player is counted for doing.
#include <cairo.h>

#include <initializer_list>
#include <utility>

#include "assets/paint/item_pen.h"

namespace hm::assets::counters {

void map(MarkPen& p) {
  p.poly({{0.06, 0.2}, {0.36, 0.12}, {0.64, 0.2}, {0.94, 0.12}, {0.94, 0.8}, {0.64, 0.88}, {0.36, 0.8}, {0.06, 0.88}});
  p.paint(palette::parchment, 0.25);
  // The middle panel reuses the sheet's own corners at x 0.36 and 0.64, so the tint ends exactly
  // on the folds. Moving a fold means changing both outlines.
  p.poly({{0.36, 0.12}, {0.64, 0.2}, {0.64, 0.88}, {0.36, 0.8}});
  p.ink(rgb(0x5a3a1e, 0.12));
  p.disc(0.26, 0.36, 0.09);
  p.ink(rgb(0x4b8fb5, 0.8));
  p.move(0.18, 0.72).curve(0.32, 0.42, 0.5, 0.76, 0.7, 0.42);
  const double dash[] = {p.s * 0.05, p.s * 0.04};
  cairo_set_dash(p.c(), dash, 2, 0);
  p.stroke(rgb(0x7a3a2a, 0.9), 0.03);
  // The dash pattern belongs to the cairo context and outlives the stroke. A count of 0 turns it
  // off; without this the cross below would be dashed too.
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
  // The band ends at y 0.6 + 0.28 = 0.88, just past the lowest point of the rice, which its bottom
  // curve reaches halfway: (0.76 + 3 * 0.9 + 3 * 0.9 + 0.76) / 8 = 0.865. So no white shows
  // beneath it.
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
  // This band covers y 0.28 to 0.35 and so hides the join between the bag, whose top is at 0.3,
  // and the neck, which ends at 0.32.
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
    // The pivot is the middle of the head: 0.36 + 0.52 / 2 = 0.62 and 0.25 + 0.22 / 2 = 0.36.
    // Cairo fixes a path's points as they are added, so the head stays turned although it is
    // painted after the block.
    Turn t(p, kTau / 8, 0.62, 0.36);
    p.rect(0.36, 0.25, 0.52, 0.22);
  }
  p.paint(rgb(0x8a929e), 0.5);
  {
    // The end bands need the same angle and pivot as the head, or they would slide off it.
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
    // Stroking uses up the path, so the handle is laid again for the second pass. Gold 0.045 wide
    // over wood 0.09 wide leaves a dark edge of 0.0225 on either side.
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
  // Painted after the posts, which run from y 0.1 to 0.9, so that the plates cover the last 0.03
  // of them at both ends.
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
  // Each glow is centred on its eye: 0.34 + 0.1 / 2 = 0.39 across and 0.4 + 0.07 / 2 = 0.435 down.
  // An eye that moves must take its glow along.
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
      // cairo_arc draws a line from the current point if there is one; a new sub-path leaves none.
      // The outer arc then runs forwards and the inner one back, so that closing makes a band 0.36
      // - 0.24 = 0.12 wide.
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
  // The facets repeat the gem's measures by hand: its width 0.9 around 0.5 starts at 0.05, and its
  // height 0.76 around 0.54 runs from 0.16 to 0.92, where both long edges meet. Resizing the gem
  // means redoing these lines.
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
  // The level strap spans y 0.43 to 0.49, over the seam at 0.46 where lid and box meet.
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
  // The pale star shares the centre of the gold one at about half its size, so a gold border is
  // left all round.
  starPath(p.canvas, p.X(0.5), p.Y(0.54), p.s * 0.22, p.s * 0.1, 5);
  p.ink(rgb(0xfff4c0, 0.8));
}
}  // namespace hm::assets::counters
