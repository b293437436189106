// The village's signs and the interface's: each a thing a player knows from a storybook (a map, a trophy, a flask, a
// satchel) rather than from a phone, outlined first so that it reads at the 20 to 40 points the screens give it.
#include "assets/paint/sign_marks.h"

#include <cairo.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace hm::assets::signs {
namespace {

constexpr Colour kSkin = rgb(0xf4cfa8);
constexpr Colour kLeather = rgb(0x9a5a2e);
constexpr Colour kGlass = rgb(0xcfeef8, 0.9);
constexpr Colour kInk = rgb(0x5a3a1e, 0.8);

// Builds the path that `draw` traces turned by `turn` about the sign's middle; the paint that follows is still lit
// from above.
template <class Draw>
void turned(MarkPen& p, double turn, Draw draw) {
  // The transform is undone before anything is painted, because Cairo fixes points as they are
  // added; draw should therefore only build a path. The last translate acts first and brings the
  // middle to the origin.
  cairo_t* c = p.c();
  cairo_save(c);
  cairo_translate(c, p.X(0.5), p.Y(0.5));
  cairo_rotate(c, turn);
  cairo_translate(c, -p.X(0.5), -p.Y(0.5));
  draw();
  cairo_restore(c);
}

// The two circles run in opposite directions, so the hole stays open under the winding rule as
// well as under even-odd. Each needs its own sub-path, or a line would join them.
void ring(MarkPen& p, double u, double v, double outer, double inner) {
  cairo_t* c = p.c();
  cairo_new_sub_path(c);
  cairo_arc(c, p.X(u), p.Y(v), outer * p.s, 0, kTau);
  cairo_new_sub_path(c);
  cairo_arc_negative(c, p.X(u), p.Y(v), inner * p.s, kTau, 0);
}

// An arc of the circle about (u, v) of radius `r` from angle `from` to `to`, as a line to stroke.
void arc(MarkPen& p, double u, double v, double r, double from, double to) {
  // Breaks off from the previous point; otherwise Cairo would draw a line from there to the start
  // of the arc.
  cairo_new_sub_path(p.c());
  cairo_arc(p.c(), p.X(u), p.Y(v), r * p.s, from, to);
}

// The head goes on second and overlaps the shaft from 0.26 to 0.34, and both take the same turn,
// so no gap opens between them.
void hammer(MarkPen& p, double turn) {
  turned(p, turn, [&] { p.rect(0.455, 0.26, 0.09, 0.7); });
  p.paint(kTimber);
  turned(p, turn, [&] { p.poly({{0.26, 0.08}, {0.74, 0.08}, {0.78, 0.14}, {0.78, 0.3}, {0.74, 0.34}, {0.26, 0.34}}); });
  p.paint(rgb(0x8a96a4), 0.45);
}

}  // namespace

// The needle reaches 0.34 from the centre, just inside the dial's 0.35, and the gold pin comes
// last to cover the seam between its two halves.
void compass(MarkPen& p) {
  p.disc(0.5, 0.5, 0.46);
  p.paint(palette::brass, 0.5);
  p.disc(0.5, 0.5, 0.35);
  p.paint(palette::parchment, 0.2);
  for (const auto& [u, v] :
       std::initializer_list<std::pair<double, double>>{{0.5, 0.2}, {0.8, 0.5}, {0.5, 0.8}, {0.2, 0.5}})
    p.disc(u, v, 0.025);
  p.ink(kInk);
  p.poly({{0.5, 0.16}, {0.59, 0.5}, {0.41, 0.5}});
  p.paint(rgb(0xd8382c), 0.4);
  p.poly({{0.5, 0.84}, {0.41, 0.5}, {0.59, 0.5}});
  p.paint(kSteel, 0.3);
  p.disc(0.5, 0.5, 0.05);
  p.paint(palette::gold);
}

void apple(MarkPen& p) {
  // The two halves mirror each other about 0.5, so 0.9 answers to 0.1 and 0.92 to 0.08; a change
  // to one side needs the same on the other.
  p.move(0.5, 0.3).curve(0.66, 0.18, 0.92, 0.24, 0.9, 0.52).curve(0.88, 0.8, 0.68, 0.96, 0.5, 0.88);
  p.curve(0.32, 0.96, 0.12, 0.8, 0.1, 0.52).curve(0.08, 0.24, 0.34, 0.18, 0.5, 0.3).close();
  p.paint(rgb(0xd8362e), 0.45);
  p.move(0.5, 0.32).curve(0.5, 0.2, 0.54, 0.12, 0.6, 0.06);
  p.stroke(rgb(0x4a2a14), 0.05);
  p.move(0.54, 0.18).curve(0.62, 0.04, 0.8, 0.06, 0.84, 0.1).curve(0.78, 0.2, 0.64, 0.24, 0.54, 0.18).close();
  p.paint(rgb(0x5ab04a));
}

// The paler top shares three corners with the body beneath it, so a change to one polygon needs
// the same in the other.
void cheese(MarkPen& p) {
  p.poly({{0.06, 0.5}, {0.76, 0.2}, {0.94, 0.44}, {0.94, 0.82}, {0.06, 0.88}});
  p.paint(rgb(0xf6c84a), 0.35);
  p.poly({{0.06, 0.5}, {0.76, 0.2}, {0.94, 0.44}});
  p.paint(rgb(0xffe48a), 0.2);
  for (const auto& [u, v, r] : std::initializer_list<std::array<double, 3>>{
           {0.3, 0.66, 0.07}, {0.56, 0.74, 0.05}, {0.76, 0.62, 0.06}, {0.5, 0.4, 0.04}})
    p.disc(u, v, r);
  p.ink(rgb(0xb8862a, 0.85));
}

void coin(MarkPen& p) {
  p.disc(0.5, 0.5, 0.44);
  p.paint(palette::gold, 0.5);
  ring(p, 0.5, 0.5, 0.34, 0.3);
  p.ink(rgb(0x9a6a1e, 0.8));
  starPath(p.canvas, p.X(0.5), p.Y(0.5), p.s * 0.2, p.s * 0.09, 5);
  p.paint(rgb(0xffe890), 0.5);
}

// A ninth of a turn is 40 degrees, so the handles cross at 80; the second hammer lies over the
// first.
void hammers(MarkPen& p) {
  hammer(p, -kTau / 9);
  hammer(p, kTau / 9);
}

// The liquid stops at 0.92 in a glass that ends at 0.96, which leaves a rim of glass below it. The
// stopper comes last to cover the mouth of the neck.
void flask(MarkPen& p) {
  p.move(0.4, 0.1).line(0.6, 0.1).line(0.6, 0.38).curve(0.84, 0.44, 0.92, 0.62, 0.9, 0.74);
  p.curve(0.86, 0.92, 0.68, 0.96, 0.5, 0.96).curve(0.32, 0.96, 0.14, 0.92, 0.1, 0.74);
  p.curve(0.08, 0.62, 0.16, 0.44, 0.4, 0.38).close();
  p.paint(kGlass, 0.5);
  p.move(0.14, 0.64).curve(0.36, 0.58, 0.64, 0.7, 0.86, 0.62).curve(0.9, 0.84, 0.72, 0.92, 0.5, 0.92);
  p.curve(0.28, 0.92, 0.1, 0.84, 0.14, 0.64).close();
  p.paint(rgb(0x4ad07a), 0.4);
  p.disc(0.36, 0.78, 0.04).disc(0.56, 0.72, 0.03);
  p.ink(rgb(0xd8ffe0, 0.8));
  p.rect(0.38, 0.02, 0.24, 0.1);
  p.paint(rgb(0xb08050));
}

void gi(MarkPen& p) {
  // The jacket: sleeves out to both sides, the body below them.
  p.poly({{0.36, 0.08},
          {0.64, 0.08},
          {0.96, 0.28},
          {0.86, 0.5},
          {0.74, 0.44},
          {0.74, 0.94},
          {0.26, 0.94},
          {0.26, 0.44},
          {0.14, 0.5},
          {0.04, 0.28}});
  p.paint(rgb(0xf4f0e6), 0.3);
  // The line from the right ends at 0.5, 0.44, about where the other passes, so the other reads as
  // folded over it and runs on until the belt hides its end.
  p.move(0.36, 0.08).line(0.58, 0.62).move(0.64, 0.08).line(0.5, 0.44);
  p.stroke(rgb(0x8a8070), 0.04);
  p.rect(0.24, 0.58, 0.52, 0.09);
  p.paint(rgb(0x2a2420), 0.2);
  p.poly({{0.5, 0.62}, {0.58, 0.86}, {0.5, 0.86}, {0.44, 0.66}});
  p.paint(rgb(0x2a2420), 0.2);
}

void scales(MarkPen& p) {
  p.rect(0.46, 0.14, 0.08, 0.72);
  p.paint(palette::brass, 0.5);
  p.poly({{0.3, 0.86}, {0.7, 0.86}, {0.76, 0.96}, {0.24, 0.96}});
  p.paint(kTimber);
  p.rect(0.1, 0.2, 0.8, 0.06);
  p.paint(palette::brass, 0.5);
  // The cords start within the beam, and the pans are painted afterwards, over their lower ends.
  p.move(0.14, 0.24).line(0.04, 0.58).move(0.14, 0.24).line(0.26, 0.58);
  p.move(0.86, 0.24).line(0.74, 0.58).move(0.86, 0.24).line(0.96, 0.58);
  p.stroke(rgb(0x5a3a14), 0.025);
  for (const double u : {0.15, 0.85}) {
    p.move(u - 0.14, 0.58).line(u + 0.14, 0.58).curve(u + 0.12, 0.7, u - 0.12, 0.7, u - 0.14, 0.58).close();
    p.paint(palette::gold, 0.4);
  }
  p.disc(0.5, 0.12, 0.06);
  p.paint(palette::gold);
}

// Order matters: the head hides the start of the beak and the top of the neck, and the pot hides
// the foot of the neck, so these parts need no matching edges.
void alembic(MarkPen& p) {
  // The still: a glass pot of purple essence, its copper head, and the beak that runs down to a small flask.
  p.poly({{0.5, 0.2}, {0.56, 0.14}, {0.9, 0.56}, {0.84, 0.6}});
  p.paint(rgb(0xc87a44), 0.4);
  p.move(0.7, 0.6).line(0.8, 0.6).line(0.8, 0.68).curve(0.94, 0.72, 0.96, 0.96, 0.75, 0.96);
  p.curve(0.54, 0.96, 0.56, 0.72, 0.7, 0.68).close();
  p.paint(kGlass, 0.5);
  p.move(0.6, 0.84).curve(0.66, 0.8, 0.84, 0.8, 0.9, 0.84).curve(0.88, 0.94, 0.62, 0.94, 0.6, 0.84).close();
  p.ink(rgb(0xa86ae0, 0.9));
  p.rect(0.32, 0.3, 0.16, 0.22);
  p.paint(kGlass, 0.5);
  p.move(0.22, 0.34).curve(0.22, 0.08, 0.58, 0.08, 0.58, 0.34).close();
  p.paint(rgb(0xd88a50), 0.5);
  p.disc(0.4, 0.7, 0.27);
  p.paint(kGlass, 0.5);
  p.move(0.14, 0.74).curve(0.28, 0.66, 0.52, 0.78, 0.66, 0.7).curve(0.64, 0.88, 0.52, 0.97, 0.4, 0.97);
  p.curve(0.26, 0.97, 0.14, 0.88, 0.14, 0.74).close();
  p.paint(rgb(0xa86ae0), 0.4);
  p.disc(0.3, 0.58, 0.045);
  p.ink(rgb(0xffffff, 0.7));
}

void letter(MarkPen& p) {
  p.rect(0.06, 0.2, 0.88, 0.6);
  p.paint(palette::parchment, 0.3);
  // The flap's point and the wax seal share 0.5, 0.56, so they move together. The lower folds stop
  // just short of the flap's lines.
  p.move(0.08, 0.22).line(0.5, 0.56).line(0.92, 0.22);
  p.move(0.08, 0.78).line(0.38, 0.5).move(0.92, 0.78).line(0.62, 0.5);
  p.stroke(rgb(0x9a7a4a), 0.03);
  p.disc(0.5, 0.56, 0.11);
  p.paint(rgb(0xc0302a), 0.4);
  p.disc(0.5, 0.56, 0.045);
  p.ink(rgb(0x7a1a16, 0.8));
}

void hand(MarkPen& p) {
  // The sleeve's cuff, the fist with its three fingers curled, the finger raised, and the thumb folded across.
  p.rect(0.28, 0.84, 0.48, 0.13);
  p.paint(palette::berry, 0.35);
  p.move(0.24, 0.5).curve(0.24, 0.44, 0.3, 0.42, 0.36, 0.42).line(0.76, 0.44).curve(0.84, 0.46, 0.86, 0.54, 0.84, 0.62);
  p.line(0.8, 0.78).curve(0.78, 0.84, 0.72, 0.88, 0.64, 0.88).line(0.38, 0.88).curve(0.28, 0.88, 0.24, 0.8, 0.24, 0.7);
  p.close();
  p.paint(kSkin, 0.35);
  // The lowest crease sits 0.02 further left because the fist narrows to 0.8 at that height.
  for (const auto& [u, v] : std::initializer_list<std::pair<double, double>>{{0.76, 0.54}, {0.76, 0.66}, {0.74, 0.78}})
    p.move(u - 0.2, v).line(u + 0.06, v);
  p.stroke(rgb(0xa86a48, 0.8), 0.03);
  // The finger runs down to 0.56, well into the fist, and the thumb is painted last, across its
  // foot.
  p.move(0.3, 0.12).curve(0.3, 0.02, 0.48, 0.02, 0.48, 0.12).line(0.48, 0.56).line(0.3, 0.56).close();
  p.paint(kSkin, 0.35);
  p.move(0.33, 0.1).curve(0.34, 0.06, 0.44, 0.06, 0.45, 0.1).line(0.45, 0.16).line(0.33, 0.16).close();
  p.ink(rgb(0xfff0e4, 0.9));
  p.move(0.2, 0.62).curve(0.2, 0.54, 0.3, 0.54, 0.36, 0.58).line(0.58, 0.68).curve(0.64, 0.72, 0.6, 0.8, 0.52, 0.78);
  p.line(0.28, 0.72).curve(0.22, 0.7, 0.2, 0.66, 0.2, 0.62).close();
  p.paint(kSkin, 0.35);
}

void scroll(MarkPen& p) {
  p.rect(0.18, 0.16, 0.64, 0.68);
  p.paint(palette::parchment, 0.25);
  // The last line stops at 0.56, as the end of a paragraph does. The comparison with 0.68 is exact
  // and holds because the list uses the same literal; change both or the short line is lost.
  for (const double v : {0.32, 0.44, 0.56, 0.68}) p.move(0.28, v).line(v == 0.68 ? 0.56 : 0.72, v);
  p.stroke(kInk, 0.03);
  // Each rod covers 0.06 either way, so the rods overlap the page, which runs from 0.16 to 0.84,
  // by 0.02.
  for (const double v : {0.12, 0.88}) {
    p.rect(0.1, v - 0.06, 0.8, 0.12);
    p.paint(kTimber, 0.45);
    p.disc(0.08, v, 0.06).disc(0.92, v, 0.06);
    p.paint(palette::brass, 0.5);
  }
}

void drop(MarkPen& p) {
  p.move(0.5, 0.04).curve(0.62, 0.26, 0.84, 0.44, 0.84, 0.64).curve(0.84, 0.84, 0.68, 0.96, 0.5, 0.96);
  p.curve(0.32, 0.96, 0.16, 0.84, 0.16, 0.64).curve(0.16, 0.44, 0.38, 0.26, 0.5, 0.04).close();
  p.paint(rgb(0x4aa0f0), 0.5);
  p.move(0.3, 0.64).curve(0.3, 0.52, 0.36, 0.44, 0.42, 0.38);
  p.stroke(rgb(0xffffff, 0.75), 0.05);
}

void rock(MarkPen& p) {
  p.poly({{0.08, 0.86}, {0.14, 0.5}, {0.34, 0.22}, {0.62, 0.16}, {0.86, 0.36}, {0.94, 0.7}, {0.84, 0.88}});
  p.paint(rgb(0xb08a5a), 0.35);
  // Three of these corners repeat the outline above, and the fourth, at 0.56, 0.42, is where the
  // cracks begin.
  p.poly({{0.34, 0.22}, {0.62, 0.16}, {0.86, 0.36}, {0.56, 0.42}});
  p.ink(rgb(0xe0c090, 0.6));
  p.move(0.56, 0.42).line(0.5, 0.62).line(0.62, 0.86).move(0.5, 0.62).line(0.3, 0.7);
  p.stroke(rgb(0x5a3a1e, 0.7), 0.03);
}

void sparkle(MarkPen& p) {
  // The glow fills itself at once, so it must come first to lie behind the stars.
  glow(p.canvas, p.X(0.46), p.Y(0.54), p.s * 0.42, rgb(0xfff0a0, 0.7));
  starPath(p.canvas, p.X(0.44), p.Y(0.56), p.s * 0.42, p.s * 0.1, 4);
  p.paint(rgb(0xfff07a), 0.6);
  starPath(p.canvas, p.X(0.8), p.Y(0.2), p.s * 0.16, p.s * 0.05, 4);
  p.paint(rgb(0xfff07a), 0.6);
}

void gust(MarkPen& p) {
  // Three gusts, each a line that curls up at its end, drawn thick with its dark edge first.
  const auto lines = [&p] {
    p.move(0.1, 0.3).line(0.6, 0.3);
    arc(p, 0.66, 0.2, 0.1, kTau / 4, kTau * 0.98);
    p.move(0.1, 0.54).line(0.8, 0.54);
    arc(p, 0.8, 0.44, 0.1, kTau / 4, kTau * 0.98);
    p.move(0.16, 0.7).line(0.62, 0.7);
    // cairo_arc adds full turns until the end passes the start, so -0.48 of a turn becomes 0.52
    // and the curl sweeps 0.77 of a circle.
    arc(p, 0.62, 0.8, 0.1, -kTau / 4, -kTau * 0.48);
  };
  // Laying the dark pass down for the three lines together, before the pale one, leaves an edge of
  // 0.03 on either side and keeps dark edges from cutting across a pale line.
  lines();
  p.stroke(rgb(0x1a5a4a), 0.14);
  lines();
  p.stroke(rgb(0xc8fff0), 0.08);
}

void ban(MarkPen& p) {
  ring(p, 0.5, 0.5, 0.46, 0.32);
  turned(p, -kTau / 8, [&p] { p.rect(0.42, 0.12, 0.16, 0.76); });
  // Ring and bar are one path, and under even-odd their overlap would be punched out. Here the
  // ring's circles cancel to zero in the hole, so the bar alone fills it.
  cairo_set_fill_rule(p.c(), CAIRO_FILL_RULE_WINDING);
  p.paint(rgb(0xe0403a), 0.4);
}

void lock(MarkPen& p) {
  cairo_t* c = p.c();
  cairo_new_sub_path(c);
  // One closed outline: over the top at radius 0.26, down the right leg, back at 0.14 and down the
  // left. The legs end at 0.5, behind a body that starts at 0.46.
  cairo_arc(c, p.X(0.5), p.Y(0.38), 0.26 * p.s, kTau / 2, kTau);
  cairo_line_to(c, p.X(0.76), p.Y(0.5));
  cairo_line_to(c, p.X(0.64), p.Y(0.5));
  cairo_line_to(c, p.X(0.64), p.Y(0.38));
  cairo_arc_negative(c, p.X(0.5), p.Y(0.38), 0.14 * p.s, kTau, kTau / 2);
  cairo_line_to(c, p.X(0.36), p.Y(0.5));
  cairo_line_to(c, p.X(0.24), p.Y(0.5));
  cairo_close_path(c);
  p.paint(kSteel, 0.45);
  p.rect(0.14, 0.46, 0.72, 0.5);
  p.paint(palette::gold, 0.45);
  p.disc(0.5, 0.64, 0.07);
  p.poly({{0.47, 0.66}, {0.53, 0.66}, {0.56, 0.84}, {0.44, 0.84}});
  p.ink(rgb(0x3a2410));
}

void quill(MarkPen& p) {
  turned(p, -0.12, [&p] { p.rect(0.08, 0.26, 0.64, 0.68); });
  p.paint(palette::parchment, 0.25);
  // Each line rises 0.04 over 0.38, about 6 degrees, to follow the page, which is turned by 0.12
  // radians, about 7.
  for (const double v : {0.44, 0.58, 0.72}) p.move(0.18, v).line(0.56, v - 0.04);
  p.stroke(kInk, 0.03);
  p.move(0.46, 0.82).curve(0.52, 0.5, 0.76, 0.16, 0.96, 0.04).curve(0.94, 0.3, 0.74, 0.6, 0.5, 0.8).close();
  p.paint(rgb(0xf8f4ec), 0.3);
  p.move(0.42, 0.92).line(0.5, 0.78).curve(0.64, 0.52, 0.8, 0.28, 0.92, 0.1);
  p.stroke(rgb(0x6a5a4a), 0.025);
}

void satchel(MarkPen& p) {
  arc(p, 0.5, 0.36, 0.28, kTau / 2, kTau);
  p.stroke(rgb(0x5a3418), 0.09);
  p.move(0.1, 0.4).line(0.9, 0.4).line(0.9, 0.86).curve(0.9, 0.94, 0.84, 0.96, 0.78, 0.96);
  p.line(0.22, 0.96).curve(0.16, 0.96, 0.1, 0.94, 0.1, 0.86).close();
  p.paint(kLeather, 0.35);
  p.move(0.1, 0.38).line(0.9, 0.38).line(0.9, 0.56).curve(0.7, 0.68, 0.3, 0.68, 0.1, 0.56).close();
  p.paint(rgb(0xb8743e), 0.35);
  // Straddles the flap's lower edge, which dips to 0.65 in the middle.
  p.rect(0.42, 0.56, 0.16, 0.14);
  p.paint(palette::gold, 0.5);
}

void sun(MarkPen& p) {
  glow(p.canvas, p.X(0.5), p.Y(0.5), p.s * 0.5, rgb(0xffe08a, 0.6));
  starPath(p.canvas, p.X(0.5), p.Y(0.5), p.s * 0.48, p.s * 0.3, 12);
  p.paint(rgb(0xffa83a), 0.4);
  // The disc's 0.28 stays within the 0.3 where the rays meet, so a thin band of orange is left
  // around it.
  p.disc(0.5, 0.5, 0.28);
  p.paint(rgb(0xffe066), 0.55);
}

void gift(MarkPen& p) {
  p.rect(0.12, 0.44, 0.76, 0.5);
  p.paint(palette::berry, 0.35);
  // The lid laps 0.02 over the box and stands out 0.06 on either side; the ribbon is painted over
  // both.
  p.rect(0.06, 0.3, 0.88, 0.16);
  p.paint(rgb(0xc8465a), 0.45);
  p.rect(0.44, 0.3, 0.12, 0.64);
  p.paint(palette::gold, 0.45);
  p.move(0.5, 0.3).curve(0.3, 0.06, 0.14, 0.18, 0.26, 0.28).close();
  p.move(0.5, 0.3).curve(0.7, 0.06, 0.86, 0.18, 0.74, 0.28).close();
  p.paint(palette::gold, 0.5);
}

void lens(MarkPen& p) {
  // The turn is about 0.5, 0.5 rather than the glass's middle, but both lie on one diagonal, so
  // the handle still points straight out, towards the lower right. Its inner end goes under the
  // brass ring.
  turned(p, -kTau / 8, [&p] { p.rect(0.44, 0.66, 0.12, 0.32); });
  p.paint(kTimber);
  p.disc(0.42, 0.42, 0.27);
  p.paint(kGlass, 0.3);
  ring(p, 0.42, 0.42, 0.36, 0.27);
  p.paint(palette::brass, 0.5);
  arc(p, 0.42, 0.42, 0.17, kTau * 0.55, kTau * 0.7);
  p.stroke(rgb(0xffffff, 0.85), 0.05);
}

void horn(MarkPen& p) {
  p.move(0.04, 0.44).line(0.24, 0.46).curve(0.4, 0.4, 0.5, 0.24, 0.58, 0.12).line(0.62, 0.88);
  p.curve(0.5, 0.76, 0.4, 0.6, 0.24, 0.54).line(0.04, 0.56).close();
  p.paint(palette::gold, 0.5);
  ellipsePath(p.canvas, p.X(0.6), p.Y(0.5), p.s * 0.08, p.s * 0.38);
  p.paint(palette::brass, 0.4);
  arc(p, 0.6, 0.5, 0.22, -kTau * 0.1, kTau * 0.1);
  arc(p, 0.6, 0.5, 0.34, -kTau * 0.1, kTau * 0.1);
  p.stroke(rgb(0xfff0c0), 0.06);
}

void speech(MarkPen& p) {
  p.move(0.5, 0.1).curve(0.8, 0.1, 0.96, 0.26, 0.96, 0.46).curve(0.96, 0.66, 0.8, 0.8, 0.54, 0.8);
  p.line(0.24, 0.96).line(0.3, 0.76).curve(0.14, 0.7, 0.04, 0.6, 0.04, 0.46).curve(0.04, 0.26, 0.2, 0.1, 0.5, 0.1);
  p.close();
  p.paint(palette::parchment, 0.3);
  p.disc(0.3, 0.46, 0.065).disc(0.5, 0.46, 0.065).disc(0.7, 0.46, 0.065);
  p.ink(rgb(0x5a3a1e));
}

}  // namespace hm::assets::signs
