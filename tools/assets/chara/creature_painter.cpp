// Creatures, facing right like every figure: four-footed beasts of several kinds (the look's "kind": wolf, boar,
// panther, bear, hound, wyvern, fox, behemoth) and slimes. The body plan's roles hang them together; these painters
// give each family a body of its own shape.
#include <cmath>

#include "assets/chara/part_shapes.h"

namespace hm::assets {
namespace {

// An exact comparison. Where no test matches, the painters end in the wolf-like shape, though an
// unknown kind misses extras such as the ruff that an empty kind still gets.
bool is(const CharaLook& look, std::string_view kind) { return look.kind == kind; }
Colour hide(const CharaLook& look) { return look.body; }
Colour belly(const CharaLook& look) { return look.body.lighter(0.4); }
Colour mark(const CharaLook& look) { return look.figure.accent; }
Colour claws() { return ivory(); }

// --- four-footed beasts ---

void beastBody(Pen& p, const CharaLook& look, const PartFrame&) {
  const Colour fur = hide(look);
  // The heavy kinds are finished in this branch and return, so nothing below applies to them. A
  // bear is the plain form; boars and behemoths add bristles or plates over the hide.
  if (is(look, "boar") || is(look, "bear") || is(look, "behemoth")) {
    // A heavy body with a hump over the shoulders.
    p.move(0.02, 0.55).curve(0.0, 0.2, 0.3, 0.12, 0.55, 0.05).curve(0.8, -0.02, 1.0, 0.25, 0.98, 0.55);
    p.curve(0.97, 0.85, 0.75, 0.98, 0.5, 0.96).curve(0.25, 0.98, 0.04, 0.85, 0.02, 0.55).close().fill(fur);
    p.move(0.2, 0.9).curve(0.4, 0.99, 0.7, 0.99, 0.85, 0.88).stroke(belly(look), p.unit() * 0.12);
    if (is(look, "boar")) {
      for (int bristle = 0; bristle < 7; ++bristle) {
        // Bristles follow one another without gaps, each 0.08 wide, from x = 0.3 to 0.86. Their
        // feet climb by 0.005 each time because the back rises towards the shoulders.
        const double x = 0.3 + bristle * 0.08;
        p.polygon({{x, 0.12 - bristle * 0.005}, {x + 0.04, -0.04}, {x + 0.08, 0.1 - bristle * 0.005}})
            .fill(fur.lighter(-0.3), 1);
      }
    }
    if (is(look, "behemoth")) {
      for (int plate = 0; plate < 4; ++plate) {
        // Plates are 0.17 wide at steps of 0.16, so each laps a little over the one before. Their
        // feet rise from 0.2 to 0.11 along the hump.
        const double x = 0.22 + plate * 0.16;
        p.move(x, 0.2 - plate * 0.03).curve(x + 0.04, 0.0, x + 0.14, 0.0, x + 0.17, 0.18 - plate * 0.03);
        p.close().fill(mark(look), 1.2);
      }
    }
    return;
  }
  // A long body deep at the chest, the back dipping to the haunches.
  const double slim = is(look, "panther") ? 0.12 : 0.0;
  p.move(0.02, 0.45)
      .curve(0.02, 0.15 + slim, 0.35, 0.2 + slim, 0.6, 0.12 + slim)
      .curve(0.85, 0.04 + slim, 1.0, 0.25, 0.98, 0.55);
  p.curve(0.96, 0.85, 0.8, 0.92 - slim, 0.6, 0.82 - slim).curve(0.4, 0.75 - slim, 0.15, 0.92 - slim, 0.04, 0.72);
  p.close().fill(fur);
  // Only these kinds and the empty one have the ruff. Panthers and wyverns share the long body but
  // skip it.
  if (is(look, "wolf") || is(look, "hound") || is(look, "fox") || look.kind.empty()) {
    // A ruff at the chest, pale below.
    p.move(0.72, 0.3).curve(0.82, 0.5, 0.85, 0.65, 0.78, 0.85);
    // The remainder of tuft by 2 makes a zigzag: x goes 0.84, 0.88, 0.84, 0.88 while y climbs from
    // 0.75 to 0.39, and the line after it joins the top of the chest.
    for (int tuft = 0; tuft < 4; ++tuft) p.line(0.84 + 0.04 * (tuft % 2), 0.75 - tuft * 0.12);
    p.line(0.95, 0.3).close().fill(is(look, "fox") ? rgb(0xfff8ee) : belly(look), 1);
    p.move(0.15, 0.22).curve(0.35, 0.28, 0.5, 0.22, 0.65, 0.16).stroke(fur.lighter(-0.3), p.unit() * 0.14);
  }
  if (is(look, "hound")) {
    for (int flame = 0; flame < 4; ++flame) {
      const double x = 0.2 + flame * 0.14;
      p.move(x, 0.22)
          .curve(x - 0.02, 0.05, x + 0.06, 0.0, x + 0.05, -0.05)
          .curve(x + 0.1, 0.05, x + 0.12, 0.12, x + 0.1, 0.2);
      // The flames along the back take the element's colour, as does the tip of the hound's tail,
      // so the two match.
      p.close().fill(elementColour(look.element), 0.8);
    }
  }
  if (is(look, "wyvern")) {
    // Belly plates, a row of spines and a folded wing on the flank.
    for (int plate = 0; plate < 5; ++plate)
      p.ellipse(0.35 + plate * 0.11, 0.78 - plate * 0.02, 0.05, 0.06).flat(belly(look));
    for (int spine = 0; spine < 5; ++spine) {
      const double x = 0.2 + spine * 0.13;
      p.polygon({{x, 0.2}, {x + 0.05, 0.02}, {x + 0.1, 0.18}}).fill(mark(look), 1);
    }
    // The folded wing is drawn last of the wyvern's extras so that it lies over the flank and the
    // feet of the spines.
    p.move(0.7, 0.3).curve(0.5, 0.15, 0.25, 0.2, 0.12, 0.4).curve(0.3, 0.45, 0.45, 0.6, 0.7, 0.5).close();
    p.fill(fur.lighter(-0.2), 1.2);
  }
  if (is(look, "panther"))
    p.move(0.2, 0.35).curve(0.4, 0.3, 0.6, 0.28, 0.85, 0.3).stroke(fur.lighter(0.25), p.unit() * 0.05);
}

void beastHead(Pen& p, const CharaLook& look, const PartFrame&) {
  const Colour fur = hide(look);
  const Colour eyes = look.figure.eyes;
  // Each family draws its whole head and returns, so what stands after the last return is for
  // wolves, hounds, foxes and any kind not named before.
  if (is(look, "boar")) {
    p.polygon({{0.18, 0.25}, {0.22, 0.0}, {0.36, 0.2}}).fill(fur.lighter(-0.2));
    p.move(0.05, 0.45)
        .curve(0.05, 0.1, 0.5, 0.05, 0.8, 0.3)
        .line(0.95, 0.5)
        .line(0.9, 0.85)
        .curve(0.6, 1.0, 0.2, 0.95, 0.05, 0.45);
    p.close().fill(fur);
    // The nostrils at 0.6 and 0.74 belong on the snout's disc, which spans 0.46 to 0.86. The tusk
    // comes after the disc and so lies in front of it.
    p.ellipse(0.9, 0.66, 0.1, 0.2).fill(fur.lighter(0.3), 1.2);
    p.ellipse(0.9, 0.6, 0.025, 0.05).flat(rgb(0x2a1a10));
    p.ellipse(0.9, 0.74, 0.025, 0.05).flat(rgb(0x2a1a10));
    p.move(0.72, 0.85).curve(0.8, 0.7, 0.82, 0.55, 0.78, 0.4).stroke(claws(), p.unit() * 0.12);
    eyeAt(p, 0.52, 0.4, 0.1, eyes, true);
    return;
  }
  if (is(look, "panther") || is(look, "bear")) {
    const bool bear = is(look, "bear");
    // The ears go before the skull, which covers their lower ends: round ones for a bear, pointed
    // ones for a panther. The rest of the head is shared except for colour, eye and whiskers.
    for (double ex : {0.22, 0.48}) {
      if (bear) {
        p.ellipse(ex, 0.12, 0.11, 0.14).fill(fur);
      } else {
        p.polygon({{ex - 0.1, 0.3}, {ex, 0.0}, {ex + 0.1, 0.3}}).fill(fur);
      }
    }
    p.ellipse(0.42, 0.52, 0.38, 0.42).fill(fur);
    p.move(0.6, 0.5).curve(0.9, 0.45, 1.0, 0.6, 0.96, 0.75).curve(0.85, 0.9, 0.65, 0.88, 0.6, 0.75).close();
    p.fill(bear ? fur.lighter(0.3) : fur.lighter(0.1), 1.2);
    p.ellipse(0.93, 0.6, 0.06, 0.06).flat(rgb(0x1a1010));
    eyeAt(p, 0.5, 0.4, 0.11, eyes, !bear);
    if (!bear) {
      // The two whiskers spread towards the tip: the upper goes from 0.72 to 0.7, the lower from
      // 0.8 to 0.86.
      for (int w = 0; w < 2; ++w)
        p.move(0.75, 0.72 + w * 0.08).line(1.0, 0.7 + w * 0.16).stroke(rgb(0xffffff, 0.6), p.unit() * 0.03);
    }
    return;
  }
  if (is(look, "wyvern")) {
    p.move(0.25, 0.2)
        .curve(0.1, 0.05, 0.0, 0.05, -0.0, 0.0)
        .curve(0.15, 0.2, 0.2, 0.3, 0.3, 0.35)
        .close()
        .fill(mark(look));
    p.move(0.05, 0.5).curve(0.05, 0.2, 0.4, 0.15, 0.6, 0.3).curve(0.8, 0.4, 1.0, 0.45, 0.98, 0.62);
    p.curve(0.9, 0.8, 0.5, 0.85, 0.3, 0.9).curve(0.15, 0.9, 0.05, 0.75, 0.05, 0.5).close().fill(fur);
    p.ellipse(0.92, 0.52, 0.03, 0.04).flat(rgb(0x101010));
    eyeAt(p, 0.4, 0.42, 0.1, eyes, true);
    return;
  }
  // Wolves, hounds and foxes: a skull behind a long muzzle, pointed ears.
  const bool fox = is(look, "fox");
  // This is the height of the ear tip, and smaller is higher: a fox's rear ear reaches 0, a wolf's
  // stops at 0.06. The front ear is 0.02 lower in either case.
  const double ear = fox ? 0.0 : 0.06;
  p.polygon({{0.12, 0.4}, {0.2, ear}, {0.38, 0.32}}).fill(fur.lighter(-0.1));
  p.polygon({{0.3, 0.35}, {0.42, ear + 0.02}, {0.52, 0.35}}).fill(fur);
  // The dark inside of the ear must come after the ear and before the skull, whose fill hides its
  // lower edge.
  if (fox) p.polygon({{0.34, 0.32}, {0.42, 0.1}, {0.48, 0.32}}).flat(rgb(0x2a1a14));
  p.move(0.05, 0.6).curve(0.05, 0.25, 0.4, 0.22, 0.6, 0.38).curve(0.8, 0.45, 0.98, 0.5, 0.99, 0.62);
  p.curve(0.95, 0.78, 0.7, 0.8, 0.5, 0.82).curve(0.25, 0.95, 0.05, 0.85, 0.05, 0.6).close().fill(fur);
  if (fox) p.move(0.3, 0.85).curve(0.5, 0.7, 0.8, 0.75, 0.98, 0.65).line(0.6, 0.95).close().flat(rgb(0xfff8ee));
  p.ellipse(0.97, 0.56, 0.05, 0.07).flat(rgb(0x1a1010));
  // A hound's eyes burn in a fixed red, whatever eye colour the look gives.
  eyeAt(p, 0.45, 0.48, 0.1, is(look, "hound") ? rgb(0xff4010) : eyes, true);
  if (is(look, "hound")) {
    p.move(0.25, 0.3).curve(0.15, 0.1, 0.05, 0.05, 0.0, 0.0).stroke(rgb(0x2a1a1a), p.unit() * 0.1);
  }
}

// The lower jaw under the muzzle: a wedge that narrows to the chin, a row of fangs along its top.
void beastJaw(Pen& p, const CharaLook& look, const PartFrame&) {
  // The fangs are drawn first and reach down to 0.3, below the jaw's upper edge at 0.2 to 0.25, so
  // the jaw covers their roots.
  for (int tooth = 0; tooth < 3; ++tooth) {
    const double x = 0.45 + tooth * 0.17;
    p.polygon({{x, 0.3}, {x + 0.05, -0.1}, {x + 0.1, 0.3}}).fill(claws(), 0.6);
  }
  p.move(0.0, 0.2).line(0.98, 0.25).curve(0.9, 0.7, 0.6, 0.9, 0.25, 0.75).curve(0.1, 0.65, 0.0, 0.45, 0.0, 0.2).close();
  p.fill(hide(look).lighter(-0.1), 1.2);
  p.move(0.15, 0.45).curve(0.4, 0.6, 0.7, 0.55, 0.9, 0.35).stroke(rgb(0xa03040, 0.7), p.unit() * 0.12);
}

// A leg from hip or shoulder (top) to a paw, a hoof or talons on the ground (bottom), pointing forward.
void leg(Pen& p, const CharaLook& look, bool fore) {
  const Colour fur = hide(look);
  // Fore and hind legs differ in a single control point on the rear edge: 0.25 for a foreleg, 0.1
  // for a hind leg, which makes the haunch fuller.
  p.move(0.1, 0.0)
      .line(0.9, 0.0)
      .curve(0.95, 0.3, 0.8, 0.55, 0.72, 0.8)
      .line(0.32, 0.8)
      .curve(fore ? 0.25 : 0.1, 0.55, 0.05, 0.3, 0.1, 0.0);
  p.close().fill(fur);
  // Boars and behemoths get a hoof and return; the others go on to a paw with three claws. Hoof
  // and paw both overlap the leg's end at 0.8.
  const bool hooves = is(look, "boar") || is(look, "behemoth");
  if (hooves) {
    p.roundRect(0.25, 0.78, 0.58, 0.22, 0.06).fill(rgb(0x2a2018), 1.2);
    return;
  }
  p.move(0.22, 0.98).curve(0.2, 0.75, 0.9, 0.72, 0.98, 0.98).close().fill(fur.lighter(-0.15), 1.2);
  for (double x : {0.7, 0.84, 0.98})
    p.polygon({{x - 0.08, 0.95}, {x + 0.04, 1.0}, {x - 0.02, 0.86}}).fill(claws(), 0.5);
}

// These wrappers fix the `fore` flag and give the plain painter signature that the table and
// farSide need.
void foreLeg(Pen& p, const CharaLook& look, const PartFrame&) { leg(p, look, true); }
void hindLeg(Pen& p, const CharaLook& look, const PartFrame&) { leg(p, look, false); }

// A tail from its root (right) out behind the body (left).
void beastTail(Pen& p, const CharaLook& look, const PartFrame&) {
  const Colour fur = hide(look);
  // Boars and bears have a short curl, drawn as a mere stroke. Each group of kinds returns, and
  // wolves, hounds, foxes and unnamed kinds reach the bushy tail at the end.
  if (is(look, "boar") || is(look, "bear")) {
    p.move(1.0, 0.5).curve(0.8, 0.2, 0.6, 0.9, 0.5, 0.5).stroke(fur.lighter(-0.2), p.unit() * 0.25);
    return;
  }
  if (is(look, "panther")) {
    // The same curve is drawn dark at 0.45 and then in the fur's colour at 0.3, which leaves a rim
    // of 0.075 on either side.
    p.move(1.0, 0.55).curve(0.6, 0.9, 0.3, 0.9, 0.05, 0.1).stroke(fur.lighter(-0.2), p.unit() * 0.45);
    p.move(1.0, 0.55).curve(0.6, 0.9, 0.3, 0.9, 0.05, 0.1).stroke(fur, p.unit() * 0.3);
    return;
  }
  if (is(look, "wyvern") || is(look, "behemoth")) {
    p.move(1.0, 0.2).curve(0.6, 0.3, 0.3, 0.6, 0.12, 0.55).line(1.0, 0.85).close().fill(fur);
    p.polygon({{0.15, 0.3}, {0.0, 0.55}, {0.15, 0.8}, {0.25, 0.55}}).fill(mark(look), 1);
    return;
  }
  // A bushy tail, pale at the tip.
  p.move(1.0, 0.35).curve(0.7, 0.0, 0.3, 0.0, 0.0, 0.3).curve(0.1, 0.75, 0.5, 0.95, 1.0, 0.7).close().fill(fur);
  // The tip starts and ends at (0, 0.3), the tail's own end point, and is painted over it. If the
  // tail's end moves, this has to move too.
  p.move(0.0, 0.3).curve(0.05, 0.55, 0.15, 0.7, 0.25, 0.75).curve(0.25, 0.5, 0.2, 0.2, 0.0, 0.3).close();
  p.fill(is(look, "hound") ? elementColour(look.element) : rgb(0xfff4e4), 0.8);
}

// A fox spirit's tail: long, plumed, curving up, white-tipped.
void foxTail(Pen& p, const CharaLook& look, const PartFrame&) {
  // This is a shape of its own that ignores the kind; a fox drawn with beastTail gets the bushy
  // tail instead.
  p.move(1.0, 0.62)
      .curve(0.75, 0.1, 0.35, 0.0, 0.02, 0.3)
      .curve(0.2, 0.55, 0.45, 0.85, 1.0, 0.9)
      .close()
      .fill(hide(look));
  p.move(0.02, 0.3).curve(0.08, 0.45, 0.18, 0.55, 0.28, 0.6).curve(0.3, 0.35, 0.2, 0.18, 0.02, 0.3).close();
  p.fill(rgb(0xfffaf0), 0.8);
}

void horn(Pen& p, const CharaLook& look, const PartFrame&) {
  p.move(0.05, 0.95).curve(0.1, 0.4, 0.5, 0.1, 0.98, 0.05).curve(0.7, 0.3, 0.45, 0.6, 0.4, 0.98).close();
  p.fill(mark(look).lighter(0.3));
  // The two ridges climb with the horn's curve: t = 0.4 gives a line from (0.32, 0.62) to (0.44,
  // 0.74), t = 0.6 one from (0.38, 0.48) to (0.51, 0.62).
  for (double t : {0.4, 0.6})
    p.move(0.2 + t * 0.3, 0.9 - t * 0.7)
        .line(0.3 + t * 0.35, 0.98 - t * 0.6)
        .stroke(mark(look).lighter(-0.3), p.unit() * 0.05);
}

void eye(Pen& p, const CharaLook& look, const PartFrame&) { eyeAt(p, 0.5, 0.5, 0.45, look.figure.eyes); }

// --- slimes ---

void slime(Pen& p, const CharaLook& look, const PartFrame&) {
  const Colour jelly = hide(look);
  // The jelly is slightly see-through at 0.92, and the shade at the foot and the lights lie on top
  // of it, so they must follow its fill. The face is not drawn here but by slimeEyes, as a
  // separate part.
  p.move(0.02, 0.92).curve(0.0, 0.45, 0.25, 0.05, 0.52, 0.04).curve(0.8, 0.03, 0.98, 0.4, 0.98, 0.92);
  p.curve(0.85, 1.0, 0.15, 1.0, 0.02, 0.92).close().fill(jelly.withAlpha(0.92), 1.8);
  p.ellipse(0.5, 0.93, 0.46, 0.06).flat(jelly.lighter(-0.35).withAlpha(0.6));
  p.ellipse(0.3, 0.28, 0.12, 0.08).flat(rgb(0xffffff, 0.7));
  p.ellipse(0.22, 0.42, 0.04, 0.03).flat(rgb(0xffffff, 0.6));
  p.ellipse(0.56, 0.55, 0.3, 0.25).flat(jelly.lighter(0.25).withAlpha(0.35));
}

// Two large eyes looking ahead and a little mouth.
void slimeEyes(Pen& p, const CharaLook& look, const PartFrame&) {
  for (double ex : {0.3, 0.72}) {
    // White, pupil and shine are stacked in that order. The pupil sits 0.05 to the right of the
    // white's centre, so for the eye at 0.3 it is at 0.35, which turns the gaze forward.
    p.ellipse(ex, 0.4, 0.18, 0.38).fill(rgb(0xffffff), 0.8);
    p.ellipse(ex + 0.05, 0.45, 0.1, 0.24).flat(look.figure.eyes);
    p.ellipse(ex + 0.02, 0.33, 0.05, 0.1).flat(rgb(0xffffff));
  }
  p.move(0.42, 0.88).curve(0.48, 0.98, 0.56, 0.98, 0.62, 0.88).stroke(look.figure.eyes, p.unit() * 0.08);
}

// The far legs are the near painters passed through farSide, at the same size, so only the near
// ones need editing when a leg changes.
const PartShape kCreatures[] = {
    {"beastBody", 86, 60, beastBody},
    {"beastHead", 44, 36, beastHead},
    {"beastJaw", 26, 12, beastJaw},
    {"foreLeg", 16, 34, foreLeg},
    {"hindLeg", 16, 34, hindLeg},
    {"foreLegFar", 16, 34, farSide<foreLeg>},
    {"hindLegFar", 16, 34, farSide<hindLeg>},
    {"beastTail", 36, 16, beastTail},
    {"foxTail", 60, 34, foxTail},
    {"horn", 30, 26, horn},
    {"eye", 12, 12, eye},
    {"slime", 86, 60, slime},
    {"slimeEyes", 30, 16, slimeEyes},
};

}  // namespace

std::span<const PartShape> creatureShapes() { return kCreatures; }

}  // namespace hm::assets
