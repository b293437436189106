/*
 * Paints the lake backdrop as four layers, each from the same Scenery and scaled to the canvas it
 * is given. The sky, the town, the water and the shore each derive their own Random from the
 * scene's seed in a different way, so a layer can be drawn alone without another's draws shifting
 * it. The sky, hills and water meet at one horizon line, while the shore keeps to fixed shares of
 * the height. On a shared canvas the layers go from back to front.
 */
#include "assets/paint/landscape.h"

#include <cairo.h>

#include <cmath>
#include <numbers>

#include "base/random.h"

namespace hm::assets {
namespace {

void setColour(cairo_t* context, Colour colour) {
  cairo_set_source_rgba(context, colour.r, colour.g, colour.b, colour.a);
}

// A ridge line made of a few overlapping waves, the same for a seed.
double ridge(double x, double phase, double scale) {
  // The sum stays within 0.85 either way when scale is 1 (0.5 + 0.25 + 0.1); scale acts on the
  // last, finest wave alone.
  return std::sin(x * 2.1 + phase) * 0.5 + std::sin(x * 5.3 + phase * 1.7) * 0.25 +
         std::sin(x * 11.0 + phase * 0.3) * 0.1 * scale;
}

void hillRange(cairo_t* context, double w, double base, double height, double phase, Colour top, Colour bottom,
               double h) {
  cairo_new_path(context);
  cairo_move_to(context, 0, h);
  for (double x = 0; x <= w; x += 4) cairo_line_to(context, x, base - height * (0.6 + ridge(x / w * 3, phase, 1)));
  cairo_line_to(context, w, h);
  cairo_close_path(context);
  // Starting 1.5 heights up puts the top colour just above the highest possible crest; below base
  // the bottom colour carries on.
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, base - height * 1.5, 0, base);
  addStop(fill, 0, top);
  addStop(fill, 1, bottom);
  cairo_set_source(context, fill);
  cairo_fill(context);
  cairo_pattern_destroy(fill);
}

void townOn(cairo_t* context, Random& random, double w, double base, double h) {
  // Houses with steep roofs and lit windows, and one tower, on the shore below the hills.
  const double unit = w / 64;
  // The step is drawn again after each house, 2.4 to 4 units against widths of 2.2 to 3.4, so
  // houses may overlap or stand apart. Adding or dropping a draw in the loop changes the rest of
  // the town.
  for (double x = w * 0.08; x < w * 0.92; x += unit * random.real(2.4, 4.0)) {
    const double houseW = unit * random.real(2.2, 3.4);
    // Houses starting within 8% of the width around 0.55 grow by 1.6, a cluster at the tower's
    // foot. The tallest, 6.4 units plus a roof of at most 2.38, stays under the tower's 11.
    const double houseH = unit * random.real(2.0, 4.0) * (std::abs(x - w * 0.55) < w * 0.08 ? 1.6 : 1.0);
    const double top = base - houseH;
    setColour(context, rgb(0x1a1430));
    cairo_rectangle(context, x, top, houseW, houseH + 2);
    cairo_fill(context);
    cairo_move_to(context, x - unit * 0.3, top);
    cairo_line_to(context, x + houseW / 2, top - houseW * 0.7);
    cairo_line_to(context, x + houseW + unit * 0.3, top);
    cairo_close_path(context);
    cairo_fill(context);
    for (int window = 0; window < 2; ++window) {
      if (!random.chance(0.6)) continue;
      const double wx = x + houseW * (0.22 + 0.4 * window);
      const double wy = top + houseH * random.real(0.2, 0.5);
      setColour(context, rgb(0xffc45a, 0.95));
      cairo_rectangle(context, wx, wy, unit * 0.55, unit * 0.7);
      cairo_fill(context);
      cairo_pattern_t* light = cairo_pattern_create_radial(wx, wy, 0, wx, wy, unit * 2.2);
      addStop(light, 0, rgb(0xffb84a, 0.35));
      addStop(light, 1, rgb(0xffb84a, 0));
      cairo_set_source(context, light);
      cairo_arc(context, wx, wy, unit * 2.2, 0, kTau);
      cairo_fill(context);
      cairo_pattern_destroy(light);
    }
  }
  // The tower of the old keep, with its lantern at the top.
  const double tx = w * 0.58;
  const double towerW = unit * 3.2;
  const double towerH = unit * 11;
  setColour(context, rgb(0x17112b));
  cairo_rectangle(context, tx, base - towerH, towerW, towerH);
  cairo_fill(context);
  cairo_move_to(context, tx - unit * 0.8, base - towerH);
  cairo_line_to(context, tx + towerW / 2, base - towerH - unit * 4.5);
  cairo_line_to(context, tx + towerW + unit * 0.8, base - towerH);
  cairo_close_path(context);
  cairo_fill(context);
  const double lx = tx + towerW / 2;
  const double ly = base - towerH + unit * 1.6;
  cairo_pattern_t* beacon = cairo_pattern_create_radial(lx, ly, 0, lx, ly, unit * 6);
  addStop(beacon, 0, rgb(0xffe08a, 0.9));
  addStop(beacon, 0.2, rgb(0xffc060, 0.4));
  addStop(beacon, 1, rgb(0xffa040, 0));
  cairo_set_source(context, beacon);
  cairo_arc(context, lx, ly, unit * 6, 0, kTau);
  cairo_fill(context);
  cairo_pattern_destroy(beacon);
  (void)h;
}

}  // namespace

void paintSky(Canvas& canvas, const Scenery& scenery) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double h = canvas.height();
  const double horizon = h * scenery.horizon;
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, horizon);
  addStop(sky, 0, rgb(0x0b1630));
  addStop(sky, 0.35, rgb(0x1d3f5e));
  addStop(sky, 0.62, rgb(0x4a2d5e));
  addStop(sky, 0.85, rgb(0xb0566e));
  addStop(sky, 1, rgb(0xf0a46a));
  cairo_set_source(context, sky);
  cairo_rectangle(context, 0, 0, w, h);
  cairo_fill(context);
  cairo_pattern_destroy(sky);

  Random random(scenery.seed);
  for (int star = 0; star < scenery.stars; ++star) {
    const double x = random.real(0, w);
    const double y = random.real(0, horizon * 0.55);
    // Sizes are in pixels of a picture 640 wide: at 1280 they run from 1.2 to 4.4, and those above
    // 3.8 get a halo.
    const double size = random.real(0.6, 2.2) * w / 640;
    // Stars end at 0.55 of the horizon and the fade would reach zero at 0.6, so the lowest keep
    // about 8% of their strength and alpha doesn't go negative.
    const double alpha = random.real(0.4, 1.0) * (1 - y / (horizon * 0.6));
    setColour(context, rgb(0xfff6d8, alpha));
    cairo_arc(context, x, y, size, 0, kTau);
    cairo_fill(context);
    if (size > 1.9 * w / 640) glow(canvas, x, y, size * 5, rgb(0xfff0c0, alpha * 0.5));
  }

  // Long clouds lit from below by the set sun.
  for (int cloud = 0; cloud < 5; ++cloud) {
    const double cy = horizon * random.real(0.45, 0.85);
    const double cx = random.real(0, w);
    const double cw = w * random.real(0.35, 0.7);
    const double ch = h * random.real(0.012, 0.025);
    // The unit circle is built under the scaled matrix and stays an ellipse after the restore,
    // because a path is not part of the saved state. The gradient can then use plain canvas
    // coordinates.
    cairo_save(context);
    cairo_translate(context, cx, cy);
    cairo_scale(context, cw / 2, ch);
    cairo_arc(context, 0, 0, 1, 0, kTau);
    cairo_restore(context);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, cy - ch, 0, cy + ch);
    addStop(fill, 0, rgb(0x6a3a6e, 0.55));
    addStop(fill, 1, rgb(0xf09a78, 0.55));
    cairo_set_source(context, fill);
    cairo_fill(context);
    cairo_pattern_destroy(fill);
  }

  const double mx = w * scenery.moonX;
  const double my = h * scenery.moonY;
  const double moon = w * 0.06;
  glow(canvas, mx, my, moon * 5, rgb(0xfff0c8, 0.35));
  cairo_arc(context, mx, my, moon, 0, kTau);
  cairo_pattern_t* face = cairo_pattern_create_radial(mx - moon * 0.3, my - moon * 0.3, 0, mx, my, moon);
  addStop(face, 0, rgb(0xfffbe8));
  addStop(face, 1, rgb(0xf0d89a));
  cairo_set_source(context, face);
  cairo_fill(context);
  cairo_pattern_destroy(face);
  for (int crater = 0; crater < 5; ++crater) {
    setColour(context, rgb(0xd8bb7a, 0.35));
    // A crater's centre is at most 0.71 moon radii out and its own radius at most 0.2, together
    // 0.91, so craters stay on the disc.
    cairo_arc(context, mx + random.real(-0.5, 0.5) * moon, my + random.real(-0.5, 0.5) * moon,
              moon * random.real(0.08, 0.2), 0, kTau);
    cairo_fill(context);
  }
}

void paintHills(Canvas& canvas, const Scenery& scenery) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double h = canvas.height();
  const double horizon = h * scenery.horizon;
  // Keeps the phase small whatever the seed. Seeds 97 apart, such as 1 and 98, share their ridges,
  // though their towns are seeded differently.
  const double phase = static_cast<double>(scenery.seed % 97);
  hillRange(context, w, horizon, h * 0.09, phase, rgb(0x5b4a7e), rgb(0x8a5a7e), h);
  hillRange(context, w, horizon, h * 0.05, phase + 2.4, rgb(0x2e2a52), rgb(0x3e2f58), h);
  if (scenery.town) {
    Random random(scenery.seed * 7 + 3);
    townOn(context, random, w, horizon + 1, h);
  }
  // The land ends where the water begins.
  cairo_rectangle(context, 0, horizon, w, h - horizon);
  // CLEAR removes colour and alpha alike, the sky included if it is on this canvas. The operator
  // is part of the drawing state, so it must go back to OVER or later fills would erase too.
  cairo_set_operator(context, CAIRO_OPERATOR_CLEAR);
  cairo_fill(context);
  cairo_set_operator(context, CAIRO_OPERATOR_OVER);
}

void paintWater(Canvas& canvas, const Scenery& scenery) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double h = canvas.height();
  const double horizon = h * scenery.horizon;
  cairo_pattern_t* water = cairo_pattern_create_linear(0, horizon, 0, h);
  addStop(water, 0, rgb(0xc07080));
  addStop(water, 0.12, rgb(0x5a3a6a));
  addStop(water, 0.5, rgb(0x1c3d55));
  addStop(water, 1, rgb(0x0b1c2c));
  cairo_set_source(context, water);
  cairo_rectangle(context, 0, horizon, w, h - horizon);
  cairo_fill(context);
  cairo_pattern_destroy(water);

  Random random(scenery.seed * 13 + 5);
  // The moon's broken path across the water.
  const double mx = w * scenery.moonX;
  // With a height of 1000 and the horizon at 600, rows run from 604 in steps of 12, 33 in all. If
  // the horizon lies at the bottom edge the loop doesn't run, so depth isn't divided by zero.
  for (double y = horizon + 4; y < h; y += h * 0.012) {
    const double depth = (y - horizon) / (h - horizon);
    const double half = w * (0.02 + depth * 0.09) * random.real(0.5, 1.2);
    setColour(context, rgb(0xfff0c0, 0.5 * (1 - depth * 0.7)));
    cairo_rectangle(context, mx - half + random.real(-4, 4), y, half * 2, 1.5 + depth * 3);
    cairo_fill(context);
  }
  // Ripples, thinner and closer together towards the horizon.
  cairo_set_line_width(context, 1.5);
  for (int ripple = 0; ripple < 90; ++ripple) {
    const double depth = random.fraction();
    // Squaring crowds the ripples near the horizon: a depth of 0.5 lands a quarter of the way
    // down. Length and opacity use the unsquared depth.
    const double y = horizon + (h - horizon) * depth * depth;
    const double x = random.real(0, w);
    const double len = w * (0.02 + depth * 0.08);
    setColour(context, rgb(0x9fd0d8, 0.12 + 0.15 * depth));
    cairo_move_to(context, x, y);
    cairo_curve_to(context, x + len * 0.3, y - 2, x + len * 0.7, y - 2, x + len, y);
    cairo_stroke(context);
  }
  // Floating lanterns, each with its reflection below.
  for (int lantern = 0; lantern < scenery.lanterns; ++lantern) {
    const double depth = random.real(0.08, 0.9);
    const double y = horizon + (h - horizon) * depth;
    const double x = random.real(0.05, 0.95) * w;
    const double size = w * (0.006 + depth * 0.018);
    glow(canvas, x, y, size * 6, rgb(0xffb040, 0.35));
    setColour(context, rgb(0xffcf70, 0.35));
    cairo_rectangle(context, x - size * 0.6, y + size, size * 1.2, size * 3);
    cairo_fill(context);
    // shadePath needs the path laid here, and the same box so that its gradient fits. The outline
    // is kept to at least one pixel: at a width of 640 the smallest size, about 4.8, would give
    // 0.7.
    roundedBox(canvas, {x - size, y - size * 1.2, size * 2, size * 2.2}, size * 0.6);
    shadePath(canvas, {x - size, y - size * 1.2, size * 2, size * 2.2},
              {rgb(0xfff0b0), rgb(0xff9a30), rgb(0x6a2a08), std::max(1.0, size * 0.15), 0.3});
  }
}

void paintShore(Canvas& canvas, const Scenery& scenery) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double h = canvas.height();
  Random random(scenery.seed * 31 + 11);
  // The bank, rising at both sides.
  cairo_new_path(context);
  cairo_move_to(context, 0, h * 0.8);
  cairo_curve_to(context, w * 0.25, h * 0.9, w * 0.35, h * 0.95, w * 0.5, h * 0.95);
  cairo_curve_to(context, w * 0.65, h * 0.95, w * 0.8, h * 0.9, w, h * 0.82);
  cairo_line_to(context, w, h);
  cairo_line_to(context, 0, h);
  cairo_close_path(context);
  cairo_pattern_t* bank = cairo_pattern_create_linear(0, h * 0.8, 0, h);
  addStop(bank, 0, rgb(0x1d2a2a));
  addStop(bank, 1, rgb(0x0a1010));
  cairo_set_source(context, bank);
  cairo_fill(context);
  cairo_pattern_destroy(bank);
  // Reeds: thin curved blades, darker in front.
  for (int reed = 0; reed < 70; ++reed) {
    // Even reeds root in the left 30% and odd ones in the right 30%, so the middle stays open; the
    // bend leans inwards on both sides.
    const bool left = reed % 2 == 0;
    const double x = left ? random.real(0, w * 0.3) : random.real(w * 0.7, w);
    const double base = h * (0.86 + random.real(0, 0.14));
    const double height = h * random.real(0.06, 0.16);
    const double bend = (left ? 1 : -1) * random.real(0, w * 0.03);
    cairo_move_to(context, x - 2, base);
    cairo_curve_to(context, x, base - height * 0.5, x + bend * 0.5, base - height * 0.8, x + bend, base - height);
    cairo_curve_to(context, x + bend * 0.5 + 2, base - height * 0.8, x + 3, base - height * 0.5, x + 3, base);
    cairo_close_path(context);
    setColour(context, rgb(0x13201c).lighter(random.real(0, 0.12)));
    cairo_fill(context);
    if (random.chance(0.2)) {
      // A bulrush head.
      cairo_save(context);
      cairo_translate(context, x + bend * 0.9, base - height * 0.92);
      cairo_scale(context, 3, 9);
      cairo_arc(context, 0, 0, 1, 0, kTau);
      cairo_restore(context);
      setColour(context, rgb(0x3a2214));
      cairo_fill(context);
    }
  }
  // Fireflies above the reeds.
  for (int fly = 0; fly < 16; ++fly) {
    const double x = random.real(0, w);
    const double y = h * random.real(0.72, 0.92);
    glow(canvas, x, y, w * 0.012, rgb(0xd8ff90, 0.8));
  }
}

// The order matters on one canvas: paintHills clears everything below the horizon and would wipe
// out a lake painted before it, and paintSky fills the whole canvas, so it has to come first.
void paintScenery(Canvas& canvas, const Scenery& scenery) {
  paintSky(canvas, scenery);
  paintHills(canvas, scenery);
  paintWater(canvas, scenery);
  paintShore(canvas, scenery);
}

}  // namespace hm::assets
