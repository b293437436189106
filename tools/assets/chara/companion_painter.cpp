// What keeps a hero company on the rig: a puppet's bones and threads, a gardener's plants, a keeper's centipede, a
// double's monster shadow, the wings of the winged heroes, and the little effects and pets that float at their side.
#include <cmath>
#include <numbers>
#include <tuple>

#include "assets/chara/part_shapes.h"

namespace hm::assets {
namespace {

constexpr double kPi = std::numbers::pi;

Colour bone() { return ivory(); }

// --- a puppet's bones and threads ---

void skull(Pen& p, const CharaLook&, const PartFrame&) {
  // The outline runs on into the next statement, so nothing may be drawn between the two. The face
  // looks right: the sockets at 0.42 and 0.72 lie round 0.57, not round the middle.
  p.move(0.1, 0.55).curve(0.05, 0.1, 0.9, 0.0, 0.92, 0.5).curve(0.95, 0.7, 0.8, 0.75, 0.78, 0.95).line(0.35, 0.95);
  p.curve(0.3, 0.75, 0.12, 0.75, 0.1, 0.55).close().fill(bone(), 1.4);
  p.ellipse(0.42, 0.5, 0.12, 0.13).flat(rgb(0x20141a));
  p.ellipse(0.72, 0.5, 0.11, 0.13).flat(rgb(0x20141a));
  p.polygon({{0.6, 0.62}, {0.56, 0.74}, {0.64, 0.74}}).flat(rgb(0x20141a));
  for (double x : {0.45, 0.55, 0.65}) p.move(x, 0.8).line(x, 0.93).stroke(rgb(0x8a8070), p.unit() * 0.04);
}

void boneJaw(Pen& p, const CharaLook&, const PartFrame&) {
  // The upper edge is straight at 0.1 and the teeth start on that same line, so the two numbers
  // change together. The teeth are 0.12 wide at steps of 0.17, which leaves gaps of 0.05 and ends
  // the row at 0.88.
  p.move(0.0, 0.1).line(1.0, 0.1).curve(0.95, 0.7, 0.7, 0.95, 0.4, 0.9).curve(0.1, 0.85, 0.0, 0.5, 0.0, 0.1).close();
  p.fill(bone(), 1.2);
  for (double x : {0.25, 0.42, 0.59, 0.76}) p.roundRect(x, 0.1, 0.12, 0.3, 0.03).fill(rgb(0xfffaf0), 0.6);
}

void ribcage(Pen& p, const CharaLook&, const PartFrame&) {
  // The spine comes first so that the ribs lie over it. The ribs start at 0.12, 0.32, 0.52 and
  // 0.72, and the last ends at 0.86, just above the pelvis, whose upper edge is at 0.95 - 0.08 =
  // 0.87.
  p.move(0.5, 0.0).line(0.5, 1.0).stroke(bone().lighter(-0.2), p.unit() * 0.14);
  for (int rib = 0; rib < 4; ++rib) {
    const double y = 0.12 + rib * 0.2;
    p.move(0.5, y).curve(0.95, y - 0.05, 0.95, y + 0.12, 0.6, y + 0.14).stroke(bone(), p.unit() * 0.1);
    p.move(0.5, y).curve(0.05, y - 0.05, 0.05, y + 0.12, 0.4, y + 0.14).stroke(bone().lighter(-0.1), p.unit() * 0.1);
  }
  p.ellipse(0.5, 0.95, 0.3, 0.08).fill(bone(), 1);
}

void boneLimb(Pen& p, const CharaLook&, const PartFrame&) {
  // The same line is drawn twice, dark and 0.4 wide, then pale and 0.26 wide, so a dark rim of
  // 0.07 is left on either side. In the other order the dark stroke would cover the pale one.
  p.move(0.5, 0.1).line(0.5, 0.7).stroke(bone().lighter(-0.3), p.unit() * 0.4);
  p.move(0.5, 0.1).line(0.5, 0.7).stroke(bone(), p.unit() * 0.26);
  p.ellipse(0.5, 0.85, 0.45, 0.14).fill(bone(), 1);
  for (double x : {0.3, 0.5, 0.7}) p.move(x, 0.85).line(x + 0.1, 1.0).stroke(bone(), p.unit() * 0.12);
}

// A thread of light from the hand (the middle of the picture) out to the right edge.
void thread(Pen& p, const CharaLook& look, const PartFrame&) {
  // The left half stays empty so that the hand is the picture's centre: of the 60 units in the
  // table the thread itself takes 30. It leaves and arrives at height 0.5, however it waves
  // between.
  p.move(0.5, 0.5)
      .curve(0.65, 0.35, 0.85, 0.65, 1.0, 0.5)
      .stroke(look.figure.accent.lighter(0.4).withAlpha(0.9), p.unit() * 0.25);
  p.ellipse(0.5, 0.5, 0.03, 0.15).flat(look.figure.accent.lighter(0.6));
}

// --- a gardener's plants ---

void blossom(Pen& p, const CharaLook& look, const PartFrame&) {
  for (int petal = 0; petal < 6; ++petal) {
    // Six petals stand 60 degrees apart. Each reaches 0.24 + 0.2 = 0.44 from the centre, so it
    // stays inside the picture, and overlaps its neighbours; the yellow heart comes last to cover
    // where they meet.
    const double a = petal * kPi / 3;
    p.ellipse(0.5 + std::cos(a) * 0.24, 0.5 + std::sin(a) * 0.24, 0.2, 0.2).fill(look.figure.accent, 0.8);
  }
  p.ellipse(0.5, 0.5, 0.16, 0.16).fill(rgb(0xffd84a), 0.8);
}

void leafy(Pen& p, const CharaLook&, const PartFrame&) {
  const Colour leaf = rgb(0x4f8a3c);
  p.move(0.5, 1.0).curve(0.45, 0.6, 0.55, 0.3, 0.5, 0.05).stroke(rgb(0x3a6a2a), p.unit() * 0.1);
  for (int pair = 0; pair < 4; ++pair) {
    // Pairs sit at 0.2, 0.4, 0.6 and 0.8 down the stem and grow lighter by 0.06 a pair towards the
    // foot. The factor `side` mirrors one outline about x = 0.5, with leaf tips at 0.02 and 0.98.
    const double y = 0.2 + pair * 0.2;
    for (const int side : {-1, 1}) {
      p.move(0.5, y).curve(0.5 + side * 0.2, y - 0.15, 0.5 + side * 0.45, y - 0.1, 0.5 + side * 0.48, y + 0.02);
      p.curve(0.5 + side * 0.35, y + 0.08, 0.5 + side * 0.15, y + 0.06, 0.5, y)
          .close()
          .fill(leaf.lighter(pair * 0.06), 0.8);
    }
  }
}

void ivy(Pen& p, const CharaLook&, const PartFrame&) {
  p.move(0.5, 0.0).curve(0.9, 0.3, 0.1, 0.6, 0.5, 1.0).stroke(rgb(0x3a6a2a), p.unit() * 0.1);
  for (int leaf = 0; leaf < 5; ++leaf) {
    // The sine scatters the leaves without random numbers, so each drawing comes out the same: x
    // is about 0.5, 0.74, 0.35, 0.36 and 0.74 from the top down.
    const double y = 0.1 + leaf * 0.2, x = 0.5 + std::sin(leaf * 1.9) * 0.25;
    p.move(x, y)
        .curve(x + 0.2, y - 0.12, x + 0.3, y + 0.08, x, y + 0.14)
        .curve(x - 0.3, y + 0.08, x - 0.2, y - 0.12, x, y);
    p.close().fill(rgb(0x5a9a44), 0.7);
  }
}

// --- a keeper's centipede ---

void centipedeSegment(Pen& p, const CharaLook& look, const PartFrame&) {
  // The legs are drawn before the shell, which hides their roots: they start at 0.7, while the
  // shell reaches down to about 0.82 at x = 0.25 and to 0.88 in the middle.
  for (double x : {0.25, 0.5, 0.75}) {
    p.move(x, 0.7).line(x - 0.12, 1.0).stroke(look.body.lighter(-0.4), p.unit() * 0.08);
    p.move(x, 0.7).line(x + 0.1, 1.0).stroke(look.body.lighter(-0.4), p.unit() * 0.08);
  }
  p.ellipse(0.5, 0.5, 0.48, 0.38).fill(look.body, 1.4);
  for (double x : {0.3, 0.5, 0.7})
    p.move(x, 0.16).curve(x - 0.04, 0.5, x - 0.04, 0.6, x, 0.86).stroke(look.body.lighter(-0.35), p.unit() * 0.05);
  p.ellipse(0.45, 0.3, 0.25, 0.08).flat(look.figure.accent.withAlpha(0.6));
}

void centipedeHead(Pen& p, const CharaLook& look, const PartFrame&) {
  // The head looks right, with feelers, fang and eye on that side, and the tail below has its root
  // on the right edge, so the body runs from right to left.
  p.ellipse(0.5, 0.55, 0.42, 0.4).fill(look.body.lighter(0.05), 1.4);
  p.move(0.6, 0.2).curve(0.7, 0.0, 0.9, -0.0, 1.0, 0.05).stroke(look.body.lighter(-0.4), p.unit() * 0.06);
  p.move(0.45, 0.2).curve(0.5, 0.0, 0.6, -0.05, 0.7, -0.05).stroke(look.body.lighter(-0.4), p.unit() * 0.06);
  p.polygon({{0.8, 0.7}, {1.0, 0.9}, {0.75, 0.85}}).fill(rgb(0xf0e0b0), 0.6);
  eyeAt(p, 0.62, 0.48, 0.12, look.figure.accent, true);
}

void centipedeTail(Pen& p, const CharaLook& look, const PartFrame&) {
  // The root spans 0.25 to 0.8 of the right edge and tapers to x = 0.1. The two prongs start at
  // 0.15, inside that taper, so no gap shows where they join.
  p.move(1.0, 0.25)
      .curve(0.6, 0.2, 0.3, 0.4, 0.1, 0.5)
      .curve(0.3, 0.7, 0.6, 0.85, 1.0, 0.8)
      .close()
      .fill(look.body, 1.2);
  p.move(0.15, 0.5).line(0.0, 0.3).stroke(look.body.lighter(-0.4), p.unit() * 0.12);
  p.move(0.15, 0.5).line(0.0, 0.75).stroke(look.body.lighter(-0.4), p.unit() * 0.12);
}

// --- a double's monster shadow: dark and half seen, edged in the trim colour ---

Colour shadowOf(const CharaLook& look) { return look.body.withAlpha(0.85); }

void shadowTorso(Pen& p, const CharaLook& look, const PartFrame&) {
  p.move(0.2, 0.0)
      .line(0.8, 0.0)
      .curve(1.0, 0.3, 0.95, 0.7, 0.8, 1.0)
      .line(0.2, 1.0)
      .curve(0.05, 0.7, 0.0, 0.3, 0.2, 0.0);
  p.close().fill(shadowOf(look), 1.4);
  p.move(0.3, 0.2).curve(0.5, 0.3, 0.6, 0.5, 0.5, 0.8).stroke(look.figure.accent.withAlpha(0.6), p.unit() * 0.05);
}

void shadowHead(Pen& p, const CharaLook& look, const PartFrame&) {
  // The horns go first so that the head lies over their roots. With `side` at -1 the horn runs
  // from x = 0.3 out to 0.02, with 1 from 0.7 to 0.98.
  for (const int side : {-1, 1}) {
    p.move(0.5 + side * 0.2, 0.3).curve(0.5 + side * 0.35, 0.1, 0.5 + side * 0.45, 0.0, 0.5 + side * 0.48, -0.0);
    p.line(0.5 + side * 0.3, 0.4).close().fill(shadowOf(look).lighter(-0.2), 1);
  }
  p.ellipse(0.5, 0.6, 0.4, 0.38).fill(shadowOf(look), 1.4);
  for (double ex : {0.38, 0.66}) {
    // The glow is laid under the eye, which keeps the bright oval sharp against it.
    p.glowAt(ex, 0.56, 0.2, look.figure.eyes.withAlpha(0.8));
    p.ellipse(ex, 0.56, 0.08, 0.05).flat(look.figure.eyes.lighter(0.5));
  }
  p.move(0.3, 0.8).line(0.7, 0.8).stroke(look.figure.accent.withAlpha(0.7), p.unit() * 0.05);
}

void shadowLimb(Pen& p, const CharaLook& look, const PartFrame&) {
  // The table uses this one painter for both the arm (16 by 40) and the leg (18 by 44), so a
  // change here shows in both. Coordinates are fractions of the picture, which lets the same lines
  // fit either size.
  p.roundRect(0.1, 0.0, 0.8, 1.0, 0.4).fill(shadowOf(look), 1.2);
  p.move(0.5, 0.1).line(0.5, 0.9).stroke(look.figure.accent.withAlpha(0.4), p.unit() * 0.08);
}

void shadowHand(Pen& p, const CharaLook& look, const PartFrame&) {
  p.ellipse(0.5, 0.45, 0.42, 0.38).fill(shadowOf(look), 1.2);
  // The claws start at 0.7, within the palm, and are drawn after it, so they seem to grow out of
  // it down to the lower edge.
  for (double x : {0.25, 0.5, 0.75})
    p.polygon({{x - 0.1, 0.7}, {x, 1.0}, {x + 0.1, 0.7}}).fill(look.figure.accent, 0.6);
}

void shadowBlade(Pen& p, const CharaLook& look, const PartFrame&) {
  // The blade points up and ends at 0.82, under the guard that covers 0.8 to 0.86, so its cut end
  // is hidden once the guard is drawn. Its steel is a fixed colour and takes nothing from the
  // look's body.
  p.move(0.3, 0.82).line(0.25, 0.15).line(0.5, 0.0).line(0.75, 0.15).line(0.7, 0.82).close();
  p.fill(rgb(0x3a3048), 1.4);
  p.move(0.5, 0.08).line(0.5, 0.8).stroke(look.figure.accent.withAlpha(0.8), p.unit() * 0.08);
  p.roundRect(0.0, 0.8, 1.0, 0.06, 0.03).fill(look.figure.accent.lighter(-0.3), 1);
  p.roundRect(0.4, 0.85, 0.2, 0.15, 0.05).fill(rgb(0x1a1420), 1);
}

// --- wings of the winged heroes, hinged at the lower right like the feathered one ---

void batWing(Pen& p, const CharaLook& look, const PartFrame& frame) {
  const Colour skin = look.body.lighter(-0.05);
  // The beat moves only the upper edge: at phase 0.25 the lift is 0.1 and the joint drops from
  // 0.05 to 0.15. The hinge at (1, 1) and the scalloped lower edge stay put, so the wing does not
  // come loose from the back, and a whole phase returns to the start.
  const double lift = 0.1 * std::sin(frame.phase() * 2 * kPi);
  p.move(1.0, 1.0).line(0.8, 0.05 + lift).curve(0.55, 0.0 + lift, 0.25, 0.05 + lift, 0.0, 0.15 + lift);
  p.curve(0.12, 0.4, 0.2, 0.45, 0.22, 0.62).curve(0.35, 0.52, 0.45, 0.55, 0.5, 0.75);
  p.curve(0.62, 0.62, 0.72, 0.68, 0.75, 0.9).close().fill(skin, 1.4);
  // The ribs end at the wing tip and at two corners of the scalloped edge, and must match the
  // outline above. Only the tip, at y 0.15, passes the test below 0.2 and follows the lift; the
  // corners at 0.62 and 0.75 do not move.
  for (auto [x, y] : {std::pair{0.0, 0.15}, std::pair{0.22, 0.62}, std::pair{0.5, 0.75}})
    p.move(0.8, 0.05 + lift).line(x, y + (y < 0.2 ? lift : 0)).stroke(skin.lighter(-0.4), p.unit() * 0.05);
}

void fairyWing(Pen& p, const CharaLook& look, const PartFrame& frame) {
  // The shimmer runs between 0 and 1, so the film's alpha runs from 0.55 to 0.75 and the glow's
  // from 0.3 to 0.6. At phase 0 they are 0.65 and 0.45. The outline itself keeps still.
  const double shimmer = 0.5 + 0.5 * std::sin(frame.phase() * 2 * kPi);
  const Colour film = look.figure.accent.lighter(0.5).withAlpha(0.55 + 0.2 * shimmer);
  p.move(1.0, 0.7).curve(0.7, -0.1, 0.05, -0.05, 0.05, 0.25).curve(0.1, 0.5, 0.6, 0.6, 1.0, 0.7).close().fill(film, 1);
  p.move(1.0, 0.75).curve(0.7, 0.8, 0.3, 0.95, 0.35, 1.0).curve(0.6, 1.0, 0.9, 0.9, 1.0, 0.75).close().fill(film, 1);
  p.glowAt(0.4, 0.3, 0.25, rgb(0xffffff, 0.3 + 0.3 * shimmer));
}

// --- the little effects that float beside a hero, in the element's colour ---

void flame(Pen& p, const CharaLook& look, const PartFrame& frame) {
  // Fire has an orange of its own here, while the other elements take their colour from
  // elementColour. The pale inner tongue further down is the same for them all.
  const Colour fire = look.element == Element::fire ? rgb(0xff7a2a) : elementColour(look.element);
  // The sway moves only the tip, by up to 0.08 either way. The outline starts and ends at that
  // tip, so both places must add the same sway, or closing the path would cut a straight edge
  // across it.
  const double sway = 0.08 * std::sin(frame.phase() * 2 * kPi);
  p.glowAt(0.5, 0.65, 0.5, fire.withAlpha(0.5));
  p.move(0.5, 0.0 + sway).curve(0.85, 0.35, 0.95, 0.7, 0.7, 0.95).curve(0.55, 1.0, 0.45, 1.0, 0.3, 0.95);
  p.curve(0.05, 0.7, 0.15, 0.35, 0.5, 0.0 + sway).close().fill(fire, 0.8);
  p.move(0.5, 0.35)
      .curve(0.7, 0.55, 0.7, 0.8, 0.5, 0.92)
      .curve(0.3, 0.8, 0.3, 0.55, 0.5, 0.35)
      .close()
      .flat(rgb(0xffe88a, 0.9));
}

void sparkle(Pen& p, const CharaLook& look, const PartFrame& frame) {
  const Colour light = elementColour(look.element);
  p.glowAt(0.5, 0.5, 0.5, light.withAlpha(0.5));
  for (int star = 0; star < 3; ++star) {
    // A step of 2.1 radians is close to a third of a turn, so the three stars stand evenly on a
    // circle of 0.25 and travel round it once per phase.
    const double a = star * 2.1 + frame.phase() * 2 * kPi;
    // starPath draws on the canvas and not through the pen, so the centre has to be turned into
    // canvas coordinates with p.x and p.y first. The pen's fill then paints the path it left.
    starPath(p.canvas(), p.x(0.5 + std::cos(a) * 0.25), p.y(0.5 + std::sin(a) * 0.25), p.unit() * 0.22, p.unit() * 0.07,
             4);
    p.fill(light.lighter(0.5), 0.5);
  }
}

void gust(Pen& p, const CharaLook& look, const PartFrame& frame) {
  const Colour air = elementColour(look.element).lighter(0.5).withAlpha(0.75);
  for (int turn = 0; turn < 3; ++turn) {
    // Adding `turn` sets each strand one radian ahead of the one above, so they do not move in
    // step: at phase 0 the shifts are 0, 0.084 and 0.091. Only the ends shift, which bends the
    // strand as it moves.
    const double y = 0.25 + turn * 0.25, shift = 0.1 * std::sin(frame.phase() * 2 * kPi + turn);
    p.move(0.05 + shift, y).curve(0.4, y - 0.15, 0.7, y + 0.15, 0.95 + shift, y - 0.05).stroke(air, p.unit() * 0.07);
  }
}

void waterOrb(Pen& p, const CharaLook& look, const PartFrame&) {
  // The element colours the glow alone; the ball is the same blue for all of them.
  p.glowAt(0.5, 0.5, 0.5, elementColour(look.element).withAlpha(0.5));
  p.ellipse(0.5, 0.5, 0.36, 0.36).fill(rgb(0x6ac8f0, 0.85), 1);
  p.ellipse(0.4, 0.38, 0.1, 0.07).flat(rgb(0xffffff, 0.85));
}

void rainCloud(Pen& p, const CharaLook&, const PartFrame& frame) {
  for (int drop = 0; drop < 3; ++drop) {
    // Each drop falls 0.3 and then starts again at 0.65, where fmod wraps. At phase 0 they are at
    // 0.65, 0.74 and 0.83; at phase 0.5 the third has wrapped to 0.68. They are drawn before the
    // cloud, which hides them where they begin.
    const double x = 0.3 + drop * 0.2, y = 0.65 + std::fmod(frame.phase() + drop * 0.3, 1.0) * 0.3;
    p.move(x, y).line(x - 0.03, y + 0.1).stroke(rgb(0x8ad8ff), p.unit() * 0.06);
  }
  for (auto [x, y, r] : {std::tuple{0.3, 0.45, 0.2}, std::tuple{0.55, 0.35, 0.25}, std::tuple{0.75, 0.48, 0.18}})
    p.ellipse(x, y, r, r * 1.2).fill(rgb(0xe8eef4), 0.8);
}

void notes(Pen& p, const CharaLook& look, const PartFrame& frame) {
  const Colour ink = look.figure.accent.lighter(0.2);
  for (int note = 0; note < 2; ++note) {
    // The second note hangs 0.2 higher and bobs one radian ahead: at phase 0 the heads are at 0.65
    // and about 0.49.
    const double x = 0.25 + note * 0.45, y = 0.65 - note * 0.2 + 0.05 * std::sin(frame.phase() * 2 * kPi + note);
    p.ellipse(x, y, 0.13, 0.1).fill(ink, 0.8);
    p.move(x + 0.11, y).line(x + 0.11, y - 0.45).line(x + 0.28, y - 0.35).stroke(ink, p.unit() * 0.07);
  }
}

void coin(Pen& p, const CharaLook& look, const PartFrame& frame) {
  // One phase is half a turn, which is enough for a loop because both faces look alike. The half
  // width is 0.42 at phase 0, about 0.33 at 0.25 and 0.1 at 0.5, so the coin keeps an edge when
  // seen from the side.
  const double spin = std::abs(std::cos(frame.phase() * kPi));
  p.glowAt(0.5, 0.5, 0.5, rgb(0xffe070, 0.45));
  p.ellipse(0.5, 0.5, 0.1 + 0.32 * spin, 0.42).fill(rgb(0xf2c14e), 1);
  // The ring on the face is left out while the coin is nearly edge on, that is from phase 1/3 to
  // 2/3.
  if (spin > 0.5) p.ellipse(0.5, 0.5, 0.16 * spin, 0.2).stroke(look.figure.accent.lighter(-0.4), p.unit() * 0.06);
}

void bird(Pen& p, const CharaLook& look, const PartFrame& frame) {
  // The wing tip is at 0.3 - flap * 0.2, so it rises to 0.1 at phase 0.25 and sinks to 0.5 at
  // 0.75. The two points where the wing meets the body do not move.
  const double flap = std::sin(frame.phase() * 2 * kPi);
  p.ellipse(0.5, 0.6, 0.3, 0.24).fill(look.figure.accent, 1);
  p.ellipse(0.72, 0.42, 0.16, 0.16).fill(look.figure.accent, 1);
  p.polygon({{0.86, 0.4}, {1.0, 0.45}, {0.86, 0.5}}).fill(rgb(0xf2a030), 0.6);
  p.ellipse(0.75, 0.4, 0.03, 0.04).flat(rgb(0x101010));
  p.move(0.45, 0.55)
      .curve(0.35, 0.3 - flap * 0.2, 0.2, 0.2 - flap * 0.2, 0.1, 0.3 - flap * 0.2)
      .line(0.4, 0.65)
      .close();
  p.fill(look.figure.accent.lighter(0.3), 0.8);
  p.polygon({{0.22, 0.65}, {0.0, 0.6}, {0.05, 0.75}}).fill(look.figure.accent.lighter(-0.2), 0.6);
}

// A pet beetle: a round red shell with spots, a black head.
void bug(Pen& p, const CharaLook& look, const PartFrame&) {
  // The head goes first and the shell overlaps it: the head begins at x = 0.58 and the shell
  // reaches 0.85.
  p.ellipse(0.78, 0.55, 0.2, 0.22).fill(rgb(0x2a2a2a), 1);
  p.ellipse(0.45, 0.55, 0.4, 0.4).fill(look.figure.accent, 1.2);
  p.move(0.45, 0.18).line(0.45, 0.92).stroke(rgb(0x2a2a2a), p.unit() * 0.06);
  for (auto [x, y] : {std::pair{0.3, 0.4}, std::pair{0.6, 0.42}, std::pair{0.32, 0.7}, std::pair{0.6, 0.72}})
    p.ellipse(x, y, 0.07, 0.07).flat(rgb(0x2a2a2a));
}

// Each row ties the name a sheet uses to a width and height in rig units and to its painter. The
// name can differ from the painter's, as with shadowArm and shadowLeg.
const PartShape kCompanions[] = {
    {"skull", 24, 22, skull},
    {"boneJaw", 16, 8, boneJaw},
    {"ribcage", 22, 30, ribcage},
    {"boneLimb", 10, 22, boneLimb},
    {"thread", 60, 6, thread},
    {"blossom", 20, 20, blossom},
    {"leafy", 34, 48, leafy},
    {"ivy", 26, 48, ivy},
    {"centipedeSegment", 26, 20, centipedeSegment},
    {"centipedeHead", 20, 18, centipedeHead},
    {"centipedeTail", 30, 16, centipedeTail},
    {"shadowTorso", 48, 60, shadowTorso},
    {"shadowHead", 34, 32, shadowHead},
    {"shadowArm", 16, 40, shadowLimb},
    {"shadowLeg", 18, 44, shadowLimb},
    {"shadowHand", 18, 18, shadowHand},
    {"shadowBlade", 22, 90, shadowBlade},
    {"batWing", 58, 46, batWing},
    {"fairyWing", 50, 50, fairyWing},
    {"flame", 22, 30, flame},
    {"sparkle", 22, 22, sparkle},
    {"gust", 34, 20, gust},
    {"waterOrb", 20, 20, waterOrb},
    {"rainCloud", 40, 30, rainCloud},
    {"notes", 30, 30, notes},
    {"coin", 14, 14, coin},
    {"bird", 22, 18, bird},
    {"bug", 18, 16, bug},
};

}  // namespace

// The span only looks into the static table, so it stays valid for as long as the program runs.
std::span<const PartShape> companionShapes() { return kCompanions; }

}  // namespace hm::assets
