// Creatures of the air, facing right: winged pests whose wings beat as flip-books (the look's "kind": moth, bat,
// wasp, deathmoth), and the dragon that comes to the rescue, with its neck, horned head, great wings and claws.
#include <cmath>
#include <numbers>

#include "assets/chara/part_shapes.h"

namespace hm::assets {
namespace {

// Paints each creature as separate parts, every painter working in fractions of its own box with y
// growing downwards and taking its colours from the look. The painters don't call one another.
// They are listed in kFlyers, which flyerShapes hands out, and the far limbs reuse the near ones'
// painters through farSide. The pest painters branch on the look's kind, while the dragon's ignore
// it. Only the two wing painters read the frame, so the other parts come out the same on every
// frame. Within a painter later shapes cover earlier ones, so the order of the calls matters.
constexpr double kPi = std::numbers::pi;

// An exact comparison of the whole word. "moth" is never asked for: it is what remains when the
// other kinds fail, so an unknown kind is drawn as a plain moth.
bool is(const CharaLook& look, std::string_view kind) { return look.kind == kind; }
Colour hide(const CharaLook& look) { return look.body; }
Colour mark(const CharaLook& look) { return look.figure.accent; }
// Takes no look: horns, teeth and the bat's fang use it too, so a change here recolours them on
// every creature.
Colour claws() { return ivory(); }

// --- winged pests ---

void insectBody(Pen& p, const CharaLook& look, const PartFrame&) {
  const Colour shell = hide(look);
  // The bat shares only the part's name with the insects: it is drawn whole here and returns
  // before the abdomen.
  if (is(look, "bat")) {
    p.ellipse(0.55, 0.5, 0.42, 0.45).fill(shell);
    p.ellipse(0.6, 0.6, 0.22, 0.25).flat(shell.lighter(0.2));
    return;
  }
  // An abdomen tapering back (left) behind a round thorax.
  p.move(0.55, 0.3).curve(0.3, 0.15, 0.05, 0.3, 0.0, 0.55).curve(0.05, 0.8, 0.35, 0.85, 0.58, 0.72).close().fill(shell);
  if (is(look, "wasp")) {
    for (double x : {0.14, 0.28, 0.42}) p.move(x, 0.3).line(x - 0.02, 0.8).stroke(mark(look), p.unit() * 0.16);
    p.polygon({{0.02, 0.5}, {-0.0, 0.62}, {0.08, 0.58}}).fill(rgb(0x2a2a2a), 0.6);
  } else {
    for (double x : {0.15, 0.27, 0.39})
      p.move(x, 0.32).curve(x - 0.04, 0.5, x - 0.04, 0.6, x, 0.78).stroke(shell.lighter(-0.3), p.unit() * 0.05);
  }
  // Painted after the abdomen to hide its blunt front end: the abdomen reaches x 0.58 and the
  // thorax starts at 0.72 - 0.26 = 0.46.
  p.ellipse(0.72, 0.5, 0.26, 0.36).fill(is(look, "wasp") ? shell : shell.lighter(0.15));
  // The skull on the thorax, an oval in the trim colour with two sockets. It takes the place of
  // the fur tufts that other moths get below.
  if (is(look, "deathmoth")) {
    p.ellipse(0.72, 0.45, 0.12, 0.14).flat(mark(look));
    for (double ex : {0.68, 0.77}) p.ellipse(ex, 0.44, 0.03, 0.04).flat(shell.lighter(-0.5));
  } else if (!is(look, "wasp")) {
    for (int tuft = 0; tuft < 5; ++tuft)
      p.ellipse(0.6 + tuft * 0.06, 0.2 + (tuft % 2) * 0.06, 0.05, 0.06).flat(shell.lighter(0.35));
  }
}

void insectHead(Pen& p, const CharaLook& look, const PartFrame&) {
  const Colour shell = hide(look);
  if (is(look, "bat")) {
    // The ears come before the skull, so that it overlaps their lower ends.
    for (double ex : {0.25, 0.6}) p.polygon({{ex - 0.15, 0.45}, {ex, 0.0}, {ex + 0.15, 0.45}}).fill(shell);
    p.ellipse(0.45, 0.6, 0.38, 0.34).fill(shell);
    p.ellipse(0.75, 0.66, 0.14, 0.1).fill(shell.lighter(0.25), 1);
    eyeAt(p, 0.5, 0.52, 0.1, look.figure.eyes, true);
    p.polygon({{0.6, 0.82}, {0.64, 0.98}, {0.68, 0.82}}).fill(claws(), 0.5);
    return;
  }
  // Antennae, then a round head with great compound eyes.
  const bool feathery = !is(look, "wasp");
  // The antennae start inside the head's outline, and the head painted afterwards hides their
  // roots. The second plume is centred at 0.6 + 0.3 = 0.9 with a radius of 0.1, so it just touches
  // the right edge; a larger base would carry it out of the box.
  for (double base : {0.45, 0.6}) {
    p.move(base, 0.35)
        .curve(base + 0.05, 0.15, base + 0.2, 0.05, base + 0.35, 0.0)
        .stroke(shell.lighter(-0.3), p.unit() * 0.06);
    if (feathery) p.ellipse(base + 0.3, 0.06, 0.1, 0.06).flat(shell.lighter(0.2));
  }
  p.ellipse(0.5, 0.62, 0.4, 0.36).fill(shell);
  p.ellipse(0.66, 0.56, 0.2, 0.24).fill(is(look, "wasp") ? rgb(0x2a2a2a) : look.figure.eyes.lighter(-0.2), 1);
  p.ellipse(0.6, 0.48, 0.06, 0.07).flat(rgb(0xffffff, 0.7));
  if (is(look, "wasp")) p.polygon({{0.75, 0.85}, {0.95, 0.95}, {0.78, 0.72}}).fill(mark(look).lighter(0.2), 0.6);
}

// A wing hinged at its root (lower right), spreading up and back; a flip-book of four beats folds it down.
void insectWing(Pen& p, const CharaLook& look, const PartFrame& frame) {
  // The wing's height as a share of the box, from 1 down to 0.1 and never zero: phase 0 gives 1,
  // phase 0.25 gives 0.55 and phase 0.5 gives 0.1.
  const double beat = 0.55 + 0.45 * std::cos(frame.phase() * 2 * kPi);
  // Shrinks the wing towards the bottom edge. With a beat of 0.1 the inner box starts at y 0.9 and
  // still ends at 1, so the root at (1, 1) stays on its hinge through the whole beat. Stroke
  // widths below come from p, not from wing, so they don't depend on the beat.
  Pen wing = p.inner(0, 1 - beat, 1, beat);
  if (is(look, "bat")) {
    const Colour skin = hide(look).lighter(-0.1);
    wing.move(1.0, 1.0).line(0.85, 0.05).curve(0.6, 0.0, 0.3, 0.05, 0.0, 0.2);
    wing.curve(0.12, 0.45, 0.2, 0.5, 0.25, 0.7).curve(0.35, 0.55, 0.45, 0.55, 0.52, 0.8);
    wing.curve(0.6, 0.62, 0.72, 0.65, 0.75, 0.9).close().fill(skin);
    // The finger bones end on the corners of the outline above; move a corner there and its pair
    // here must follow.
    for (auto [x, y] : {std::pair{0.0, 0.2}, std::pair{0.25, 0.7}, std::pair{0.52, 0.8}})
      wing.move(0.85, 0.05).line(x, y).stroke(skin.lighter(-0.35), p.unit() * 0.05);
    return;
  }
  const Colour film = is(look, "wasp") ? rgb(0xe8f4ff, 0.55) : hide(look).lighter(0.25);
  wing.move(1.0, 1.0)
      .curve(0.7, 0.1, 0.2, -0.05, 0.02, 0.25)
      .curve(0.0, 0.6, 0.4, 0.9, 1.0, 1.0)
      .close()
      .fill(film, 1.2);
  if (is(look, "wasp")) {
    for (double t : {0.3, 0.55})
      wing.move(1.0, 1.0)
          .curve(0.6, 0.4, 0.3, 0.2 + t, 0.05, 0.3 + t * 0.2)
          .stroke(rgb(0x6a7a8a, 0.6), p.unit() * 0.03);
    return;
  }
  // Eyespots in the trim colour; the death moth's are pale skulls.
  wing.ellipse(0.4, 0.4, 0.14, 0.16).fill(mark(look), 0.8);
  wing.ellipse(0.4, 0.4, 0.06, 0.07).flat(is(look, "deathmoth") ? rgb(0x1a1020) : hide(look).lighter(-0.4));
  wing.move(0.95, 0.95).curve(0.6, 0.5, 0.4, 0.3, 0.1, 0.25).stroke(hide(look).lighter(-0.2), p.unit() * 0.04);
}

// --- the dragon ---

void dragonBody(Pen& p, const CharaLook& look, const PartFrame&) {
  const Colour scales = hide(look);
  p.move(0.02, 0.5).curve(0.05, 0.2, 0.4, 0.1, 0.65, 0.1).curve(0.9, 0.1, 1.0, 0.35, 0.98, 0.6);
  p.curve(0.95, 0.9, 0.7, 1.0, 0.45, 0.95).curve(0.2, 0.92, 0.0, 0.8, 0.02, 0.5).close().fill(scales, 2);
  // The row of belly plates bows with the body: the end plates start at y 0.72 + 2.5 * 0.02 =
  // 0.77, the middle two at 0.73. Steps of 0.1 and widths of 0.09 leave a thin gap between them.
  for (int plate = 0; plate < 6; ++plate) {
    const double x = 0.3 + plate * 0.1;
    p.roundRect(x, 0.72 + std::abs(plate - 2.5) * 0.02, 0.09, 0.2, 0.04).fill(mark(look).lighter(0.2), 1);
  }
  for (int spine = 0; spine < 6; ++spine) {
    const double x = 0.12 + spine * 0.13;
    // Follows the arch of the back: 0.16 at the first spine, about 0.12 at the fourth. That one's
    // point, 0.12 higher, lands just inside the top of the box, so a stronger arch would push it
    // out.
    const double top = 0.16 - std::sin(spine * 0.6) * 0.04;
    p.polygon({{x, top + 0.08}, {x + 0.05, top - 0.12}, {x + 0.11, top + 0.06}}).fill(scales.lighter(-0.35), 1.2);
  }
  for (int scale = 0; scale < 8; ++scale) {
    // Two rows of four. The row relies on integer division: scale 5 falls in column 1, row 1, at
    // (0.35, 0.5).
    p.ellipse(0.2 + (scale % 4) * 0.15, 0.35 + (scale / 4) * 0.15, 0.05, 0.035).flat(scales.lighter(0.2));
  }
}

void dragonHead(Pen& p, const CharaLook& look, const PartFrame&) {
  const Colour scales = hide(look);
  // Horns swept back, a long head with a brow ridge, nostrils at the snout's tip.
  p.move(0.3, 0.3)
      .curve(0.2, 0.1, 0.05, 0.0, -0.0, 0.0)
      .curve(0.1, 0.15, 0.15, 0.3, 0.2, 0.4)
      .close()
      .fill(claws(), 1.2);
  p.move(0.42, 0.28)
      .curve(0.35, 0.08, 0.25, 0.0, 0.12, -0.0)
      .curve(0.2, 0.15, 0.25, 0.3, 0.3, 0.4)
      .close()
      .fill(claws().lighter(-0.1), 1.2);
  // The skull goes over the horns' roots, and the brow, nostril, eye and mouth line go over the
  // skull.
  p.move(0.05, 0.55).curve(0.05, 0.25, 0.35, 0.2, 0.55, 0.3).curve(0.75, 0.35, 0.98, 0.4, 0.99, 0.58);
  p.curve(0.98, 0.72, 0.85, 0.78, 0.6, 0.78).curve(0.4, 0.8, 0.2, 0.98, 0.08, 0.85).close().fill(scales, 2);
  p.move(0.3, 0.35).curve(0.45, 0.3, 0.55, 0.32, 0.65, 0.4).stroke(scales.lighter(-0.35), p.unit() * 0.08);
  p.ellipse(0.93, 0.5, 0.025, 0.03).flat(rgb(0x100808));
  eyeAt(p, 0.5, 0.45, 0.1, look.figure.eyes, true);
  p.move(0.6, 0.78).line(0.98, 0.66).stroke(rgb(0x3a1010), p.unit() * 0.04);
}

// The neck rising from the shoulders (lower left) to the head (upper right), pale plates down its throat.
void dragonNeck(Pen& p, const CharaLook& look, const PartFrame&) {
  const Colour scales = hide(look);
  p.move(0.0, 0.95).curve(0.2, 0.5, 0.45, 0.1, 0.98, 0.02).line(1.0, 0.45).curve(0.7, 0.45, 0.5, 0.75, 0.55, 1.0);
  p.close().fill(scales, 2);
  for (int plate = 0; plate < 4; ++plate) {
    // Runs the plates up the throat in a straight line, from (0.63, 0.75) to (0.87, 0.45).
    const double t = 0.2 + plate * 0.2;
    p.ellipse(0.55 + t * 0.4, 0.85 - t * 0.5, 0.08, 0.05).fill(mark(look).lighter(0.2), 1);
  }
  for (int spine = 0; spine < 3; ++spine) {
    const double x = 0.25 + spine * 0.22, y = 0.55 - spine * 0.22;
    p.polygon({{x, y}, {x + 0.02, y - 0.16}, {x + 0.1, y - 0.06}}).fill(scales.lighter(-0.35), 1.2);
  }
}

void dragonJaw(Pen& p, const CharaLook& look, const PartFrame&) {
  p.move(0.0, 0.15).line(1.0, 0.1).curve(0.95, 0.6, 0.7, 0.95, 0.3, 0.9).curve(0.1, 0.85, 0.0, 0.5, 0.0, 0.15).close();
  p.fill(hide(look).lighter(-0.15), 1.6);
  p.move(0.1, 0.3).curve(0.4, 0.5, 0.7, 0.45, 0.95, 0.25).stroke(mark(look).lighter(0.2), p.unit() * 0.12);
  for (int tooth = 0; tooth < 6; ++tooth) {
    // The teeth are rooted just below the lip line, so their bases sit on the jaw already painted
    // and no gap shows.
    const double x = 0.2 + tooth * 0.13;
    p.polygon({{x, 0.14}, {x + 0.04, -0.25}, {x + 0.08, 0.13}}).fill(claws(), 0.6);
  }
}

// A great membrane wing from the shoulder (lower right) with four bony fingers.
void dragonWing(Pen& p, const CharaLook& look, const PartFrame& frame) {
  const Colour skin = hide(look).lighter(-0.1);
  // Swings between -0.1 and 0.1. As y grows downwards, a positive lift lowers the wing's leading
  // edge. The shoulder and the scalloped trailing edge don't take it, so the joint with the body
  // stays still.
  const double lift = 0.1 * std::sin(frame.phase() * 2 * kPi);
  p.move(0.95, 0.98).line(0.75, 0.05 + lift).curve(0.5, 0.0 + lift, 0.2, 0.05 + lift, 0.0, 0.2 + lift);
  p.curve(0.12, 0.35, 0.14, 0.42, 0.16, 0.5).curve(0.28, 0.45, 0.34, 0.5, 0.36, 0.66);
  p.curve(0.48, 0.6, 0.56, 0.66, 0.58, 0.82).curve(0.7, 0.76, 0.78, 0.84, 0.8, 0.98).close();
  p.fill(mark(look).lighter(-0.1).withAlpha(0.95), 1.8);
  // The bones must end where the outline has its corners. Only the tip, the one with y below 0.3,
  // moves with the lift: at 0.1 it ends at (0, 0.3), while the next stays at (0.16, 0.5).
  for (auto [x, y] : {std::pair{0.0, 0.2}, std::pair{0.16, 0.5}, std::pair{0.36, 0.66}, std::pair{0.58, 0.82}})
    p.move(0.75, 0.05 + lift).line(x, y + (y < 0.3 ? lift : 0)).stroke(skin, p.unit() * 0.06);
  // The arm bone is painted after the fingers to cover the point where they meet.
  p.move(0.95, 0.98).line(0.75, 0.05 + lift).stroke(skin, p.unit() * 0.1);
  p.polygon({{0.73, 0.08 + lift}, {0.8, -0.0 + lift}, {0.8, 0.12 + lift}}).fill(claws(), 0.8);
}

void dragonTail(Pen& p, const CharaLook& look, const PartFrame&) {
  const Colour scales = hide(look);
  p.move(1.0, 0.1)
      .curve(0.7, 0.2, 0.4, 0.6, 0.1, 0.45)
      .line(0.18, 0.62)
      .curve(0.45, 0.85, 0.75, 0.75, 1.0, 0.9)
      .close();
  p.fill(scales, 1.8);
  for (int spine = 0; spine < 4; ++spine) {
    // Each spine sits 0.07 higher than the one before, as the tail climbs to its root at the right
    // edge.
    const double x = 0.35 + spine * 0.15;
    p.polygon({{x, 0.42 - spine * 0.07}, {x + 0.04, 0.2 - spine * 0.07}, {x + 0.09, 0.36 - spine * 0.07}})
        .fill(scales.lighter(-0.35), 1);
  }
  // Painted last, over the tail's blunt left end.
  p.polygon({{0.2, 0.4}, {0.0, 0.52}, {0.2, 0.7}, {0.26, 0.54}}).fill(mark(look), 1.2);
}

void dragonLeg(Pen& p, const CharaLook& look, const PartFrame&) {
  const Colour scales = hide(look);
  p.move(0.05, 0.0).line(0.95, 0.0).curve(1.0, 0.3, 0.85, 0.5, 0.7, 0.55).curve(0.75, 0.7, 0.7, 0.8, 0.68, 0.85);
  p.line(0.3, 0.85).curve(0.3, 0.6, 0.0, 0.4, 0.05, 0.0).close().fill(scales, 1.8);
  p.move(0.2, 0.99).curve(0.2, 0.78, 0.85, 0.75, 0.95, 0.99).close().fill(scales.lighter(-0.2), 1.4);
  for (double x : {0.55, 0.75, 0.95})
    p.polygon({{x - 0.1, 0.95}, {x + 0.06, 1.0}, {x - 0.02, 0.82}}).fill(claws(), 0.8);
}

// A far row names the same painter as its near row, so a change to the drawing reaches both, but
// its two numbers are written out again and have to be kept equal by hand.
const PartShape kFlyers[] = {
    {"insectBody", 40, 26, insectBody},
    {"insectHead", 24, 22, insectHead},
    {"insectWing", 54, 42, insectWing},
    {"insectWingFar", 54, 42, farSide<insectWing>},
    {"dragonBody", 86, 60, dragonBody},
    {"dragonHead", 44, 36, dragonHead},
    {"dragonJaw", 26, 12, dragonJaw},
    {"dragonNeck", 40, 45, dragonNeck},
    {"dragonWing", 64, 60, dragonWing},
    {"dragonWingFar", 64, 60, farSide<dragonWing>},
    {"dragonTail", 50, 24, dragonTail},
    {"dragonLeg", 18, 34, dragonLeg},
    {"dragonLegFar", 18, 34, farSide<dragonLeg>},
};

}  // namespace

// The span only points at the table, which lives as long as the program, so a caller may keep it.
std::span<const PartShape> flyerShapes() { return kFlyers; }

}  // namespace hm::assets
