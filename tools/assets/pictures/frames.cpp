// Window frames, masks, dividers, gauges and the surround of the canvas.
#include <cairo.h>

#include <array>
#include <cmath>
#include <numbers>

#include "assets/paint/kit.h"
#include "assets/pictures/painters.h"

namespace hm::assets {
namespace {

// The metal of each frame style: 1 is the standard brass on dark wood, 2 the light silver of plain notes, and the
// quality grades of heroes have their own colours.
struct Metal {
  Colour light, mid, dark, gem;
};

Metal metalOf(const Picture& picture) {
  const std::string style = picture.params["style"].text("1");
  if (style == "2") return {rgb(0xf4f1ea), rgb(0xb9b2a6), rgb(0x4d463c), rgb(0x7fc8e0)};
  if (style == "green") return {rgb(0xc8f0a0), rgb(0x5fa83a), rgb(0x1c3d10), rgb(0xa8ff80)};
  if (style == "blue") return {rgb(0xb8e4ff), rgb(0x3a7fc8), rgb(0x0f2a4a), rgb(0x90d8ff)};
  if (style == "purple") return {rgb(0xe8c8ff), rgb(0x9a5ad0), rgb(0x331650), rgb(0xf0a0ff)};
  if (style == "orange") return {rgb(0xffe0a0), rgb(0xe08a28), rgb(0x4a2408), rgb(0xffd060)};
  return {rgb(0xfbe39a), rgb(0xc08e34), rgb(0x3e2708), rgb(0xe8475e)};
}

// The profile across a frame's side, outside first. The window centres the picture on the panel's edge, so only the
// inner half is painted: the frame then lies within the panel, and where two sides meet at a corner no square of the
// screen behind shows between them.
void paintWindowLine(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const Metal metal = metalOf(picture);
  cairo_pattern_t* profile = cairo_pattern_create_linear(0, 0, 0, canvas.height());
  addStop(profile, 0.0, metal.dark.withAlpha(0));
  addStop(profile, 0.5, metal.dark.withAlpha(0));
  addStop(profile, 0.5, metal.dark);
  addStop(profile, 0.56, metal.dark);
  addStop(profile, 0.62, metal.light);
  addStop(profile, 0.74, metal.mid);
  addStop(profile, 0.82, metal.dark);
  addStop(profile, 0.88, metal.mid.lighter(-0.3));
  addStop(profile, 0.95, metal.dark);
  addStop(profile, 1.0, metal.dark.withAlpha(0.2));
  cairo_set_source(context, profile);
  cairo_paint(context);
  cairo_pattern_destroy(profile);
}

// The top-left corner; the window turns it for the others. The frame's sides run along the picture's top and left
// edges, so the ornament sits on their inner half and reaches into the window.
void paintWindowCorner(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const Metal metal = metalOf(picture);
  const double s = canvas.width();
  const Shade metalShade{metal.light, metal.mid.lighter(-0.2), metal.dark, std::max(1.5, s / 30), 0.45};
  cairo_new_path(context);
  cairo_move_to(context, 0, 0);
  cairo_line_to(context, s * 0.78, 0);
  cairo_curve_to(context, s * 0.6, s * 0.1, s * 0.42, s * 0.16, s * 0.36, s * 0.36);
  cairo_curve_to(context, s * 0.16, s * 0.42, s * 0.1, s * 0.6, 0, s * 0.78);
  cairo_close_path(context);
  shadePath(canvas, {0, 0, s, s}, metalShade);
  // A stud with a cut stone at the turn.
  const double c = s * 0.24;
  cairo_arc(context, c, c, s * 0.17, 0, kTau);
  shadePath(canvas, {c - s * 0.17, c - s * 0.17, s * 0.34, s * 0.34}, metalShade);
  gemPath(canvas, c, c + s * 0.01, s * 0.2, s * 0.18);
  shadePath(canvas, {c - s * 0.1, c - s * 0.09, s * 0.2, s * 0.18},
            {metal.gem.lighter(0.5), metal.gem.lighter(-0.4), metal.dark, 1, 0.6});
}

// The end of a title bar: a pointed cap that the bar runs into. Drawn for the left end; the bar mirrors it.
void paintWindowEdge(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const Metal metal = metalOf(picture);
  const double w = canvas.width();
  const double h = canvas.height();
  cairo_new_path(context);
  cairo_move_to(context, w * 0.05, h / 2);
  cairo_curve_to(context, w * 0.3, h * 0.2, w * 0.5, h * 0.06, w * 0.95, h * 0.1);
  cairo_line_to(context, w * 0.95, h * 0.9);
  cairo_curve_to(context, w * 0.5, h * 0.94, w * 0.3, h * 0.8, w * 0.05, h / 2);
  cairo_close_path(context);
  shadePath(canvas, {0, 0, w, h}, {metal.light, metal.mid.lighter(-0.2), metal.dark, 2, 0.45});
  gemPath(canvas, w * 0.5, h / 2, w * 0.4, h * 0.3);
  shadePath(canvas, {w * 0.3, h * 0.35, w * 0.4, h * 0.3},
            {metal.gem.lighter(0.5), metal.gem.lighter(-0.4), metal.dark, 1, 0.6});
}

// Over the whole canvas it is clear; what lies beyond it shows on screens of another shape, as a carved surround.
void paintSurround(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double h = canvas.height();
  const Box inner{w / 4, h / 4, w / 2, h / 2};
  cairo_pattern_t* back = cairo_pattern_create_radial(w / 2, h / 2, h * 0.2, w / 2, h / 2, h * 0.75);
  addStop(back, 0, rgb(0x23354a));
  addStop(back, 1, rgb(0x0a1018));
  cairo_set_source(context, back);
  cairo_paint(context);
  cairo_pattern_destroy(back);
  // A tracery of thin gold lines, like the endpaper of an old book.
  cairo_set_line_width(context, 1.2);
  for (double y = 0; y < h; y += 24) {
    for (double x = std::fmod(y / 24, 2) * 12; x < w; x += 24) {
      cairo_set_source_rgba(context, 0.85, 0.68, 0.3, 0.16);
      cairo_move_to(context, x, y - 6);
      cairo_line_to(context, x + 6, y);
      cairo_line_to(context, x, y + 6);
      cairo_line_to(context, x - 6, y);
      cairo_close_path(context);
      cairo_stroke(context);
    }
  }
  for (int ring = 0; ring < 3; ++ring) {
    const double by = 3 + ring * 5;
    roundedBox(canvas, inner.inset(-by), 6 + by);
    cairo_set_source_rgba(context, 0.78, 0.6, 0.24, 0.7 - ring * 0.2);
    cairo_set_line_width(context, ring == 0 ? 3 : 1.5);
    cairo_stroke(context);
  }
  cairo_rectangle(context, inner.x, inner.y, inner.w, inner.h);
  cairo_set_operator(context, CAIRO_OPERATOR_CLEAR);
  cairo_fill(context);
  cairo_set_operator(context, CAIRO_OPERATOR_OVER);
  (void)picture;
}

// Masks are grey: white shows, black hides. Their edge pixels are what lies beyond them.
void paintMaskBox(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double border = picture.params["border"].number(4);
  cairo_set_source_rgb(context, 0, 0, 0);
  cairo_paint(context);
  cairo_set_source_rgb(context, 1, 1, 1);
  cairo_rectangle(context, border, border, canvas.width() - 2 * border, canvas.height() - 2 * border);
  cairo_fill(context);
}

// A hole: white all round, a soft black disc in the middle.
void paintMaskHole(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  cairo_set_source_rgb(context, 1, 1, 1);
  cairo_paint(context);
  cairo_pattern_t* hole = cairo_pattern_create_radial(w / 2, w / 2, w * 0.3, w / 2, w / 2, w * 0.42);
  cairo_pattern_add_color_stop_rgb(hole, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgb(hole, 1, 1, 1, 1);
  cairo_set_source(context, hole);
  cairo_arc(context, w / 2, w / 2, w * 0.42, 0, kTau);
  cairo_fill(context);
  cairo_pattern_destroy(hole);
  (void)picture;
}

void paintPlain(Canvas& canvas, const Picture& picture) {
  const Colour colour = rgb(static_cast<unsigned>(std::stoul(picture.params["colour"].text("ffffff"), nullptr, 16)));
  cairo_set_source_rgba(canvas.context(), colour.r, colour.g, colour.b, colour.a);
  cairo_paint(canvas.context());
}

// A heading's divider: a brass rule that swells in the middle, fading out at both ends, with a leaf at each end.
void paintDivider(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double h = canvas.height();
  cairo_pattern_t* band = cairo_pattern_create_linear(0, 0, w, 0);
  addStop(band, 0, rgb(0x2a170d, 0));
  addStop(band, 0.15, rgb(0x2a170d, 0.85));
  addStop(band, 0.85, rgb(0x2a170d, 0.85));
  addStop(band, 1, rgb(0x2a170d, 0));
  cairo_set_source(context, band);
  cairo_rectangle(context, 0, h * 0.18, w, h * 0.64);
  cairo_fill(context);
  cairo_pattern_destroy(band);
  for (const double y : {h * 0.16, h * 0.84}) {
    cairo_pattern_t* rule = cairo_pattern_create_linear(0, 0, w, 0);
    addStop(rule, 0, rgb(0xf2c14e, 0));
    addStop(rule, 0.5, rgb(0xffe7a0));
    addStop(rule, 1, rgb(0xf2c14e, 0));
    cairo_set_source(context, rule);
    cairo_rectangle(context, 0, y - 1.5, w, 3);
    cairo_fill(context);
    cairo_pattern_destroy(rule);
  }
  for (const double x : {w * 0.1, w * 0.9}) {
    starPath(canvas, x, h / 2, h * 0.3, h * 0.1, 4);
    shadePath(canvas, {x - h * 0.3, h * 0.2, h * 0.6, h * 0.6}, shade::gold());
  }
  (void)picture;
}

// The story's speech window: a dark glass plate in a slim brass rim, under white text. The picture is drawn at half
// size centred a little above the screen's foot, taller than the screen leaves room for, so that its top covers the
// whole of the window's dark back (no brown strip above the rim); the rim is drawn short of the picture's foot, so
// its lower edge stays on the screen.
void paintStoryWindow(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double h = canvas.height();
  (void)picture;
  constexpr double kBelowScreen = 18;
  const Box rim{3, 3, w - 6, h - 6 - kBelowScreen};

  // Solid glass from rim to rim: the speech tails stand behind the window, so any see-through part would show their
  // legs, and a band across the top would cut whatever line of the story falls on it. The tail's tip shows above
  // the window instead, pointing at the speaker.
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, rim.y, 0, rim.y + rim.h);
  addStop(fill, 0, rgb(0x2a4862));
  addStop(fill, 0.3, rgb(0x1a3148));
  addStop(fill, 1, rgb(0x0b1522));
  roundedBox(canvas, rim, 14);
  cairo_set_source(context, fill);
  cairo_fill(context);
  cairo_pattern_destroy(fill);
  // A soft glow under the top rim, fading long before the first line's letters, so the glass reads as glass.
  cairo_pattern_t* sheen = cairo_pattern_create_linear(0, rim.y, 0, rim.y + 24);
  addStop(sheen, 0, rgb(0xfbe39a, 0.22));
  addStop(sheen, 1, rgb(0xfbe39a, 0));
  roundedBox(canvas, {rim.x + 4, rim.y + 3, rim.w - 8, 24}, 10);
  cairo_set_source(context, sheen);
  cairo_fill(context);
  cairo_pattern_destroy(sheen);

  // The rim, with a light inner edge and a dark outer one, so it reads as raised metal.
  roundedBox(canvas, rim, 14);
  cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
  cairo_set_source_rgba(context, 0.24, 0.15, 0.03, 1);
  cairo_set_line_width(context, 6);
  cairo_stroke_preserve(context);
  cairo_pattern_t* metal = cairo_pattern_create_linear(0, 0, 0, h);
  addStop(metal, 0, rgb(0xfbe39a));
  addStop(metal, 0.5, rgb(0xc08e34));
  addStop(metal, 1, rgb(0x8a5e1e));
  cairo_set_source(context, metal);
  cairo_set_line_width(context, 3.5);
  cairo_stroke(context);
  cairo_pattern_destroy(metal);
}

// Gauge pieces: the end cap, the rail and the fill. A bar image as wide as the rail spans the whole gauge.
void paintGaugeCap(Canvas& canvas, const Picture& picture) {
  const double w = canvas.width();
  const double h = canvas.height();
  cairo_t* context = canvas.context();
  cairo_new_path(context);
  cairo_move_to(context, w * 0.95, h * 0.1);
  cairo_curve_to(context, w * 0.2, h * 0.05, w * 0.05, h * 0.3, w * 0.05, h * 0.5);
  cairo_curve_to(context, w * 0.05, h * 0.7, w * 0.2, h * 0.95, w * 0.95, h * 0.9);
  cairo_close_path(context);
  shadePath(canvas, {0, 0, w, h}, shade::brass());
  cairo_arc(context, w * 0.45, h * 0.5, h * 0.16, 0, kTau);
  shadePath(canvas, {w * 0.3, h * 0.34, w * 0.3, h * 0.32}, shade::berry());
  (void)picture;
}

void paintGaugeLine(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  cairo_pattern_t* profile = cairo_pattern_create_linear(0, 0, 0, canvas.height());
  addStop(profile, 0, rgb(0x3e2708));
  addStop(profile, 0.35, rgb(0xfbe39a));
  addStop(profile, 0.7, rgb(0xc08e34));
  addStop(profile, 1, rgb(0x3e2708));
  cairo_set_source(context, profile);
  cairo_paint(context);
  cairo_pattern_destroy(profile);
  (void)picture;
}

void paintGaugeBar(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const std::string hue = picture.params["hue"].text("leaf");
  const Shade fill = hue == "gold" ? shade::gold() : hue == "berry" ? shade::berry() : shade::leaf();
  cairo_pattern_t* profile = cairo_pattern_create_linear(0, 0, 0, canvas.height());
  addStop(profile, 0, fill.top.lighter(0.4));
  addStop(profile, 0.45, fill.top);
  addStop(profile, 1, fill.bottom);
  cairo_set_source(context, profile);
  cairo_paint(context);
  cairo_pattern_destroy(profile);
}

constexpr std::array kPainters{
    PainterEntry{"windowLine", paintWindowLine},
    PainterEntry{"windowCorner", paintWindowCorner},
    PainterEntry{"windowEdge", paintWindowEdge},
    PainterEntry{"surround", paintSurround},
    PainterEntry{"maskBox", paintMaskBox},
    PainterEntry{"maskHole", paintMaskHole},
    PainterEntry{"plain", paintPlain},
    PainterEntry{"divider", paintDivider},
    PainterEntry{"storyWindow", paintStoryWindow},
    PainterEntry{"gaugeCap", paintGaugeCap},
    PainterEntry{"gaugeLine", paintGaugeLine},
    PainterEntry{"gaugeBar", paintGaugeBar},
};

}  // namespace

std::span<const PainterEntry> framePainters() { return kPainters; }

}  // namespace hm::assets
