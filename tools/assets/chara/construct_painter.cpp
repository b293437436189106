// Bodies that are built rather than grown: golems of stone, iron, sand or lava (the look's kind), siege engines, and
// a spider queen's abdomen, legs and the waist that joins her to them.
#include <cmath>
#include <numbers>

#include "assets/chara/part_shapes.h"

namespace hm::assets {
namespace {

constexpr double kPi = std::numbers::pi;

// Kinds are compared letter for letter. One that no painter tests for is no error; it falls
// through to the plain drawing of each part.
bool is(const CharaLook& look, std::string_view kind) { return look.kind == kind; }

// --- golems ---

Colour stoneOf(const CharaLook& look) { return look.body; }

// Cracks or seams across a block: glowing for lava, rivets for iron, layers for sandstone.
void golemMarks(Pen& p, const CharaLook& look) {
  // Iron and sand have marks of their own and return early, so the cracks below are for the
  // remaining kinds. The painters call this after filling their block, or the fill would cover the
  // marks.
  if (is(look, "iron")) {
    for (double x : {0.15, 0.85}) {
      for (double y : {0.2, 0.8}) p.ellipse(x, y, 0.05, 0.05).fill(stoneOf(look).lighter(0.3), 0.6);
    }
    p.move(0.5, 0.05).line(0.5, 0.95).stroke(stoneOf(look).lighter(-0.35), p.unit() * 0.05);
    return;
  }
  if (is(look, "sand")) {
    for (double y : {0.3, 0.55, 0.8})
      p.move(0.05, y)
          .curve(0.3, y - 0.04, 0.7, y + 0.04, 0.95, y)
          .stroke(stoneOf(look).lighter(-0.25), p.unit() * 0.05);
    return;
  }
  // Lava gets wide glowing cracks and any other kind that comes this far gets thin dark ones.
  const Colour crack = is(look, "lava") ? rgb(0xff8a20) : stoneOf(look).lighter(-0.45);
  p.move(0.3, 0.05).line(0.4, 0.35).line(0.3, 0.55).line(0.45, 0.9).stroke(crack,
                                                                           p.unit() * (is(look, "lava") ? 0.09 : 0.05));
  p.move(0.7, 0.2).line(0.62, 0.45).line(0.8, 0.6).stroke(crack, p.unit() * (is(look, "lava") ? 0.07 : 0.04));
  if (is(look, "lava")) p.glowAt(0.4, 0.4, 0.6, rgb(0xff6020, 0.35));
  // The patch of moss is only for "stone" or an empty kind. A kind such as "clay" would have the
  // dark cracks but no moss.
  if (look.kind.empty() || is(look, "stone")) p.ellipse(0.25, 0.12, 0.18, 0.08).flat(rgb(0x5a8a3a, 0.8));
}

void golemBody(Pen& p, const CharaLook& look, const PartFrame&) {
  p.move(0.05, 0.1)
      .line(0.95, 0.02)
      .line(0.9, 0.85)
      .curve(0.7, 1.0, 0.3, 1.0, 0.12, 0.88)
      .close()
      .fill(stoneOf(look), 2);
  // The marks come before the core, because one crack runs through (0.62, 0.45), at the core's
  // rim, and would otherwise be drawn over it.
  golemMarks(p, look);
  // The core that powers it, in the eyes' colour.
  p.glowAt(0.55, 0.45, 0.3, look.figure.eyes.withAlpha(0.7));
  p.ellipse(0.55, 0.45, 0.08, 0.1).fill(look.figure.eyes.lighter(0.3), 1);
}

void golemHead(Pen& p, const CharaLook& look, const PartFrame&) {
  p.roundRect(0.05, 0.1, 0.9, 0.85, 0.15).fill(stoneOf(look).lighter(0.05), 1.6);
  // The slit for the eyes has to follow the marks: the seam of an iron golem runs down x = 0.5,
  // straight through the slit that starts at 0.45.
  golemMarks(p, look);
  p.roundRect(0.45, 0.4, 0.45, 0.16, 0.06).flat(rgb(0x101014));
  p.glowAt(0.7, 0.48, 0.3, look.figure.eyes.withAlpha(0.8));
  p.roundRect(0.5, 0.43, 0.35, 0.1, 0.05).flat(look.figure.eyes.lighter(0.4));
}

void golemArm(Pen& p, const CharaLook& look, const PartFrame&) {
  p.roundRect(0.05, 0.0, 0.9, 1.0, 0.3).fill(stoneOf(look).lighter(-0.08), 1.6);
  golemMarks(p, look);
}

void golemFist(Pen& p, const CharaLook& look, const PartFrame&) {
  p.roundRect(0.0, 0.05, 1.0, 0.9, 0.25).fill(stoneOf(look).lighter(-0.15), 1.6);
  for (double y : {0.3, 0.55, 0.8}) p.move(0.6, y).line(0.95, y).stroke(stoneOf(look).lighter(-0.45), p.unit() * 0.06);
  golemMarks(p, look);
}

void golemLeg(Pen& p, const CharaLook& look, const PartFrame&) {
  // The shin reaches 0.8 and the foot starts at 0.72, so the two overlap and leave no gap. The leg
  // is the one golem part here without golemMarks.
  p.roundRect(0.05, 0.0, 0.9, 0.8, 0.2).fill(stoneOf(look).lighter(-0.1), 1.6);
  p.roundRect(0.0, 0.72, 1.0, 0.28, 0.1).fill(stoneOf(look).lighter(-0.3), 1.4);
}

// --- siege engines ---

Colour planks(const CharaLook& look) { return is(look, "steam") ? look.body : rgb(0x8a5a30); }

void hull(Pen& p, const CharaLook& look, const PartFrame&) {
  p.move(0.0, 0.3).line(0.15, 0.0).line(0.88, 0.0).line(1.0, 0.35).line(0.95, 1.0).line(0.05, 1.0).close();
  p.fill(planks(look), 2);
  // Only "steam" makes a metal engine, in the body colour with portholes and a low band. Any other
  // kind, an empty one too, gets brown planks with a rail along the top.
  if (is(look, "steam")) {
    for (double x : {0.2, 0.5, 0.8}) p.ellipse(x, 0.55, 0.04, 0.08).fill(look.figure.accent, 0.6);
    p.roundRect(0.05, 0.78, 0.9, 0.1, 0.03).fill(look.figure.accent, 1);
  } else {
    for (double y : {0.35, 0.65}) p.move(0.05, y).line(0.95, y).stroke(planks(look).lighter(-0.4), p.unit() * 0.05);
    p.roundRect(0.02, 0.08, 0.96, 0.12, 0.03).fill(look.figure.accent, 1);
  }
}

void wheel(Pen& p, const CharaLook& look, const PartFrame&) {
  p.ellipse(0.5, 0.5, 0.48, 0.48).fill(rgb(0x3a2a1a), 1.6);
  p.ellipse(0.5, 0.5, 0.36, 0.36).fill(planks(look).lighter(0.1), 1);
  // Each pass draws a whole diameter, so four passes at 0, 45, 90 and 135 degrees make eight
  // spokes. They reach 0.34, inside the inner disc of 0.36, and the hub covers their crossing.
  for (int spoke = 0; spoke < 4; ++spoke) {
    const double a = spoke * kPi / 4;
    p.move(0.5 - std::cos(a) * 0.34, 0.5 - std::sin(a) * 0.34).line(0.5 + std::cos(a) * 0.34, 0.5 + std::sin(a) * 0.34);
    p.stroke(rgb(0x3a2a1a), p.unit() * 0.08);
  }
  p.ellipse(0.5, 0.5, 0.1, 0.1).fill(look.figure.accent, 0.8);
}

void turret(Pen& p, const CharaLook& look, const PartFrame&) {
  p.move(0.05, 1.0).curve(0.05, 0.2, 0.3, 0.0, 0.5, 0.0).curve(0.7, 0.0, 0.95, 0.2, 0.95, 1.0).close();
  p.fill(is(look, "steam") ? look.body.lighter(0.1) : rgb(0x6a6e78), 1.6);
  if (is(look, "steam")) {
    // The chimney spans x 0.12 to 0.3, and the puff of smoke sits over its middle at 0.21, so the
    // two must move together.
    p.roundRect(0.12, -0.0, 0.18, 0.5, 0.04).fill(rgb(0x3a3a40), 1);
    p.glowAt(0.21, 0.0, 0.4, rgb(0xe0e0e0, 0.5));
  }
  p.ellipse(0.6, 0.5, 0.1, 0.12).fill(look.figure.accent, 0.8);
}

void barrel(Pen& p, const CharaLook& look, const PartFrame&) {
  p.roundRect(0.0, 0.15, 0.95, 0.7, 0.15).fill(rgb(0x4a4e58), 1.4);
  // The muzzle ring starts at 0.82, before the barrel ends at 0.95, which hides the joint. The
  // dark bore at 0.91 is the middle of the ring, so the gun points right.
  p.roundRect(0.82, 0.0, 0.18, 1.0, 0.08).fill(rgb(0x5a5e68), 1.4);
  p.ellipse(0.91, 0.5, 0.05, 0.28).flat(rgb(0x101014));
  p.roundRect(0.3, 0.12, 0.06, 0.76, 0.02).fill(look.figure.accent, 0.8);
}

void flag(Pen& p, const CharaLook& look, const PartFrame&) {
  p.move(0.15, 0.0).line(0.15, 1.0).stroke(rgb(0x4a3a2a), p.unit() * 0.12);
  // The cloth's free end is notched: from the corner at 0.12 the edge goes in to x = 0.85 and out
  // again to the corner at 0.45. The outline closes only in the next statement.
  p.move(0.2, 0.05).curve(0.5, 0.0, 0.7, 0.15, 1.0, 0.12).line(0.85, 0.28).line(1.0, 0.45);
  p.curve(0.7, 0.48, 0.5, 0.35, 0.2, 0.42).close().fill(look.figure.accent);
}

// --- spiders ---

void spiderAbdomen(Pen& p, const CharaLook& look, const PartFrame&) {
  const Colour shell = look.body;
  p.ellipse(0.45, 0.5, 0.44, 0.42).fill(shell, 2);
  p.ellipse(0.92, 0.5, 0.1, 0.2).fill(shell.lighter(-0.1), 1.4);
  // An hourglass mark and bands in the trim colour.
  p.polygon({{0.35, 0.3}, {0.55, 0.3}, {0.48, 0.5}, {0.55, 0.7}, {0.35, 0.7}, {0.42, 0.5}}).fill(look.figure.accent, 1);
  // The test on t bends each band away from the middle, as if round a ball: the one at 0.2 bows up
  // through 0.08, the one at 0.78 down through 0.9.
  for (double t : {0.2, 0.78})
    p.move(0.12, t)
        .curve(0.3, t + (t < 0.5 ? -0.12 : 0.12), 0.6, t + (t < 0.5 ? -0.12 : 0.12), 0.8, t)
        .stroke(shell.lighter(0.25), p.unit() * 0.05);
  p.ellipse(0.05, 0.5, 0.05, 0.08).fill(shell.lighter(-0.3), 1);
}

// Two jointed legs from the body (the upper left corner) up to their knees and down to their points; the hind pair
// mirrors them from the upper right.
void spiderLegs(Pen& p, const CharaLook& look, const PartFrame&) {
  const Colour shell = look.body.lighter(-0.15);
  // Each tuple holds the knee's x and y and the foot's x. The first leg goes from the body at
  // (0.06, 0.08) to its knee at (0.42, 0.02) and down to (0.62, 0.98). The wide dark stroke goes
  // under the narrow one and leaves a rim of 0.03.
  for (auto [kx, ky, fx] : {std::tuple{0.42, 0.02, 0.62}, std::tuple{0.82, 0.2, 0.97}}) {
    p.move(0.06, 0.08).line(kx, ky).line(fx, 0.98).stroke(shell.lighter(-0.4), p.unit() * 0.16);
    p.move(0.06, 0.08).line(kx, ky).line(fx, 0.98).stroke(shell, p.unit() * 0.1);
    p.ellipse(kx, ky, 0.05, 0.04).fill(look.figure.accent, 0.6);
  }
}

// The far legs have the same outline in a darker look, so a change to spiderLegs reaches all four
// leg shapes.
void spiderLegsFar(Pen& p, const CharaLook& look, const PartFrame& frame) { spiderLegs(p, darker(look), frame); }

void spiderLegsBack(Pen& p, const CharaLook& look, const PartFrame& frame) {
  // The mirrored pen lets the same numbers be used: the hip at x = 0.06 lands at 0.94.
  Pen back = p.mirrored();
  spiderLegs(back, look, frame);
}

void spiderLegsBackFar(Pen& p, const CharaLook& look, const PartFrame& frame) {
  Pen back = p.mirrored();
  spiderLegs(back, darker(look), frame);
}

// A spider queen's body: a woman's bodice above, narrowing at the waist into the spider's front, where the legs join.
void arachneTorso(Pen& p, const CharaLook& look, const PartFrame&) {
  // The spider's front is drawn first and the bodice over it. It starts at 0.78 - 0.22 = 0.56 and
  // the bodice ends at 0.6, so the waist has no gap; moving either edge by more than that overlap
  // would open one.
  p.ellipse(0.5, 0.78, 0.5, 0.22).fill(look.body, 1.6);
  p.ellipse(0.5, 0.72, 0.2, 0.08).flat(look.figure.accent.withAlpha(0.8));
  p.move(0.12, 0.04)
      .line(0.88, 0.04)
      .curve(0.9, 0.25, 0.72, 0.4, 0.68, 0.6)
      .line(0.32, 0.6)
      .curve(0.28, 0.4, 0.1, 0.25, 0.12, 0.04);
  p.close().fill(look.figure.cloak, 1.4);
  p.move(0.3, 0.04).line(0.5, 0.2).line(0.7, 0.04).stroke(look.figure.accent, p.unit() * 0.08);
  p.roundRect(0.3, 0.5, 0.4, 0.08, 0.04).fill(look.figure.accent, 0.8);
}

// A golem has one row per part whatever it is made of, since the kind is read inside the painters.
// The four leg rows share one size, as they share one outline.
const PartShape kConstructs[] = {
    {"golemBody", 86, 60, golemBody},
    {"golemHead", 30, 26, golemHead},
    {"golemArm", 22, 36, golemArm},
    {"golemFist", 26, 24, golemFist},
    {"golemLeg", 22, 34, golemLeg},
    {"hull", 86, 40, hull},
    {"wheel", 26, 26, wheel},
    {"turret", 36, 22, turret},
    {"barrel", 44, 12, barrel},
    {"flag", 20, 30, flag},
    {"spiderAbdomen", 86, 60, spiderAbdomen},
    {"arachneTorso", 40, 100, arachneTorso},
    {"spiderLegs", 48, 60, spiderLegs},
    {"spiderLegsFar", 48, 60, spiderLegsFar},
    {"spiderLegsBack", 48, 60, spiderLegsBack},
    {"spiderLegsBackFar", 48, 60, spiderLegsBackFar},
};

}  // namespace

std::span<const PartShape> constructShapes() { return kConstructs; }

}  // namespace hm::assets
