// The pictures that carry the game's mood: the studio logo, the lake's scenery and festival, sparks and spinners, gems
// and coins.
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "assets/paint/figure.h"
#include "assets/paint/kit.h"
#include "assets/paint/landscape.h"
#include "assets/paint/marks.h"
#include "assets/pictures/painters.h"
#include "base/random.h"

namespace hm::assets {
namespace {

Scenery sceneryOf(const Picture& picture) {
  Scenery scenery;
  scenery.seed = static_cast<std::uint64_t>(picture.params["seed"].integer(1));
  scenery.horizon = picture.params["horizon"].number(0.6);
  scenery.moonX = picture.params["moonX"].number(0.72);
  scenery.moonY = picture.params["moonY"].number(0.16);
  scenery.lanterns = picture.params["lanterns"].integer(14);
  scenery.town = picture.params["town"].flag() || picture.params["town"].isNull();
  return scenery;
}

// A paper lantern with its glow: the game's mark.
void lanternAt(Canvas& canvas, double cx, double cy, double size) {
  cairo_t* context = canvas.context();
  glow(canvas, cx, cy, size * 2.6, rgb(0xffc050, 0.55));
  cairo_set_line_width(context, size * 0.05);
  cairo_set_source_rgb(context, 0.25, 0.14, 0.05);
  cairo_move_to(context, cx, cy - size * 0.95);
  cairo_line_to(context, cx, cy - size * 0.6);
  cairo_stroke(context);
  shadedBox(canvas, {cx - size * 0.28, cy - size * 0.68, size * 0.56, size * 0.14}, size * 0.04, shade::brass());
  shadedBox(canvas, {cx - size * 0.28, cy + size * 0.52, size * 0.56, size * 0.14}, size * 0.04, shade::brass());
  cairo_save(context);
  cairo_translate(context, cx, cy);
  cairo_scale(context, size * 0.5, size * 0.6);
  cairo_arc(context, 0, 0, 1, 0, kTau);
  cairo_restore(context);
  shadePath(canvas, {cx - size * 0.5, cy - size * 0.6, size, size * 1.2},
            {rgb(0xfff2b8), rgb(0xf08a28), rgb(0x5a2008), size * 0.05, 0.35});
  cairo_set_line_width(context, size * 0.025);
  cairo_set_source_rgba(context, 0.55, 0.25, 0.05, 0.6);
  for (const double rib : {-0.3, 0.0, 0.3}) {
    cairo_save(context);
    cairo_translate(context, cx, cy);
    cairo_scale(context, size * 0.5 * std::cos(rib * 2.2), size * 0.6);
    cairo_arc(context, 0, 0, 1, -std::numbers::pi / 2, std::numbers::pi / 2);
    cairo_restore(context);
    cairo_stroke(context);
  }
}

// The studio's card: the lantern over still water and the studio's name, on the dusk sky.
void paintStudioLogo(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double h = canvas.height();
  cairo_pattern_t* back = cairo_pattern_create_radial(w / 2, h * 0.45, 0, w / 2, h * 0.45, std::max(w, h) * 0.7);
  addStop(back, 0, rgb(0x2a4a66));
  addStop(back, 0.6, rgb(0x182a40));
  addStop(back, 1, rgb(0x0a1220));
  cairo_set_source(context, back);
  cairo_paint(context);
  cairo_pattern_destroy(back);
  const double unit = std::min(w, h);
  const double cy = h * 0.42;
  // Rings on the water below the lantern.
  for (int ring = 1; ring <= 4; ++ring) {
    cairo_save(context);
    cairo_translate(context, w / 2, cy + unit * 0.28);
    cairo_scale(context, unit * 0.09 * ring, unit * 0.018 * ring);
    cairo_arc(context, 0, 0, 1, 0, kTau);
    cairo_restore(context);
    cairo_set_source_rgba(context, 1, 0.85, 0.5, 0.5 / ring);
    cairo_set_line_width(context, 2);
    cairo_stroke(context);
  }
  lanternAt(canvas, w / 2, cy, unit * 0.18);
  lettering(canvas, "HARROWMERE", w / 2, cy + unit * 0.45,
            {.font = "Noto Serif CJK JP Black", .size = unit * 0.1, .letterSpacing = unit * 0.012});
  lettering(canvas, "LANTERN  WORKS", w / 2, cy + unit * 0.56,
            {.font = "M PLUS 2 Bold",
             .size = unit * 0.04,
             .top = palette::lantern,
             .bottom = palette::brass,
             .outlineWidth = 0,
             .letterSpacing = unit * 0.02,
             .shadow = false});
  (void)picture;
}

// A summoning circle laid on the water before the hall: two rings seen flat, a star between them and runes round
// the rim, glowing in the hall's own colour, so the hall reads as the place where heroes are called.
void summoningCircle(Canvas& canvas, Colour light) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double h = canvas.height();
  const double cx = w / 2;
  // Above the footer, which covers the canvas's last eighth.
  const double cy = h * 0.74;
  const double rx = w * 0.42;
  const double ry = h * 0.07;
  glow(canvas, cx, cy, w * 0.55, light.withAlpha(0.35));
  cairo_save(context);
  // Drawn on a circle, then pressed flat.
  cairo_translate(context, cx, cy);
  cairo_scale(context, 1, ry / rx);
  cairo_set_source_rgba(context, light.r, light.g, light.b, 0.85);
  for (const double r : {rx, rx * 0.86, rx * 0.5}) {
    cairo_set_line_width(context, r == rx ? 5 : 3);
    cairo_arc(context, 0, 0, r, 0, kTau);
    cairo_stroke(context);
  }
  // The star joins every second of seven points.
  cairo_set_line_width(context, 3);
  for (int k = 0; k <= 7; ++k) {
    const double a = -std::numbers::pi / 2 + kTau * (k * 2 % 7) / 7;
    const double x = rx * 0.86 * std::cos(a);
    const double y = rx * 0.86 * std::sin(a);
    if (k == 0) {
      cairo_move_to(context, x, y);
    } else {
      cairo_line_to(context, x, y);
    }
  }
  cairo_stroke(context);
  // Runes: small marks between the two outer rings.
  for (int k = 0; k < 28; ++k) {
    const double a = kTau * k / 28;
    const double r = rx * 0.93;
    cairo_save(context);
    cairo_translate(context, r * std::cos(a), r * std::sin(a));
    cairo_rotate(context, a + std::numbers::pi / 2);
    cairo_move_to(context, -5, -6);
    cairo_line_to(context, 0, 6);
    cairo_line_to(context, 5, -6);
    if (k % 3 == 0) {
      cairo_move_to(context, -5, 0);
      cairo_line_to(context, 5, 0);
    }
    cairo_restore(context);
  }
  cairo_set_line_width(context, 2);
  cairo_stroke(context);
  cairo_restore(context);
  // Motes rising from the circle.
  Random random(17);
  for (int mote = 0; mote < 24; ++mote) {
    const double x = cx + rx * random.real(-0.9, 0.9);
    const double y = cy - h * random.real(0.0, 0.25);
    cairo_arc(context, x, y, random.real(1.5, 3.5), 0, kTau);
    cairo_set_source_rgba(context, light.r, light.g, light.b, random.real(0.4, 0.9));
    cairo_fill(context);
  }
}

void paintScenery(Canvas& canvas, const Picture& picture) {
  const Scenery scenery = sceneryOf(picture);
  const std::string layer = picture.params["layer"].text("all");
  if (layer == "sky") {
    paintSky(canvas, scenery);
  } else if (layer == "hills") {
    paintHills(canvas, scenery);
  } else if (layer == "near") {
    paintWater(canvas, scenery);
    paintShore(canvas, scenery);
    // The water is drawn on the near layer from the horizon down only.
  } else {
    assets::paintScenery(canvas, scenery);
  }
  // A wash over everything gives each place its own air: fog in the forest, dawn at the castle.
  const std::string tint = picture.params["tint"].text("");
  if (!tint.empty()) {
    const Colour wash = colourFromHex(tint, rgb(0xffffff)).withAlpha(picture.params["tintAlpha"].number(0.3));
    cairo_t* context = canvas.context();
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, 0, canvas.height());
    addStop(fade, 0, wash.withAlpha(wash.a * 0.6));
    addStop(fade, scenery.horizon, wash);
    addStop(fade, 1, wash.withAlpha(wash.a * 0.4));
    cairo_set_source(context, fade);
    cairo_paint(context);
    cairo_pattern_destroy(fade);
  }
  const std::string circle = picture.params["circle"].text("");
  if (!circle.empty()) summoningCircle(canvas, colourFromHex(circle, palette::lantern));
}

// A rising mote of lantern light.
void paintSpark(Canvas& canvas, const Picture& picture) {
  const double w = canvas.width();
  glow(canvas, w / 2, w / 2, w / 2, rgb(0xffd480, 0.9));
  glow(canvas, w / 2, w / 2, w * 0.18, rgb(0xfffbe8, 1));
  (void)picture;
}

// The four-pointed sparkle left by a touch.
void paintSparkle(Canvas& canvas, const Picture&) {
  const double w = canvas.width();
  glow(canvas, w / 2, w / 2, w * 0.45, rgb(0xfff0a0, 0.7));
  starPath(canvas, w / 2, w / 2, w * 0.48, w * 0.08, 4);
  cairo_set_source_rgba(canvas.context(), 1, 0.98, 0.85, 1);
  cairo_fill(canvas.context());
  starPath(canvas, w / 2, w / 2, w * 0.25, w * 0.05, 4, std::numbers::pi / 4);
  cairo_set_source_rgba(canvas.context(), 1, 1, 1, 0.9);
  cairo_fill(canvas.context());
}

// The loading spinner: an outer ring of brass with notches (turning one way) and an inner compass rose (the other).
void paintSpinner(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double c = w / 2;
  if (picture.params["part"].text("ring") == "ring") {
    cairo_arc(context, c, c, w * 0.47, 0, kTau);
    cairo_arc_negative(context, c, c, w * 0.34, kTau, 0);
    shadePath(canvas, {0, 0, w, w}, shade::brass());
    for (int notch = 0; notch < 12; ++notch) {
      const double angle = notch * kTau / 12;
      cairo_arc(context, c + w * 0.405 * std::cos(angle), c + w * 0.405 * std::sin(angle), w * 0.035, 0, kTau);
      cairo_set_source_rgb(context, 0.24, 0.14, 0.04);
      cairo_fill(context);
    }
    return;
  }
  starPath(canvas, c, c, w * 0.3, w * 0.07, 4);
  shadePath(canvas, {0, c - w * 0.3, w, w * 0.6}, shade::teal());
  starPath(canvas, c, c, w * 0.2, w * 0.05, 4, std::numbers::pi / 4);
  shadePath(canvas, {0, c - w * 0.2, w, w * 0.4}, shade::gold());
  cairo_arc(context, c, c, w * 0.05, 0, kTau);
  shadePath(canvas, {c - 10, c - 10, 20, 20}, shade::berry());
}

// The picture under the download's tips: the lantern festival on the water, framed as a plate.
void paintFestival(Canvas& canvas, const Picture& picture) {
  const double w = canvas.width();
  const double h = canvas.height();
  Canvas scene(static_cast<int>(w), static_cast<int>(h));
  paintScenery(scene, picture);
  cairo_t* context = canvas.context();
  const Box box{6, 6, w - 12, h - 12};
  dropShadow(canvas, box, 18, 6);
  shadedBox(canvas, box, 18, shade::brass());
  cairo_save(context);
  roundedBox(canvas, box.inset(6), 14);
  cairo_clip(context);
  cairo_set_source_surface(context, scene.surface(), 0, 0);
  cairo_paint(context);
  cairo_restore(context);
  cairo_set_line_width(context, 2);
  cairo_set_source_rgba(context, 0.2, 0.1, 0.03, 0.9);
  roundedBox(canvas, box.inset(6), 14);
  cairo_stroke(context);

  // A banner that asks something of the player carries its word on a ribbon across the water, with its emblem
  // beside it, so it reads as an invitation and not as one more view of the lake.
  const std::string label = labelOf(picture);
  if (label.empty()) return;
  const Box band{box.x + 14, h * 0.52, box.w - 28, h * 0.34};
  ribbon(canvas, band, shade::berry());
  const std::optional<Mark> mark = markNamed(picture.params["mark"].text(""));
  const double iconSize = band.h * 1.25;
  if (mark) {
    glow(canvas, band.x + iconSize * 0.55, band.cy() - band.h * 0.1, iconSize * 0.8, palette::lantern.withAlpha(0.6));
    drawMark(canvas, *mark, band.x + iconSize * 0.55, band.cy() - band.h * 0.1, iconSize);
  }
  const double textLeft = mark ? band.x + iconSize : band.x;
  lettering(canvas, label, (textLeft + band.x + band.w) / 2, band.cy(),
            {.font = fontFor(picture),
             .size = band.h * 0.62,
             .outlineWidth = band.h * 0.1,
             .maxWidth = (band.x + band.w - textLeft) * 0.85});
}

// One turn of the gem in the top bar; the frames step its facets round.
void paintGemFrame(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const int frame = picture.params["n"].integer(1);
  const double turn = std::cos((frame - 1) * kTau / 10);
  const double width = w * (0.5 + 0.32 * std::abs(turn));
  gemPath(canvas, w / 2, w / 2, width, w * 0.72);
  shadePath(canvas, {0, w * 0.14, w, w * 0.72}, {rgb(0xb8f4ff), rgb(0x2a7ae0), rgb(0x0a1a40), 2.5, 0.3});
  // Facets: a crown line and two cuts that move with the turn.
  cairo_set_line_width(context, 1.5);
  cairo_set_source_rgba(context, 1, 1, 1, 0.6);
  cairo_move_to(context, w / 2 - width / 2, w / 2 - w * 0.13);
  cairo_line_to(context, w / 2 + width / 2, w / 2 - w * 0.13);
  const double shift = std::sin((frame - 1) * kTau / 10) * width * 0.25;
  cairo_move_to(context, w / 2 + shift, w / 2 - w * 0.36);
  cairo_line_to(context, w / 2, w / 2 + w * 0.36);
  cairo_stroke(context);
  if (frame == 1 || frame == 6) starPath(canvas, w * 0.36, w * 0.3, w * 0.14, w * 0.03, 4);
  cairo_set_source_rgba(context, 1, 1, 1, 0.95);
  cairo_fill(context);
}

void paintCoin(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double r = w * 0.44;
  cairo_arc(context, w / 2, w / 2 + 2, r, 0, kTau);
  shadePath(canvas, {w / 2 - r, w / 2 - r, 2 * r, 2 * r}, shade::gold());
  cairo_arc(context, w / 2, w / 2 + 2, r * 0.72, 0, kTau);
  cairo_set_line_width(context, 2);
  cairo_set_source_rgba(context, 0.45, 0.25, 0.03, 0.8);
  cairo_stroke(context);
  starPath(canvas, w / 2, w / 2 + 2, r * 0.5, r * 0.22, 5);
  shadePath(canvas, {w / 2 - r * 0.5, w / 2 - r * 0.5, r, r}, {rgb(0xfff4c0), rgb(0xd09020), rgb(0x5a3608), 1.5, 0.4});
  (void)picture;
}

// Stamina: a lantern's flame, which burns down and is refilled.
void paintFlame(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  cairo_new_path(context);
  cairo_move_to(context, w / 2, w * 0.06);
  cairo_curve_to(context, w * 0.72, w * 0.3, w * 0.9, w * 0.52, w * 0.82, w * 0.7);
  cairo_curve_to(context, w * 0.74, w * 0.9, w * 0.26, w * 0.9, w * 0.18, w * 0.7);
  cairo_curve_to(context, w * 0.1, w * 0.5, w * 0.3, w * 0.34, w / 2, w * 0.06);
  cairo_close_path(context);
  shadePath(canvas, {0, w * 0.06, w, w * 0.84}, {rgb(0xffe070), rgb(0xe0401c), rgb(0x4a0e04), 2.5, 0.3});
  cairo_new_path(context);
  cairo_move_to(context, w / 2, w * 0.38);
  cairo_curve_to(context, w * 0.64, w * 0.5, w * 0.68, w * 0.64, w * 0.6, w * 0.74);
  cairo_curve_to(context, w * 0.54, w * 0.82, w * 0.46, w * 0.82, w * 0.4, w * 0.74);
  cairo_curve_to(context, w * 0.32, w * 0.64, w * 0.36, w * 0.5, w / 2, w * 0.38);
  cairo_set_source_rgba(context, 1, 0.98, 0.8, 0.95);
  cairo_fill(context);
  (void)picture;
}

void paintStar(Canvas& canvas, const Picture& picture) {
  const double w = canvas.width();
  starPath(canvas, w / 2, w * 0.53, w * 0.47, w * 0.2, 5);
  shadePath(canvas, {0, 0, w, w}, shade::gold());
  (void)picture;
}

// A gate's difficulty: its sign on a medallion whose field warms with each step, and one brass pip a step under it,
// so the five read as a climb even to a player who does not know the signs.
void paintStepEmblem(Canvas& canvas, const Picture& picture) {
  static constexpr std::array<Colour, 5> kFields{rgb(0x2f6a3a), rgb(0x1f5f6b), rgb(0x8a4a1e), rgb(0x5a2d5e),
                                                 rgb(0x8a2030)};
  const double w = canvas.width();
  const int step = std::clamp(picture.params["step"].integer(1), 1, static_cast<int>(kFields.size()));
  const Box middle =
      medallion(canvas, {w * 0.04, w * 0.02, w * 0.92, w * 0.84}, kFields[static_cast<std::size_t>(step - 1)], true);
  if (const std::optional<Mark> mark = markNamed(picture.params["mark"].text(""))) {
    drawMark(canvas, *mark, middle.cx(), middle.cy() - middle.h * 0.04, middle.h * 0.74);
  }
  const double pip = w * 0.055, gap = w * 0.15;
  for (int k = 0; k < step; ++k) {
    const double x = w / 2 + (k - (step - 1) / 2.0) * gap;
    starPath(canvas, x, w * 0.84, pip * 1.5, pip * 0.7, 5);
    shadePath(canvas, {x - pip * 1.5, w * 0.84 - pip * 1.5, pip * 3, pip * 3}, shade::gold());
  }
}

// A guild's banner: its sign on a coloured field in a brass ring, the same family as the skill medallions.
void paintGuildBanner(Canvas& canvas, const Picture& picture) {
  const double w = canvas.width();
  const unsigned field = static_cast<unsigned>(std::stoul(picture.params["field"].text("5a2d5e"), nullptr, 16));
  const Box middle = medallion(canvas, {w * 0.03, w * 0.03, w * 0.94, w * 0.94}, rgb(field), true);
  const std::string name = picture.params["mark"].text("");
  // The lantern's own glow would run past the ring to the picture's square edge: it stays inside the field.
  cairo_t* context = canvas.context();
  cairo_save(context);
  ellipsePath(canvas, middle.cx(), middle.cy(), middle.w / 2, middle.h / 2);
  cairo_clip(context);
  if (name == "lantern")
    lanternAt(canvas, middle.cx(), middle.cy(), middle.h * 0.5);
  else if (const std::optional<Mark> mark = markNamed(name))
    drawMark(canvas, *mark, middle.cx(), middle.cy(), middle.h * 0.74);
  cairo_restore(context);
}

constexpr std::array kPainters{
    PainterEntry{"stepEmblem", paintStepEmblem}, PainterEntry{"guildBanner", paintGuildBanner},
    PainterEntry{"studioLogo", paintStudioLogo}, PainterEntry{"scenery", paintScenery},
    PainterEntry{"spark", paintSpark},           PainterEntry{"sparkle", paintSparkle},
    PainterEntry{"spinner", paintSpinner},       PainterEntry{"festival", paintFestival},
    PainterEntry{"gemFrame", paintGemFrame},     PainterEntry{"coin", paintCoin},
    PainterEntry{"flame", paintFlame},           PainterEntry{"star", paintStar},
};

}  // namespace

std::span<const PainterEntry> emblemPainters() { return kPainters; }

void paintLakePicture(Canvas& canvas, const Picture& picture) { paintScenery(canvas, picture); }

void lanternMark(Canvas& canvas, double cx, double cy, double size) { lanternAt(canvas, cx, cy, size); }

}  // namespace hm::assets
