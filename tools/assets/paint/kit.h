// The painter kit: the few shapes every picture of the game is made of, so that windows, buttons, tabs and digits
// read as one family. Every shape has an outline, a gradient and a highlight.
#pragma once

#include <numbers>
#include <string>

#include "assets/paint/canvas.h"

struct _cairo_pattern;

namespace hm::assets {

struct Colour {
  double r = 0, g = 0, b = 0, a = 1;

  Colour withAlpha(double alpha) const { return {r, g, b, alpha}; }
  // Towards white (amount > 0) or black (amount < 0).
  Colour lighter(double amount) const;
};

constexpr Colour rgb(unsigned hex, double alpha = 1) {
  return {((hex >> 16) & 255) / 255.0, ((hex >> 8) & 255) / 255.0, (hex & 255) / 255.0, alpha};
}

// Dusk on the lake: teal and plum skies, lantern gold, parchment in dark wood and brass.
namespace palette {
inline constexpr Colour night = rgb(0x0e1a2b);
inline constexpr Colour teal = rgb(0x1f5f6b);
inline constexpr Colour deepTeal = rgb(0x12343f);
inline constexpr Colour plum = rgb(0x5a2d5e);
inline constexpr Colour dusk = rgb(0xc0607a);
inline constexpr Colour gold = rgb(0xf2c14e);
inline constexpr Colour lantern = rgb(0xffd878);
inline constexpr Colour brass = rgb(0xc89b3c);
inline constexpr Colour darkBrass = rgb(0x7a5a1e);
inline constexpr Colour wood = rgb(0x4a2c1a);
inline constexpr Colour darkWood = rgb(0x2a170d);
inline constexpr Colour parchment = rgb(0xf3e2bd);
inline constexpr Colour oldParchment = rgb(0xd9bf8a);
inline constexpr Colour ink = rgb(0x3a1408);
inline constexpr Colour leaf = rgb(0x4f8a3c);
inline constexpr Colour berry = rgb(0xa8324a);
inline constexpr Colour sky = rgb(0x4b8fb5);
}  // namespace palette

struct Box {
  double x = 0, y = 0, w = 0, h = 0;

  double cx() const { return x + w / 2; }
  double cy() const { return y + h / 2; }
  Box inset(double by) const { return {x + by, y + by, w - 2 * by, h - 2 * by}; }
};

struct Shade {
  Colour top;
  Colour bottom;
  Colour outline;
  double outlineWidth = 3;
  // How strongly the upper part catches the light, 0 for none.
  double highlight = 0.3;
};

// Shades of the family.
namespace shade {
Shade brass();
Shade wood();
Shade parchment();
Shade teal();
Shade plum();
Shade berry();
Shade leaf();
Shade gold();
}  // namespace shade

// The shade of one colour: lighter at the top, darker below, outlined far darker. Figures are painted with it.
Shade colourShade(Colour colour, double outlineWidth, double highlight = 0.3);

inline constexpr double kTau = 2 * std::numbers::pi;

// Adds a stop of `colour` at `at` (0 to 1) to a gradient.
void addStop(_cairo_pattern* pattern, double at, Colour colour);

// Paths; the next fill or stroke uses them.
void roundedBox(Canvas& canvas, Box box, double radius);
void ellipsePath(Canvas& canvas, double cx, double cy, double rx, double ry);
void ellipsePath(_cairo* context, double cx, double cy, double rx, double ry);
// Fills the current path with one colour.
void fillWith(_cairo* context, Colour colour);
void starPath(Canvas& canvas, double cx, double cy, double outer, double inner, int points, double turn = 0);
void gemPath(Canvas& canvas, double cx, double cy, double w, double h);

// Fills the current path with the shade's gradient over `box`, adds its highlight and strokes its outline.
void shadePath(Canvas& canvas, Box box, const Shade& shade);
void shadedBox(Canvas& canvas, Box box, double radius, const Shade& shade);
// A soft round light.
void glow(Canvas& canvas, double cx, double cy, double radius, Colour colour);
// A soft shadow under a box, for things that stand off the page.
void dropShadow(Canvas& canvas, Box box, double radius, double offset, double alpha = 0.45);

// The player's avatar is a disc of this radius, in widths of the picture: the open middle of the round frame it
// is drawn on at the same width, so the frame's ring stays in sight.
inline constexpr double kAvatarDisc = 0.41;
// Keeps what is painted next inside that disc, centred on the picture.
void clipToAvatarDisc(Canvas& canvas);

// Dark wood framed in brass around a parchment (or dark) field: the body of windows, plates and bars.
struct PanelOptions {
  double radius = 18;
  double frame = 10;  // width of the wood
  Shade field = shade::parchment();
  bool rivets = true;
};
void panel(Canvas& canvas, Box box, const PanelOptions& options = {});

// A pillowed button with a rim and a lip below it, so it reads as something to press.
struct ButtonOptions {
  Shade face = shade::teal();
  double radius = 16;
  double lip = 6;  // depth of the edge below the face
};
void button(Canvas& canvas, Box box, const ButtonOptions& options = {});
// The face of a button: the box it leaves for its label or icon.
Box buttonFace(Box box, const ButtonOptions& options = {});

// A banner whose ends fold back into notched tails.
void ribbon(Canvas& canvas, Box box, const Shade& shade);

// Text with a gradient fill and an outline, centred on (cx, cy). `font` is a Pango description such as
// "M PLUS 2 ExtraBold". A text wider than maxWidth is squeezed to it.
struct LetteringOptions {
  std::string font = "M PLUS 2 ExtraBold";
  double size = 32;  // pixels
  Colour top = rgb(0xffffff);
  Colour bottom = rgb(0xffe7a8);
  Colour outline = palette::darkWood;
  double outlineWidth = 5;
  double maxWidth = 0;
  double letterSpacing = 0;
  bool shadow = true;
};
void lettering(Canvas& canvas, const std::string& text, double cx, double cy, const LetteringOptions& options);

}  // namespace hm::assets
