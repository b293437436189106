// The end of a battle: stars and their frames, the victory, defeat and level-up banners, the header's brass, the
// hints' pictures, bursts of light and the rays behind a rank-up or a new record, arrows and dark panels.
#include <cairo.h>

#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "assets/paint/figure.h"
#include "assets/paint/kit.h"
#include "assets/paint/marks.h"
#include "assets/pictures/painters.h"

namespace hm::assets {
namespace {

Box whole(const Canvas& canvas, double margin) {
  return Box{0, 0, static_cast<double>(canvas.width()), static_cast<double>(canvas.height())}.inset(margin);
}

// A gold star, or the dark hollow it fills on the victory screen.
void paintResultStar(Canvas& canvas, const Picture& picture) {
  const double w = canvas.width();
  const bool hollow = picture.params["hollow"].flag();
  if (!hollow) glow(canvas, w / 2, w / 2, w * 0.5, rgb(0xffe080, 0.5));
  starPath(canvas, w / 2, w * 0.53, w * 0.44, w * 0.19, 5);
  shadePath(canvas, {0, 0, w, w},
            hollow ? Shade{rgb(0x4a3a50), rgb(0x1a1020), rgb(0xc89b3c), w * 0.03, 0.1} : shade::gold());
}

// A word in large letters on a ribbon: VICTORY, DEFEAT, LEVEL UP, NEW RECORD.
void paintResultBanner(Canvas& canvas, const Picture& picture) {
  const double w = canvas.width();
  const double h = canvas.height();
  const Box band{w * 0.04, h * 0.22, w * 0.92, h * 0.6};
  ribbon(canvas, band, shadeNamed(picture.params["face"].text("berry")));
  const bool dark = picture.params["dim"].flag();
  lettering(canvas, labelOf(picture), w / 2, h * 0.5,
            {.font = fontFor(picture),
             .size = h * 0.5,
             .top = dark ? rgb(0xd0d0e0) : rgb(0xfffbe0),
             .bottom = dark ? rgb(0x707088) : rgb(0xf2c14e),
             .outline = palette::darkWood,
             .outlineWidth = h * 0.06,
             .maxWidth = w * 0.78});
}

// One picture of the victory flourish: up to frame 57 a ribbon bursts in over a growing fan of light and settles;
// from frame 58 it holds while the light turns and sparks circle it, coming round to frame 58 again after 118.
void paintVictoryFlourish(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double h = canvas.height();
  const int n = picture.params["n"].integer(0);
  const bool opening = n < 58;
  const double t = opening ? n / 57.0 : (n - 58) / 61.0;
  // The opening overshoots a little and settles; the loop holds its size.
  const double grow = opening ? std::min(1.0, t * 1.6) * (1 + 0.12 * std::sin(std::min(1.0, t * 1.6) * kTau / 2)) : 1;
  const double turn = opening ? t * 0.4 : 0.4 + t * kTau / 12;
  const double cx = w / 2;
  const double cy = h * 0.46;
  for (int ray = 0; ray < 12; ++ray) {
    const double a = turn + kTau * ray / 12;
    cairo_pattern_t* fade = cairo_pattern_create_radial(cx, cy, 0, cx, cy, w * 0.5 * grow);
    cairo_pattern_add_color_stop_rgba(fade, 0, 1, 0.9, 0.6, 0.75);
    cairo_pattern_add_color_stop_rgba(fade, 1, 1, 0.8, 0.4, 0);
    cairo_move_to(context, cx, cy);
    cairo_arc(context, cx, cy, w * 0.5 * grow, a - 0.1, a + 0.1);
    cairo_close_path(context);
    cairo_set_source(context, fade);
    cairo_fill(context);
    cairo_pattern_destroy(fade);
  }
  glow(canvas, cx, cy, w * 0.3 * grow, rgb(0xffe080, 0.55));
  if (grow > 0.05) {
    cairo_save(context);
    cairo_translate(context, cx, cy);
    cairo_scale(context, grow, grow);
    cairo_translate(context, -cx, -cy);
    ribbon(canvas, Box{w * 0.08, cy - h * 0.13, w * 0.84, h * 0.26}, shade::berry());
    lettering(canvas, "VICTORY", cx, cy,
              {.font = fontFor(picture),
               .size = h * 0.17,
               .top = rgb(0xfffbe0),
               .bottom = rgb(0xf2c14e),
               .outline = palette::darkWood,
               .outlineWidth = h * 0.02,
               .maxWidth = w * 0.7});
    cairo_restore(context);
  }
  // Sparks: in the opening they fly out from the middle; in the loop they circle the ribbon.
  for (int k = 0; k < 10; ++k) {
    const double a = kTau * k / 10 + (opening ? 0 : t * kTau);
    const double r = opening ? w * 0.45 * t : w * (0.36 + 0.04 * std::sin(t * kTau * 2 + k));
    const double x = cx + std::cos(a) * r;
    const double y = cy + std::sin(a) * r * 0.6;
    starPath(canvas, x, y, w * 0.025, w * 0.01, 4);
    cairo_set_source_rgba(context, 1, 0.95, 0.7, opening ? 1 - t * 0.5 : 0.9);
    cairo_fill(context);
  }
}

// The brass scrollwork that crowns the header plate.
void paintOrnament(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double h = canvas.height();
  cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
  for (const double side : {-1.0, 1.0}) {
    cairo_new_path(context);
    cairo_move_to(context, w / 2, h * 0.6);
    cairo_curve_to(context, w / 2 + side * w * 0.15, h * 0.1, w / 2 + side * w * 0.3, h * 0.95, w / 2 + side * w * 0.45,
                   h * 0.45);
    cairo_set_line_width(context, h * 0.16);
    cairo_set_source_rgb(context, 0.23, 0.14, 0.05);
    cairo_stroke_preserve(context);
    cairo_set_line_width(context, h * 0.09);
    cairo_set_source_rgb(context, 0.85, 0.66, 0.27);
    cairo_stroke(context);
  }
  gemPath(canvas, w / 2, h * 0.5, h * 0.7, h * 0.8);
  shadePath(canvas, {w / 2 - h * 0.35, h * 0.1, h * 0.7, h * 0.8}, shade::berry());
  (void)picture;
}

// One side of the header: a branch of laurel leaves curving up beside the stars.
void paintLaurel(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double h = canvas.height();
  for (int leaf = 0; leaf < 6; ++leaf) {
    const double t = leaf / 5.0;
    const double x = w * (0.75 - 0.45 * std::sin(t * 1.4));
    const double y = h * (0.9 - 0.8 * t);
    cairo_save(context);
    cairo_translate(context, x, y);
    cairo_rotate(context, -0.9 + t * 1.2);
    cairo_scale(context, w * 0.2, w * 0.09);
    cairo_arc(context, 0, 0, 1, 0, kTau);
    cairo_restore(context);
    shadePath(canvas, {x - w * 0.2, y - w * 0.1, w * 0.4, w * 0.2}, shade::leaf());
  }
  (void)picture;
}

// A hint's or a button's picture: its sign on a brass-framed tile whose field says which it is.
void paintHintPicture(Canvas& canvas, const Picture& picture) {
  const double w = canvas.width();
  const double h = canvas.height();
  const Box box = whole(canvas, 3);
  if (const std::optional<Mark> mark = markNamed(picture.params["mark"].text(""))) {
    const unsigned field = static_cast<unsigned>(std::stoul(picture.params["field"].text("1f5f6b"), nullptr, 16));
    const Box middle = medallion(canvas, box, rgb(field), false);
    glow(canvas, middle.cx(), middle.cy(), middle.h * 0.6, rgb(0xffd878, 0.3));
    drawMark(canvas, *mark, middle.cx(), middle.cy(), middle.h * 0.92);
    return;
  }
  shadedBox(canvas, box, h * 0.2, {rgb(0x3a6a78), rgb(0x12343f), palette::darkWood, h * 0.04, 0.3});
  glow(canvas, w / 2, h * 0.45, w * 0.35, rgb(0xffd878, 0.35));
}

// A round badge with a short word: the experience icon. With "mark" it carries that sign in a gold rim instead, the
// same in every language: the shop coins.
void paintWordBadge(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  cairo_arc(context, w / 2, w / 2, w * 0.44, 0, kTau);
  shadePath(canvas, whole(canvas, 2), shadeNamed(picture.params["face"].text("leaf")));
  const std::optional<Mark> mark = markNamed(picture.params["mark"].text(""));
  if (!mark) {
    lettering(canvas, labelOf(picture), w / 2, w / 2,
              {.font = fontFor(picture), .size = w * 0.34, .outlineWidth = w * 0.05, .maxWidth = w * 0.8});
    return;
  }
  cairo_arc(context, w / 2, w / 2, w * 0.36, 0, kTau);
  cairo_set_line_width(context, w * 0.05);
  cairo_set_source_rgba(context, palette::lantern.r, palette::lantern.g, palette::lantern.b, 0.9);
  cairo_stroke(context);
  drawMark(canvas, *mark, w / 2, w / 2, w * 0.56);
}

// A burst of light: the flash behind a star as it lands.
void paintBurst(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  glow(canvas, w / 2, w / 2, w * 0.5, rgb(0xfff0b0, 0.9));
  starPath(canvas, w / 2, w / 2, w * 0.5, w * 0.08, 8);
  cairo_set_source_rgba(context, 1, 1, 0.9, 0.85);
  cairo_fill(context);
  (void)picture;
}

// Rays of light turning behind a title; `count` rays, or a soft ring with `ring`.
void paintRays(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const Colour tint = colourFromHex(picture.params["tint"].text("ffe7a8"), rgb(0xffe7a8));
  if (picture.params["ring"].flag()) {
    for (double r = 0.2; r < 0.5; r += 0.06) {
      cairo_arc(context, w / 2, w / 2, w * r, 0, kTau);
      cairo_set_source_rgba(context, tint.r, tint.g, tint.b, 0.5 - r);
      cairo_set_line_width(context, w * 0.02);
      cairo_stroke(context);
    }
    return;
  }
  const int count = picture.params["count"].integer(12);
  // How far the rays reach, as a share of the picture's width: short of its edge where the glow must stay inside a
  // frame close by.
  const double reach = picture.params["reach"].number(0.5);
  for (int ray = 0; ray < count; ++ray) {
    const double a = kTau * ray / count;
    cairo_pattern_t* fade = cairo_pattern_create_radial(w / 2, w / 2, 0, w / 2, w / 2, w * reach);
    cairo_pattern_add_color_stop_rgba(fade, 0, tint.r, tint.g, tint.b, 0.8);
    cairo_pattern_add_color_stop_rgba(fade, 1, tint.r, tint.g, tint.b, 0);
    cairo_move_to(context, w / 2, w / 2);
    cairo_arc(context, w / 2, w / 2, w * reach, a - 0.09, a + 0.09);
    cairo_close_path(context);
    cairo_set_source(context, fade);
    cairo_fill(context);
    cairo_pattern_destroy(fade);
  }
}

// A fat arrow pointing right, or up with `up` (red: a rise), or down with `down` (teal: a fall).
void paintArrow(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double h = canvas.height();
  const bool up = picture.params["up"].flag();
  const bool down = picture.params["down"].flag();
  cairo_save(context);
  if (up || down) {
    cairo_translate(context, w / 2, h / 2);
    cairo_rotate(context, up ? -kTau / 4 : kTau / 4);
    cairo_translate(context, -h / 2, -w / 2);
  }
  const double l = up || down ? h : w;
  const double t = up || down ? w : h;
  cairo_new_path(context);
  cairo_move_to(context, l * 0.08, t * 0.35);
  cairo_line_to(context, l * 0.55, t * 0.35);
  cairo_line_to(context, l * 0.55, t * 0.12);
  cairo_line_to(context, l * 0.94, t * 0.5);
  cairo_line_to(context, l * 0.55, t * 0.88);
  cairo_line_to(context, l * 0.55, t * 0.65);
  cairo_line_to(context, l * 0.08, t * 0.65);
  cairo_close_path(context);
  cairo_restore(context);
  shadePath(canvas, whole(canvas, 0), up ? shade::berry() : down ? shade::teal() : shade::leaf());
}

// A framed panel with a dark field: popups over the result screen.
void paintDarkPanel(Canvas& canvas, const Picture& picture) {
  const Box box = whole(canvas, 4);
  dropShadow(canvas, box, 20, 6);
  panel(canvas, box,
        {.radius = std::min(box.h, box.w) * 0.1,
         .frame = std::min(box.h, box.w) * 0.06,
         .field = picture.params["light"].flag() ? shade::parchment()
                                                 : Shade{rgb(0x3a2440), rgb(0x1a1224), rgb(0x0a0608), 2, 0.15}});
}

constexpr std::array kPainters{
    PainterEntry{"resultStar", paintResultStar},
    PainterEntry{"resultBanner", paintResultBanner},
    PainterEntry{"ornament", paintOrnament},
    PainterEntry{"laurel", paintLaurel},
    PainterEntry{"hintPicture", paintHintPicture},
    PainterEntry{"wordBadge", paintWordBadge},
    PainterEntry{"burst", paintBurst},
    PainterEntry{"rays", paintRays},
    PainterEntry{"arrow", paintArrow},
    PainterEntry{"darkPanel", paintDarkPanel},
    PainterEntry{"victoryFlourish", paintVictoryFlourish},
};

}  // namespace

std::span<const PainterEntry> resultPainters() { return kPainters; }

}  // namespace hm::assets
