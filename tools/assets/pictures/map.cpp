// The campaign map: its strips of storybook map, seen from above, whose road and shore run on from one picture to the
// next; the places that stand on it; the player's marker, the ring, finger and arrow that point; and the stage list's
// bars, difficulty frames and wanted stamp.
#include <cairo.h>

#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "assets/paint/figure.h"
#include "assets/paint/kit.h"
#include "assets/paint/marks.h"
#include "assets/pictures/painters.h"
#include "base/random.h"

namespace hm::assets {
namespace {

void fill(cairo_t* context, Colour colour) { cairo_set_source_rgba(context, colour.r, colour.g, colour.b, colour.a); }

// The shore and the road as functions of the whole strip's x, so that neighbouring pictures meet.
double shoreAt(double x, double h, double seed) {
  return h * (0.7 + 0.06 * std::sin(x * 0.004 + seed) + 0.035 * std::sin(x * 0.013 + seed * 2.3));
}
double roadAt(double x, double h, double seed) {
  return h * (0.5 + 0.12 * std::sin(x * 0.0045 + seed * 0.7) + 0.04 * std::sin(x * 0.017 + seed));
}

// One picture of a chapter's strip: meadow above, the lake below its shore, a dotted road, trees and hills.
void paintMapStrip(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width(), h = canvas.height();
  const double seed = picture.params["seed"].number(1);
  const double left = (picture.params["piece"].integer(1) - 1) * w;
  const Colour land = colourFromHex(picture.params["land"].text("8fb26a"), rgb(0x8fb26a));
  const Colour water = colourFromHex(picture.params["water"].text("2f7a8a"), rgb(0x2f7a8a));

  cairo_pattern_t* meadow = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(meadow, 0, land.lighter(-0.25).r, land.lighter(-0.25).g, land.lighter(-0.25).b);
  cairo_pattern_add_color_stop_rgb(meadow, 0.6, land.r, land.g, land.b);
  cairo_set_source(context, meadow);
  cairo_paint(context);
  cairo_pattern_destroy(meadow);

  // Far hills along the top, the farther paler.
  for (int range = 0; range < 2; ++range) {
    cairo_move_to(context, 0, 0);
    for (double x = 0; x <= w; x += 8) {
      const double gx = left + x;
      cairo_line_to(context, x,
                    h * (0.14 + 0.06 * range) + h * 0.05 * std::sin(gx * (0.006 + 0.003 * range) + seed + range));
    }
    cairo_line_to(context, w, 0);
    cairo_close_path(context);
    fill(context, land.lighter(range == 0 ? -0.45 : -0.3));
    cairo_fill(context);
  }

  // The lake with a lighter rim along its shore.
  for (int rim = 0; rim < 2; ++rim) {
    cairo_move_to(context, 0, h);
    // The last sample falls on the edge itself, where the next picture's shore begins.
    for (double x = 0; x <= w; x += 6) cairo_line_to(context, x, shoreAt(left + x, h, seed) + rim * 10);
    cairo_line_to(context, w, shoreAt(left + w, h, seed) + rim * 10);
    cairo_line_to(context, w, h);
    cairo_close_path(context);
    fill(context, rim == 0 ? rgb(0xe8d8a0) : water);
    cairo_fill(context);
  }
  Random random(static_cast<std::uint64_t>(seed * 1000 + left));
  cairo_set_line_width(context, 2);
  for (int i = 0; i < 24; ++i) {
    const double x = random.between(0, static_cast<int>(w));
    const double y = shoreAt(left + x, h, seed) + 30 + random.between(0, static_cast<int>(h * 0.2));
    if (x < 12 || x > w - 12) continue;
    cairo_set_source_rgba(context, 1, 1, 1, 0.35);
    cairo_move_to(context, x - 10, y);
    cairo_curve_to(context, x - 4, y - 4, x + 4, y - 4, x + 10, y);
    cairo_stroke(context);
  }

  // The meadow's own life: soft patches of deeper and paler grass, tufts and a scatter of flowers, so the field reads
  // as land and not as a flat sheet. Each keeps clear of the picture's edges, where the next picture would cut it.
  Random meadowRandom(static_cast<std::uint64_t>(seed * 7919 + left * 3 + 17));
  for (int i = 0; i < 9; ++i) {
    const double rx = 30 + meadowRandom.between(0, 50), ry = 10 + meadowRandom.between(0, 16);
    const double x = meadowRandom.between(static_cast<int>(rx) + 4, static_cast<int>(w - rx) - 4);
    const double y = meadowRandom.between(static_cast<int>(h * 0.24), static_cast<int>(h * 0.6));
    if (y + ry > shoreAt(left + x, h, seed) - 12) continue;
    cairo_save(context);
    cairo_translate(context, x, y);
    cairo_scale(context, rx, ry);
    cairo_arc(context, 0, 0, 1, 0, kTau);
    cairo_restore(context);
    const Colour patch = land.lighter(i % 2 == 0 ? -0.14 : 0.1);
    cairo_set_source_rgba(context, patch.r, patch.g, patch.b, 0.45);
    cairo_fill(context);
  }
  cairo_set_line_width(context, 1.4);
  for (int i = 0; i < 70; ++i) {
    const double x = meadowRandom.between(10, static_cast<int>(w) - 10);
    const double y = meadowRandom.between(static_cast<int>(h * 0.24), static_cast<int>(h * 0.68));
    if (y > shoreAt(left + x, h, seed) - 8) continue;
    const Colour blade = land.lighter(-0.45);
    cairo_set_source_rgba(context, blade.r, blade.g, blade.b, 0.7);
    cairo_move_to(context, x - 3, y - 5);
    cairo_line_to(context, x, y);
    cairo_line_to(context, x + 3, y - 5);
    cairo_move_to(context, x, y);
    cairo_line_to(context, x, y - 6);
    cairo_stroke(context);
  }
  constexpr std::array kPetals{0xf4e27aU, 0xf2f0e6U, 0xe88aa0U, 0xb8a4f0U};
  for (int i = 0; i < 40; ++i) {
    const double x = meadowRandom.between(8, static_cast<int>(w) - 8);
    const double y = meadowRandom.between(static_cast<int>(h * 0.26), static_cast<int>(h * 0.66));
    if (y > shoreAt(left + x, h, seed) - 8) continue;
    const Colour petal = rgb(kPetals[static_cast<std::size_t>(i) % kPetals.size()]);
    cairo_arc(context, x, y, 2.2, 0, kTau);
    cairo_set_source_rgba(context, petal.r, petal.g, petal.b, 0.9);
    cairo_fill(context);
  }

  // The road: a dark bed under light dashes.
  for (int layer = 0; layer < 2; ++layer) {
    // From beyond one edge to beyond the other: a stroke that ended on the edge would end square across its slope,
    // and the next picture's road would begin a few points higher or lower.
    constexpr double kBeyond = 24;
    cairo_move_to(context, -kBeyond, roadAt(left - kBeyond, h, seed));
    for (double x = 0; x <= w; x += 6) cairo_line_to(context, x, roadAt(left + x, h, seed));
    cairo_line_to(context, w + kBeyond, roadAt(left + w + kBeyond, h, seed));
    if (layer == 0) {
      cairo_set_source_rgba(context, 0.42, 0.3, 0.16, 0.8);
      cairo_set_line_width(context, 18);
    } else {
      cairo_set_source_rgba(context, 0.96, 0.88, 0.66, 0.95);
      cairo_set_line_width(context, 5);
      cairo_set_dash(context, std::array{14.0, 10.0}.data(), 2, left);
    }
    cairo_stroke(context);
    cairo_set_dash(context, nullptr, 0, 0);
  }

  // Trees on the meadow, clear of the road; the larger ones lower down, nearer the eye. None crosses the picture's
  // edge, where the next picture would cut it off along a straight line.
  for (int i = 0; i < 26; ++i) {
    const double x = random.between(10, static_cast<int>(w) - 10);
    const double y = random.between(static_cast<int>(h * 0.25), static_cast<int>(h * 0.66));
    if (std::abs(y - roadAt(left + x, h, seed)) < 40 || y > shoreAt(left + x, h, seed) - 20) continue;
    const double size = 10 + 10 * (y / h);
    if (x < size + 4 || x > w - size - 4) continue;
    cairo_arc(context, x + 3, y + size * 0.9, size * 0.7, 0, kTau);
    cairo_set_source_rgba(context, 0, 0, 0, 0.18);
    cairo_fill(context);
    // A trunk under each crown, and crowns of three greens and two kinds, so the wood does not read as one stamp.
    cairo_rectangle(context, x - size * 0.14, y + size * 0.4, size * 0.28, size * 0.7);
    fill(context, rgb(0x6a4424));
    cairo_fill(context);
    const Colour leaf = land.lighter(std::array{-0.05, -0.2, 0.08}[static_cast<std::size_t>(i) % 3]);
    if (i % 4 == 3) {
      cairo_move_to(context, x, y - size * 1.3);
      cairo_line_to(context, x + size * 0.85, y + size * 0.6);
      cairo_line_to(context, x - size * 0.85, y + size * 0.6);
      cairo_close_path(context);
      shadePath(canvas, {x - size, y - size * 1.3, 2 * size, size * 1.9},
                {leaf.lighter(-0.25), leaf.lighter(-0.6), leaf.lighter(-0.8), 2, 0.35});
      continue;
    }
    cairo_arc(context, x, y, size, 0, kTau);
    shadePath(canvas, {x - size, y - size, 2 * size, 2 * size},
              {leaf.lighter(-0.05), leaf.lighter(-0.5), leaf.lighter(-0.7), 2, 0.35});
    cairo_arc(context, x - size * 0.35, y - size * 0.4, size * 0.3, 0, kTau);
    cairo_set_source_rgba(context, 1, 1, 0.85, 0.22);
    cairo_fill(context);
  }
  // The paper's edge, darkened so the strip reads as a page.
  cairo_pattern_t* vignette = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgba(vignette, 0, 0.2, 0.1, 0.05, 0.35);
  cairo_pattern_add_color_stop_rgba(vignette, 0.12, 0.2, 0.1, 0.05, 0);
  cairo_pattern_add_color_stop_rgba(vignette, 0.9, 0.05, 0.05, 0.1, 0);
  cairo_pattern_add_color_stop_rgba(vignette, 1, 0.05, 0.05, 0.1, 0.4);
  cairo_set_source(context, vignette);
  cairo_paint(context);
  cairo_pattern_destroy(vignette);
}

// A place on the map: a grassy mound with its building; a played place flies a pennant and glows.
void paintMapNode(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const bool played = picture.params["played"].flag();
  if (played) glow(canvas, w / 2, w * 0.62, w * 0.48, rgb(0xffd878, 0.55));
  cairo_save(context);
  cairo_translate(context, w / 2, w * 0.78);
  cairo_scale(context, 1, 0.42);
  cairo_arc(context, 0, 0, w * 0.4, 0, kTau);
  cairo_restore(context);
  shadePath(canvas, {w * 0.1, w * 0.6, w * 0.8, w * 0.34}, {rgb(0x9ccc6a), rgb(0x4a7a2c), rgb(0x1e2e12), 3, 0.4});
  if (const std::optional<Mark> mark = markNamed(picture.params["mark"].text(""))) {
    drawMark(canvas, *mark, w / 2, w * 0.47, w * 0.64);
  }
  if (played) {
    cairo_set_source_rgb(context, 0.35, 0.22, 0.1);
    cairo_rectangle(context, w * 0.76, w * 0.16, w * 0.035, w * 0.5);
    cairo_fill(context);
    cairo_move_to(context, w * 0.795, w * 0.16);
    cairo_line_to(context, w * 0.97, w * 0.23);
    cairo_line_to(context, w * 0.795, w * 0.3);
    cairo_close_path(context);
    shadePath(canvas, {w * 0.79, w * 0.16, w * 0.18, w * 0.14}, {rgb(0xffe08a), rgb(0xe0a020), rgb(0x5a3a08), 2, 0.3});
  }
}

// The player's marker: a small hero with a large head and a lantern, bobbing as it walks, facing right. The picture
// is taller than it is wide and the hero stands at its foot: the marker is centred just above its stage, and the
// stage's loot icons sit above that, so the hero's head must stay under them.
void paintMapMarker(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  cairo_translate(context, 0, canvas.height() - w);
  const int frame = picture.params["frame"].integer(0);
  const double bob = std::array{0.0, -0.04, -0.06, -0.03}[static_cast<std::size_t>(frame % 4)] * w;
  cairo_save(context);
  cairo_translate(context, w / 2, w * 0.95);
  cairo_scale(context, 1, 0.3);
  cairo_arc(context, 0, 0, w * 0.26, 0, kTau);
  cairo_restore(context);
  cairo_set_source_rgba(context, 0, 0, 0, 0.3);
  cairo_fill(context);
  // Cloak.
  cairo_move_to(context, w * 0.3, w * 0.92 + bob * 0.3);
  cairo_curve_to(context, w * 0.32, w * 0.6 + bob, w * 0.4, w * 0.52 + bob, w * 0.5, w * 0.52 + bob);
  cairo_curve_to(context, w * 0.6, w * 0.52 + bob, w * 0.68, w * 0.6 + bob, w * 0.7, w * 0.92 + bob * 0.3);
  cairo_close_path(context);
  shadePath(canvas, {w * 0.3, w * 0.5, w * 0.4, w * 0.44}, {rgb(0x3a8a9a), rgb(0x12343f), rgb(0x081418), 2.5, 0.3});
  // Head and hair.
  cairo_arc(context, w * 0.5, w * 0.36 + bob, w * 0.2, 0, kTau);
  shadePath(canvas, {w * 0.3, w * 0.16, w * 0.4, w * 0.4}, {rgb(0xffe0c0), rgb(0xe8b090), rgb(0x3a1a0a), 2.5, 0.2});
  cairo_arc(context, w * 0.5, w * 0.3 + bob, w * 0.2, std::numbers::pi * 1.02, std::numbers::pi * 1.98);
  cairo_close_path(context);
  shadePath(canvas, {w * 0.3, w * 0.1, w * 0.4, w * 0.22}, {rgb(0xf0c060), rgb(0xa06a20), rgb(0x3a1a0a), 2.5, 0.3});
  // An eye on the side it faces, and the lantern held out in front.
  cairo_arc(context, w * 0.6, w * 0.38 + bob, w * 0.025, 0, kTau);
  cairo_set_source_rgb(context, 0.15, 0.08, 0.05);
  cairo_fill(context);
  glow(canvas, w * 0.8, w * 0.66 + bob, w * 0.14, rgb(0xffd878, 0.8));
  cairo_arc(context, w * 0.8, w * 0.66 + bob, w * 0.06, 0, kTau);
  shadePath(canvas, {w * 0.74, w * 0.6, w * 0.12, w * 0.12}, {rgb(0xfff0b0), rgb(0xf2a020), rgb(0x5a3a08), 2, 0.4});
}

void paintMapRing(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  glow(canvas, w / 2, w / 2, w * 0.5, rgb(0xffd878, 0.35));
  struct Circle {
    double radius, width, alpha;
  };
  for (const Circle circle : {Circle{0.42, 0.06, 1.0}, Circle{0.34, 0.02, 0.7}}) {
    cairo_arc(context, w / 2, w / 2, w * circle.radius, 0, kTau);
    cairo_set_source_rgba(context, 1, 0.85, 0.4, circle.alpha);
    cairo_set_line_width(context, w * circle.width);
    cairo_stroke(context);
  }
  (void)picture;
}

// A hand pointing up and to the left, at what lies above it.
void paintMapFinger(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  cairo_save(context);
  cairo_translate(context, w / 2, w / 2);
  cairo_rotate(context, -0.6);
  cairo_translate(context, -w / 2, -w / 2);
  drawMark(canvas, Mark::hand, w / 2, w / 2, w * 0.84);
  cairo_restore(context);
  (void)picture;
}

// A gold arrow pointing down at a place.
void paintMapArrow(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width(), h = canvas.height();
  cairo_move_to(context, w * 0.35, h * 0.05);
  cairo_line_to(context, w * 0.65, h * 0.05);
  cairo_line_to(context, w * 0.65, h * 0.5);
  cairo_line_to(context, w * 0.92, h * 0.5);
  cairo_line_to(context, w * 0.5, h * 0.95);
  cairo_line_to(context, w * 0.08, h * 0.5);
  cairo_line_to(context, w * 0.35, h * 0.5);
  cairo_close_path(context);
  shadePath(canvas, {0, 0, w, h}, {rgb(0xfff0a0), rgb(0xf0a020), rgb(0x5a2a08), 4, 0.4});
  (void)picture;
}

// A row of the stage list: a parchment bar, steel for a hard stage, amber for a wanted one.
void paintStageBar(Canvas& canvas, const Picture& picture) {
  const Box box = Box{0, 0, static_cast<double>(canvas.width()), static_cast<double>(canvas.height())}.inset(6);
  dropShadow(canvas, box, 16, 4);
  const std::string kind = picture.params["kind"].text("normal");
  Shade field = shade::parchment();
  if (kind == "hard") field = {rgb(0x5a4a6a), rgb(0x2a2034), rgb(0x100a14), 1, 0.15};
  if (kind == "wanted") field = {rgb(0xf6d488), rgb(0xd99a40), rgb(0x4a2a10), 1, 0.3};
  panel(canvas, box, {.radius = 16, .frame = 8, .field = field});
}

// A small ribbon under the word for a stage's difficulty.
void paintDifficultyFrame(Canvas& canvas, const Picture& picture) {
  const double w = canvas.width(), h = canvas.height();
  const bool hard = picture.params["kind"].text("normal") == "hard";
  ribbon(canvas, {2, 2, w - 4, h - 4}, hard ? shade::berry() : shade::teal());
}

void paintDifficultyIcon(Canvas& canvas, const Picture& picture) {
  const double w = canvas.width();
  drawMark(canvas, Mark::swords, w / 2, w / 2, w * 0.86);
  (void)picture;
}

// A round red seal with a bounty's scroll, stamped at a slant.
void paintWantedStamp(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  cairo_arc(context, w / 2, w / 2, w * 0.44, 0, kTau);
  shadePath(canvas, {0, 0, w, w}, {rgb(0xe04040), rgb(0x901820), rgb(0x400808), 3, 0.3});
  cairo_arc(context, w / 2, w / 2, w * 0.34, 0, kTau);
  cairo_set_source_rgba(context, 1, 0.9, 0.8, 0.8);
  cairo_set_line_width(context, w * 0.03);
  cairo_stroke(context);
  drawMark(canvas, Mark::scroll, w / 2, w / 2, w * 0.46);
  (void)picture;
}

constexpr std::array kPainters{
    PainterEntry{"mapStrip", paintMapStrip},
    PainterEntry{"mapNode", paintMapNode},
    PainterEntry{"mapMarker", paintMapMarker},
    PainterEntry{"mapRing", paintMapRing},
    PainterEntry{"mapFinger", paintMapFinger},
    PainterEntry{"mapArrow", paintMapArrow},
    PainterEntry{"stageBar", paintStageBar},
    PainterEntry{"difficultyFrame", paintDifficultyFrame},
    PainterEntry{"difficultyIcon", paintDifficultyIcon},
    PainterEntry{"wantedStamp", paintWantedStamp},
};

}  // namespace

std::span<const PainterEntry> mapPainters() { return kPainters; }

}  // namespace hm::assets
