// The pictures of the hero presentation: the backdrop, the glow and sparkles that turn behind the hero, the emblem
// that spins in, the rich frame of the illustration, the label ribbon and the name plate; and the banners of the
// summon halls, where those heroes come from.
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "assets/paint/figure.h"
#include "assets/paint/kit.h"
#include "assets/pictures/painters.h"
#include "base/random.h"

namespace hm::assets {
namespace {

// A stage at night: rays of lantern light from behind the hero over deep plum, a lit ring on the floor, drifting
// motes in front. Opaque, so it ships as a JPEG.
void paintStagingBackdrop(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double h = canvas.height();
  const double cx = w / 2;
  const double cy = h * 0.46;
  cairo_pattern_t* back = cairo_pattern_create_radial(cx, cy, 0, cx, cy, h * 0.75);
  addStop(back, 0, rgb(0x8a4a7a));
  addStop(back, 0.4, rgb(0x3a1f4a));
  addStop(back, 1, rgb(0x0c0a1c));
  cairo_set_source(context, back);
  cairo_paint(context);
  cairo_pattern_destroy(back);
  // Rays: alternate wedges of warm light, fading outwards.
  constexpr int kRays = 24;
  for (int ray = 0; ray < kRays; ray += 2) {
    const double from = ray * kTau / kRays;
    const double to = (ray + 1) * kTau / kRays;
    cairo_pattern_t* light = cairo_pattern_create_radial(cx, cy, 0, cx, cy, h * 0.8);
    addStop(light, 0, rgb(0xffd878, 0.35));
    addStop(light, 1, rgb(0xffd878, 0));
    cairo_move_to(context, cx, cy);
    cairo_arc(context, cx, cy, h, from, to);
    cairo_close_path(context);
    cairo_set_source(context, light);
    cairo_fill(context);
    cairo_pattern_destroy(light);
  }
  // The floor: a lit ring of brass where the hero will walk.
  cairo_save(context);
  cairo_translate(context, cx, h * 0.66);
  cairo_scale(context, w * 0.42, h * 0.06);
  cairo_arc(context, 0, 0, 1, 0, kTau);
  cairo_restore(context);
  cairo_pattern_t* floor = cairo_pattern_create_linear(0, h * 0.6, 0, h * 0.72);
  addStop(floor, 0, rgb(0xfbe39a, 0.5));
  addStop(floor, 1, rgb(0x7a5a1e, 0.3));
  cairo_set_source(context, floor);
  cairo_fill(context);
  cairo_pattern_destroy(floor);
  glow(canvas, cx, cy, w * 0.55, rgb(0xfff0c0, 0.45));
  Random random(static_cast<std::uint64_t>(picture.params["seed"].integer(5)));
  for (int mote = 0; mote < 60; ++mote) {
    const double x = random.real(0.0, w);
    const double y = random.real(0.0, h);
    glow(canvas, x, y, random.real(3.0, 10.0), rgb(0xffe6a0, random.real(0.3, 0.8)));
  }
}

// Behind the emblem: a soft sun of rays that the presentation turns.
void paintStagingGlow(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double c = w / 2;
  constexpr int kRays = 16;
  for (int ray = 0; ray < kRays; ++ray) {
    const double angle = ray * kTau / kRays;
    const double spread = ray % 2 == 0 ? 0.09 : 0.05;
    cairo_pattern_t* light = cairo_pattern_create_radial(c, c, 0, c, c, c);
    addStop(light, 0, rgb(0xfff6d0, 0.9));
    addStop(light, 0.5, rgb(0xffc860, 0.35));
    addStop(light, 1, rgb(0xffc860, 0));
    cairo_move_to(context, c, c);
    cairo_arc(context, c, c, c * (ray % 2 == 0 ? 1.0 : 0.75), angle - spread, angle + spread);
    cairo_close_path(context);
    cairo_set_source(context, light);
    cairo_fill(context);
    cairo_pattern_destroy(light);
  }
  glow(canvas, c, c, c * 0.55, rgb(0xffffff, 0.8));
  (void)picture;
}

// A big four-pointed star with a cross-light: shown small and pulsing.
void paintStagingSparkle(Canvas& canvas, const Picture& picture) {
  const double w = canvas.width();
  const double c = w / 2;
  glow(canvas, c, c, c * 0.7, rgb(0xffe6a0, 0.7));
  starPath(canvas, c, c, c * 0.98, c * 0.1, 4);
  cairo_pattern_t* fill = cairo_pattern_create_radial(c, c, 0, c, c, c);
  addStop(fill, 0, rgb(0xffffff));
  addStop(fill, 0.6, rgb(0xfff0b0, 0.9));
  addStop(fill, 1, rgb(0xffd060, 0));
  cairo_set_source(canvas.context(), fill);
  cairo_fill(canvas.context());
  cairo_pattern_destroy(fill);
  starPath(canvas, c, c, c * 0.5, c * 0.07, 4, std::numbers::pi / 4);
  cairo_set_source_rgba(canvas.context(), 1, 1, 1, 0.85);
  cairo_fill(canvas.context());
  (void)picture;
}

// The emblem that spins in before the hero: a compass rose in a brass ring with the lantern at its heart.
void paintStagingEmblem(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double c = w / 2;
  glow(canvas, c, c, c, rgb(0xffd070, 0.5));
  cairo_new_path(context);
  cairo_arc(context, c, c, w * 0.44, 0, kTau);
  cairo_arc_negative(context, c, c, w * 0.36, kTau, 0);
  shadePath(canvas, {0, 0, w, w}, shade::brass());
  for (int notch = 0; notch < 24; ++notch) {
    const double angle = notch * kTau / 24;
    starPath(canvas, c + w * 0.4 * std::cos(angle), c + w * 0.4 * std::sin(angle), w * 0.018, w * 0.008, 4, angle);
    cairo_set_source_rgba(context, 0.3, 0.16, 0.04, 0.9);
    cairo_fill(context);
  }
  starPath(canvas, c, c, w * 0.34, w * 0.08, 8);
  shadePath(canvas, {0, c - w * 0.34, w, w * 0.68}, shade::teal());
  starPath(canvas, c, c, w * 0.3, w * 0.06, 4);
  shadePath(canvas, {0, c - w * 0.3, w, w * 0.6}, shade::gold());
  cairo_arc(context, c, c, w * 0.1, 0, kTau);
  shadePath(canvas, {c - w * 0.1, c - w * 0.1, w * 0.2, w * 0.2},
            {rgb(0xfff2b8), rgb(0xf08a28), rgb(0x5a2008), 3, 0.4});
  (void)picture;
}

// The frame of the hero's illustration, the illustration's own size: carved gold with a clear middle, corner
// flourishes and a crest above.
void paintRichFrame(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double h = canvas.height();
  const double band = w * 0.05;
  // The band reaches the picture's edges with square outer corners: the illustration under it is a plain rectangle of
  // the same size, and any rounding would let its corners show.
  const Box outer{0, 0, w, h};
  cairo_new_path(context);
  roundedBox(canvas, outer, 1);
  roundedBox(canvas, outer.inset(band), band * 0.6);
  cairo_set_fill_rule(context, CAIRO_FILL_RULE_EVEN_ODD);
  shadePath(canvas, outer, shade::gold());
  cairo_set_fill_rule(context, CAIRO_FILL_RULE_WINDING);
  // A bead of lighter gold along the middle of the band.
  roundedBox(canvas, outer.inset(band / 2), band);
  cairo_set_source_rgba(context, 1, 0.96, 0.75, 0.7);
  cairo_set_line_width(context, 2);
  const double dashes[] = {2, 6};
  cairo_set_dash(context, dashes, 2, 0);
  cairo_stroke(context);
  cairo_set_dash(context, nullptr, 0, 0);
  roundedBox(canvas, outer.inset(band), band * 0.6);
  cairo_set_source_rgba(context, 0.2, 0.1, 0.02, 0.9);
  cairo_set_line_width(context, 3);
  cairo_stroke(context);
  for (const auto& [x, y] : {std::pair{outer.x + band, outer.y + band},
                             {outer.x + outer.w - band, outer.y + band},
                             {outer.x + band, outer.y + outer.h - band},
                             {outer.x + outer.w - band, outer.y + outer.h - band}}) {
    starPath(canvas, x, y, band * 1.3, band * 0.45, 4);
    shadePath(canvas, {x - band, y - band, 2 * band, 2 * band}, shade::gold());
    gemPath(canvas, x, y, band * 0.7, band * 0.6);
    shadePath(canvas, {x - band / 2, y - band / 2, band, band}, shade::berry());
  }
  // The crest over the top edge and a small keystone below.
  starPath(canvas, w / 2, outer.y + band / 2, band * 1.6, band * 0.7, 6);
  shadePath(canvas, {w / 2 - band * 1.6, 0, band * 3.2, band * 2}, shade::gold());
  gemPath(canvas, w / 2, outer.y + band / 2, band, band * 0.9);
  shadePath(canvas, {w / 2 - band / 2, outer.y, band, band}, shade::teal());
  gemPath(canvas, w / 2, outer.y + outer.h - band / 2, band * 0.8, band * 0.7);
  shadePath(canvas, {w / 2 - band / 2, outer.y + outer.h - band, band, band}, shade::teal());
  (void)picture;
}

// The label over the hero: its words on a berry ribbon with gold lettering.
void paintStagingLabel(Canvas& canvas, const Picture& picture) {
  const double w = canvas.width();
  const double h = canvas.height();
  ribbon(canvas, {6, h * 0.2, w - 12, h * 0.6}, shadeNamed(picture.params["face"].text("berry")));
  lettering(canvas, labelOf(picture), w / 2, h * 0.5,
            {.font = fontFor(picture),
             .size = h * 0.36,
             .top = rgb(0xfffbe0),
             .bottom = rgb(0xf2c14e),
             .outline = rgb(0x3a0a10),
             .outlineWidth = h * 0.045,
             .maxWidth = w * 0.66});
}

// The plate under the hero's nickname and name, which are written in yellow over it: dark glass in brass.
void paintNamePlate(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double h = canvas.height();
  const Box box{h * 0.3, 4, w - h * 0.6, h - 8};
  dropShadow(canvas, box, h * 0.3, 4);
  shadedBox(canvas, box, h * 0.3, shade::brass());
  shadedBox(canvas, box.inset(4), h * 0.3 - 4, {rgb(0x2a1f3a, 0.95), rgb(0x0e0a18, 0.95), rgb(0x05040a), 1.5, 0.12});
  // Brass wings at both ends.
  for (const int side : {-1, 1}) {
    const double x = side < 0 ? box.x : box.x + box.w;
    cairo_new_path(context);
    cairo_move_to(context, x, h * 0.25);
    cairo_line_to(context, x - side * h * 0.28, h * 0.5);
    cairo_line_to(context, x, h * 0.75);
    cairo_close_path(context);
    shadePath(canvas, {x - h * 0.3, h * 0.25, h * 0.6, h * 0.5}, shade::gold());
  }
  cairo_set_line_width(context, 1.5);
  cairo_set_source_rgba(context, 0.95, 0.8, 0.45, 0.45);
  cairo_move_to(context, box.x + h * 0.4, h * 0.5);
  cairo_line_to(context, box.x + box.w - h * 0.4, h * 0.5);
  cairo_stroke(context);
  (void)picture;
}

// A summon hall's banner: heroes gathered round a circle of summoning light under the hall's own sky, in a brass
// frame. `sky` and `glow` colour it; `heroes` lists the figures from left to right, half on either side: the middle
// is kept for the light and the hall's name written over it.
void paintSummonBanner(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double h = canvas.height();
  const Colour sky = colourFromHex(picture.params["sky"].text("3a2a6a"), rgb(0x3a2a6a));
  const Colour light = colourFromHex(picture.params["glow"].text("ffd070"), rgb(0xffd070));
  const Box box{4, 4, w - 8, h - 8};
  dropShadow(canvas, box, 14, 4);
  shadedBox(canvas, box, 14, shade::brass());
  cairo_save(context);
  roundedBox(canvas, box.inset(5), 10);
  cairo_clip(context);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, h);
  addStop(fill, 0, sky.lighter(-0.45));
  addStop(fill, 0.7, sky);
  addStop(fill, 1, sky.lighter(0.25));
  cairo_set_source(context, fill);
  cairo_paint(context);
  cairo_pattern_destroy(fill);
  Random random(static_cast<std::uint64_t>(picture.params["seed"].number(3) * 1000));
  for (int star = 0; star < 30; ++star) {
    const double x = random.between(0, static_cast<int>(w));
    const double y = random.between(0, static_cast<int>(h * 0.6));
    cairo_arc(context, x, y, 0.8 + random.between(0, 10) / 10.0, 0, kTau);
    cairo_set_source_rgba(context, 1, 0.96, 0.85, 0.7);
    cairo_fill(context);
  }
  // The circle of light on the floor, and its rays behind the heroes.
  const double cx = w / 2;
  const double floor = h * 0.86;
  glow(canvas, cx, floor - h * 0.2, h * 0.75, light.withAlpha(0.55));
  for (int ring = 0; ring < 2; ++ring) {
    ellipsePath(context, cx, floor, w * (0.3 - 0.08 * ring), h * (0.12 - 0.03 * ring));
    cairo_set_source_rgba(context, light.r, light.g, light.b, 0.85);
    cairo_set_line_width(context, 3);
    cairo_stroke(context);
  }
  const Json& heroes = picture.params["heroes"];
  const std::size_t count = heroes.size();
  const std::size_t side = (count + 1) / 2;
  for (std::size_t i = 0; i < count; ++i) {
    // The outer ones first, so the inner ones stand in front of them.
    const std::size_t at = i % 2 == 0 ? i / 2 : count - 1 - i / 2;
    const bool left = at < side;
    const std::size_t fromMiddle = left ? side - 1 - at : at - side;
    const double x = cx + (left ? -1 : 1) * w * (0.26 + 0.14 * static_cast<double>(fromMiddle));
    const double size = h * (fromMiddle == 0 ? 0.9 : 0.76);
    paintFigure(canvas, {x - size * 0.45, h - size * 0.95, size * 0.9, size}, figureFromJson(heroes.at(at)));
  }
  for (int spark = 0; spark < 6; ++spark) {
    const double x = random.between(static_cast<int>(w * 0.1), static_cast<int>(w * 0.9));
    const double y = random.between(static_cast<int>(h * 0.15), static_cast<int>(h * 0.8));
    starPath(canvas, x, y, h * 0.06, h * 0.015, 4);
    cairo_set_source_rgba(context, 1, 0.97, 0.85, 0.9);
    cairo_fill(context);
  }
  cairo_restore(context);
  roundedBox(canvas, box.inset(5), 10);
  cairo_set_source_rgba(context, 0.25, 0.14, 0.04, 1);
  cairo_set_line_width(context, 2);
  cairo_stroke(context);
}

constexpr std::array kPainters{
    PainterEntry{"stagingBackdrop", paintStagingBackdrop},
    PainterEntry{"stagingGlow", paintStagingGlow},
    PainterEntry{"stagingSparkle", paintStagingSparkle},
    PainterEntry{"stagingEmblem", paintStagingEmblem},
    PainterEntry{"richFrame", paintRichFrame},
    PainterEntry{"stagingLabel", paintStagingLabel},
    PainterEntry{"namePlate", paintNamePlate},
    PainterEntry{"summonBanner", paintSummonBanner},
};

}  // namespace

std::span<const PainterEntry> presentationPainters() { return kPainters; }

}  // namespace hm::assets
