// A small hero with a large head, from a handful of parameters: the face the thumbnails, avatars and presentations
// show until a hero has art of its own, and the base the character art builds on. Two heroes with different hair,
// headgear and cloak read apart at 64 points.
#pragma once

#include <string>

#include "assets/paint/kit.h"
#include "base/json.h"

namespace hm::assets {

enum class Hair { short_, long_, spiky, tied };
enum class Headgear {
  none,
  hood,
  crown,
  horns,
  witchHat,
  band,
  cap,
  helmet,
  catEars,
  foxEars,
  roundEars,
  ribbon,
  tiara,
  halo,
  bandana,
  flower,
  mask,
  chefHat
};
// Faces that are not a plain child's: the monsters' and the animal folk's.
enum class Face { human, skull, lizard, tusked, panda, muzzle, cyclops };

struct Figure {
  Colour skin = rgb(0xf6d2b0);
  Colour hair = rgb(0x6a3a1e);
  Colour eyes = rgb(0x2a6a8a);
  Colour cloak = rgb(0x1f5f6b);
  Colour accent = palette::gold;  // trim of the cloak and the headgear
  Hair hairStyle = Hair::short_;
  Headgear headgear = Headgear::none;
  Face face = Face::human;
  bool pointedEars = false;
  bool smile = true;
};

// Reads {skin, hair, eyes, cloak, accent: "rrggbb"; hairStyle: short|long|spiky|tied; headgear: none|hood|crown|
// horns|witchHat|band|cap|helmet|catEars|foxEars|roundEars|ribbon|tiara|halo|bandana|flower|mask|chefHat;
// face: human|skull|lizard|tusked|panda|muzzle|cyclops; ears: pointed; smile: bool}. What is left out keeps the
// default.
Figure figureFromJson(const Json& params);

// Draws the figure from the chest up, filling `box` (the head takes about two thirds of the height).
void paintFigure(Canvas& canvas, Box box, const Figure& figure);

// The head alone, for a rig's head layer: back hair, face, fringe and headgear, the head a circle of radius `r`
// centred on (cx, cy).
void paintHead(Canvas& canvas, double cx, double cy, double r, const Figure& figure);
// The same head in two passes, so that a body can stand between them: the hair that falls behind the shoulders,
// then the face, fringe and headgear. `turn` (0 to 1) turns the face towards the right.
void paintHeadBack(Canvas& canvas, double cx, double cy, double r, const Figure& figure);
void paintHeadFront(Canvas& canvas, double cx, double cy, double r, const Figure& figure, double turn = 0);

// What a standing figure holds in its front hand.
enum class Holding { none, sword, blade, staff, shield, hammer, bell, spyglass, mirror };

// A whole figure for the stories: the coat, arms, legs and what it holds, besides the face.
struct Standing {
  Holding holds = Holding::none;
  bool spirit = false;  // fades into mist below the coat instead of standing on feet
  bool cape = false;    // a cape of the accent colour behind the shoulders
};

// Reads {holds: none|sword|blade|staff|shield|hammer|bell|spyglass|mirror; spirit, cape: bool}.
Standing standingFromJson(const Json& params);

// The figure from head to feet, turned a little to the right, its soles on the bottom of `box`; the head is about a
// fifth of the height, as the heroes' large heads go.
void paintStandingFigure(Canvas& canvas, Box box, const Figure& figure, const Standing& standing);

// The headgear alone, as it sits on a head of radius `r` centred on (cx, cy): for a rig whose hat or crown is a
// layer of its own.
void paintHeadgear(Canvas& canvas, double cx, double cy, double r, const Figure& figure);

// "rrggbb" as a colour, or the fallback when the text is no colour.
Colour colourFromHex(const std::string& hex, Colour fallback);

}  // namespace hm::assets
