/*
 * Paints one frame of a flip-book picture for a given shape, straight onto the canvas's cairo
 * context. The frame number becomes a position t in the run, and turning, swelling, swaying and
 * fading are worked out from t by plain formulas, so the same arguments give the same drawing. The
 * main switch picks the shape, and the helpers above it supply soft ellipses, zigzags, arrows and
 * fire. Helpers such as jagged and flameTongue only lay down a path, which the caller must then
 * colour and paint before the next one begins.
 */
#include "assets/chara/script_art.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "assets/paint/kit.h"

namespace hm::assets {
namespace {

using skills::Shape;

constexpr double kPi = std::numbers::pi;

void useColour(cairo_t* c, Colour colour) { cairo_set_source_rgba(c, colour.r, colour.g, colour.b, colour.a); }

// A soft-edged ellipse: a radial fade squeezed to the box.
void softEllipse(Canvas& canvas, double cx, double cy, double rx, double ry, Colour colour) {
  // Scaling by the radii lets a unit circle and a unit fade serve every size, but both radii must
  // be non-zero or cairo goes into an error state. The arc joins whatever path is pending, so
  // earlier paths must be painted first.
  cairo_t* c = canvas.context();
  cairo_save(c);
  cairo_translate(c, cx, cy);
  cairo_scale(c, rx, ry);
  cairo_pattern_t* fade = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  // The centre is white whatever colour is passed; the colour itself takes over at 35% of the
  // radius and fades to nothing at the rim.
  cairo_pattern_add_color_stop_rgba(fade, 0, 1, 1, 1, colour.a);
  cairo_pattern_add_color_stop_rgba(fade, 0.35, colour.r, colour.g, colour.b, colour.a);
  cairo_pattern_add_color_stop_rgba(fade, 1, colour.r, colour.g, colour.b, 0);
  cairo_set_source(c, fade);
  cairo_arc(c, 0, 0, 1, 0, 2 * kPi);
  cairo_fill(c);
  // The context holds its own reference to the pattern, so this releases only ours.
  cairo_pattern_destroy(fade);
  cairo_restore(c);
}

// Splits the way into `bends` equal steps and pushes the inner points sideways by at most
// `spread`, leaving both ends exact. Only x is shifted, which suits a line that runs mostly
// downwards. The sine stands in for chance, so a frame looks the same each time it is painted.
void jagged(cairo_t* c, double x0, double y0, double x1, double y1, int bends, double spread, double phase) {
  cairo_move_to(c, x0, y0);
  for (int i = 1; i < bends; ++i) {
    const double t = static_cast<double>(i) / bends;
    const double side = std::sin(i * 2.3 + phase * 7) * spread;
    cairo_line_to(c, x0 + (x1 - x0) * t + side, y0 + (y1 - y0) * t);
  }
  cairo_line_to(c, x1, y1);
}

// A dart pointing along the x axis of a w by h box.
void paintArrow(cairo_t* c, double w, double h, Colour colour, Colour light) {
  // The shaft runs to 0.8 of the width while the head's base sits at 0.72, so the head covers the
  // joint and no gap shows.
  cairo_move_to(c, w * 0.05, h / 2);
  cairo_line_to(c, w * 0.8, h / 2);
  useColour(c, colour.lighter(-0.2));
  cairo_set_line_width(c, std::max(2.0, h * 0.18));
  cairo_stroke(c);
  cairo_move_to(c, w, h / 2);
  cairo_line_to(c, w * 0.72, h * 0.1);
  cairo_line_to(c, w * 0.72, h * 0.9);
  cairo_close_path(c);
  useColour(c, light);
  cairo_fill(c);
}

// One tongue of fire standing on (x, y): a teardrop whose tip leans by `lean` and flickers with `phase`.
void flameTongue(cairo_t* c, double x, double y, double width, double height, double lean, double phase) {
  const double tipX = x + lean, tipY = y - height;
  // The wobble moves only the control points near the tip, so the sides flicker while tip and foot
  // stay put.
  const double wobble = std::sin(phase) * width * 0.25;
  cairo_move_to(c, x - width / 2, y);
  cairo_curve_to(c, x - width * 0.6, y - height * 0.45, tipX - width * 0.15 + wobble, tipY + height * 0.35, tipX, tipY);
  cairo_curve_to(c, tipX + width * 0.2 + wobble, tipY + height * 0.35, x + width * 0.6, y - height * 0.45,
                 x + width / 2, y);
  // The arc starts where the last curve ended and bulges downwards, so the tongue reaches half its
  // width below y.
  cairo_arc(c, x, y, width / 2, 0, kPi);
  cairo_close_path(c);
}

// Fire keeps fire's colours whoever breathes it; only its smoke and the rim of its glow take the caster's element.
void paintFlame(Canvas& canvas, Colour element, double t) {
  cairo_t* c = canvas.context();
  const double w = canvas.width(), h = canvas.height();
  // It swells fast, burns, and in its last third sinks and thins into smoke.
  const double swell = 0.45 + 0.55 * std::sin(std::min(1.0, t * 2.2) * kPi / 2);
  // Burn holds at 1 until t is 0.65 and then falls evenly: at t 0.825 it is 0.5, at the end 0. It
  // multiplies the alpha of the fire's colours, while the smoke thickens from 0.25 to 0.6 as burn
  // drops.
  const double burn = t < 0.65 ? 1 : std::max(0.0, 1 - (t - 0.65) / 0.35);
  const double baseY = h * 0.82, reach = h * 0.72 * swell;
  const Colour smoke = element.lighter(-0.55);
  softEllipse(canvas, w / 2, h * 0.5, w * 0.5 * swell, h * 0.45 * swell, smoke.withAlpha(0.25 + 0.35 * (1 - burn)));
  glow(canvas, w / 2, baseY - reach * 0.35, std::min(w, h) * 0.5 * swell, rgb(0xff5a14, 0.55 * burn));
  struct Layer {
    Colour colour;
    double size;
  };
  // Largest and darkest first, so that each smaller, hotter layer lies on top of the one before
  // it.
  const Layer layers[] = {{rgb(0xc8200a, 0.9 * burn), 1.0},
                          {rgb(0xff7a12, 0.92 * burn), 0.72},
                          {rgb(0xffd24a, 0.95 * burn), 0.46},
                          {rgb(0xfff6d0, 0.9 * burn), 0.22}};
  constexpr int kTongues = 7;
  for (const Layer& layer : layers) {
    for (int i = 0; i < kTongues; ++i) {
      // Tall in the middle, shorter and leaning outwards at the sides.
      const double across = (i - (kTongues - 1) / 2.0) / ((kTongues - 1) / 2.0);
      // Across runs from -1 to 1, so the outer tongues keep 0.55 of the middle one's height before
      // the flicker takes up to 30% more off.
      const double tall = reach * layer.size * (1 - 0.45 * across * across) * (0.85 + 0.15 * std::sin(i * 2.1 + t * 9));
      // Smaller layers also bunch closer to the middle, which keeps the pale core inside the red.
      const double x = w / 2 + across * w * 0.3 * swell * (0.6 + 0.4 * layer.size);
      flameTongue(c, x, baseY, w * 0.2 * swell * (0.5 + 0.5 * layer.size), tall, across * w * 0.12, i * 1.7 + t * 11);
      useColour(c, layer.colour);
      cairo_fill(c);
    }
  }
  // The hot heart at the root of the blast, and sparks thrown up out of it.
  softEllipse(canvas, w / 2, baseY - reach * 0.18, w * 0.24 * swell, h * 0.12 * swell, rgb(0xfff3c0, 0.9 * burn));
  for (int spark = 0; spark < 6; ++spark) {
    // Minus a quarter turn points up, since y grows downwards; the six sparks fan out evenly to
    // about 64 degrees on either side.
    const double a = -kPi / 2 + (spark - 2.5) * 0.45;
    const double r = reach * (0.5 + 0.6 * t) * (0.8 + 0.2 * std::sin(spark * 3.1));
    softEllipse(canvas, w / 2 + std::cos(a) * r * 0.8, baseY + std::sin(a) * r, w * 0.025, w * 0.025,
                rgb(0xffe080, burn));
  }
}

}  // namespace

// Expects frame to lie between 0 and frames - 1; outside that t leaves 0 to 1, and not every alpha
// and size below is clamped. The picture is painted over what the canvas already holds.
void paintScriptPicture(Canvas& canvas, Shape shape, Colour colour, int frame, int frames) {
  cairo_t* c = canvas.context();
  const double w = canvas.width(), h = canvas.height();
  // Where the flip-book stands in its run, 0 to 1, and a pulse that swells and fades over it.
  const double t = frames > 1 ? static_cast<double>(frame) / (frames - 1) : 0.5;
  // Pulse starts at 0.75, peaks at 1 a quarter of the way in, dips to 0.5 at three quarters and
  // returns to 0.75. A single picture has t 0.5 and so also gets 0.75.
  const double pulse = 0.75 + 0.25 * std::sin(t * kPi * 2);
  const Colour light = colour.lighter(0.45);
  // Set outside any save, so the round caps and joins serve the strokes below and stay on the
  // context afterwards.
  cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
  switch (shape) {
    case Shape::orb:
      // Only the halo breathes, between 0.24 and 0.48 of the width; the core stays at 0.18, so it
      // remains inside.
      softEllipse(canvas, w / 2, h / 2, w * 0.48 * pulse, h * 0.48 * pulse, colour.withAlpha(0.9));
      softEllipse(canvas, w / 2, h / 2, w * 0.18, h * 0.18, light);
      break;
    case Shape::bolt:
      glow(canvas, w / 2, h / 2, std::min(w, h) * 0.5, colour.withAlpha(0.5));
      for (int fork = 0; fork < 2; ++fork) {
        // The two forks cross: the first runs from 0.45 to 0.6 of the width, the second from 0.55
        // to 0.4. Adding fork to the phase gives each its own zigzag.
        jagged(c, w / 2 + (fork - 0.5) * w * 0.1, 0, w / 2 - (fork - 0.5) * w * 0.2, h, 7, w * 0.18, t + fork);
        useColour(c, fork == 0 ? light : colour);
        cairo_set_line_width(c, std::max(2.0, w * (fork == 0 ? 0.08 : 0.05)));
        cairo_stroke(c);
      }
      break;
    case Shape::slash:
      // Without a fresh path the arc would be joined by a line to any point left over.
      cairo_new_path(c);
      cairo_arc(c, w * 0.2, h / 2, w * 0.7, -0.9 + t * 0.3, 0.9 + t * 0.3);
      // Running back along a second arc closes a crescent. At mid-height the outer edge reaches
      // 0.9 of the width and the inner 0.82 when t is 0, and it narrows towards the ends.
      cairo_arc_negative(c, w * 0.1, h / 2, w * 0.72, 0.8 + t * 0.3, -0.8 + t * 0.3);
      cairo_close_path(c);
      useColour(c, light.withAlpha(0.95 * pulse));
      cairo_fill(c);
      break;
    case Shape::streak: {
      cairo_pattern_t* trail = cairo_pattern_create_linear(0, 0, w, 0);
      cairo_pattern_add_color_stop_rgba(trail, 0, colour.r, colour.g, colour.b, 0);
      cairo_pattern_add_color_stop_rgba(trail, 0.7, colour.r, colour.g, colour.b, 0.8);
      cairo_pattern_add_color_stop_rgba(trail, 1, light.r, light.g, light.b, 1);
      cairo_set_source(c, trail);
      cairo_move_to(c, 0, h / 2);
      // The upper edge goes from tail to head, its half-height growing from 0.12 to 0.4 of the
      // height before the ripple. The lower edge comes back from head to tail, so both form one
      // outline; sine above and cosine below keep the ripples from matching.
      for (int i = 0; i <= 8; ++i) {
        const double x = w * i / 8.0;
        cairo_line_to(c, x, h / 2 - h * 0.4 * (0.3 + 0.7 * i / 8.0) * (0.8 + 0.2 * std::sin(i + t * 9)));
      }
      for (int i = 8; i >= 0; --i) {
        const double x = w * i / 8.0;
        cairo_line_to(c, x, h / 2 + h * 0.4 * (0.3 + 0.7 * i / 8.0) * (0.8 + 0.2 * std::cos(i + t * 9)));
      }
      cairo_close_path(c);
      cairo_fill(c);
      cairo_pattern_destroy(trail);
      softEllipse(canvas, w * 0.85, h / 2, w * 0.14, h * 0.4, light);
      break;
    }
    case Shape::blade:
      cairo_save(c);
      cairo_translate(c, w / 2, h / 2);
      cairo_rotate(c, t * 2 * kPi);
      for (int arm = 0; arm < 4; ++arm) {
        // The quarter turns add up, so each arm is drawn from the same points. The whole blade
        // makes one full turn over the run, so its last frame matches its first.
        cairo_rotate(c, kPi / 2);
        cairo_move_to(c, 0, 0);
        cairo_curve_to(c, w * 0.2, -h * 0.1, w * 0.45, -h * 0.05, w * 0.46, h * 0.02);
        cairo_curve_to(c, w * 0.3, h * 0.08, w * 0.1, h * 0.1, 0, 0);
        useColour(c, arm % 2 == 0 ? light : colour);
        cairo_fill(c);
      }
      cairo_restore(c);
      softEllipse(canvas, w / 2, h / 2, w * 0.12, h * 0.12, light);
      break;
    case Shape::arrow:
      // A tall picture points up, as shots turned along their flight want it; a wide one points ahead.
      if (h > w) {
        // Draws the arrow in an h by w box and turns that box a quarter left about the centre. The
        // tip at (h, w / 2) lands at (w / 2, 0), the middle of the top edge.
        cairo_save(c);
        cairo_translate(c, w / 2, h / 2);
        cairo_rotate(c, -kPi / 2);
        cairo_translate(c, -h / 2, -w / 2);
        paintArrow(c, h, w, colour, light);
        cairo_restore(c);
      } else {
        paintArrow(c, w, h, colour, light);
      }
      break;
    case Shape::burst:
      glow(canvas, w / 2, h / 2, std::min(w, h) * 0.5 * (0.4 + 0.6 * t), colour.withAlpha(0.9 * (1.2 - t)));
      cairo_new_path(c);
      // The ring grows from 0.3 to its full radius while thinning, and has vanished at t 1, when
      // the glow's colour still has alpha 0.18.
      cairo_arc(c, w / 2, h / 2, std::min(w, h) * 0.45 * (0.3 + 0.7 * t), 0, 2 * kPi);
      useColour(c, light.withAlpha(std::max(0.0, 1 - t)));
      cairo_set_line_width(c, std::max(2.0, w * 0.06 * (1.2 - t)));
      cairo_stroke(c);
      break;
    case Shape::flame: paintFlame(canvas, colour, t); break;
    case Shape::pillar: {
      cairo_pattern_t* column = cairo_pattern_create_linear(0, 0, w, 0);
      cairo_pattern_add_color_stop_rgba(column, 0, colour.r, colour.g, colour.b, 0);
      cairo_pattern_add_color_stop_rgba(column, 0.5, light.r, light.g, light.b, 0.95 * pulse);
      cairo_pattern_add_color_stop_rgba(column, 1, colour.r, colour.g, colour.b, 0);
      cairo_set_source(c, column);
      // The fade spans the full width but the column only its middle 70%, so its sides are cut at
      // about 0.29 times pulse, a visible edge.
      cairo_rectangle(c, w * 0.15, 0, w * 0.7, h);
      cairo_fill(c);
      cairo_pattern_destroy(column);
      softEllipse(canvas, w / 2, h * 0.92, w * 0.48, h * 0.08, colour);
      break;
    }
    case Shape::rock:
      cairo_move_to(c, w * 0.1, h);
      cairo_line_to(c, w * 0.35, h * 0.25);
      cairo_line_to(c, w * 0.5, 0);
      cairo_line_to(c, w * 0.68, h * 0.3);
      cairo_line_to(c, w * 0.92, h);
      cairo_close_path(c);
      useColour(c, rgb(0x8a7a66));
      // Keeps the path so that the outline below can follow it. Rock ignores both the colour and
      // t, so its frames are all alike.
      cairo_fill_preserve(c);
      useColour(c, rgb(0x4a3e30));
      cairo_set_line_width(c, std::max(2.0, w * 0.04));
      cairo_stroke(c);
      cairo_move_to(c, w * 0.5, h * 0.05);
      cairo_line_to(c, w * 0.45, h * 0.6);
      useColour(c, rgb(0xc8b89a));
      cairo_stroke(c);
      break;
    case Shape::shield:
      softEllipse(canvas, w / 2, h / 2, w * 0.5, h * 0.5, colour.withAlpha(0.35 * pulse));
      cairo_new_path(c);
      cairo_move_to(c, w / 2, h * 0.06);
      cairo_curve_to(c, w * 0.9, h * 0.12, w * 0.88, h * 0.6, w / 2, h * 0.94);
      cairo_curve_to(c, w * 0.12, h * 0.6, w * 0.1, h * 0.12, w / 2, h * 0.06);
      useColour(c, light.withAlpha(0.85));
      cairo_set_line_width(c, std::max(2.0, w * 0.05));
      cairo_stroke(c);
      break;
    case Shape::ring:
      cairo_save(c);
      cairo_translate(c, w / 2, h / 2);
      cairo_scale(c, w / 2, h / 2);
      cairo_arc(c, 0, 0, 0.9, 0, 2 * kPi);
      // Restoring before the stroke keeps the line evenly thick; under the scale it would stretch
      // with the picture.
      cairo_restore(c);
      useColour(c, light.withAlpha(0.9));
      cairo_set_line_width(c, std::max(2.0, std::min(w, h) * 0.05));
      cairo_stroke(c);
      for (int rune = 0; rune < 6; ++rune) {
        // Six runes sit 60 degrees apart and turn 180 over the run, exactly three places, so the
        // last frame matches the first.
        const double a = rune * kPi / 3 + t * kPi;
        softEllipse(canvas, w / 2 + std::cos(a) * w * 0.36, h / 2 + std::sin(a) * h * 0.36, w * 0.05, h * 0.05, colour);
      }
      break;
    case Shape::cloud:
      for (int puff = 0; puff < 6; ++puff) {
        // Steps of 1.05 radians, about 60 degrees, spread six puffs round the centre; where they
        // overlap their alphas build up a denser middle.
        const double a = puff * 1.05 + t * 2;
        softEllipse(canvas, w / 2 + std::cos(a) * w * 0.25, h / 2 + std::sin(a) * h * 0.18, w * 0.28, h * 0.3,
                    colour.withAlpha(0.55));
      }
      break;
    case Shape::beam: {
      cairo_pattern_t* ray = cairo_pattern_create_linear(0, 0, 0, h);
      cairo_pattern_add_color_stop_rgba(ray, 0, colour.r, colour.g, colour.b, 0);
      cairo_pattern_add_color_stop_rgba(ray, 0.5, 1, 1, 1, 0.95);
      cairo_pattern_add_color_stop_rgba(ray, 1, colour.r, colour.g, colour.b, 0);
      cairo_set_source(c, ray);
      // The band stays centred as it pulses, from 0.1 to 0.9 of the height at its widest and 0.3
      // to 0.7 at its narrowest.
      cairo_rectangle(c, 0, h * (0.5 - 0.4 * pulse), w, h * 0.8 * pulse);
      cairo_fill(c);
      cairo_pattern_destroy(ray);
      break;
    }
    case Shape::wall:
      for (int row = 0; row < 5; ++row) {
        // The sway of 0.15 plus the radius of 0.35 comes to half the width, so no row is cut off
        // at the sides.
        softEllipse(canvas, w / 2 + std::sin(row * 1.3 + t * 6) * w * 0.15, h * (0.1 + 0.2 * row), w * 0.35, h * 0.09,
                    colour.withAlpha(0.8));
      }
      break;
    case Shape::figure: {
      // A head on rounded shoulders over a cloak that widens to the ground.
      const Colour body = colour.lighter(-0.4).withAlpha(0.8);
      cairo_new_path(c);
      // The smaller of the two limits keeps the head round and ends it by 0.35 of the height. The
      // shoulders peak at about 0.37, so the two translucent fills do not overlap into a darker
      // band.
      cairo_arc(c, w / 2, h * 0.2, std::min(w * 0.2, h * 0.15), 0, 2 * kPi);
      useColour(c, body);
      cairo_fill(c);
      cairo_move_to(c, w * 0.22, h * 0.46);
      cairo_curve_to(c, w * 0.24, h * 0.34, w * 0.76, h * 0.34, w * 0.78, h * 0.46);
      cairo_line_to(c, w * 0.86, h * 0.98);
      cairo_line_to(c, w * 0.14, h * 0.98);
      cairo_close_path(c);
      useColour(c, body);
      cairo_fill(c);
      softEllipse(canvas, w / 2, h * 0.2, w * 0.08, h * 0.06, light.withAlpha(0.35));
      break;
    }
    case Shape::hole:
      for (int turn = 0; turn < 4; ++turn) {
        cairo_new_path(c);
        // Each arc covers 4.2 radians, about 240 degrees, and starts one radian further round than
        // the one inside it, which gives the swirl.
        cairo_arc(c, w / 2, h / 2, std::min(w, h) * (0.12 + 0.09 * turn), t * 6 + turn, t * 6 + turn + 4.2);
        useColour(c, turn == 0 ? rgb(0x100818) : colour.withAlpha(0.9 - 0.15 * turn));
        cairo_set_line_width(c, std::max(2.0, std::min(w, h) * 0.07));
        cairo_stroke(c);
      }
      softEllipse(canvas, w / 2, h / 2, w * 0.14, h * 0.14, rgb(0x05020a));
      break;
    case Shape::spark:
      for (int star = 0; star < 5; ++star) {
        // Steps of 1.26 radians, about a fifth of a turn, space the five stars evenly, while each
        // moves in and out between 0.1 and 0.4 of the smaller side.
        const double a = star * 1.26 + t * 3;
        const double r = std::min(w, h) * (0.1 + 0.3 * std::fabs(std::sin(star + t * 4)));
        starPath(canvas, w / 2 + std::cos(a) * r, h / 2 + std::sin(a) * r, std::min(w, h) * 0.12, std::min(w, h) * 0.04,
                 4, a);
        useColour(c, star % 2 == 0 ? light : colour);
        cairo_fill(c);
      }
      break;
    // Paints nothing, so the canvas keeps the pixels it had.
    case Shape::blank: break;
  }
}

}  // namespace hm::assets
