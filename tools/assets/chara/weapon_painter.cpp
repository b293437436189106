// What the figures hold. Every weapon stands up from the hand: its grip at the foot of the picture, which the body
// plan puts in the hand, and its business end at the top. A weapon is drawn by the look's weapon for the roles that
// hold one, or by name where a sheet gives a layer a weapon's shape.
#include <cmath>
#include <numbers>

#include "assets/chara/part_shapes.h"

namespace hm::assets {
namespace {

// Takes the accent from the figure itself, so guards, bands and collars change with the look while
// steel and wood stay the same.
Colour trim(const CharaLook& look) { return look.figure.accent; }

// The height is 1 - from, so the handle ends at the foot of the picture wherever it starts: from
// 0.84 it is 0.16 tall. Keep from below 1.
void grip(Pen& p, double from, Colour colour) { p.roundRect(0.38, from, 0.24, 1 - from, 0.1).fill(colour, 1); }

void blade(Pen& p, double width, double top, double guardAt, Colour metal) {
  const double l = 0.5 - width / 2, r = 0.5 + width / 2;
  p.move(l, guardAt).line(l, top + width * 0.8).line(0.5, top).line(r, top + width * 0.8).line(r, guardAt).close();
  p.fill(metal, 1.2);
  // Starts between tip and shoulders, where the blade is already wide enough to hold the line, and
  // stops 0.02 short of the guard.
  p.move(0.5, top + width * 0.6).line(0.5, guardAt - 0.02).stroke(metal.lighter(0.6), p.unit() * 0.06);
}

// The parts overlap: the guard spans 0.78 to 0.85, hiding the blade's foot at 0.8, and the grip
// begins at 0.84. Moving one of them means moving its neighbours, or a gap shows.
void sword(Pen& p, const CharaLook& look, const PartFrame&) {
  blade(p, 0.4, 0.02, 0.8, steel());
  p.roundRect(0.0, 0.78, 1.0, 0.07, 0.03).fill(trim(look), 1);
  grip(p, 0.84, wood());
}

// The table gives it the sword's width and height, so only the lower tip makes it short: the blade
// runs from 0.36 to 0.8, against the sword's 0.02 to 0.8.
void dagger(Pen& p, const CharaLook& look, const PartFrame&) {
  blade(p, 0.36, 0.36, 0.8, steel());
  p.roundRect(0.05, 0.78, 0.9, 0.06, 0.03).fill(trim(look), 1);
  grip(p, 0.84, rgb(0x3a2a1a));
}

// Its breadth comes from both the table and the blade: half of 22 rig units is 11, where the
// sword's 0.4 of 14 is 5.6.
void greatsword(Pen& p, const CharaLook& look, const PartFrame&) {
  blade(p, 0.5, 0.0, 0.76, steel().lighter(-0.05));
  p.roundRect(0.0, 0.74, 1.0, 0.08, 0.04).fill(trim(look), 1);
  p.ellipse(0.5, 0.78, 0.1, 0.03).flat(rgb(0xc03040));
  grip(p, 0.82, rgb(0x3a2418));
}

void katana(Pen& p, const CharaLook& look, const PartFrame&) {
  // Both edges lean to the right and meet at the tip, 0.7 across; the guard drawn next covers the
  // open foot at 0.8.
  p.move(0.4, 0.8).curve(0.35, 0.5, 0.45, 0.2, 0.7, 0.0).curve(0.62, 0.25, 0.55, 0.5, 0.62, 0.8).close();
  p.fill(steel(), 1.1);
  p.ellipse(0.5, 0.81, 0.45, 0.025).fill(trim(look), 1);
  p.roundRect(0.36, 0.83, 0.28, 0.17, 0.1).fill(rgb(0x2a2030), 1);
  // Three slanted cords, drawn after the hilt so they lie on it. The lowest ends at 0.98, still
  // inside the hilt.
  for (double y : {0.86, 0.91, 0.96}) p.move(0.38, y).line(0.62, y + 0.02).stroke(rgb(0xe8e0d0), p.unit() * 0.05);
}

void spear(Pen& p, const CharaLook& look, const PartFrame&) {
  p.roundRect(0.44, 0.15, 0.12, 0.85, 0.06).fill(wood(), 1);
  // Drawn over the shaft, whose top at 0.15 disappears under the head; the collar then hides the
  // seam at 0.24.
  p.move(0.5, 0.0).curve(0.78, 0.08, 0.75, 0.16, 0.5, 0.24).curve(0.25, 0.16, 0.22, 0.08, 0.5, 0.0).close();
  p.fill(steel(), 1.1);
  p.roundRect(0.36, 0.23, 0.28, 0.04, 0.02).fill(trim(look), 1);
}

void axe(Pen& p, const CharaLook& look, const PartFrame&) {
  p.roundRect(0.44, 0.05, 0.12, 0.95, 0.06).fill(wood(), 1);
  // The head swings to the front (right); a spike behind.
  p.move(0.55, 0.1).curve(0.8, 0.02, 1.0, 0.08, 0.98, 0.05).curve(1.02, 0.2, 1.0, 0.3, 0.98, 0.4);
  p.curve(0.85, 0.34, 0.7, 0.32, 0.55, 0.3).close().fill(steel(), 1.1);
  // The base at 0.45 falls just inside the shaft, which begins at 0.44, so the spike joins it
  // without a gap.
  p.polygon({{0.45, 0.14}, {0.12, 0.2}, {0.45, 0.26}}).fill(steel().lighter(-0.2), 1);
  p.roundRect(0.4, 0.3, 0.2, 0.04, 0.02).fill(trim(look), 1);
}

void hammer(Pen& p, const CharaLook& look, const PartFrame&) {
  p.roundRect(0.44, 0.15, 0.12, 0.85, 0.06).fill(wood(), 1);
  // The head reaches down to 0.22 and so hides the shaft's top at 0.15. The band must follow it to
  // show.
  p.roundRect(0.05, 0.02, 0.9, 0.2, 0.06).fill(steel().lighter(-0.15), 1.2);
  p.roundRect(0.05, 0.08, 0.9, 0.05, 0.02).fill(trim(look), 0.8);
}

void club(Pen& p, const CharaLook&, const PartFrame&) {
  p.move(0.4, 1.0).line(0.3, 0.3).curve(0.1, 0.1, 0.3, 0.0, 0.5, 0.0).curve(0.7, 0.0, 0.9, 0.1, 0.7, 0.3);
  p.line(0.6, 1.0).close().fill(wood().lighter(0.1));
  // The knots drift right as they go down: y 0.2 puts one at x 0.51, y 0.35 puts the next at
  // 0.555.
  for (double y : {0.2, 0.35}) p.ellipse(0.45 + y * 0.3, y, 0.06, 0.02).flat(wood().lighter(-0.35));
}

void mace(Pen& p, const CharaLook& look, const PartFrame&) {
  p.roundRect(0.42, 0.25, 0.16, 0.75, 0.08).fill(wood(), 1);
  // Spikes come before the ball. Their bases, at radii 0.28 and 0.07, lie within its 0.34 and
  // 0.09, so only the points stick out.
  for (int spike = 0; spike < 8; ++spike) {
    const double a = spike * std::numbers::pi / 4;
    // The tip shares its angle with one base corner while the other is 0.4 radians further on, so
    // the spikes lean round the head instead of pointing straight out.
    p.polygon({{0.5 + std::cos(a) * 0.28, 0.14 + std::sin(a) * 0.07},
               {0.5 + std::cos(a) * 0.5, 0.14 + std::sin(a) * 0.13},
               {0.5 + std::cos(a + 0.4) * 0.28, 0.14 + std::sin(a + 0.4) * 0.07}})
        .fill(steel(), 0.8);
  }
  p.ellipse(0.5, 0.14, 0.34, 0.09).fill(trim(look).lighter(-0.2));
}

void staff(Pen& p, const CharaLook& look, const PartFrame&) {
  p.roundRect(0.4, 0.15, 0.2, 0.85, 0.1).fill(wood(), 1);
  p.move(0.5, 0.18).curve(0.1, 0.15, 0.15, 0.0, 0.35, 0.02).stroke(wood().lighter(-0.2), p.unit() * 0.1);
  p.ellipse(0.5, 0.1, 0.32, 0.09).fill(trim(look).lighter(0.3));
  // Only the glow carries the element; the knob keeps the figure's accent. Drawn last, the glow
  // tints the knob and the wood around it.
  p.glowAt(0.5, 0.1, 0.5, elementColour(look.element).withAlpha(0.45));
}

void wand(Pen& p, const CharaLook& look, const PartFrame&) {
  p.roundRect(0.44, 0.4, 0.12, 0.6, 0.06).fill(rgb(0xf4ecd8), 1);
  // starPath draws on the canvas rather than through the pen, so the centre is converted with x()
  // and y() and the radii with unit(). It only lays the path; the fill must come next, before
  // another path begins.
  starPath(p.canvas(), p.x(0.5), p.y(0.33), p.unit() * 0.55, p.unit() * 0.22, 5);
  p.fill(trim(look).lighter(0.2), 1);
  p.glowAt(0.5, 0.33, 0.7, elementColour(look.element).withAlpha(0.4));
}

void scythe(Pen& p, const CharaLook& look, const PartFrame&) {
  // The shaft stands right of the middle, leaving the left side for the blade, which starts at
  // 0.68, inside the shaft's 0.62 to 0.72.
  p.roundRect(0.62, 0.05, 0.1, 0.95, 0.05).fill(rgb(0x3a2a2a), 1);
  // The blade curves back over the head.
  p.move(0.68, 0.06).curve(0.4, 0.0, 0.1, 0.08, 0.0, 0.3).curve(0.2, 0.15, 0.45, 0.12, 0.68, 0.16).close();
  p.fill(steel().lighter(-0.1), 1.1);
  p.roundRect(0.58, 0.04, 0.18, 0.05, 0.02).fill(trim(look), 1);
}

void whip(Pen& p, const CharaLook& look, const PartFrame&) {
  p.move(0.5, 0.78).curve(1.0, 0.6, 0.0, 0.35, 0.6, 0.05).stroke(rgb(0x5a3418), p.unit() * 0.14);
  // The same curve again, thinner and lighter, leaving a dark rim of 0.04 units on either side.
  // Change both curves together, or the light one slips off the dark.
  p.move(0.5, 0.78).curve(1.0, 0.6, 0.0, 0.35, 0.6, 0.05).stroke(rgb(0x8a5a30), p.unit() * 0.06);
  grip(p, 0.76, trim(look).lighter(-0.3));
}

void fan(Pen& p, const CharaLook& look, const PartFrame&) {
  const double pi = std::numbers::pi;
  const Colour paper = trim(look).lighter(0.2);
  for (int rib = 0; rib < 7; ++rib) {
    // Seven slices of a tenth of pi each, from -0.85 pi to -0.15 pi. With y growing downwards,
    // negative angles point up, and the spread is centred on -pi / 2, straight above the pin.
    const double a0 = -pi * 0.85 + rib * pi * 0.7 / 7, a1 = a0 + pi * 0.7 / 7;
    p.polygon({{0.5, 0.9},
               {0.5 + std::cos(a0) * 0.5, 0.9 + std::sin(a0) * 0.62},
               {0.5 + std::cos(a1) * 0.5, 0.9 + std::sin(a1) * 0.62}})
        .fill(rib % 2 ? paper : paper.lighter(-0.15), 0.8);
  }
  // Covers the point where all seven slices meet.
  p.ellipse(0.5, 0.9, 0.08, 0.03).fill(rgb(0x3a2a1a), 1);
}

void claw(Pen& p, const CharaLook& look, const PartFrame&) {
  for (int talon = 0; talon < 3; ++talon) {
    // Roots at 0.25, 0.5 and 0.75. Each tip lies 0.2 to the right of its root, so the last ends at
    // 0.95, still within the picture.
    const double x = 0.25 + talon * 0.25;
    p.move(x - 0.08, 0.8)
        .curve(x - 0.1, 0.4, x + 0.05, 0.2, x + 0.2, 0.05)
        .curve(x + 0.1, 0.3, x + 0.08, 0.5, x + 0.08, 0.8);
    p.close().fill(steel(), 1);
  }
  p.roundRect(0.1, 0.76, 0.8, 0.14, 0.06).fill(trim(look), 1);
}

void bow(Pen& p, const CharaLook& look, const PartFrame&) {
  // The string goes first, so the ends of the limbs cover its ends.
  p.move(0.35, 0.02).line(0.35, 0.98).stroke(rgb(0xf0ead8), p.unit() * 0.05);
  p.move(0.35, 0.02).curve(0.95, 0.2, 0.95, 0.8, 0.35, 0.98).stroke(wood().lighter(-0.2), p.unit() * 0.3);
  p.move(0.35, 0.02).curve(0.95, 0.2, 0.95, 0.8, 0.35, 0.98).stroke(wood().lighter(0.15), p.unit() * 0.14);
  // The stave's curve is furthest out at x 0.8, y 0.5, and the handle is placed round that point.
  // Bending the curve differently means moving the handle too.
  p.roundRect(0.7, 0.44, 0.16, 0.12, 0.04).fill(trim(look), 1);
}

void arrow(Pen& p, const CharaLook& look, const PartFrame&) {
  p.move(0.5, 0.2).line(0.5, 0.95).stroke(wood().lighter(0.2), p.unit() * 0.25);
  p.polygon({{0.5, 0.0}, {0.95, 0.2}, {0.05, 0.2}}).fill(steel(), 0.8);
  // The notch at 0.9 gives the feathers their swept tails; drawn last, they lie over the end of
  // the shaft.
  p.polygon({{0.5, 0.8}, {0.95, 1.0}, {0.5, 0.9}, {0.05, 1.0}}).fill(trim(look), 0.8);
}

// Drawn lying down, pointing the way the figure faces.
void crossbow(Pen& p, const CharaLook& look, const PartFrame&) {
  p.roundRect(0.0, 0.4, 0.8, 0.22, 0.08).fill(wood(), 1);
  p.move(0.72, 0.0).curve(0.95, 0.3, 0.95, 0.7, 0.72, 1.0).stroke(steel().lighter(-0.2), p.unit() * 0.2);
  // The string runs from both tips back to 0.3 along the stock, so the crossbow is shown drawn.
  p.move(0.72, 0.0).line(0.3, 0.5).line(0.72, 1.0).stroke(rgb(0xf0ead8), p.unit() * 0.05);
  p.roundRect(0.1, 0.6, 0.14, 0.3, 0.05).fill(trim(look).lighter(-0.3), 1);
}

// Lies along x with its point at the right, as the crossbow does, whereas the arrow stands
// upright. The table's 26 by 6 fits that.
void bolt(Pen& p, const CharaLook& look, const PartFrame&) {
  p.move(0.05, 0.5).line(0.8, 0.5).stroke(wood().lighter(0.2), p.unit() * 0.3);
  p.polygon({{1.0, 0.5}, {0.78, 0.05}, {0.78, 0.95}}).fill(steel(), 0.8);
  p.polygon({{0.0, 0.1}, {0.18, 0.5}, {0.0, 0.9}}).fill(trim(look), 0.6);
}

void book(Pen& p, const CharaLook& look, const PartFrame&) {
  p.roundRect(0.05, 0.3, 0.9, 0.42, 0.06).fill(look.figure.cloak.lighter(-0.2), 1.2);
  p.roundRect(0.12, 0.33, 0.76, 0.34, 0.04).fill(rgb(0xf6eed6), 0.8);
  p.move(0.5, 0.33).line(0.5, 0.67).stroke(rgb(0xa08a60), p.unit() * 0.06);
  p.glowAt(0.5, 0.45, 0.5, elementColour(look.element).withAlpha(0.35));
  // Starts where the cover ends, at 0.72, and takes the skin's colour in place of a handle's.
  grip(p, 0.72, look.figure.skin.lighter(-0.1));
}

void orb(Pen& p, const CharaLook& look, const PartFrame&) {
  // The glow goes behind here, unlike the staff's, and shows faintly through the ball, which is
  // not fully opaque.
  p.glowAt(0.5, 0.45, 0.6, elementColour(look.element).withAlpha(0.45));
  p.ellipse(0.5, 0.45, 0.42, 0.16).fill(trim(look).lighter(0.4).withAlpha(0.85), 1.2);
  p.ellipse(0.38, 0.4, 0.1, 0.04).flat(rgb(0xffffff, 0.8));
  p.polygon({{0.3, 0.62}, {0.7, 0.62}, {0.6, 0.7}, {0.4, 0.7}}).fill(rgb(0xb08a40), 1);
}

void shield(Pen& p, const CharaLook& look, const PartFrame&) {
  // This outline is finished by the next statement, so nothing that starts a new path may come
  // between them. The inner panel below is built the same way.
  p.move(0.05, 0.2).curve(0.35, 0.12, 0.65, 0.12, 0.95, 0.2).curve(0.95, 0.6, 0.8, 0.8, 0.5, 0.98);
  p.curve(0.2, 0.8, 0.05, 0.6, 0.05, 0.2).close().fill(steel().lighter(-0.1), 1.4);
  p.move(0.16, 0.26).curve(0.4, 0.2, 0.6, 0.2, 0.84, 0.26).curve(0.84, 0.6, 0.72, 0.75, 0.5, 0.88);
  p.curve(0.28, 0.75, 0.16, 0.6, 0.16, 0.26).close().fill(look.figure.cloak, 0.8);
  starPath(p.canvas(), p.x(0.5), p.y(0.5), p.unit() * 0.25, p.unit() * 0.1, 4);
  p.fill(trim(look), 0.8);
}

void chakram(Pen& p, const CharaLook& look, const PartFrame&) {
  const double pi = std::numbers::pi;
  // The teeth come before the ring so its thick stroke hides their bases. Each tip is 0.3 along a
  // base 0.5 radians wide, past the middle, which tilts all eight the same way.
  for (int tooth = 0; tooth < 8; ++tooth) {
    const double a = tooth * pi / 4;
    p.polygon({{0.5 + std::cos(a) * 0.36, 0.4 + std::sin(a) * 0.24},
               {0.5 + std::cos(a + 0.3) * 0.5, 0.4 + std::sin(a + 0.3) * 0.34},
               {0.5 + std::cos(a + 0.5) * 0.36, 0.4 + std::sin(a + 0.5) * 0.24}})
        .fill(steel(), 0.7);
  }
  p.ellipse(0.5, 0.4, 0.4, 0.27).stroke(trim(look), p.unit() * 0.2);
  p.ellipse(0.5, 0.4, 0.4, 0.27).stroke(trim(look).lighter(0.5), p.unit() * 0.06);
}

void mic(Pen& p, const CharaLook& look, const PartFrame&) {
  p.roundRect(0.4, 0.45, 0.2, 0.55, 0.1).fill(rgb(0x2a2a32), 1);
  p.ellipse(0.5, 0.38, 0.3, 0.1).fill(rgb(0xc0c4cc), 1.1);
  // The bars stop at 0.25 and 0.75, just inside the head even at the upper and lower ones, where
  // it narrows to about 0.225 and 0.775.
  for (double y : {0.34, 0.38, 0.42}) p.move(0.25, y).line(0.75, y).stroke(rgb(0x6a6e78), p.unit() * 0.04);
  p.roundRect(0.36, 0.5, 0.28, 0.05, 0.02).fill(trim(look), 0.8);
}

void umbrella(Pen& p, const CharaLook& look, const PartFrame&) {
  p.move(0.5, 0.1).line(0.5, 0.92).curve(0.5, 1.0, 0.38, 1.0, 0.38, 0.92).stroke(rgb(0x4a3a2a), p.unit() * 0.06);
  p.move(0.0, 0.32).curve(0.05, 0.05, 0.95, 0.05, 1.0, 0.32);
  // The dome ran left to right, so the hem goes back from the right: scallop 4 spans 1.0 to 0.75
  // and scallop 1 ends at 0, where the path began. Controls at 0.26, above the rim's 0.32, arch
  // each piece upwards.
  for (int scallop = 4; scallop > 0; --scallop) {
    const double x0 = scallop * 0.25, x1 = x0 - 0.25;
    p.curve(x0 - 0.05, 0.26, x1 + 0.05, 0.26, x1, 0.32);
  }
  p.close().fill(trim(look));
  p.move(0.5, 0.1).line(0.5, 0.3).stroke(trim(look).lighter(0.4), p.unit() * 0.04);
}

void broom(Pen& p, const CharaLook& look, const PartFrame&) {
  p.roundRect(0.44, 0.3, 0.12, 0.7, 0.06).fill(wood(), 1);
  p.move(0.3, 0.32).line(0.7, 0.32).line(0.9, 0.0).line(0.1, 0.0).close().fill(rgb(0xd8b860), 1);
  for (double x : {0.3, 0.45, 0.6, 0.75})
    p.move(x, 0.04).line(x - 0.02 + 0.08 * (x - 0.5), 0.28).stroke(rgb(0xa08030), p.unit() * 0.04);
  // Binds the join: it covers both the top of the stick at 0.3 and the foot of the bristles at
  // 0.32.
  p.roundRect(0.28, 0.28, 0.44, 0.06, 0.02).fill(trim(look), 0.8);
}

void ladle(Pen& p, const CharaLook& look, const PartFrame&) {
  p.roundRect(0.44, 0.2, 0.12, 0.8, 0.06).fill(steel().lighter(-0.1), 1);
  p.move(0.08, 0.12).curve(0.1, 0.32, 0.9, 0.32, 0.92, 0.12).close().fill(steel(), 1.1);
  p.roundRect(0.4, 0.8, 0.2, 0.2, 0.08).fill(trim(look), 1);
}

void cannon(Pen& p, const CharaLook& look, const PartFrame&) {
  p.roundRect(0.15, 0.05, 0.7, 0.75, 0.2).fill(rgb(0x4a4e58), 1.4);
  // A dark, flat mouth over the barrel's top makes it look hollow, so it has to follow the barrel.
  p.ellipse(0.5, 0.08, 0.34, 0.05).flat(rgb(0x101014));
  for (double y : {0.25, 0.55}) p.roundRect(0.12, y, 0.76, 0.06, 0.02).fill(trim(look), 0.8);
  grip(p, 0.78, wood());
}

void lamp(Pen& p, const CharaLook& look, const PartFrame&) {
  p.roundRect(0.44, 0.3, 0.12, 0.7, 0.06).fill(wood(), 1);
  p.move(0.5, 0.3).line(0.5, 0.22).stroke(steel().lighter(-0.3), p.unit() * 0.06);
  // A fixed warm light, not the element's colour, laid before the lantern's body so the body stays
  // crisp in front of it.
  p.glowAt(0.5, 0.12, 0.8, rgb(0xffd878, 0.6));
  p.roundRect(0.25, 0.02, 0.5, 0.2, 0.05).fill(rgb(0xffe8a0), 1);
  p.roundRect(0.2, 0.0, 0.6, 0.04, 0.02).fill(trim(look).lighter(-0.3), 0.8);
}

void syringe(Pen& p, const CharaLook& look, const PartFrame&) {
  p.move(0.5, 0.0).line(0.5, 0.2).stroke(steel(), p.unit() * 0.08);
  p.roundRect(0.3, 0.18, 0.4, 0.5, 0.1).fill(rgb(0xe8f4f8).withAlpha(0.9), 1);
  // The liquid shows the element. It keeps inside the glass on every side: 0.34 to 0.66 across
  // within 0.3 to 0.7, and down to 0.66 within 0.68.
  p.roundRect(0.34, 0.4, 0.32, 0.26, 0.06).flat(elementColour(look.element).withAlpha(0.7));
  p.roundRect(0.15, 0.66, 0.7, 0.06, 0.02).fill(trim(look), 1);
  p.roundRect(0.44, 0.7, 0.12, 0.3, 0.04).fill(steel().lighter(-0.2), 1);
}

// A bare fist needs nothing in the hand: the hand itself is the gauntlet.
void fist(Pen&, const CharaLook&, const PartFrame&) {}

// Widths in rig units; the height is the holding role's, or the given one where a sheet names the shape.
const PartShape kWeapons[] = {
    {"sword", 14, 60, sword},       {"dagger", 14, 60, dagger},   {"greatsword", 22, 60, greatsword},
    {"katana", 14, 60, katana},     {"spear", 16, 60, spear},     {"axe", 26, 60, axe},
    {"hammer", 28, 60, hammer},     {"club", 18, 60, club},       {"mace", 22, 60, mace},
    {"staff", 18, 60, staff},       {"wand", 14, 60, wand},       {"scythe", 36, 60, scythe},
    {"whip", 20, 60, whip},         {"fan", 30, 60, fan},         {"claw", 18, 60, claw},
    {"bow", 24, 60, bow},           {"arrow", 8, 40, arrow},      {"crossbow", 40, 20, crossbow},
    {"bolt", 26, 6, bolt},          {"book", 24, 60, book},       {"orb", 22, 60, orb},
    {"shield", 32, 40, shield},     {"chakram", 26, 60, chakram}, {"mic", 14, 60, mic},
    {"umbrella", 44, 60, umbrella}, {"broom", 20, 60, broom},     {"ladle", 16, 60, ladle},
    {"cannon", 26, 60, cannon},     {"lamp", 20, 60, lamp},       {"syringe", 16, 60, syringe},
    {"fist", 14, 60, fist},
};

}  // namespace

// The span views the table itself, which lives as long as the program, so callers may keep it.
std::span<const PartShape> weaponShapes() { return kWeapons; }

// Gives null for a name the table does not hold; callers must check, as paintWeapon does.
const PartShape* weaponShape(std::string_view weapon) { return findShape(kWeapons, weapon); }

void paintWeapon(Pen& pen, std::string_view weapon, const CharaLook& look) {
  // An unknown name falls back to the table's first row, the sword, so that row must stay first.
  // The fist has a row of its own with a painter that draws nothing; without it, bare hands would
  // be given a sword. The frame passed is a default one, which the weapon painters ignore.
  const PartShape* shape = weaponShape(weapon);
  (shape ? shape : &kWeapons[0])->paint(pen, look, {});
}

}  // namespace hm::assets
