// The fields the battles are fought on: sky, hills and a town behind, the trodden grass where the sides meet, and
// the plank deck the face bar rests on.
#include <cairo.h>

#include <array>
#include <cstdint>
#include <numbers>
#include <string>

#include "assets/paint/kit.h"
#include "assets/paint/landscape.h"
#include "assets/pictures/painters.h"
#include "base/random.h"

namespace hm::assets {
namespace {

void setColour(cairo_t* c, Colour colour) { cairo_set_source_rgba(c, colour.r, colour.g, colour.b, colour.a); }

Colour hexParam(const Picture& picture, const char* name, unsigned fallback) {
  const std::string text = picture.params[name].text("");
  if (text.size() != 6) return rgb(fallback);
  return rgb(static_cast<unsigned>(std::stoul(text, nullptr, 16)));
}

// What lies about on the deck below the faces, in the boards' own dark tones so it never draws the eye from the fight:
// a coil of rope at the left, a chart weighted with a compass in the middle, a crate with a lantern at the right.
void paintDeckProps(Canvas& canvas) {
  using namespace palette;
  cairo_t* c = canvas.context();
  const double w = canvas.width(), h = canvas.height();
  const double floor = h * 0.945;
  const auto shadowUnder = [&](double x, double width) {
    cairo_save(c);
    cairo_translate(c, x, floor + h * 0.018);
    cairo_scale(c, width, h * 0.012);
    cairo_arc(c, 0, 0, 1, 0, kTau);
    cairo_restore(c);
    cairo_set_source_rgba(c, 0, 0, 0, 0.35);
    cairo_fill(c);
  };
  // The rope, coil on coil.
  const double ropeX = w * 0.11;
  shadowUnder(ropeX, w * 0.075);
  cairo_set_line_width(c, h * 0.007);
  for (int ring = 0; ring < 4; ++ring) {
    cairo_save(c);
    cairo_translate(c, ropeX, floor - ring * h * 0.006);
    cairo_scale(c, w * (0.07 - ring * 0.012), h * (0.018 - ring * 0.003));
    cairo_arc(c, 0, 0, 1, 0, kTau);
    cairo_restore(c);
    setColour(c, oldParchment.lighter(-0.45 - 0.05 * ring));
    cairo_stroke(c);
  }
  // The chart, its corners held by the compass and a stone.
  const Box chart{w * 0.36, floor - h * 0.03, w * 0.28, h * 0.045};
  shadowUnder(chart.cx(), chart.w * 0.55);
  cairo_move_to(c, chart.x + w * 0.01, chart.y);
  cairo_line_to(c, chart.x + chart.w, chart.y + h * 0.004);
  cairo_line_to(c, chart.x + chart.w - w * 0.012, chart.y + chart.h);
  cairo_line_to(c, chart.x, chart.y + chart.h - h * 0.003);
  cairo_close_path(c);
  setColour(c, oldParchment.lighter(-0.35));
  cairo_fill_preserve(c);
  setColour(c, darkWood.withAlpha(0.8));
  cairo_set_line_width(c, h * 0.0015);
  cairo_stroke(c);
  cairo_new_path(c);
  cairo_move_to(c, chart.x + chart.w * 0.1, chart.y + chart.h * 0.7);
  cairo_curve_to(c, chart.x + chart.w * 0.35, chart.y + chart.h * 0.2, chart.x + chart.w * 0.6, chart.y + chart.h * 0.9,
                 chart.x + chart.w * 0.85, chart.y + chart.h * 0.35);
  cairo_set_dash(c, std::array{4.0, 3.0}.data(), 2, 0);
  setColour(c, berry.lighter(-0.3).withAlpha(0.8));
  cairo_stroke(c);
  cairo_set_dash(c, nullptr, 0, 0);
  const double compassX = chart.x + chart.w * 0.78, compassY = chart.y + chart.h * 0.45, r = h * 0.013;
  ellipsePath(canvas, compassX, compassY, r, r);
  setColour(c, darkBrass);
  cairo_fill(c);
  ellipsePath(canvas, compassX, compassY, r * 0.75, r * 0.75);
  setColour(c, oldParchment.lighter(-0.2));
  cairo_fill(c);
  cairo_move_to(c, compassX, compassY - r * 0.7);
  cairo_line_to(c, compassX + r * 0.18, compassY);
  cairo_line_to(c, compassX, compassY + r * 0.7);
  cairo_line_to(c, compassX - r * 0.18, compassY);
  cairo_close_path(c);
  setColour(c, berry.lighter(-0.2));
  cairo_fill(c);
  // The crate and the lantern on it, unlit: the deck's light comes from above.
  const Box crate{w * 0.83, floor - h * 0.05, w * 0.12, h * 0.058};
  shadowUnder(crate.cx(), crate.w * 0.6);
  cairo_rectangle(c, crate.x, crate.y, crate.w, crate.h);
  setColour(c, wood.lighter(0.12));
  cairo_fill(c);
  cairo_set_line_width(c, h * 0.003);
  setColour(c, darkWood);
  cairo_rectangle(c, crate.x, crate.y, crate.w, crate.h);
  cairo_move_to(c, crate.x, crate.y);
  cairo_line_to(c, crate.x + crate.w, crate.y + crate.h);
  cairo_move_to(c, crate.x + crate.w, crate.y);
  cairo_line_to(c, crate.x, crate.y + crate.h);
  cairo_stroke(c);
  const double lampX = crate.cx(), lampTop = crate.y - h * 0.038;
  cairo_rectangle(c, lampX - w * 0.016, lampTop + h * 0.008, w * 0.032, h * 0.028);
  setColour(c, lantern.lighter(-0.45).withAlpha(0.9));
  cairo_fill_preserve(c);
  setColour(c, darkBrass.lighter(-0.2));
  cairo_set_line_width(c, h * 0.002);
  cairo_stroke(c);
  cairo_rectangle(c, lampX - w * 0.02, lampTop + h * 0.034, w * 0.04, h * 0.005);
  cairo_rectangle(c, lampX - w * 0.012, lampTop + h * 0.004, w * 0.024, h * 0.005);
  setColour(c, darkBrass);
  cairo_fill(c);
  cairo_arc(c, lampX, lampTop + h * 0.002, w * 0.008, std::numbers::pi, 0);
  setColour(c, darkBrass);
  cairo_set_line_width(c, h * 0.002);
  cairo_stroke(c);
}

// The plank deck the face bar rests on: the near edge of the field ends at a brass-rimmed rail, and the boards run on
// under the faces to the bottom of the screen, so no bare dark band sits below them in any fight.
void paintCommandDeck(Canvas& canvas, std::uint64_t seed) {
  using namespace palette;
  cairo_t* c = canvas.context();
  const double w = canvas.width(), h = canvas.height();
  const double top = h * 0.685, rim = h * 0.012;
  // A soft shadow where the deck meets the grass.
  cairo_pattern_t* shadow = cairo_pattern_create_linear(0, top - h * 0.03, 0, top);
  cairo_pattern_add_color_stop_rgba(shadow, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(shadow, 1, 0, 0, 0, 0.45);
  cairo_rectangle(c, 0, top - h * 0.03, w, h * 0.03);
  cairo_set_source(c, shadow);
  cairo_fill(c);
  cairo_pattern_destroy(shadow);
  cairo_pattern_t* boards = cairo_pattern_create_linear(0, top, 0, h);
  addStop(boards, 0, wood.lighter(0.08));
  addStop(boards, 0.45, wood);
  addStop(boards, 1, darkWood);
  cairo_rectangle(c, 0, top, w, h - top);
  cairo_set_source(c, boards);
  cairo_fill(c);
  cairo_pattern_destroy(boards);
  // Board seams and a little grain, the same on every run of one seed.
  const double plank = h * 0.052;
  Random random(seed * 13 + 5);
  for (double y = top + rim + plank; y < h; y += plank) {
    cairo_rectangle(c, 0, y, w, h * 0.0025);
    setColour(c, darkWood.lighter(-0.4).withAlpha(0.9));
    cairo_fill(c);
    cairo_rectangle(c, 0, y + h * 0.0025, w, h * 0.0015);
    setColour(c, wood.lighter(0.3).withAlpha(0.35));
    cairo_fill(c);
    const double joint = random.real(w * 0.15, w * 0.85);
    cairo_rectangle(c, joint, y - plank, w * 0.004, plank);
    setColour(c, darkWood.lighter(-0.4).withAlpha(0.7));
    cairo_fill(c);
    for (int i = 0; i < 5; ++i) {
      const double gy = random.real(y - plank * 0.85, y - plank * 0.15), gx = random.real(0, w);
      cairo_new_path(c);
      cairo_move_to(c, gx, gy);
      cairo_curve_to(c, gx + w * 0.08, gy - plank * 0.08, gx + w * 0.16, gy + plank * 0.08, gx + w * 0.24, gy);
      setColour(c, darkWood.withAlpha(0.35));
      cairo_set_line_width(c, h * 0.0015);
      cairo_stroke(c);
    }
  }
  // The brass rail along the deck's edge, with its rivets.
  cairo_pattern_t* rail = cairo_pattern_create_linear(0, top, 0, top + rim);
  addStop(rail, 0, lantern);
  addStop(rail, 0.45, brass);
  addStop(rail, 1, darkBrass);
  cairo_rectangle(c, 0, top, w, rim);
  cairo_set_source(c, rail);
  cairo_fill(c);
  cairo_pattern_destroy(rail);
  cairo_rectangle(c, 0, top + rim, w, h * 0.003);
  setColour(c, darkWood.lighter(-0.5));
  cairo_fill(c);
  for (double x = w * 0.04; x < w; x += w * 0.115) {
    ellipsePath(canvas, x, top + rim / 2, rim * 0.28, rim * 0.28);
    setColour(c, darkBrass.lighter(-0.3));
    cairo_fill(c);
    ellipsePath(canvas, x - rim * 0.06, top + rim / 2 - rim * 0.06, rim * 0.12, rim * 0.12);
    setColour(c, lantern.withAlpha(0.9));
    cairo_fill(c);
  }
  // Lantern light falls on the middle of the deck and fades to its ends: a pool squashed to an ellipse.
  const double cx = w / 2, cy = top + (h - top) * 0.4, squash = 0.35;
  cairo_pattern_t* light = cairo_pattern_create_radial(0, 0, 0, 0, 0, w * 0.75);
  cairo_pattern_add_color_stop_rgba(light, 0, lantern.r, lantern.g, lantern.b, 0.12);
  cairo_pattern_add_color_stop_rgba(light, 1, 0, 0, 0, 0.25);
  cairo_matrix_t toPool;
  cairo_matrix_init(&toPool, 1, 0, 0, 1 / squash, -cx, -cy / squash);
  cairo_pattern_set_matrix(light, &toPool);
  cairo_rectangle(c, 0, top + rim, w, h - top - rim);
  cairo_set_source(c, light);
  cairo_fill(c);
  cairo_pattern_destroy(light);
  paintDeckProps(canvas);
}

void paintBattleField(Canvas& canvas, const Picture& picture) {
  cairo_t* c = canvas.context();
  const double w = canvas.width(), h = canvas.height();
  Scenery scenery;
  scenery.seed = static_cast<std::uint64_t>(picture.params["seed"].integer(1));
  scenery.horizon = 0.37;
  scenery.moonY = picture.params["moonY"].number(0.12);
  scenery.stars = 60;
  scenery.lanterns = 0;
  scenery.town = !picture.params.has("town") || picture.params["town"].flag();
  paintSky(canvas, scenery);
  paintHills(canvas, scenery);
  const Colour ground = hexParam(picture, "ground", 0x5a7a3a);
  const Colour path = hexParam(picture, "path", 0x9a8058);
  const double top = h * 0.36;
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, top, 0, h);
  const Colour far = ground.lighter(0.1), near = ground.lighter(-0.45);
  cairo_pattern_add_color_stop_rgba(fill, 0, far.r, far.g, far.b, 1);
  cairo_pattern_add_color_stop_rgba(fill, 0.5, ground.r, ground.g, ground.b, 1);
  cairo_pattern_add_color_stop_rgba(fill, 1, near.r, near.g, near.b, 1);
  cairo_rectangle(c, 0, top, w, h - top);
  cairo_set_source(c, fill);
  cairo_fill(c);
  cairo_pattern_destroy(fill);
  // A worn path across the field where the two sides meet.
  cairo_new_path(c);
  cairo_move_to(c, 0, h * 0.46);
  cairo_curve_to(c, w * 0.3, h * 0.43, w * 0.7, h * 0.49, w, h * 0.45);
  cairo_line_to(c, w, h * 0.63);
  cairo_curve_to(c, w * 0.7, h * 0.67, w * 0.3, h * 0.6, 0, h * 0.65);
  cairo_close_path(c);
  setColour(c, path.withAlpha(0.55));
  cairo_fill(c);
  Random random(scenery.seed * 7 + 1);
  for (int i = 0; i < 90; ++i) {
    const double x = random.real(0, w), y = random.real(top + h * 0.02, h * 0.7);
    const double size = w * 0.006 * (0.6 + (y - top) / h * 3);
    if (random.chance(0.5)) {
      // A tuft of grass.
      cairo_new_path(c);
      for (int blade = -1; blade <= 1; ++blade) {
        cairo_move_to(c, x + blade * size, y);
        cairo_line_to(c, x + blade * size * 2.2, y - size * 3);
      }
      setColour(c, ground.lighter(0.25));
      cairo_set_line_width(c, size * 0.6);
      cairo_stroke(c);
    } else {
      cairo_new_path(c);
      cairo_save(c);
      cairo_translate(c, x, y);
      cairo_scale(c, 1.6, 1);
      cairo_arc(c, 0, 0, size * 1.2, 0, kTau);
      cairo_restore(c);
      setColour(c, path.lighter(-0.3).withAlpha(0.8));
      cairo_fill(c);
    }
  }
  // The near edge under the face bar darkens, so the faces read on it.
  cairo_pattern_t* shade = cairo_pattern_create_linear(0, h * 0.68, 0, h);
  cairo_pattern_add_color_stop_rgba(shade, 0, 0.02, 0.03, 0.05, 0);
  cairo_pattern_add_color_stop_rgba(shade, 0.35, 0.02, 0.03, 0.05, 0.55);
  cairo_pattern_add_color_stop_rgba(shade, 1, 0.02, 0.03, 0.05, 0.8);
  cairo_rectangle(c, 0, h * 0.68, w, h * 0.32);
  cairo_set_source(c, shade);
  cairo_fill(c);
  cairo_pattern_destroy(shade);
  const Colour tint = hexParam(picture, "tint", 0x000000);
  const double tintAlpha = picture.params["tintAlpha"].number(0);
  if (tintAlpha > 0) {
    cairo_rectangle(c, 0, 0, w, h);
    setColour(c, tint.withAlpha(tintAlpha));
    cairo_fill(c);
  }
  // The strip where the two sides meet keeps its light while the sky and the field's far ends fall into dusk, so the
  // eye finds the fighters before the scenery.
  cairo_save(c);
  cairo_translate(c, w / 2, h * 0.48);
  cairo_scale(c, 1, 0.42);
  cairo_pattern_t* dusk = cairo_pattern_create_radial(0, 0, w * 0.32, 0, 0, w);
  cairo_pattern_add_color_stop_rgba(dusk, 0, 0.03, 0.03, 0.08, 0);
  cairo_pattern_add_color_stop_rgba(dusk, 1, 0.03, 0.03, 0.08, 0.5);
  cairo_set_source(c, dusk);
  cairo_paint(c);
  cairo_pattern_destroy(dusk);
  cairo_restore(c);
  paintCommandDeck(canvas, scenery.seed);
}

constexpr std::array kPainters{
    PainterEntry{"battleField", paintBattleField},
};

}  // namespace

std::span<const PainterEntry> battleFieldPainters() { return kPainters; }

}  // namespace hm::assets
