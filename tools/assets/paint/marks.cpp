/*
 * Paints small signs into a square the caller chooses, and the framed seat they can sit on. A name
 * is looked up in two constant tables to give a Mark; drawMark then lays a MarkPen over the
 * square, and a switch hands it to the drawing for that mark, here or in the signs, places and
 * items namespaces. The drawings here place points on a 0-to-1 square with y running down, and
 * colour their shapes from back to front, so later ones cover earlier ones. They share the Cairo
 * context, whose settings drawMark saves first and restores last.
 */
#include "assets/paint/marks.h"

#include "assets/paint/mark_pen.h"
#include "assets/paint/sign_marks.h"

#include <cairo.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace hm::assets {
namespace {

// The count is part of the type. Set too low, it fails to compile; set too high, it leaves a blank
// name paired with the enumerator of value zero, blade, which a lookup of an empty name would
// match. Change the 61, or the 25 of the next table, together with the rows.
constexpr std::array<std::pair<std::string_view, Mark>, 61> kNames{{
    {"blade", Mark::blade},
    {"staff", Mark::staff},
    {"flame", Mark::flame},
    {"frost", Mark::frost},
    {"bolt", Mark::bolt},
    {"leaf", Mark::leaf},
    {"moon", Mark::moon},
    {"shield", Mark::shield},
    {"house", Mark::house},
    {"lighthouse", Mark::lighthouse},
    {"tent", Mark::tent},
    {"shrine", Mark::shrine},
    {"anchor", Mark::anchor},
    {"pine", Mark::pine},
    {"ruin", Mark::ruin},
    {"tower", Mark::tower},
    {"island", Mark::island},
    {"castle", Mark::castle},
    {"skull", Mark::skull},
    {"vortex", Mark::vortex},
    {"crown", Mark::crown},
    {"bell", Mark::bell},
    {"wave", Mark::wave},
    {"rising", Mark::rising},
    {"book", Mark::book},
    // items and counters
    {"sword", Mark::sword},
    {"wand", Mark::wand},
    {"buckler", Mark::buckler},
    {"coat", Mark::coat},
    {"helmet", Mark::helmet},
    {"ring", Mark::ring},
    {"boots", Mark::boots},
    {"amulet", Mark::amulet},
    {"lakeSand", Mark::lakeSand},
    {"oil", Mark::oil},
    {"thread", Mark::thread},
    {"scale", Mark::scale},
    {"recipe", Mark::recipe},
    {"potion", Mark::potion},
    {"ticket", Mark::ticket},
    {"shard", Mark::shard},
    {"grit", Mark::grit},
    {"whetstone", Mark::whetstone},
    {"ingot", Mark::ingot},
    {"jade", Mark::jade},
    {"elixir", Mark::elixir},
    {"map", Mark::map},
    {"riceBall", Mark::riceBall},
    {"stew", Mark::stew},
    {"purse", Mark::purse},
    {"hammer", Mark::hammer},
    {"swords", Mark::swords},
    {"trophy", Mark::trophy},
    {"hourglass", Mark::hourglass},
    {"statue", Mark::statue},
    {"banner", Mark::banner},
    {"hire", Mark::hire},
    {"exchange", Mark::exchange},
    {"gem", Mark::gem},
    {"chest", Mark::chest},
    {"star", Mark::star},
}};

// buildings, tabs and the interface
constexpr std::array<std::pair<std::string_view, Mark>, 25> kSignNames{{
    {"compass", Mark::compass}, {"apple", Mark::apple},   {"cheese", Mark::cheese},   {"coin", Mark::coin},
    {"hammers", Mark::hammers}, {"flask", Mark::flask},   {"gi", Mark::gi},           {"scales", Mark::scales},
    {"alembic", Mark::alembic}, {"letter", Mark::letter}, {"hand", Mark::hand},       {"scroll", Mark::scroll},
    {"drop", Mark::drop},       {"rock", Mark::rock},     {"sparkle", Mark::sparkle}, {"gust", Mark::gust},
    {"ban", Mark::ban},         {"lock", Mark::lock},     {"quill", Mark::quill},     {"satchel", Mark::satchel},
    {"sun", Mark::sun},         {"gift", Mark::gift},     {"lens", Mark::lens},       {"horn", Mark::horn},
    {"speech", Mark::speech},
}};

// The sword is laid out upright and turned an eighth of a turn about the centre, tip to the upper
// right. Cairo transforms points as they are added, and its save and restore leave the path alone,
// so each part is built under the rotation and painted after it is dropped. The tip at (0.5,
// 0.02), 0.48 above the centre, lands near (0.84, 0.16).
void blade(MarkPen& p) {
  cairo_t* c = p.c();
  cairo_save(c);
  cairo_translate(c, p.X(0.5), p.Y(0.5));
  cairo_rotate(c, kTau / 8);
  // Moving back after the turn makes the square's middle the pivot; a bare rotate would swing the
  // part about the canvas origin.
  cairo_translate(c, -p.X(0.5), -p.Y(0.5));
  p.poly({{0.5, 0.02}, {0.585, 0.14}, {0.585, 0.64}, {0.415, 0.64}, {0.415, 0.14}});
  cairo_restore(c);
  p.paint(kSteel, 0.5);
  cairo_save(c);
  cairo_translate(c, p.X(0.5), p.Y(0.5));
  cairo_rotate(c, kTau / 8);
  cairo_translate(c, -p.X(0.5), -p.Y(0.5));
  p.rect(0.26, 0.64, 0.48, 0.08);
  cairo_restore(c);
  p.paint(palette::brass, 0.5);
  cairo_save(c);
  cairo_translate(c, p.X(0.5), p.Y(0.5));
  cairo_rotate(c, kTau / 8);
  cairo_translate(c, -p.X(0.5), -p.Y(0.5));
  p.rect(0.45, 0.72, 0.1, 0.16).disc(0.5, 0.92, 0.06);
  cairo_restore(c);
  p.paint(kTimber);
}

void staff(MarkPen& p) {
  p.poly({{0.24, 0.96}, {0.17, 0.9}, {0.56, 0.36}, {0.64, 0.42}});
  p.paint(kTimber);
  // The glow goes down before the orb, so it shows as a halo: it has a radius of 0.3 against the
  // orb's 0.17. The orb in turn hides the upper end of the shaft.
  glow(p.canvas, p.X(0.68), p.Y(0.3), p.s * 0.3, rgb(0xffe8a0, 0.7));
  p.disc(0.68, 0.3, 0.17);
  p.paint(rgb(0x9ad8ff), 0.6);
  p.poly({{0.5, 0.4}, {0.54, 0.3}, {0.6, 0.5}});
  p.paint(palette::brass);
}

void flame(MarkPen& p) {
  p.move(0.5, 0.04).curve(0.6, 0.28, 0.86, 0.38, 0.82, 0.64).curve(0.8, 0.86, 0.64, 0.96, 0.5, 0.96);
  p.curve(0.36, 0.96, 0.18, 0.86, 0.18, 0.64).curve(0.18, 0.5, 0.28, 0.4, 0.34, 0.34);
  p.curve(0.36, 0.44, 0.4, 0.5, 0.44, 0.5).curve(0.4, 0.34, 0.44, 0.18, 0.5, 0.04).close();
  p.paint(rgb(0xf0642a), 0.4);
  // The core is a smaller flame painted over the first, and its base at 0.92 stops short of the
  // outer base at 0.96, which leaves a band of orange all round.
  p.move(0.5, 0.46).curve(0.58, 0.6, 0.68, 0.68, 0.66, 0.8).curve(0.64, 0.9, 0.56, 0.92, 0.5, 0.92);
  p.curve(0.42, 0.92, 0.34, 0.88, 0.34, 0.78).curve(0.34, 0.66, 0.46, 0.6, 0.5, 0.46).close();
  p.paint(rgb(0xffd060), 0.5);
}

void frost(MarkPen& p) {
  cairo_t* c = p.c();
  // Each pass starts again from the unrotated frame, so the angle is counted from zero and does
  // not build up: arm 2 stands at 120 degrees. All six arms gather in one path and are painted
  // together after the loop.
  for (int arm = 0; arm < 6; ++arm) {
    cairo_save(c);
    cairo_translate(c, p.X(0.5), p.Y(0.5));
    cairo_rotate(c, arm * kTau / 6);
    cairo_translate(c, -p.X(0.5), -p.Y(0.5));
    p.poly({{0.5, 0.5}, {0.56, 0.3}, {0.5, 0.04}, {0.44, 0.3}});
    p.poly({{0.5, 0.22}, {0.62, 0.12}, {0.64, 0.16}, {0.5, 0.3}});
    p.poly({{0.5, 0.22}, {0.38, 0.12}, {0.36, 0.16}, {0.5, 0.3}});
    cairo_restore(c);
  }
  cairo_set_fill_rule(c, CAIRO_FILL_RULE_WINDING);
  p.paint(rgb(0xd8f4ff), 0.4);
  // The hub comes last to cover the middle, where the six arms start from the same point.
  p.disc(0.5, 0.5, 0.1);
  p.paint(rgb(0x8ad8ff));
}

void bolt(MarkPen& p) {
  p.poly({{0.6, 0.02}, {0.2, 0.56}, {0.46, 0.56}, {0.34, 0.98}, {0.82, 0.4}, {0.55, 0.4}, {0.7, 0.02}});
  p.paint(rgb(0xffe45a), 0.5);
}

void leaf(MarkPen& p) {
  p.move(0.18, 0.86).curve(0.06, 0.44, 0.42, 0.1, 0.88, 0.1).curve(0.92, 0.56, 0.6, 0.92, 0.18, 0.86).close();
  p.paint(rgb(0x6ad06a), 0.4);
  p.move(0.16, 0.9).curve(0.36, 0.6, 0.56, 0.4, 0.82, 0.16);
  p.stroke(rgb(0x1e4a1a, 0.8), 0.045);
  // Both side veins start on the midrib. They are stroked apart from it because they are thinner
  // and fainter.
  p.move(0.42, 0.56).line(0.62, 0.6);
  p.move(0.54, 0.42).line(0.56, 0.24);
  p.stroke(rgb(0x1e4a1a, 0.6), 0.03);
}

void moon(MarkPen& p) {
  cairo_t* c = p.c();
  // The crescent is the full disc less a disc set up and to the right, by the two arcs that meet at its horns.
  const double cx = 0.5, cy = 0.52, r = 0.42, ox = 0.66, oy = 0.38, orr = 0.34;
  // Standard crossing of two circles: a is the distance from the disc's centre, along the line to
  // the other centre, to the chord through both horns, and h is half that chord. Here d is about
  // 0.213, a 0.249 and h 0.338, which puts the horns near (0.91, 0.61) and (0.47, 0.10). The
  // centres must differ, as d is a divisor.
  const double d = std::hypot(ox - cx, oy - cy);
  const double a = (r * r - orr * orr + d * d) / (2 * d);
  // The clamp keeps the root real if the constants are changed so that the circles no longer meet.
  const double h = std::sqrt(std::max(0.0, r * r - a * a));
  const double ux = (ox - cx) / d, uy = (oy - cy) / d;
  const double px = cx + a * ux, py = cy + a * uy;
  const double p1x = px - h * uy, p1y = py + h * ux, p2x = px + h * uy, p2y = py - h * ux;
  const double s1 = std::atan2(p1y - cy, p1x - cx), s2 = std::atan2(p2y - cy, p2x - cx);
  const double t1 = std::atan2(p1y - oy, p1x - ox), t2 = std::atan2(p2y - oy, p2x - ox);
  cairo_new_path(c);
  // The outer edge goes the long way round, by the bottom and the left. The angles are about 0.22
  // and -1.65, so a full turn is added to the second and the arc sweeps from 0.22 to 4.63, roughly
  // 253 degrees.
  cairo_arc(c, p.X(cx), p.Y(cy), r * p.s, s1, s2 < s1 ? s2 + kTau : s2);
  // The inner edge runs back from the second horn to the first against the outer direction, along
  // the side of the cut-out disc that lies inside the moon. With cairo_arc it would take the other
  // side and the bite would be lost.
  cairo_arc_negative(c, p.X(ox), p.Y(oy), orr * p.s, t2, t1);
  cairo_close_path(c);
  p.paint(rgb(0xe8d8ff), 0.5);
  p.disc(0.78, 0.7, 0.05).disc(0.86, 0.2, 0.035);
  p.ink(rgb(0xfff4c0));
}

// Adds the outline to the path without painting it, so one shape serves for both rim and field.
// The inset moves only the four outer limits: at 0.07 the left goes from 0.16 to 0.23 and the
// bottom from 0.96 to 0.89, while the shoulders stay at height 0.46.
void shieldShape(MarkPen& p, double inset) {
  const double l = 0.16 + inset, r = 0.84 - inset, t = 0.08 + inset, b = 0.96 - inset;
  p.move(l, t).curve(0.36, t + 0.05, 0.64, t + 0.05, r, t).line(r, 0.46);
  p.curve(r, 0.72, 0.66, 0.86, 0.5, b).curve(0.34, 0.86, l, 0.72, l, 0.46).close();
}

void shield(MarkPen& p) {
  shieldShape(p, 0);
  p.paint(palette::brass, 0.45);
  shieldShape(p, 0.07);
  p.paint(rgb(0x3a6ab0), 0.35);
  // The upright starts at 0.16, above the field's top edge, which sags to about 0.19 in the
  // middle, so the cross joins the brass rim there.
  p.rect(0.45, 0.16, 0.1, 0.68).rect(0.26, 0.38, 0.48, 0.1);
  p.paint(palette::brass, 0.4);
}

void skull(MarkPen& p) {
  p.move(0.5, 0.08).curve(0.8, 0.08, 0.92, 0.28, 0.9, 0.5).curve(0.88, 0.64, 0.78, 0.7, 0.74, 0.74);
  p.line(0.72, 0.9).line(0.28, 0.9).line(0.26, 0.74).curve(0.22, 0.7, 0.12, 0.64, 0.1, 0.5);
  p.curve(0.08, 0.28, 0.2, 0.08, 0.5, 0.08).close();
  p.paint(rgb(0xf0e8d4), 0.4);
  p.disc(0.34, 0.48, 0.1).disc(0.66, 0.48, 0.1);
  p.poly({{0.5, 0.58}, {0.56, 0.7}, {0.44, 0.7}});
  p.ink(rgb(0x2a1020));
  // The gaps between the teeth sit evenly about the middle, centred on 0.395, 0.5 and 0.605, and
  // end at 0.9 with the jaw.
  p.rect(0.38, 0.78, 0.03, 0.12).rect(0.485, 0.78, 0.03, 0.12).rect(0.59, 0.78, 0.03, 0.12);
  p.ink(rgb(0x6a5a4a));
}

// One curved arm is repeated at thirds of a turn about the centre, each time from a freshly saved
// frame. The three are painted as one path, and the disc then covers the point they start from.
void vortex(MarkPen& p) {
  cairo_t* c = p.c();
  for (int arm = 0; arm < 3; ++arm) {
    cairo_save(c);
    cairo_translate(c, p.X(0.5), p.Y(0.5));
    cairo_rotate(c, arm * kTau / 3);
    cairo_translate(c, -p.X(0.5), -p.Y(0.5));
    p.move(0.5, 0.5).curve(0.5, 0.26, 0.7, 0.08, 0.94, 0.2).curve(0.74, 0.18, 0.6, 0.3, 0.62, 0.5).close();
    cairo_restore(c);
  }
  p.paint(rgb(0xb88ae8), 0.45);
  p.disc(0.5, 0.5, 0.1);
  p.paint(rgb(0xf0e0ff));
}

void crown(MarkPen& p) {
  p.poly({{0.1, 0.82}, {0.06, 0.3}, {0.3, 0.52}, {0.5, 0.18}, {0.7, 0.52}, {0.94, 0.3}, {0.9, 0.82}});
  p.paint(palette::gold, 0.5);
  // The band hides the lower edge of the points, which ends at 0.82 in the middle of the band's
  // height. The jewels are centred on that same 0.82, so the band and they must move together.
  p.rect(0.1, 0.76, 0.8, 0.12);
  p.paint(palette::brass);
  p.disc(0.06, 0.28, 0.06).disc(0.5, 0.15, 0.07).disc(0.94, 0.28, 0.06);
  p.paint(rgb(0xfff0b0));
  p.disc(0.3, 0.82, 0.045).disc(0.7, 0.82, 0.045);
  p.paint(rgb(0x3a8ad8));
  p.disc(0.5, 0.82, 0.055);
  p.paint(rgb(0xd83a4a));
}

void bell(MarkPen& p) {
  p.disc(0.5, 0.1, 0.06);
  p.paint(palette::brass);
  p.move(0.5, 0.14).curve(0.72, 0.14, 0.74, 0.34, 0.76, 0.54).curve(0.78, 0.72, 0.9, 0.78, 0.92, 0.84);
  p.line(0.08, 0.84).curve(0.1, 0.78, 0.22, 0.72, 0.24, 0.54).curve(0.26, 0.34, 0.28, 0.14, 0.5, 0.14).close();
  p.paint(palette::gold, 0.5);
  // The clapper is painted over the rim: it reaches up to 0.82, just above the bell's lower edge
  // at 0.84.
  p.disc(0.5, 0.9, 0.08);
  p.paint(palette::darkBrass);
  p.move(0.22, 0.72).line(0.78, 0.72);
  p.stroke(rgb(0x7a5a1e, 0.7), 0.03);
}

void wave(MarkPen& p) {
  p.move(0.04, 0.92).curve(0.04, 0.5, 0.3, 0.14, 0.64, 0.14).curve(0.86, 0.14, 0.98, 0.3, 0.94, 0.46);
  p.curve(0.86, 0.34, 0.7, 0.34, 0.64, 0.46).curve(0.6, 0.56, 0.7, 0.62, 0.8, 0.58);
  p.curve(0.74, 0.7, 0.56, 0.72, 0.5, 0.62).curve(0.56, 0.8, 0.8, 0.86, 0.96, 0.8).line(0.96, 0.92).close();
  p.paint(rgb(0x4aa8d8), 0.45);
  p.move(0.2, 0.86).curve(0.22, 0.6, 0.36, 0.36, 0.58, 0.28);
  p.stroke(rgb(0xffffff, 0.7), 0.035);
}

void rising(MarkPen& p) {
  p.poly({{0.5, 0.04}, {0.9, 0.46}, {0.66, 0.46}, {0.66, 0.94}, {0.34, 0.94}, {0.34, 0.46}, {0.1, 0.46}});
  p.paint(rgb(0x6ad06a), 0.45);
  // starPath is given the canvas rather than the pen, so its centre and both radii are converted
  // from the 0-to-1 square first. The same holds for the glow calls.
  starPath(p.canvas, p.X(0.5), p.Y(0.58), p.s * 0.14, p.s * 0.06, 5);
  p.paint(palette::gold, 0.5);
}

void book(MarkPen& p) {
  p.move(0.5, 0.3).curve(0.36, 0.2, 0.2, 0.2, 0.04, 0.26).line(0.04, 0.86).curve(0.2, 0.8, 0.36, 0.8, 0.5, 0.9);
  p.curve(0.64, 0.8, 0.8, 0.8, 0.96, 0.86).line(0.96, 0.26).curve(0.8, 0.2, 0.64, 0.2, 0.5, 0.3).close();
  p.paint(rgb(0x8a3a4a));
  p.move(0.5, 0.34).curve(0.38, 0.26, 0.24, 0.26, 0.1, 0.3).line(0.1, 0.8).curve(0.24, 0.76, 0.38, 0.76, 0.5, 0.84);
  p.curve(0.62, 0.76, 0.76, 0.76, 0.9, 0.8).line(0.9, 0.3).curve(0.76, 0.26, 0.62, 0.26, 0.5, 0.34).close();
  p.paint(palette::parchment, 0.2);
  // Coming after the pages, the glow also falls on their upper part: centred at 0.2 with a radius
  // of 0.24, it reaches down to 0.44. The star is then painted over it.
  glow(p.canvas, p.X(0.5), p.Y(0.2), p.s * 0.24, rgb(0xffe8a0, 0.8));
  starPath(p.canvas, p.X(0.5), p.Y(0.16), p.s * 0.12, p.s * 0.05, 4);
  p.paint(palette::gold, 0.5);
  p.move(0.5, 0.36).line(0.5, 0.82);
  p.stroke(rgb(0x8a6a3a, 0.8), 0.02);
}

}  // namespace

// Searches the two tables in turn for an exact, case-sensitive match, and the first hit wins. A
// Mark added to the enum but to neither table can still be drawn, yet no name will find it.
std::optional<Mark> markNamed(std::string_view name) {
  for (const auto& [key, mark] : kNames)
    if (key == name) return mark;
  for (const auto& [key, mark] : kSignNames)
    if (key == name) return mark;
  return std::nullopt;
}

// Turns the centre and size into the pen's top left corner: a size of 30 centred on (100, 50)
// starts at (85, 35). The new path drops whatever outline the caller had left open, which would
// otherwise join the sign's first shape.
void drawMark(Canvas& canvas, Mark mark, double cx, double cy, double size) {
  cairo_t* c = canvas.context();
  cairo_save(c);
  cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
  cairo_new_path(c);
  MarkPen p{canvas, cx - size / 2, cy - size / 2, size};
  // There is no default case, so a compiler that warns about unhandled enumerators can point out a
  // mark without a drawing. At run time such a mark would leave the canvas as it was.
  switch (mark) {
    case Mark::compass: signs::compass(p); break;
    case Mark::apple: signs::apple(p); break;
    case Mark::cheese: signs::cheese(p); break;
    case Mark::coin: signs::coin(p); break;
    case Mark::hammers: signs::hammers(p); break;
    case Mark::flask: signs::flask(p); break;
    case Mark::gi: signs::gi(p); break;
    case Mark::scales: signs::scales(p); break;
    case Mark::alembic: signs::alembic(p); break;
    case Mark::letter: signs::letter(p); break;
    case Mark::hand: signs::hand(p); break;
    case Mark::scroll: signs::scroll(p); break;
    case Mark::drop: signs::drop(p); break;
    case Mark::rock: signs::rock(p); break;
    case Mark::sparkle: signs::sparkle(p); break;
    case Mark::gust: signs::gust(p); break;
    case Mark::ban: signs::ban(p); break;
    case Mark::lock: signs::lock(p); break;
    case Mark::quill: signs::quill(p); break;
    case Mark::satchel: signs::satchel(p); break;
    case Mark::sun: signs::sun(p); break;
    case Mark::gift: signs::gift(p); break;
    case Mark::lens: signs::lens(p); break;
    case Mark::horn: signs::horn(p); break;
    case Mark::speech: signs::speech(p); break;
    case Mark::blade: blade(p); break;
    case Mark::staff: staff(p); break;
    case Mark::flame: flame(p); break;
    case Mark::frost: frost(p); break;
    case Mark::bolt: bolt(p); break;
    case Mark::leaf: leaf(p); break;
    case Mark::moon: moon(p); break;
    case Mark::shield: shield(p); break;
    case Mark::house: places::house(p); break;
    case Mark::lighthouse: places::lighthouse(p); break;
    case Mark::tent: places::tent(p); break;
    case Mark::shrine: places::shrine(p); break;
    case Mark::anchor: places::anchor(p); break;
    case Mark::pine: places::pine(p); break;
    case Mark::ruin: places::ruin(p); break;
    case Mark::tower: places::tower(p); break;
    case Mark::island: places::island(p); break;
    case Mark::castle: places::castle(p); break;
    case Mark::skull: skull(p); break;
    case Mark::vortex: vortex(p); break;
    case Mark::crown: crown(p); break;
    case Mark::bell: bell(p); break;
    case Mark::wave: wave(p); break;
    case Mark::rising: rising(p); break;
    case Mark::book: book(p); break;
    // The labels from here to star share one call, which passes the mark itself on, so an item
    // needs a label in this group as well as its drawing.
    case Mark::sword:
    case Mark::wand:
    case Mark::buckler:
    case Mark::coat:
    case Mark::helmet:
    case Mark::ring:
    case Mark::boots:
    case Mark::amulet:
    case Mark::lakeSand:
    case Mark::oil:
    case Mark::thread:
    case Mark::scale:
    case Mark::recipe:
    case Mark::potion:
    case Mark::ticket:
    case Mark::shard:
    case Mark::grit:
    case Mark::whetstone:
    case Mark::ingot:
    case Mark::jade:
    case Mark::elixir:
    case Mark::map:
    case Mark::riceBall:
    case Mark::stew:
    case Mark::purse:
    case Mark::hammer:
    case Mark::swords:
    case Mark::trophy:
    case Mark::hourglass:
    case Mark::statue:
    case Mark::banner:
    case Mark::hire:
    case Mark::exchange:
    case Mark::gem:
    case Mark::chest:
    case Mark::star: items::draw(p, mark, 0); break;
  }
  // Every case ends in a break, so this is reached whichever sign was drawn, and it takes back the
  // round joins and any fill rule the sign has set.
  cairo_restore(c);
}

// Works inward from one measure, the rim, 9% of the shorter side. For a box of 100 by 100 the rim
// is 9: the brass is inset by 1.8, the field by 9, and the returned box by a further 2.7. The
// source colour and line width set here stay on the context afterwards.
Box medallion(Canvas& canvas, Box box, Colour field, bool round) {
  cairo_t* c = canvas.context();
  const double rim = std::min(box.w, box.h) * 0.09;
  // Clears the path before each outline, so brass and field never mix. The round form follows both
  // sides and becomes an oval in an oblong box; the corner radius is worked out anew from each box
  // it is given.
  const auto shape = [&](Box b) {
    cairo_new_path(c);
    if (round)
      ellipsePath(canvas, b.cx(), b.cy(), b.w / 2, b.h / 2);
    else
      roundedBox(canvas, b, std::min(b.w, b.h) * 0.2);
  };
  shape(box.inset(rim * 0.2));
  shadePath(canvas, box, {rgb(0xf6d783), rgb(0x8a5e1e), rgb(0x2a170d), rim * 0.35, 0.5});
  const Box inner = box.inset(rim);
  shape(inner);
  // The field is lit from the upper left and darkens to its rim, so the sign stands forward of it.
  cairo_pattern_t* light = cairo_pattern_create_radial(inner.x + inner.w * 0.4, inner.y + inner.h * 0.35, 0, inner.cx(),
                                                       inner.cy(), std::max(inner.w, inner.h) * 0.65);
  // The last radius is 0.65 of the longer side, more than the half side of 0.5, so the middle of
  // each edge stops short of the darkest colour.
  addStop(light, 0, field.lighter(0.3));
  addStop(light, 0.6, field);
  addStop(light, 1, field.lighter(-0.55));
  cairo_set_source(c, light);
  // Keeps the path after filling, since the dark line below is stroked along the same outline.
  cairo_fill_preserve(c);
  // The context holds its own reference to the pattern from cairo_set_source on, so this gives up
  // only the one created here.
  cairo_pattern_destroy(light);
  cairo_set_source_rgba(c, 0.16, 0.09, 0.05, 0.9);
  cairo_set_line_width(c, rim * 0.3);
  cairo_stroke(c);
  // Half of the line's width falls inside the outline, 0.15 of the rim, so an inset of 0.3 keeps
  // the sign clear of it.
  return inner.inset(rim * 0.3);
}

}  // namespace hm::assets
