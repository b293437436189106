// The crusade's map: a country of fields, woods and a river drawn across three screens that join edge to edge, and
// the road through its places, and the mist that hides the places beyond the current one, thick at its middle and
// thinning toward its left edge.
#include <cairo.h>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "assets/paint/kit.h"
#include "assets/pictures/painters.h"
#include "base/json.h"

namespace hm::assets {
namespace {

// One smooth height along the whole map, so that the screens meet.
double rise(double x, double seed) {
  return std::sin(x * 0.005 + seed) * 0.5 + std::sin(x * 0.013 + seed * 1.7) * 0.3 + std::sin(x * 0.031 + seed) * 0.2;
}

// The crusade's road through its places, given in map points (x across all three screens, y as the places stand),
// from the village on the first screen's shore to the last place: a trodden band with a dashed middle, a plank
// bridge where it meets the river, so the first look already reads as a way that goes on into the mist.
std::vector<std::array<double, 2>> routePixels(const Json& route, double offset) {
  std::vector<std::array<double, 2>> points;
  for (const Json& point : route.items()) {
    if (point.size() == 2) points.push_back({point.at(0).number(0) * 2 - offset, point.at(1).number(0) * 2});
  }
  return points;
}

// A point of the smooth curve through `p` between p[i] and p[i + 1], at t from 0 to 1.
std::array<double, 2> along(const std::vector<std::array<double, 2>>& p, std::size_t i, double t) {
  const auto& a = p[i == 0 ? 0 : i - 1];
  const auto& b = p[i];
  const auto& c = p[i + 1];
  const auto& d = p[std::min(i + 2, p.size() - 1)];
  std::array<double, 2> out{};
  for (std::size_t k = 0; k < 2; ++k) {
    out[k] = 0.5 * (2 * b[k] + (-a[k] + c[k]) * t + (2 * a[k] - 5 * b[k] + 4 * c[k] - d[k]) * t * t +
                    (-a[k] + 3 * b[k] - 3 * c[k] + d[k]) * t * t * t);
  }
  return out;
}

double riverY(double x, double offset, double h) { return h * 0.55 + rise(x + offset, 4.2) * h * 0.12; }

void tracePath(cairo_t* context, const std::vector<std::array<double, 2>>& points) {
  cairo_move_to(context, points[0][0], points[0][1]);
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    for (int s = 1; s <= 16; ++s) {
      const auto at = along(points, i, s / 16.0);
      cairo_line_to(context, at[0], at[1]);
    }
  }
}

void drawVillage(cairo_t* context, double x, double y) {
  // Two cottages with lit windows, where the crusade sets out.
  for (int k = 0; k < 2; ++k) {
    const double cx = x + k * 46, cy = y - k * 22;
    cairo_rectangle(context, cx - 18, cy - 16, 36, 28);
    cairo_set_source_rgb(context, 0.55, 0.40, 0.26);
    cairo_fill_preserve(context);
    cairo_set_source_rgb(context, 0.20, 0.12, 0.07);
    cairo_set_line_width(context, 3);
    cairo_stroke(context);
    cairo_move_to(context, cx - 24, cy - 14);
    cairo_line_to(context, cx, cy - 38);
    cairo_line_to(context, cx + 24, cy - 14);
    cairo_close_path(context);
    cairo_set_source_rgb(context, 0.62, 0.22, 0.20);
    cairo_fill_preserve(context);
    cairo_set_source_rgb(context, 0.20, 0.12, 0.07);
    cairo_stroke(context);
    cairo_rectangle(context, cx - 6, cy - 6, 12, 10);
    cairo_set_source_rgb(context, 1.0, 0.85, 0.47);
    cairo_fill(context);
  }
}

void drawRoute(cairo_t* context, const Json& route, double offset, double h) {
  const auto points = routePixels(route, offset);
  if (points.size() < 2) return;
  if (offset == 0) drawVillage(context, 26, points[0][1] - 44);
  cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
  tracePath(context, points);
  cairo_set_line_width(context, 26);
  cairo_set_source_rgba(context, 0.30, 0.22, 0.12, 0.85);
  cairo_stroke_preserve(context);
  cairo_set_line_width(context, 18);
  cairo_set_source_rgb(context, 0.78, 0.66, 0.44);
  cairo_stroke_preserve(context);
  cairo_set_line_width(context, 4);
  const double dash[] = {14, 14};
  cairo_set_dash(context, dash, 2, 0);
  cairo_set_source_rgba(context, 0.55, 0.42, 0.24, 0.9);
  cairo_stroke(context);
  cairo_set_dash(context, nullptr, 0, 0);
  // Planks where the road crosses the river.
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    auto last = points[i];
    for (int s = 1; s <= 64; ++s) {
      const auto at = along(points, i, s / 64.0);
      const double before = last[1] - riverY(last[0], offset, h), after = at[1] - riverY(at[0], offset, h);
      if ((before < 0) != (after < 0) && at[0] > -40 && at[0] < 680) {
        const double angle = std::atan2(at[1] - last[1], at[0] - last[0]);
        cairo_save(context);
        cairo_translate(context, at[0], at[1]);
        cairo_rotate(context, angle);
        cairo_rectangle(context, -30, -20, 60, 40);
        cairo_set_source_rgb(context, 0.45, 0.30, 0.16);
        cairo_fill_preserve(context);
        cairo_set_source_rgb(context, 0.22, 0.13, 0.06);
        cairo_set_line_width(context, 3);
        cairo_stroke(context);
        for (int plank = -2; plank <= 2; ++plank) {
          cairo_move_to(context, plank * 12, -20);
          cairo_line_to(context, plank * 12, 20);
        }
        cairo_stroke(context);
        cairo_restore(context);
      }
      last = at;
    }
  }
}

void paintCrusadeMap(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double h = canvas.height();
  const double offset = (picture.params["part"].number(1) - 1) * w;
  // The ground, a meadow darkening to the south.
  cairo_pattern_t* ground = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(ground, 0, 0.36, 0.52, 0.30);
  cairo_pattern_add_color_stop_rgb(ground, 1, 0.18, 0.30, 0.18);
  cairo_set_source(context, ground);
  cairo_paint(context);
  cairo_pattern_destroy(ground);
  // Far hills along the top.
  cairo_move_to(context, 0, 0);
  for (double x = 0; x <= w; x += 8) cairo_line_to(context, x, h * 0.16 + rise(x + offset, 1.3) * h * 0.05);
  cairo_line_to(context, w, 0);
  cairo_close_path(context);
  cairo_set_source_rgb(context, 0.26, 0.36, 0.30);
  cairo_fill(context);
  // The river winding from screen to screen.
  cairo_set_line_width(context, h * 0.035);
  cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
  for (double x = 0; x <= w; x += 6) {
    const double y = h * 0.55 + rise(x + offset, 4.2) * h * 0.12;
    if (x == 0)
      cairo_move_to(context, x, y);
    else
      cairo_line_to(context, x, y);
  }
  cairo_set_source_rgb(context, 0.28, 0.50, 0.68);
  cairo_stroke(context);
  // Woods: clumps of dark crowns placed by the map's x, so the same wood never breaks at an edge.
  for (int k = 0; k < 40; ++k) {
    const double mapX = std::fmod(k * 173.0 + 37, 3 * w);
    const double x = mapX - offset;
    if (x < -40 || x > w + 40) continue;
    const double y = h * (0.25 + std::fmod(k * 0.137, 0.6));
    for (int t = 0; t < 4; ++t) {
      ellipsePath(context, x + t * 14 - 20, y + (t % 2) * 8, 16, 14);
      cairo_set_source_rgba(context, 0.12, 0.26, 0.14, 0.9);
      cairo_fill(context);
    }
  }
  drawRoute(context, picture.params["route"], offset, h);
}
// Mist off the lake at dusk: a slate-blue bank, never a white one, rolled into billows of lighter and darker grey,
// with long wisps drifting across it. It hides what lies beyond, yet reads as weather over the land.
void paintFog(Canvas& canvas, const Picture&) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double h = canvas.height();
  // The thin edge is wide enough that the road and the next place show through it as shapes in the mist.
  cairo_pattern_t* veil = cairo_pattern_create_linear(0, 0, w * 0.6, 0);
  cairo_pattern_add_color_stop_rgba(veil, 0, 0.34, 0.42, 0.52, 0);
  cairo_pattern_add_color_stop_rgba(veil, 0.55, 0.34, 0.42, 0.52, 0.55);
  cairo_pattern_add_color_stop_rgba(veil, 1, 0.30, 0.37, 0.47, 0.93);
  cairo_set_source(context, veil);
  cairo_rectangle(context, 0, 0, w, h);
  cairo_fill(context);
  cairo_pattern_destroy(veil);
  // Billows: shadowed hollows first, lit crowns over them, denser away from the soft edge.
  for (int k = 0; k < 26; ++k) {
    const double x = w * (0.3 + std::fmod(k * 0.383, 0.7));
    const double y = h * std::fmod(k * 0.271 + 0.05, 1.0);
    const double r = w * (0.14 + 0.06 * std::fmod(k * 0.57, 1.0));
    glow(canvas, x + r * 0.2, y + r * 0.25, r, rgb(0x2a3442, 0.35));
    glow(canvas, x, y, r * 0.8, rgb(0x8e9cae, 0.4));
  }
  // Along the soft edge the bank breaks into rounded puffs.
  for (int k = 0; k < 14; ++k) {
    const double y = h * (k + 0.5) / 14;
    glow(canvas, w * 0.38 + std::sin(k * 1.9) * w * 0.07, y, w * 0.16, rgb(0x7a889a, 0.32));
  }
  // Wisps drifting across, thin and pale.
  for (int k = 0; k < 9; ++k) {
    const double y = h * (0.06 + k * 0.11), x = w * (0.55 + 0.15 * std::sin(k * 2.7));
    cairo_save(context);
    cairo_translate(context, x, y);
    cairo_scale(context, w * 0.4, h * 0.03);
    cairo_pattern_t* wisp = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(wisp, 0, 0.72, 0.78, 0.86, 0.22);
    cairo_pattern_add_color_stop_rgba(wisp, 1, 0.72, 0.78, 0.86, 0);
    cairo_set_source(context, wisp);
    cairo_arc(context, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_fill(context);
    cairo_pattern_destroy(wisp);
    cairo_restore(context);
  }
}

constexpr std::array kPainters{PainterEntry{"crusadeMap", paintCrusadeMap}, PainterEntry{"fog", paintFog}};

}  // namespace

std::span<const PainterEntry> crusadePainters() { return kPainters; }

}  // namespace hm::assets
