// The title's pictures: the lake at dusk with three heroes watching it from the shore, the game's name and its
// subtitle ribbon.
#include <cairo.h>

#include <array>
#include <cmath>
#include <numbers>

#include "assets/paint/kit.h"
#include "assets/pictures/painters.h"
#include "base/random.h"

namespace hm::assets {
namespace {

// How a hero on the shore wears their hair, seen from behind: each of the three must read as someone, not as a ball.
enum class BackHair { ponytail, spiky, hat };

// A small hero with a large head, seen from behind on the shore, looking over the lake. The moon lights the right
// rims of head and shoulders, so the three stand out against the dark water.
void heroFromBehind(Canvas& canvas, double cx, double foot, double size, Colour cloak, Colour hair, BackHair style) {
  cairo_t* context = canvas.context();
  const Shade cloakShade{cloak.lighter(0.2), cloak.lighter(-0.4), rgb(0x0a0608), size * 0.03, 0.25};
  const Shade hairShade{hair.lighter(0.25), hair.lighter(-0.35), rgb(0x0a0608), size * 0.03, 0.3};
  const double headY = foot - size * 0.92;
  const double r = size * 0.36;

  cairo_new_path(context);
  cairo_move_to(context, cx - size * 0.34, foot);
  cairo_curve_to(context, cx - size * 0.3, foot - size * 0.4, cx - size * 0.24, foot - size * 0.62, cx,
                 foot - size * 0.66);
  cairo_curve_to(context, cx + size * 0.24, foot - size * 0.62, cx + size * 0.3, foot - size * 0.4, cx + size * 0.34,
                 foot);
  cairo_close_path(context);
  shadePath(canvas, {cx - size * 0.34, foot - size * 0.66, size * 0.68, size * 0.66}, cloakShade);
  // A collar where the cloak meets the neck.
  ellipsePath(canvas, cx, foot - size * 0.62, size * 0.16, size * 0.05);
  shadePath(canvas, {cx - size * 0.16, foot - size * 0.67, size * 0.32, size * 0.1}, shade::brass());

  cairo_arc(context, cx, headY, r, 0, kTau);
  shadePath(canvas, {cx - r, headY - r, 2 * r, 2 * r}, hairShade);
  if (style == BackHair::ponytail) {
    cairo_new_path(context);
    cairo_move_to(context, cx - size * 0.08, headY + r * 0.6);
    cairo_curve_to(context, cx - size * 0.16, headY + r * 1.4, cx - size * 0.02, headY + r * 1.9, cx + size * 0.02,
                   headY + r * 2.1);
    cairo_curve_to(context, cx + size * 0.12, headY + r * 1.6, cx + size * 0.1, headY + r * 1.1, cx + size * 0.08,
                   headY + r * 0.6);
    cairo_close_path(context);
    // The tail hangs down the back, tied with a ribbon.
    shadePath(canvas, {cx - size * 0.16, headY + r * 0.6, size * 0.28, r * 1.5}, hairShade);
    ellipsePath(canvas, cx, headY + r * 0.75, size * 0.1, size * 0.06);
    shadePath(canvas, {cx - size * 0.1, headY + r * 0.7, size * 0.2, size * 0.12}, shade::berry());
  }
  if (style == BackHair::spiky) {
    // Tufts that stick up and out past the round of the head.
    for (const double turn : {-0.9, -0.35, 0.2, 0.75}) {
      const double a = -std::numbers::pi / 2 + turn;
      cairo_new_path(context);
      cairo_move_to(context, cx + r * 0.8 * std::cos(a - 0.35), headY + r * 0.8 * std::sin(a - 0.35));
      cairo_line_to(context, cx + r * 1.35 * std::cos(a), headY + r * 1.35 * std::sin(a));
      cairo_line_to(context, cx + r * 0.8 * std::cos(a + 0.35), headY + r * 0.8 * std::sin(a + 0.35));
      cairo_close_path(context);
      shadePath(canvas, {cx - r * 1.4, headY - r * 1.4, r * 2.8, r * 2.8}, hairShade);
    }
  }
  // Strands from the crown, so the round reads as hair.
  cairo_set_line_width(context, size * 0.018);
  cairo_set_source_rgba(context, 0, 0, 0, 0.28);
  for (const double dx : {-0.5, -0.15, 0.2, 0.55}) {
    cairo_move_to(context, cx + r * dx * 0.3, headY - r * 0.85);
    cairo_curve_to(context, cx + r * dx * 0.9, headY - r * 0.2, cx + r * dx * 1.1, headY + r * 0.3, cx + r * dx,
                   headY + r * 0.8);
  }
  cairo_stroke(context);
  if (style == BackHair::hat) {
    // A pointed hat, its brim round the head and its tip bent towards the moon.
    ellipsePath(canvas, cx, headY - r * 0.35, r * 1.35, r * 0.32);
    shadePath(canvas, {cx - r * 1.35, headY - r * 0.7, r * 2.7, r * 0.7}, cloakShade);
    cairo_new_path(context);
    cairo_move_to(context, cx - r * 0.7, headY - r * 0.45);
    cairo_curve_to(context, cx - r * 0.4, headY - r * 1.4, cx + r * 0.2, headY - r * 1.9, cx + r * 0.9,
                   headY - r * 2.0);
    cairo_curve_to(context, cx + r * 0.5, headY - r * 1.5, cx + r * 0.6, headY - r * 0.9, cx + r * 0.7,
                   headY - r * 0.45);
    cairo_close_path(context);
    shadePath(canvas, {cx - r * 0.7, headY - r * 2.0, r * 1.6, r * 1.6}, cloakShade);
  }
  // The moon's rim light on the right of the head and shoulders.
  cairo_set_line_width(context, size * 0.03);
  cairo_set_source_rgba(context, 1, 0.93, 0.75, 0.55);
  cairo_arc(context, cx, headY, r * 0.92, -std::numbers::pi * 0.45, std::numbers::pi * 0.15);
  cairo_stroke(context);
  cairo_move_to(context, cx + size * 0.2, foot - size * 0.6);
  cairo_curve_to(context, cx + size * 0.27, foot - size * 0.45, cx + size * 0.3, foot - size * 0.3, cx + size * 0.32,
                 foot - size * 0.12);
  cairo_stroke(context);
}

// The title: the lake at dusk with the town across it and three heroes on the near shore.
// A bank of moonlit cloud across the sky. The download screen writes its tips in dark red over this part of the title
// picture, under a sepia wash, so the band must stay pale enough to read them on.
void cloudBank(Canvas& canvas, double centre, std::uint64_t seed) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double h = canvas.height();
  const double cy = h * centre;
  cairo_pattern_t* band = cairo_pattern_create_linear(0, cy - h * 0.075, 0, cy + h * 0.075);
  addStop(band, 0, rgb(0xf6e4c4, 0));
  addStop(band, 0.3, rgb(0xf6e4c4, 0.78));
  addStop(band, 0.7, rgb(0xf0cfb0, 0.78));
  addStop(band, 1, rgb(0xe0a890, 0));
  cairo_set_source(context, band);
  cairo_rectangle(context, 0, cy - h * 0.075, w, h * 0.15);
  cairo_fill(context);
  cairo_pattern_destroy(band);
  // Billows along both rims, so the band reads as cloud and not as a stripe.
  Random random(seed);
  for (int billow = 0; billow < 14; ++billow) {
    const double bx = w * (billow % 7 + random.real(0.1, 0.9)) / 7;
    const double by = cy + (billow < 7 ? -1 : 1) * h * random.real(0.035, 0.055);
    const double radius = w * random.real(0.07, 0.11);
    cairo_pattern_t* puff = cairo_pattern_create_radial(bx, by, 0, bx, by, radius);
    addStop(puff, 0, rgb(billow < 7 ? 0xfff4dc : 0xf2c0a0, 0.7));
    addStop(puff, 1, rgb(0xf6e4c4, 0));
    cairo_set_source(context, puff);
    cairo_arc(context, bx, by, radius, 0, kTau);
    cairo_fill(context);
    cairo_pattern_destroy(puff);
  }
}

void paintTitle(Canvas& canvas, const Picture& picture) {
  paintLakePicture(canvas, picture);
  const double w = canvas.width();
  const double h = canvas.height();
  if (picture.params.has("cloudBank"))
    cloudBank(canvas, picture.params["cloudBank"].number(0.29),
              static_cast<std::uint64_t>(picture.params["seed"].integer(1)));
  heroFromBehind(canvas, w * 0.36, h * 0.94, w * 0.13, rgb(0x7a2a3a), rgb(0xe0b060), BackHair::ponytail);
  heroFromBehind(canvas, w * 0.5, h * 0.955, w * 0.15, rgb(0x1f5f6b), rgb(0x3a2a20), BackHair::spiky);
  heroFromBehind(canvas, w * 0.64, h * 0.94, w * 0.12, rgb(0x4a3a7e), rgb(0xf4f0e8), BackHair::hat);
  lanternMark(canvas, w * 0.5 + w * 0.12, h * 0.77, w * 0.035);
}

// The game's name in lantern gold, for the top of the title. "lettersAt" is where across the picture the name is
// centred: the screens stand this picture right of the canvas's middle, and the name should not.
void paintTitleLettering(Canvas& canvas, const Picture& picture) {
  const double w = canvas.width();
  const double h = canvas.height();
  const double cx = w * picture.params["lettersAt"].number(0.5);
  const double span = 2 * std::min(cx, w - cx);
  glow(canvas, cx, h / 2, span * 0.45, rgb(0xffd070, 0.25));
  lettering(canvas, "HARROWMERE", cx, h * 0.46,
            {.font = "Noto Serif CJK JP Black",
             .size = h * 0.5,
             .top = rgb(0xfff6d0),
             .bottom = rgb(0xe8a838),
             .outline = rgb(0x2a1206),
             .outlineWidth = h * 0.04,
             .maxWidth = span * 0.92,
             .letterSpacing = h * 0.02});
  // A thin flourish under the name.
  cairo_t* context = canvas.context();
  cairo_set_line_width(context, 3);
  cairo_set_source_rgb(context, 0.95, 0.78, 0.35);
  cairo_move_to(context, cx - span * 0.35, h * 0.86);
  cairo_curve_to(context, cx - span * 0.15, h * 0.78, cx + span * 0.15, h * 0.94, cx + span * 0.35, h * 0.86);
  cairo_stroke(context);
  starPath(canvas, cx, h * 0.86, h * 0.09, h * 0.03, 4);
  shadePath(canvas, {cx - 10, h * 0.8, 20, 20}, shade::gold());
}

// The subtitle on a ribbon, in the player's language.
void paintTitleLogo(Canvas& canvas, const Picture& picture) {
  const double w = canvas.width();
  const double h = canvas.height();
  ribbon(canvas, {6, h * 0.18, w - 12, h * 0.62}, shade::berry());
  lettering(canvas, labelOf(picture), w / 2, h * 0.47,
            {.font = fontFor(picture), .size = h * 0.34, .outlineWidth = h * 0.04, .maxWidth = w * 0.68});
}

constexpr std::array kPainters{
    PainterEntry{"title", paintTitle},
    PainterEntry{"titleLettering", paintTitleLettering},
    PainterEntry{"titleLogo", paintTitleLogo},
};

}  // namespace

std::span<const PainterEntry> titlePainters() { return kPainters; }

}  // namespace hm::assets
