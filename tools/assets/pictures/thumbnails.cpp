// The square thumbnails of heroes and items: frames in the colour of their grade, the attribute badges, the dragon
// soul's setting, the player icon's frame and level plate, and a hero's face for a thumbnail.
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "assets/paint/figure.h"
#include "assets/paint/kit.h"
#include "assets/pictures/painters.h"

namespace hm::assets {
namespace {

// The metal of each grade, weakest first: bronze, green, blue, purple, orange, and the lantern red of the rarest.
struct Grade {
  Colour light, mid, dark, gem;
};

Grade gradeOf(int grade) {
  static constexpr std::array<Grade, 6> kGrades{{
      {rgb(0xf0d6a8), rgb(0xa8784a), rgb(0x3e2412), rgb(0xe0c090)},
      {rgb(0xc8f0a0), rgb(0x5fa83a), rgb(0x1c3d10), rgb(0xa8ff80)},
      {rgb(0xb8e4ff), rgb(0x3a7fc8), rgb(0x0f2a4a), rgb(0x90d8ff)},
      {rgb(0xe8c8ff), rgb(0x9a5ad0), rgb(0x331650), rgb(0xf0a0ff)},
      {rgb(0xffe0a0), rgb(0xe08a28), rgb(0x4a2408), rgb(0xffd060)},
      {rgb(0xffd0c0), rgb(0xd83a3a), rgb(0x4a0a10), rgb(0xfff0a0)},
  }};
  return kGrades[static_cast<std::size_t>(std::clamp(grade, 1, 6) - 1)];
}

Shade metalShade(const Grade& grade, double outline) { return {grade.light, grade.mid, grade.dark, outline, 0.5}; }

// A square ring: the outer rounded square minus the inner one, filled with the grade's metal.
void squareRing(Canvas& canvas, Box outer, double band, double radius, const Shade& shade) {
  cairo_t* context = canvas.context();
  cairo_new_path(context);
  roundedBox(canvas, outer, radius);
  roundedBox(canvas, outer.inset(band), std::max(2.0, radius - band));
  cairo_set_fill_rule(context, CAIRO_FILL_RULE_EVEN_ODD);
  shadePath(canvas, outer, shade);
  cairo_set_fill_rule(context, CAIRO_FILL_RULE_WINDING);
  // The inner edge is cut a little deeper: a dark line where the picture meets the frame.
  roundedBox(canvas, outer.inset(band), std::max(2.0, radius - band));
  cairo_set_source_rgba(context, 0, 0, 0, 0.55);
  cairo_set_line_width(context, std::max(1.0, band * 0.18));
  cairo_stroke(context);
}

// A hero's quality (1 to 12) comes in bands that share a colour, as its name does: plain 1, green 2 and 3, blue 4 to
// 6, purple 7 to 11, orange 12. Returns the band's metal and the step within it (the name's "+1" and so on).
struct QualityBand {
  int metal, plus;
};

QualityBand qualityBand(int quality) {
  static constexpr std::array<std::pair<int, int>, 5> kBands{{{1, 1}, {2, 2}, {4, 3}, {7, 4}, {12, 5}}};
  const int q = std::clamp(quality, 1, 12);
  QualityBand band{1, 0};
  for (const auto& [first, metal] : kBands) {
    if (q >= first) band = {metal, q - first};
  }
  return band;
}

// A hero's frame: the metal of its quality's band with a stone at each corner; each higher band adds ornament, and
// the step within a band shows as small gems along the bottom edge, so that a quality up always changes the frame.
// The picture inside is 50 points and the frame is drawn at 0.21, so the band stays thin.
void paintHeroFrame(Canvas& canvas, const Picture& picture) {
  const QualityBand quality = qualityBand(picture.params["grade"].integer(1));
  const Grade grade = gradeOf(quality.metal);
  const double w = canvas.width();
  const double band = w * 0.075;
  const Box outer{2, 2, w - 4, w - 4};
  squareRing(canvas, outer, band, w * 0.1, metalShade(grade, 3));
  // Corner stones, bigger from the blue band.
  const double stone = w * (quality.metal >= 3 ? 0.075 : 0.055);
  for (const auto& [x, y] : {std::pair{outer.x + band / 2, outer.y + band / 2},
                             {outer.x + outer.w - band / 2, outer.y + band / 2},
                             {outer.x + band / 2, outer.y + outer.h - band / 2},
                             {outer.x + outer.w - band / 2, outer.y + outer.h - band / 2}}) {
    cairo_arc(canvas.context(), x, y, stone, 0, kTau);
    shadePath(canvas, {x - stone, y - stone, 2 * stone, 2 * stone}, metalShade(grade, 2));
    gemPath(canvas, x, y, stone * 1.1, stone);
    shadePath(canvas, {x - stone / 2, y - stone / 2, stone, stone},
              {grade.gem.lighter(0.5), grade.gem.lighter(-0.4), grade.dark, 1, 0.6});
  }
  // From the green band a crest rides the top edge, eight-pointed from the purple; the orange adds one below.
  if (quality.metal >= 2) {
    starPath(canvas, w / 2, outer.y + band / 2, band * 0.9, band * 0.4, quality.metal >= 4 ? 8 : 4);
    shadePath(canvas, {w / 2 - band, outer.y - band / 2, 2 * band, 2 * band}, metalShade(grade, 2));
  }
  const double bottom = outer.y + outer.h - band / 2;
  if (quality.metal >= 5) {
    starPath(canvas, w / 2, bottom, band * 0.9, band * 0.4, 8);
    shadePath(canvas, {w / 2 - band, bottom - band, 2 * band, 2 * band}, metalShade(grade, 2));
  }
  // The steps are lantern gold on every metal, so that one can be counted against two at thumbnail size.
  const double gem = band * 0.6, gap = band * 1.5;
  for (int n = 0; n < quality.plus; ++n) {
    const double x = w / 2 + (n - (quality.plus - 1) / 2.0) * gap;
    gemPath(canvas, x, bottom, gem * 2, gem * 1.8);
    shadePath(canvas, {x - gem, bottom - gem, 2 * gem, 2 * gem},
              {rgb(0xfff0b0), rgb(0xe0a830), rgb(0x4a2a08), 1.5, 0.6});
  }
}

// An item's frame: the same family with a lighter band and rivets instead of stones.
void paintItemFrame(Canvas& canvas, const Picture& picture) {
  const Grade grade = gradeOf(picture.params["grade"].integer(1));
  const double w = canvas.width();
  const double band = w * 0.06;
  const Box outer{2, 2, w - 4, w - 4};
  squareRing(canvas, outer, band, w * 0.14, metalShade(grade, 3));
  cairo_t* context = canvas.context();
  for (int side = 0; side < 4; ++side) {
    for (const double along : {0.3, 0.7}) {
      const double x =
          side % 2 == 0 ? outer.x + outer.w * along : (side == 1 ? outer.x + outer.w - band / 2 : outer.x + band / 2);
      const double y =
          side % 2 == 1 ? outer.y + outer.h * along : (side == 0 ? outer.y + band / 2 : outer.y + outer.h - band / 2);
      cairo_arc(context, x, y, band * 0.22, 0, kTau);
      shadePath(canvas, {x - band * 0.22, y - band * 0.22, band * 0.44, band * 0.44},
                {grade.light.lighter(0.5), grade.dark, grade.dark, 1, 0.5});
    }
  }
}

void flamePath(cairo_t* context, double cx, double cy, double s) {
  cairo_new_path(context);
  cairo_move_to(context, cx, cy - s);
  cairo_curve_to(context, cx + s * 0.5, cy - s * 0.4, cx + s * 0.8, cy, cx + s * 0.6, cy + s * 0.5);
  cairo_curve_to(context, cx + s * 0.4, cy + s * 0.9, cx - s * 0.4, cy + s * 0.9, cx - s * 0.6, cy + s * 0.5);
  cairo_curve_to(context, cx - s * 0.8, cy, cx - s * 0.3, cy - s * 0.3, cx, cy - s);
  cairo_close_path(context);
}

void dropPath(cairo_t* context, double cx, double cy, double s) {
  cairo_new_path(context);
  cairo_move_to(context, cx, cy - s);
  cairo_curve_to(context, cx + s * 0.3, cy - s * 0.4, cx + s * 0.7, cy, cx + s * 0.7, cy + s * 0.35);
  cairo_arc(context, cx, cy + s * 0.35, s * 0.7, 0, std::numbers::pi);
  cairo_curve_to(context, cx - s * 0.7, cy, cx - s * 0.3, cy - s * 0.4, cx, cy - s);
  cairo_close_path(context);
}

void leafPath(cairo_t* context, double cx, double cy, double s) {
  cairo_new_path(context);
  cairo_move_to(context, cx - s * 0.8, cy + s * 0.8);
  cairo_curve_to(context, cx - s * 0.8, cy - s * 0.3, cx - s * 0.1, cy - s, cx + s * 0.85, cy - s * 0.85);
  cairo_curve_to(context, cx + s, cy + s * 0.1, cx + s * 0.2, cy + s * 0.85, cx - s * 0.8, cy + s * 0.8);
  cairo_close_path(context);
}

void mountainPath(cairo_t* context, double cx, double cy, double s) {
  cairo_new_path(context);
  cairo_move_to(context, cx - s, cy + s * 0.7);
  cairo_line_to(context, cx - s * 0.3, cy - s * 0.8);
  cairo_line_to(context, cx + s * 0.05, cy - s * 0.1);
  cairo_line_to(context, cx + s * 0.35, cy - s * 0.45);
  cairo_line_to(context, cx + s, cy + s * 0.7);
  cairo_close_path(context);
}

void moonPath(cairo_t* context, double cx, double cy, double s) {
  cairo_new_path(context);
  cairo_arc(context, cx, cy, s * 0.85, 0.35 * std::numbers::pi, 1.65 * std::numbers::pi);
  cairo_arc_negative(context, cx + s * 0.4, cy - s * 0.1, s * 0.7, 1.45 * std::numbers::pi, 0.55 * std::numbers::pi);
  cairo_close_path(context);
}

// The attribute badge: a small medallion with its sign in the upper left of a clear square. The thumbnail mirrors
// it, so on screen it sits in the upper right, clear of the level digits.
void paintTypeBadge(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double r = w * 0.17;
  const double cx = w * 0.2;
  const double cy = w * 0.2;
  struct Sign {
    Colour face;
    Shade mark;
  };
  const int attribute = picture.params["attribute"].integer(1);
  static const std::array<Sign, 6> kSigns{{
      {rgb(0x5a1010), {rgb(0xffe070), rgb(0xe0401c), rgb(0x3a0804), 1.5, 0.3}},
      {rgb(0x0f2a4a), {rgb(0xc8f0ff), rgb(0x2a7ae0), rgb(0x081a3a), 1.5, 0.4}},
      {rgb(0x123a20), {rgb(0xd0ffb0), rgb(0x3a9a40), rgb(0x0a2a10), 1.5, 0.4}},
      {rgb(0x3a2410), {rgb(0xf0d0a0), rgb(0x9a6a30), rgb(0x2a1806), 1.5, 0.4}},
      {rgb(0x4a3a10), {rgb(0xfffbe0), rgb(0xf2c14e), rgb(0x4a3008), 1.5, 0.5}},
      {rgb(0x1a0e2a), {rgb(0xe8c8ff), rgb(0x7a3ab0), rgb(0x12061e), 1.5, 0.4}},
  }};
  const Sign& sign = kSigns[static_cast<std::size_t>(std::clamp(attribute, 1, 6) - 1)];
  cairo_arc(context, cx, cy + 1.5, r, 0, kTau);
  cairo_set_source_rgba(context, 0, 0, 0, 0.45);
  cairo_fill(context);
  cairo_arc(context, cx, cy, r, 0, kTau);
  shadePath(canvas, {cx - r, cy - r, 2 * r, 2 * r}, shade::brass());
  cairo_arc(context, cx, cy, r * 0.78, 0, kTau);
  shadePath(canvas, {cx - r, cy - r, 2 * r, 2 * r},
            {sign.face.lighter(0.2), sign.face.lighter(-0.3), sign.face.lighter(-0.6), 1, 0.25});
  const double s = r * 0.55;
  switch (attribute) {
    case 2: dropPath(context, cx, cy - s * 0.1, s); break;
    case 3: leafPath(context, cx, cy, s); break;
    case 4: mountainPath(context, cx, cy, s); break;
    case 5: starPath(canvas, cx, cy, s * 1.05, s * 0.45, 8); break;
    case 6: moonPath(context, cx, cy, s); break;
    default: flamePath(context, cx, cy + s * 0.1, s); break;
  }
  shadePath(canvas, {cx - s, cy - s, 2 * s, 2 * s}, sign.mark);
}

// Behind a dragon soul: a dark round well with a faint ring of runes.
void paintSoulBack(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double c = w / 2;
  cairo_arc(context, c, c, w * 0.46, 0, kTau);
  cairo_pattern_t* well = cairo_pattern_create_radial(c, c * 0.9, 0, c, c, w * 0.46);
  cairo_pattern_add_color_stop_rgb(well, 0, 0.2, 0.28, 0.42);
  cairo_pattern_add_color_stop_rgb(well, 1, 0.04, 0.05, 0.1);
  cairo_set_source(context, well);
  cairo_fill(context);
  cairo_pattern_destroy(well);
  cairo_set_line_width(context, 1.2);
  for (int rune = 0; rune < 16; ++rune) {
    const double angle = rune * kTau / 16;
    const double x = c + w * 0.38 * std::cos(angle);
    const double y = c + w * 0.38 * std::sin(angle);
    cairo_set_source_rgba(context, 0.6, 0.85, 1, 0.35);
    cairo_move_to(context, x - 2, y - 3);
    cairo_line_to(context, x + 2, y);
    cairo_line_to(context, x - 2, y + 3);
    cairo_stroke(context);
  }
  (void)picture;
}

// Over a dragon soul: a brass ring with four claws that hold the stone.
void paintSoulFrame(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double c = w / 2;
  cairo_new_path(context);
  cairo_arc(context, c, c, w * 0.48, 0, kTau);
  cairo_arc_negative(context, c, c, w * 0.41, kTau, 0);
  shadePath(canvas, {0, 0, w, w}, shade::brass());
  for (int claw = 0; claw < 4; ++claw) {
    const double angle = std::numbers::pi / 4 + claw * kTau / 4;
    const double x = c + w * 0.42 * std::cos(angle);
    const double y = c + w * 0.42 * std::sin(angle);
    cairo_new_path(context);
    cairo_move_to(context, x + w * 0.06 * std::cos(angle + 1.6), y + w * 0.06 * std::sin(angle + 1.6));
    cairo_line_to(context, x - w * 0.1 * std::cos(angle), y - w * 0.1 * std::sin(angle));
    cairo_line_to(context, x + w * 0.06 * std::cos(angle - 1.6), y + w * 0.06 * std::sin(angle - 1.6));
    cairo_close_path(context);
    shadePath(canvas, {x - w * 0.08, y - w * 0.08, w * 0.16, w * 0.16}, shade::gold());
  }
  (void)picture;
}

// The plate under a player's level, at the icon's upper left: a little shield, teal or (for patrons) plum and gold.
void paintLevelFrame(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double h = canvas.height();
  const bool patron = picture.params["vip"].flag();
  cairo_new_path(context);
  cairo_move_to(context, w * 0.08, h * 0.1);
  cairo_line_to(context, w * 0.92, h * 0.1);
  cairo_line_to(context, w * 0.92, h * 0.55);
  cairo_curve_to(context, w * 0.92, h * 0.8, w * 0.7, h * 0.92, w * 0.5, h * 0.97);
  cairo_curve_to(context, w * 0.3, h * 0.92, w * 0.08, h * 0.8, w * 0.08, h * 0.55);
  cairo_close_path(context);
  shadePath(canvas, {0, 0, w, h}, patron ? shade::gold() : shade::brass());
  cairo_new_path(context);
  cairo_move_to(context, w * 0.18, h * 0.2);
  cairo_line_to(context, w * 0.82, h * 0.2);
  cairo_line_to(context, w * 0.82, h * 0.54);
  cairo_curve_to(context, w * 0.82, h * 0.72, w * 0.66, h * 0.82, w * 0.5, h * 0.86);
  cairo_curve_to(context, w * 0.34, h * 0.82, w * 0.18, h * 0.72, w * 0.18, h * 0.54);
  cairo_close_path(context);
  shadePath(canvas, {0, h * 0.2, w, h * 0.66}, patron ? shade::plum() : shade::teal());
}

// The player icon's frame, drawn under the avatar: a round brass medallion on a dark field; the patron's has a
// ring of gold leaves and a crown.
void paintAvatarFrame(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double c = w / 2;
  const bool patron = picture.params["vip"].flag();
  cairo_arc(context, c, c + 3, w * 0.47, 0, kTau);
  cairo_set_source_rgba(context, 0, 0, 0, 0.45);
  cairo_fill(context);
  cairo_arc(context, c, c, w * 0.47, 0, kTau);
  shadePath(canvas, {0, 0, w, w}, patron ? shade::gold() : shade::brass());
  cairo_arc(context, c, c, w * kAvatarDisc, 0, kTau);
  shadePath(canvas, {0, 0, w, w}, {rgb(0x2a4a66), rgb(0x0e1a2b), rgb(0x05080c), 2, 0.2});
  if (!patron) return;
  for (int leaf = 0; leaf < 12; ++leaf) {
    const double angle = leaf * kTau / 12;
    starPath(canvas, c + w * 0.44 * std::cos(angle), c + w * 0.44 * std::sin(angle), w * 0.04, w * 0.015, 4, angle);
    cairo_set_source_rgba(context, 1, 0.97, 0.8, 0.9);
    cairo_fill(context);
  }
  const double top = w * 0.06;
  cairo_new_path(context);
  cairo_move_to(context, c - w * 0.14, top + w * 0.1);
  cairo_line_to(context, c - w * 0.16, top);
  cairo_line_to(context, c - w * 0.07, top + w * 0.05);
  cairo_line_to(context, c, top - w * 0.03);
  cairo_line_to(context, c + w * 0.07, top + w * 0.05);
  cairo_line_to(context, c + w * 0.16, top);
  cairo_line_to(context, c + w * 0.14, top + w * 0.1);
  cairo_close_path(context);
  shadePath(canvas, {c - w * 0.16, top - w * 0.03, w * 0.32, w * 0.13}, shade::gold());
}

// A hero's face for a thumbnail or an avatar: the figure over a soft round light in the colour of its cloak; with
// `round`, a disc like the avatars drawn from the characters' looks.
void paintHeroFace(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double h = canvas.height();
  const Figure figure = figureFromJson(picture.params);
  if (picture.params["round"].flag()) clipToAvatarDisc(canvas);
  cairo_pattern_t* back = cairo_pattern_create_linear(0, 0, 0, h);
  const Colour top = figure.cloak.lighter(0.45);
  const Colour bottom = figure.cloak.lighter(-0.55);
  cairo_pattern_add_color_stop_rgb(back, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(back, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(context, back);
  cairo_paint(context);
  cairo_pattern_destroy(back);
  glow(canvas, w / 2, h * 0.42, w * 0.5, rgb(0xfff2c0, 0.5));
  paintFigure(canvas, {w * 0.06, h * 0.12, w * 0.88, h * 0.88}, figure);
}

// A character standing in a story, head to feet, soles near the bottom edge and turned towards the right, with a
// soft shadow under it. Clear around, so it stands over any backdrop; the stage flips it to face the other way.
void paintStoryFigure(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double h = canvas.height();
  const Figure figure = figureFromJson(picture.params);
  const Standing standing = standingFromJson(picture.params);
  const double ghost = picture.params["alpha"].number(1);
  cairo_save(context);
  cairo_translate(context, w / 2, h - w * 0.06);
  cairo_scale(context, w * 0.4, w * 0.06);
  cairo_arc(context, 0, 0, 1, 0, kTau);
  cairo_restore(context);
  cairo_set_source_rgba(context, 0, 0, 0, standing.spirit ? 0.18 : 0.35);
  cairo_fill(context);
  if (ghost < 1) cairo_push_group(context);
  paintStandingFigure(canvas, {w * 0.04, h * 0.005, w * 0.92, h - w * 0.05 - h * 0.005}, figure, standing);
  if (ghost < 1) {
    cairo_pop_group_to_source(context);
    cairo_paint_with_alpha(context, ghost);
  }
}

// A glowing rim that goes over a chosen thumbnail: a soft halo outside and a bright line on the frame. White, so
// the screen tints it (gold for a choice, red-orange for a required hero).
void paintHighlight(Canvas& canvas, const Picture&) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double inset = w * 0.1;
  for (int pass = 5; pass >= 1; --pass) {
    roundedBox(canvas, {inset, inset, w - 2 * inset, w - 2 * inset}, w * 0.08);
    cairo_set_source_rgba(context, 1, 1, 1, 0.12);
    cairo_set_line_width(context, w * 0.035 * pass);
    cairo_stroke(context);
  }
  roundedBox(canvas, {inset, inset, w - 2 * inset, w - 2 * inset}, w * 0.08);
  cairo_set_source_rgba(context, 1, 1, 1, 0.95);
  cairo_set_line_width(context, w * 0.03);
  cairo_stroke(context);
}

// An empty place for a hero: a dark recess in a brass rim.
void paintSlotFrame(Canvas& canvas, const Picture&) {
  const double w = canvas.width();
  const Box box{w * 0.04, w * 0.04, w * 0.92, w * 0.92};
  shadedBox(canvas, box, w * 0.1, shade::brass());
  shadedBox(canvas, box.inset(w * 0.06), w * 0.07, {rgb(0x14242c), rgb(0x223a46), rgb(0x081014), 1, 0.08});
}

constexpr std::array kPainters{
    PainterEntry{"highlight", paintHighlight},     PainterEntry{"slotFrame", paintSlotFrame},
    PainterEntry{"storyFigure", paintStoryFigure}, PainterEntry{"heroFrame", paintHeroFrame},
    PainterEntry{"itemFrame", paintItemFrame},     PainterEntry{"typeBadge", paintTypeBadge},
    PainterEntry{"soulBack", paintSoulBack},       PainterEntry{"soulFrame", paintSoulFrame},
    PainterEntry{"levelFrame", paintLevelFrame},   PainterEntry{"avatarFrame", paintAvatarFrame},
    PainterEntry{"heroFace", paintHeroFace},
};

}  // namespace

std::span<const PainterEntry> thumbnailPainters() { return kPainters; }

}  // namespace hm::assets
