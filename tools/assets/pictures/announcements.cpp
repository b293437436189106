// What the announcements and the thumbnails show inside their frames: facilities on their little islands, dragon
// souls, item icons, and the shop's one-time badge.
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>

#include "assets/paint/figure.h"
#include "assets/paint/item_marks.h"
#include "assets/paint/kit.h"
#include "assets/paint/marks.h"
#include "assets/pictures/painters.h"

namespace hm::assets {
namespace {

// A facility newly open: the building's sign standing on a floating island of turf and rock, with a lantern glow.
void paintFacility(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double h = canvas.height();
  const Colour light = colourFromHex(picture.params["light"].text(""), palette::lantern);
  glow(canvas, w / 2, h * 0.45, w * 0.48, light.withAlpha(0.55));
  // The island: rock below (darker, tapering), turf on top, both outlined.
  cairo_new_path(context);
  cairo_move_to(context, w * 0.1, h * 0.7);
  cairo_curve_to(context, w * 0.2, h * 0.92, w * 0.4, h * 0.98, w * 0.5, h * 0.98);
  cairo_curve_to(context, w * 0.6, h * 0.98, w * 0.8, h * 0.92, w * 0.9, h * 0.7);
  cairo_close_path(context);
  shadePath(canvas, {0, h * 0.7, w, h * 0.28}, {rgb(0x7a6a5a), rgb(0x2e2620), rgb(0x140e0a), 3, 0.2});
  ellipsePath(context, w / 2, h * 0.7, w * 0.42, h * 0.1);
  shadePath(canvas, {w * 0.08, h * 0.6, w * 0.84, h * 0.2}, {rgb(0x9ad070), rgb(0x3a7a2a), rgb(0x14300e), 3, 0.4});
  // The building's sign, large, standing on the turf.
  drawMark(canvas, markNamed(picture.params["mark"].text("")).value_or(Mark::house), w / 2, h * 0.44, h * 0.5);
  // Two little lanterns at the island's edge.
  for (const double x : {w * 0.2, w * 0.8}) {
    glow(canvas, x, h * 0.64, w * 0.06, rgb(0xffc050, 0.8));
    cairo_arc(context, x, h * 0.64, w * 0.018, 0, kTau);
    cairo_set_source_rgb(context, 1, 0.9, 0.6);
    cairo_fill(context);
  }
}

// A dragon soul as a cut stone: its colour from its kind, its tier in how much light it holds and the prongs of its
// setting.
void paintSoulStone(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double c = w / 2;
  const Colour colour = colourFromHex(picture.params["hue"].text(""), rgb(0x5ab0e0));
  const int tier = std::clamp(picture.params["tier"].integer(1), 1, 3);
  glow(canvas, c, c, w * (0.3 + tier * 0.06), colour.lighter(0.4).withAlpha(0.35 + tier * 0.15));
  gemPath(canvas, c, c, w * 0.62, w * 0.62);
  shadePath(canvas, {0, c - w * 0.31, w, w * 0.62},
            {colour.lighter(0.5), colour.lighter(-0.5), colour.lighter(-0.8), 2.5, 0.35});
  // The facets.
  cairo_set_line_width(context, 1.2);
  cairo_set_source_rgba(context, 1, 1, 1, 0.55);
  cairo_move_to(context, c - w * 0.31, c - w * 0.11);
  cairo_line_to(context, c + w * 0.31, c - w * 0.11);
  cairo_move_to(context, c - w * 0.12, c - w * 0.31);
  cairo_line_to(context, c - w * 0.05, c - w * 0.11);
  cairo_line_to(context, c, c + w * 0.31);
  cairo_move_to(context, c + w * 0.12, c - w * 0.31);
  cairo_line_to(context, c + w * 0.05, c - w * 0.11);
  cairo_line_to(context, c, c + w * 0.31);
  cairo_stroke(context);
  // The dragon's eye inside.
  ellipsePath(context, c, c - w * 0.02, w * 0.025, w * 0.1);
  cairo_set_source_rgba(context, 0.05, 0.02, 0.05, 0.75);
  cairo_fill(context);
  for (int spark = 0; spark < tier; ++spark) {
    const double angle = -std::numbers::pi / 2 + (spark - (tier - 1) / 2.0) * 0.9;
    starPath(canvas, c + w * 0.38 * std::cos(angle), c + w * 0.38 * std::sin(angle), w * 0.09, w * 0.02, 4);
    cairo_set_source_rgba(context, 1, 0.98, 0.85, 0.95);
    cairo_fill(context);
  }
}

// The first and the second dragon soul found: a stone in a claw setting; the second turns and has a twin.
void paintDragonSoul(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double c = w / 2;
  const bool second = picture.params["second"].flag();
  glow(canvas, c, c, w * 0.5, rgb(0x90d8ff, 0.55));
  const auto stone = [&](double cx, double cy, double size, Colour colour, double turn) {
    cairo_save(context);
    cairo_translate(context, cx, cy);
    cairo_rotate(context, turn);
    cairo_translate(context, -cx, -cy);
    for (int claw = 0; claw < 3; ++claw) {
      const double angle = std::numbers::pi / 2 + (claw - 1) * 0.9;
      cairo_new_path(context);
      cairo_move_to(context, cx + size * 0.2 * std::cos(angle - 0.5), cy + size * 0.2 * std::sin(angle - 0.5));
      cairo_curve_to(context, cx + size * 0.6 * std::cos(angle), cy + size * 0.6 * std::sin(angle),
                     cx + size * 0.62 * std::cos(angle - 0.3), cy + size * 0.62 * std::sin(angle - 0.3),
                     cx + size * 0.45 * std::cos(angle - 0.55), cy + size * 0.45 * std::sin(angle - 0.55));
      cairo_close_path(context);
      shadePath(canvas, {cx - size * 0.6, cy - size * 0.6, size * 1.2, size * 1.2}, shade::brass());
    }
    gemPath(canvas, cx, cy, size * 0.8, size * 0.8);
    shadePath(canvas, {cx - size * 0.4, cy - size * 0.4, size * 0.8, size * 0.8},
              {colour.lighter(0.5), colour.lighter(-0.5), colour.lighter(-0.8), 2.5, 0.4});
    ellipsePath(context, cx, cy - size * 0.05, size * 0.03, size * 0.13);
    cairo_set_source_rgba(context, 0.05, 0.02, 0.05, 0.75);
    cairo_fill(context);
    cairo_restore(context);
  };
  if (second) {
    stone(c - w * 0.15, c + w * 0.05, w * 0.5, rgb(0xe070a0), -0.35);
    stone(c + w * 0.15, c - w * 0.05, w * 0.55, rgb(0x5ab0e0), 0.35);
  } else {
    stone(c, c, w * 0.7, rgb(0x5ab0e0), 0);
  }
  starPath(canvas, w * 0.78, w * 0.22, w * 0.08, w * 0.018, 4);
  cairo_set_source_rgba(context, 1, 1, 1, 0.95);
  cairo_fill(context);
}

// A soul stone's crystal: a tall six-sided gem that fills the picture, each facet its own shade of the stone's
// colour (amber for the rarest, deep blue, then sky blue), with a light of its own behind it so that it reads at
// the thumbnail's small size.
void paintStoneCrystal(Canvas& canvas, std::string_view cut) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const Colour body = cut == "amber" ? rgb(0xf0a030) : cut == "sky" ? rgb(0x5ac0f0) : rgb(0x3a7ae0);
  glow(canvas, w / 2, w * 0.5, w * 0.42, body.lighter(0.6).withAlpha(0.7));
  const double cx = w / 2, top = w * 0.14, bottom = w * 0.88, half = w * 0.24;
  const double upper = top + (bottom - top) * 0.3, lower = top + (bottom - top) * 0.7;
  const std::array<std::pair<double, double>, 6> rim{
      {{cx, top}, {cx + half, upper}, {cx + half, lower}, {cx, bottom}, {cx - half, lower}, {cx - half, upper}}};
  // The facets meet a little left of the middle and high, where the light falls from.
  const std::pair<double, double> heart{cx - half * 0.18, top + (bottom - top) * 0.42};
  static constexpr std::array<double, 6> kShades{0.55, 0.2, -0.25, -0.5, -0.2, 0.35};
  for (std::size_t i = 0; i < rim.size(); ++i) {
    const auto [x1, y1] = rim[i];
    const auto [x2, y2] = rim[(i + 1) % rim.size()];
    cairo_new_path(context);
    cairo_move_to(context, heart.first, heart.second);
    cairo_line_to(context, x1, y1);
    cairo_line_to(context, x2, y2);
    cairo_close_path(context);
    const Colour shade = body.lighter(kShades[i]);
    cairo_set_source_rgba(context, shade.r, shade.g, shade.b, 1);
    cairo_fill_preserve(context);
    cairo_set_source_rgba(context, 1, 1, 1, 0.25);
    cairo_set_line_width(context, w * 0.012);
    cairo_stroke(context);
  }
  cairo_new_path(context);
  for (const auto& [x, y] : rim) cairo_line_to(context, x, y);
  cairo_close_path(context);
  const Colour edge = body.lighter(-0.75);
  cairo_set_source_rgba(context, edge.r, edge.g, edge.b, 1);
  cairo_set_line_width(context, w * 0.035);
  cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(context);
  // A glint on the upper left facet.
  glow(canvas, cx - half * 0.45, upper - w * 0.02, w * 0.08, rgb(0xffffff).withAlpha(0.9));
}

// An item: its sign, drawn at its grade, over a plate that takes the grade's colour (the frame drawn over it says
// the same).
void paintItemIcon(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  static const std::array<Colour, 4> kPlates{rgb(0x8a6a4a), rgb(0x3f7a3a), rgb(0x2f5f9a), rgb(0x7a3f9a)};
  const int grade = std::clamp(picture.params["grade"].integer(1), 1, static_cast<int>(kPlates.size()));
  const Colour plate = kPlates[static_cast<std::size_t>(grade - 1)];
  // A hero's soul stones are shown without the items' frame, so their picture is cut like a gem, with a faceted
  // rim of its own.
  const int number = std::atoi(picture.params["no"].text("0").c_str());
  const bool stone = number >= 70000 && number < 80000;
  const double cut = w * 0.2;
  const auto octagon = [&](double inset) {
    const double a = inset, b = w - inset, c = cut + inset * 0.4;
    cairo_new_path(context);
    cairo_move_to(context, a + c, a);
    cairo_line_to(context, b - c, a);
    cairo_line_to(context, b, a + c);
    cairo_line_to(context, b, b - c);
    cairo_line_to(context, b - c, b);
    cairo_line_to(context, a + c, b);
    cairo_line_to(context, a, b - c);
    cairo_line_to(context, a, a + c);
    cairo_close_path(context);
  };
  if (stone) {
    octagon(w * 0.02);
    cairo_clip(context);
  }
  cairo_pattern_t* back = cairo_pattern_create_radial(w / 2, w * 0.4, 0, w / 2, w / 2, w * 0.7);
  addStop(back, 0, plate.lighter(0.45));
  addStop(back, 1, plate.lighter(-0.55));
  cairo_set_source(context, back);
  cairo_paint(context);
  cairo_pattern_destroy(back);
  if (!stone) {
    // The table's check refuses an item without a sign it can draw; a chest stands in for one all the same.
    const Mark mark = markNamed(picture.params["mark"].text("")).value_or(Mark::chest);
    drawItemMark(canvas, mark, w / 2, w / 2, w * 0.76, grade);
    // A recipe carries the small sign of what it makes, at the recipe's own grade.
    if (const std::optional<Mark> made = markNamed(picture.params["of"].text("")))
      drawItemMark(canvas, *made, w / 2, w * 0.5, w * 0.4, grade);
    return;
  }
  paintStoneCrystal(canvas, picture.params["cut"].text("deep"));
  const auto rim = [&](double width, Colour colour) {
    octagon(w * 0.05);
    cairo_set_source_rgba(context, colour.r, colour.g, colour.b, colour.a);
    cairo_set_line_width(context, width);
    cairo_stroke(context);
  };
  rim(w * 0.08, plate.lighter(-0.7));
  rim(w * 0.045, plate.lighter(0.55));
  octagon(w * 0.1);
  cairo_set_source_rgba(context, 1, 1, 1, 0.55);
  cairo_set_line_width(context, w * 0.012);
  cairo_stroke(context);
}

// "Only once" in the gem shop: a gold tag with the words in the player's language.
void paintOnceBadge(Canvas& canvas, const Picture& picture) {
  const double w = canvas.width();
  const double h = canvas.height();
  ribbon(canvas, {4, h * 0.2, w - 8, h * 0.62}, shade::berry());
  lettering(canvas, labelOf(picture), w / 2, h * 0.5,
            {.font = fontFor(picture),
             .size = h * 0.36,
             .top = rgb(0xfffbe0),
             .bottom = rgb(0xf2c14e),
             .outline = rgb(0x3a0a10),
             .outlineWidth = h * 0.05,
             .maxWidth = w * 0.64});
}

constexpr std::array kPainters{
    PainterEntry{"facility", paintFacility},     PainterEntry{"soulStone", paintSoulStone},
    PainterEntry{"dragonSoul", paintDragonSoul}, PainterEntry{"itemIcon", paintItemIcon},
    PainterEntry{"onceBadge", paintOnceBadge},
};

}  // namespace

std::span<const PainterEntry> announcementPainters() { return kPainters; }

}  // namespace hm::assets
