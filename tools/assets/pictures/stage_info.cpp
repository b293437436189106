// The stage screen's furniture: its dark panels in wood and brass, the raid ticket, the experience badge, the run
// heading's red bar and the hollow star of one not yet earned.
#include <cairo.h>

#include <array>
#include <cmath>
#include <numbers>

#include "assets/paint/kit.h"
#include "assets/paint/marks.h"
#include "assets/pictures/painters.h"

namespace hm::assets {
namespace {

const Shade kDusk{rgb(0x22384a), rgb(0x101c28), rgb(0x05080c), 1, 0.12};

Box whole(const Canvas& canvas, double margin) {
  return Box{0, 0, static_cast<double>(canvas.width()), static_cast<double>(canvas.height())}.inset(margin);
}

// A dark field in a wooden frame with brass rivets, under white text and thumbnails; or parchment under ink.
void paintStagePanel(Canvas& canvas, const Picture& picture) {
  const Box box = whole(canvas, 6);
  dropShadow(canvas, box, 20, 6);
  const bool light = picture.params["field"].text("dusk") == "parchment";
  panel(canvas, box,
        {.radius = 20, .frame = picture.params["frame"].number(12), .field = light ? shade::parchment() : kDusk});
}

// A raid ticket: a torn-edged slip of parchment with a crossed pair of swords stamped on it.
void paintRaidTicket(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const Box slip{w * 0.1, w * 0.24, w * 0.8, w * 0.52};
  cairo_save(context);
  cairo_translate(context, w / 2, w / 2);
  cairo_rotate(context, -0.2);
  cairo_translate(context, -w / 2, -w / 2);
  roundedBox(canvas, slip, w * 0.06);
  shadePath(canvas, slip, {rgb(0xfff1cc), rgb(0xd9b070), rgb(0x4a2a10), 2.5, 0.4});
  for (const double x : {slip.x + w * 0.2, slip.x + slip.w - w * 0.2}) {
    cairo_set_source_rgba(context, 0.45, 0.2, 0.08, 0.7);
    cairo_set_line_width(context, 1.5);
    cairo_set_dash(context, std::array{3.0, 3.0}.data(), 2, 0);
    cairo_move_to(context, x, slip.y + 4);
    cairo_line_to(context, x, slip.y + slip.h - 4);
    cairo_stroke(context);
    cairo_set_dash(context, nullptr, 0, 0);
  }
  drawMark(canvas, Mark::swords, w / 2, w / 2, w * 0.4);
  cairo_restore(context);
  (void)picture;
}

// The experience badge: a green gem with "EXP" across it.
void paintExpBadge(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  cairo_arc(context, w / 2, w / 2, w * 0.44, 0, kTau);
  shadePath(canvas, {0, 0, w, w}, shade::leaf());
  lettering(canvas, "EXP", w / 2, w / 2, {.size = w * 0.3, .outlineWidth = w * 0.05, .maxWidth = w * 0.8});
  (void)picture;
}

// A heading bar of deep red that fades out at both ends.
void paintRedBar(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double h = canvas.height();
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, w, 0);
  cairo_pattern_add_color_stop_rgba(fade, 0, 0.55, 0.05, 0.1, 0);
  cairo_pattern_add_color_stop_rgba(fade, 0.2, 0.62, 0.08, 0.12, 1);
  cairo_pattern_add_color_stop_rgba(fade, 0.8, 0.62, 0.08, 0.12, 1);
  cairo_pattern_add_color_stop_rgba(fade, 1, 0.55, 0.05, 0.1, 0);
  cairo_rectangle(context, 0, h * 0.1, w, h * 0.8);
  cairo_set_source(context, fade);
  cairo_fill(context);
  cairo_pattern_destroy(fade);
  cairo_set_source_rgba(context, 1, 0.85, 0.5, 0.5);
  cairo_set_line_width(context, 1.5);
  for (const double y : {h * 0.14, h * 0.86}) {
    cairo_move_to(context, w * 0.15, y);
    cairo_line_to(context, w * 0.85, y);
    cairo_stroke(context);
  }
  (void)picture;
}

constexpr std::array kPainters{
    PainterEntry{"stagePanel", paintStagePanel},
    PainterEntry{"raidTicket", paintRaidTicket},
    PainterEntry{"expBadge", paintExpBadge},
    PainterEntry{"redBar", paintRedBar},
};

}  // namespace

std::span<const PainterEntry> stageInfoPainters() { return kPainters; }

}  // namespace hm::assets
