// The home map's scenery and its small life: the far shore and sky in two halves that meet seamlessly, the starry
// night with its moon, the lake's ripples frame by frame, the map's meadow with its paths and trees, the rumbling
// cloud, shooting stars, glints, the pennants, the guild's flags and the mail courier.
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <tuple>

#include "assets/paint/figure.h"
#include "assets/paint/kit.h"
#include "assets/pictures/painters.h"
#include "base/random.h"

namespace hm::assets {
namespace {

// A ridge that continues across the halves: its height at a virtual x, from a few fixed waves.
double ridge(double x, double seed) {
  return std::sin(x * 0.004 + seed) * 0.5 + std::sin(x * 0.011 + seed * 2.1) * 0.3 +
         std::sin(x * 0.027 + seed * 3.7) * 0.2;
}

// The far half: the sky from night to dusk, stars, two ranges of hills with the town's lights, and still water below.
void paintHomeFar(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double h = canvas.height();
  const double offset = picture.params["part"].number(0) * w;
  const double horizon = h * 0.26;
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, horizon);
  addStop(sky, 0, rgb(0x0c1430));
  addStop(sky, 0.55, rgb(0x3a2a5e));
  addStop(sky, 1, rgb(0xc0607a));
  cairo_rectangle(context, 0, 0, w, horizon + 2);
  cairo_set_source(context, sky);
  cairo_fill(context);
  cairo_pattern_destroy(sky);
  Random random(static_cast<std::uint64_t>(17 + picture.params["part"].integer(0)));
  for (int i = 0; i < 70; ++i) {
    const double x = random.real(0, w);
    const double y = random.real(0, horizon * 0.7);
    cairo_arc(context, x, y, random.real(0.6, 1.8), 0, kTau);
    fillWith(context, rgb(0xfff4d8, random.real(0.4, 0.95)));
  }
  // The farther range is paler and bluer; the nearer carries the town.
  for (int range = 0; range < 2; ++range) {
    const double base = horizon - (range == 0 ? 44 : 14);
    const double height = range == 0 ? 40 : 26;
    cairo_move_to(context, 0, horizon + 2);
    for (double x = 0; x <= w; x += 4)
      cairo_line_to(context, x, base - height * (ridge(x + offset, range * 5.0) + 1) / 2);
    cairo_line_to(context, w, horizon + 2);
    cairo_close_path(context);
    fillWith(context, range == 0 ? rgb(0x4a3a6e) : rgb(0x2a2244));
  }
  Random lights(static_cast<std::uint64_t>(29 + picture.params["part"].integer(0)));
  for (double x = 12; x < w; x += lights.real(18, 40)) {
    const double top = horizon - 14 - 26 * (ridge(x + offset, 5.0) + 1) / 2;
    const double houseH = lights.real(8, 18);
    cairo_rectangle(context, x, top + 6 - houseH, lights.real(8, 14), houseH + 10);
    fillWith(context, rgb(0x1c1630));
    glow(canvas, x + 4, top + 2 - houseH / 2, 7, rgb(0xffc860, 0.7));
    cairo_rectangle(context, x + 3, top + 1 - houseH / 2, 2.5, 3);
    fillWith(context, palette::lantern);
  }
  // Still water from the shore down: the lake's ripples lie over it, and the meadow over them.
  cairo_pattern_t* water = cairo_pattern_create_linear(0, horizon, 0, h);
  addStop(water, 0, rgb(0x6a4a7a));
  addStop(water, 0.15, rgb(0x24405e));
  addStop(water, 1, rgb(0x0c1a2a));
  cairo_rectangle(context, 0, horizon, w, h - horizon);
  cairo_set_source(context, water);
  cairo_fill(context);
  cairo_pattern_destroy(water);
}

// The night sky laid over the far shore: many small stars and the moon, on clear ground.
void paintHomeStars(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double h = canvas.height();
  Random random(53);
  for (int i = 0; i < 90; ++i) {
    const double x = random.real(0, w);
    const double y = random.real(0, h * 0.62);
    const double r = random.real(0.8, 2.2);
    if (r > 1.9) glow(canvas, x, y, r * 4, rgb(0xfff0c0, 0.35));
    cairo_arc(context, x, y, r, 0, kTau);
    fillWith(context, rgb(0xfff8e8, random.real(0.5, 1)));
  }
  const double mx = w * 0.7;
  const double my = h * 0.22;
  glow(canvas, mx, my, 70, rgb(0xfff0c8, 0.45));
  cairo_arc(context, mx, my, 26, 0, kTau);
  shadePath(canvas, {mx - 26, my - 26, 52, 52}, {rgb(0xfffbe8), rgb(0xf0d890), rgb(0xc8a860, 0.6), 1.5, 0.2});
  for (const auto& [dx, dy, r] :
       {std::tuple{-8.0, -6.0, 5.0}, std::tuple{9.0, 7.0, 4.0}, std::tuple{4.0, -12.0, 2.5}}) {
    cairo_arc(context, mx + dx, my + dy, r, 0, kTau);
    fillWith(context, rgb(0xd8c078, 0.5));
  }
  (void)picture;
}

// One frame of the lake: ripples drifting one way across both halves, lantern light and, on a moon night, the moon's
// silver path.
void paintHomeLake(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double h = canvas.height();
  const double offset = picture.params["half"].text("a") == "b" ? w : 0;
  const double phase = (picture.params["i"].number(1) - 1) / 15.0;
  const bool moon = picture.params["moon"].flag();
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, 0, h);
  addStop(fade, 0, rgb(0x24405e, 0));
  addStop(fade, 0.25, rgb(0x24405e, 0.75));
  addStop(fade, 1, rgb(0x143048, 0.9));
  cairo_rectangle(context, 0, 0, w, h);
  cairo_set_source(context, fade);
  cairo_fill(context);
  cairo_pattern_destroy(fade);
  if (moon) {
    for (double y = h * 0.25; y < h; y += 6) {
      const double spread = 20 + (y / h) * 50;
      const double cx = w * 1.4 - offset + std::sin(y * 0.3 + phase * kTau) * 6;
      cairo_rectangle(context, cx - spread / 2, y, spread, 2);
      fillWith(context, rgb(0xfff4d0, 0.35));
    }
  }
  // Ripples: short strokes along rows; each row drifts by a whole period over the fifteen frames.
  Random random(71);
  for (double y = h * 0.2; y < h; y += 9) {
    const double period = 70 + random.real(0, 40);
    const double shift = phase * period * (static_cast<int>(y) % 2 ? 1 : -1);
    const double start = random.real(0, period);
    for (double x = -period + std::fmod(start + shift - std::fmod(offset, period) + 2 * period, period); x < w;
         x += period) {
      cairo_move_to(context, x, y);
      cairo_line_to(context, x + period * 0.35, y);
      cairo_set_line_width(context, 1.6);
      cairo_set_source_rgba(context, 0.75, 0.85, 1, 0.18 + 0.25 * y / h);
      cairo_stroke(context);
    }
  }
  // Lantern light on the water, flickering.
  for (const double at : {0.18, 0.47, 0.73, 1.12, 1.38, 1.66, 1.9}) {
    const double x = at * w - offset;
    if (x < -30 || x > w + 30) continue;
    const double flicker = 0.6 + 0.3 * std::sin(phase * kTau + at * 9);
    glow(canvas, x, h * 0.55, 18, rgb(0xffc060, 0.5 * flicker));
    cairo_rectangle(context, x - 6, h * 0.55, 12, 2);
    fillWith(context, rgb(0xffd878, 0.7 * flicker));
  }
}

// A point of the map as a pixel of its picture: map points run from -240 to 720 across the two halves.
double mapX(double mapPoint, double offset) { return (mapPoint + 240) * 2 - offset; }

// Half of the meadow on which the facilities stand: a shore along the top, grass darkening towards the front,
// paths between the buildings, trees and rocks where none stands.
void paintHomeGround(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double h = canvas.height();
  const double offset = picture.params["part"].number(0) * w;
  const auto shore = [&](double x) { return 318 + 18 * ridge(x + offset, 11.0); };
  // The bank, then the turf.
  cairo_move_to(context, 0, h);
  for (double x = 0; x <= w; x += 6) cairo_line_to(context, x, shore(x) - 8);
  cairo_line_to(context, w, h);
  cairo_close_path(context);
  fillWith(context, rgb(0x5a4636));
  cairo_move_to(context, 0, h);
  for (double x = 0; x <= w; x += 6) cairo_line_to(context, x, shore(x));
  cairo_line_to(context, w, h);
  cairo_close_path(context);
  cairo_pattern_t* grass = cairo_pattern_create_linear(0, 300, 0, h);
  addStop(grass, 0, rgb(0x6a9a58));
  addStop(grass, 0.35, rgb(0x3e6e40));
  addStop(grass, 1, rgb(0x1a3424));
  cairo_set_source(context, grass);
  cairo_fill(context);
  cairo_pattern_destroy(grass);
  // The paths: a winding road along the meadow and branches up to each row of buildings.
  cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
  for (const auto& [width, colour] : {std::pair{34.0, rgb(0x6a5034)}, std::pair{26.0, rgb(0xc8a878)}}) {
    cairo_move_to(context, -20, 0);
    cairo_new_path(context);
    for (double x = -20; x <= w + 20; x += 8) {
      const double y = 560 + 40 * std::sin((x + offset) * 0.005);
      x == -20 ? cairo_move_to(context, x, y) : cairo_line_to(context, x, y);
    }
    cairo_set_line_width(context, width);
    cairo_set_source_rgba(context, colour.r, colour.g, colour.b, 1);
    cairo_stroke(context);
    for (const double spot : {-95.0, 15.0, 120.0, 240.0, 345.0, 475.0, 577.0}) {
      const double x = mapX(spot, offset);
      if (x < -60 || x > w + 60) continue;
      cairo_move_to(context, x, 400);
      cairo_curve_to(context, x + 20, 460, x - 20, 500, x + 10, 560 + 40 * std::sin((x + offset) * 0.005));
      cairo_set_line_width(context, width * 0.6);
      cairo_stroke(context);
    }
  }
  // Trees and rocks, kept off the buildings' places.
  static constexpr std::array<std::pair<double, double>, 18> kBuildings{{{240, 170},
                                                                         {345, 200},
                                                                         {170, 290},
                                                                         {340, 295},
                                                                         {120, 190},
                                                                         {-30, 365},
                                                                         {420, 375},
                                                                         {475, 190},
                                                                         {15, 185},
                                                                         {58, 265},
                                                                         {490, 300},
                                                                         {-135, 295},
                                                                         {245, 360},
                                                                         {585, 365},
                                                                         {-95, 180},
                                                                         {-28, 270},
                                                                         {577, 245},
                                                                         {102, 355}}};
  Random random(static_cast<std::uint64_t>(91 + picture.params["part"].integer(0)));
  for (int i = 0; i < 70; ++i) {
    const double x = random.real(0, w);
    const double y = random.real(shore(x) + 20, h - 40);
    const double mx = (x + offset) / 2 - 240;
    const double my = y / 2;
    const bool clear = std::none_of(kBuildings.begin(), kBuildings.end(), [&](const auto& b) {
      return std::abs(b.first - mx) < 48 && my > b.second - 50 && my < b.second + 40;
    });
    if (!clear) continue;
    const double size = 10 + (y / h) * 16;
    ellipsePath(context, x, y + size * 0.2, size * 0.9, size * 0.3);
    fillWith(context, rgb(0x0a1a10, 0.35));
    if (random.chance(0.65)) {
      cairo_rectangle(context, x - size * 0.12, y - size * 0.5, size * 0.24, size * 0.7);
      fillWith(context, rgb(0x3a2414));
      for (const double lift : {1.3, 0.95, 0.6}) {
        cairo_move_to(context, x - size * (0.3 + lift * 0.35), y - size * (1.65 - lift));
        cairo_line_to(context, x, y - size * (2.5 - lift));
        cairo_line_to(context, x + size * (0.3 + lift * 0.35), y - size * (1.65 - lift));
        cairo_close_path(context);
        shadePath(canvas, {x - size, y - size * 1.9, size * 2, size * 1.9},
                  {rgb(0x4a8a50), rgb(0x1e4a2c), rgb(0x0c2214), 1.5, 0.3});
      }
    } else {
      ellipsePath(context, x, y - size * 0.2, size * 0.7, size * 0.45);
      shadePath(canvas, {x - size, y - size, size * 2, size}, {rgb(0x9a9aa8), rgb(0x4a4a5a), rgb(0x1a1a24), 1.5, 0.4});
    }
  }
  // Fireflies of lantern light along the bank.
  for (int i = 0; i < 14; ++i) {
    const double x = random.real(0, w);
    glow(canvas, x, shore(x) + random.real(10, 40), 6, rgb(0xffe080, 0.6));
  }
}

// The rumbling cloud: its body, or one frame of the lightning inside it (the second eight are the bright flash).
void paintThunderCloud(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double h = canvas.height();
  const int frame = picture.params["i"].integer(0);
  if (frame == 0) {
    for (const auto& [x, y, r] : {std::tuple{0.3, 0.55, 0.2}, std::tuple{0.5, 0.42, 0.26}, std::tuple{0.7, 0.55, 0.2},
                                  std::tuple{0.42, 0.62, 0.2}, std::tuple{0.6, 0.64, 0.2}}) {
      cairo_new_sub_path(context);
      cairo_arc(context, x * w, y * h, r * w * 0.5, 0, kTau);
    }
    shadePath(canvas, {0, h * 0.2, w, h * 0.6}, {rgb(0x7a6a9a), rgb(0x2e2848), rgb(0x14102a), 2, 0.35});
    return;
  }
  const bool bright = frame > 8;
  const double t = ((frame - 1) % 8) / 7.0;
  const double strength = std::sin(t * std::numbers::pi) * (bright ? 1 : 0.35);
  glow(canvas, w * 0.5, h * 0.5, w * 0.4, rgb(0xd8d0ff, 0.5 * strength));
  if (bright && strength > 0.3) {
    cairo_move_to(context, w * 0.5, h * 0.6);
    cairo_line_to(context, w * 0.44, h * 0.78);
    cairo_line_to(context, w * 0.52, h * 0.8);
    cairo_line_to(context, w * 0.46, h * 0.98);
    cairo_set_line_width(context, 3);
    cairo_set_source_rgba(context, 1, 0.98, 0.8, strength);
    cairo_stroke(context);
  }
}

// A shooting star: its head and tail, growing longer frame by frame.
void paintMeteor(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double h = canvas.height();
  const double length = 0.4 + 0.15 * picture.params["i"].number(1);
  cairo_pattern_t* tail = cairo_pattern_create_linear(w * 0.15, h * 0.8, w * 0.15 + w * 0.7 * length, h * 0.2);
  addStop(tail, 0, rgb(0xfff8e0, 1));
  addStop(tail, 1, rgb(0xa0c0ff, 0));
  cairo_move_to(context, w * 0.15, h * 0.8);
  cairo_line_to(context, w * 0.15 + w * 0.8 * length, h * 0.8 - h * 0.6 * length);
  cairo_set_line_width(context, 3);
  cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
  cairo_set_source(context, tail);
  cairo_stroke(context);
  cairo_pattern_destroy(tail);
  glow(canvas, w * 0.15, h * 0.8, 8, rgb(0xffffff, 0.9));
}

// A white glint with four points; the screen tints it.
void paintGlint(Canvas& canvas, const Picture& picture) {
  const double w = canvas.width();
  glow(canvas, w / 2, w / 2, w / 2, rgb(0xffffff, 0.8));
  starPath(canvas, w / 2, w / 2, w * 0.48, w * 0.08, 4);
  cairo_set_source_rgba(canvas.context(), 1, 1, 1, 1);
  cairo_fill(canvas.context());
  (void)picture;
}

// A cloth that waves: a pennant on a pole, or a guild flag in its colours; frame i of a cycle of `frames`.
void paintWavingCloth(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double h = canvas.height();
  const int frames = picture.params["frames"].integer(8);
  const double phase = (picture.params["i"].number(1) - 1) / frames * kTau;
  const Colour cloth = colourFromHex(picture.params["cloth"].text("a8324a"), palette::berry);
  cairo_rectangle(context, w * 0.1, h * 0.08, w * 0.06, h * 0.9);
  fillWith(context, palette::darkWood);
  cairo_arc(context, w * 0.13, h * 0.08, w * 0.05, 0, kTau);
  fillWith(context, palette::gold);
  const double top = h * 0.12;
  const double depth = h * 0.36;
  cairo_move_to(context, w * 0.16, top);
  for (double t = 0; t <= 1; t += 0.1)
    cairo_line_to(context, w * (0.16 + 0.78 * t), top + std::sin(phase + t * 4) * h * 0.05 * t);
  for (double t = 1; t >= 0; t -= 0.1) {
    cairo_line_to(context, w * (0.16 + 0.78 * t), top + depth * (1 - 0.4 * t) + std::sin(phase + t * 4) * h * 0.05 * t);
  }
  cairo_close_path(context);
  shadePath(canvas, {0, top, w, depth}, {cloth.lighter(0.2), cloth.lighter(-0.35), rgb(0x1a0a08), 1.5, 0.3});
}

// The mail courier: a small bird with a satchel, its wings in frame i of twelve.
void paintCourier(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double h = canvas.height();
  const double wing = std::sin((picture.params["i"].number(1) - 1) / 12.0 * kTau);
  ellipsePath(context, w * 0.5, h * 0.58, w * 0.2, h * 0.18);
  shadePath(canvas, {0, h * 0.4, w, h * 0.36}, {rgb(0xffffff), rgb(0xc8d0e0), rgb(0x2a2a3a), 1.5, 0.3});
  cairo_arc(context, w * 0.68, h * 0.42, w * 0.12, 0, kTau);
  shadePath(canvas, {0, h * 0.3, w, h * 0.24}, {rgb(0xffffff), rgb(0xd0d8e8), rgb(0x2a2a3a), 1.5, 0.3});
  cairo_move_to(context, w * 0.78, h * 0.4);
  cairo_line_to(context, w * 0.92, h * 0.44);
  cairo_line_to(context, w * 0.78, h * 0.48);
  fillWith(context, palette::gold);
  cairo_arc(context, w * 0.71, h * 0.39, w * 0.025, 0, kTau);
  fillWith(context, rgb(0x101018));
  cairo_move_to(context, w * 0.45, h * 0.52);
  cairo_curve_to(context, w * 0.3, h * (0.5 - 0.4 * wing), w * 0.15, h * (0.45 - 0.35 * wing), w * 0.08,
                 h * (0.5 - 0.3 * wing));
  cairo_curve_to(context, w * 0.2, h * 0.6, w * 0.35, h * 0.62, w * 0.45, h * 0.6);
  cairo_close_path(context);
  shadePath(canvas, {0, 0, w, h}, {rgb(0xe8eef8), rgb(0xa8b0c8), rgb(0x2a2a3a), 1.5, 0.2});
  cairo_rectangle(context, w * 0.42, h * 0.64, w * 0.18, h * 0.14);
  shadePath(canvas, {w * 0.42, h * 0.64, w * 0.18, h * 0.14}, shade::wood());
}

constexpr std::array kPainters{
    PainterEntry{"homeFar", paintHomeFar},
    PainterEntry{"homeStars", paintHomeStars},
    PainterEntry{"homeLake", paintHomeLake},
    PainterEntry{"homeGround", paintHomeGround},
    PainterEntry{"thunderCloud", paintThunderCloud},
    PainterEntry{"meteor", paintMeteor},
    PainterEntry{"glint", paintGlint},
    PainterEntry{"wavingCloth", paintWavingCloth},
    PainterEntry{"courier", paintCourier},
};

}  // namespace

std::span<const PainterEntry> homeSceneryPainters() { return kPainters; }

}  // namespace hm::assets
