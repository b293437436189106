// The battle's pictures: its controls and counters, the face bar's frames, gauges and ready mark, chests and the
// states' marks over the units. The fields to fight on are in battle_field.cpp.
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "assets/paint/kit.h"
#include "assets/paint/landscape.h"
#include "assets/paint/marks.h"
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

// A round brass-rimmed button with a symbol: pause, play, a flag, a speaker.
void paintRoundControl(Canvas& canvas, const Picture& picture) {
  cairo_t* c = canvas.context();
  const double w = canvas.width(), h = canvas.height();
  const double r = std::min(w, h) / 2 - w * 0.05, cx = w / 2, cy = h / 2 - w * 0.02;
  cairo_arc(c, cx, cy + w * 0.035, r, 0, kTau);
  cairo_set_source_rgba(c, 0, 0, 0, 0.45);
  cairo_fill(c);
  cairo_arc(c, cx, cy, r, 0, kTau);
  shadePath(canvas, {cx - r, cy - r, 2 * r, 2 * r}, shade::brass());
  cairo_arc(c, cx, cy, r * 0.8, 0, kTau);
  shadePath(canvas, {cx - r, cy - r, 2 * r, 2 * r}, shadeNamed(picture.params["face"].text("teal")));
  const std::string symbol = picture.params["symbol"].text("pause");
  const double s = r * 0.42;
  cairo_new_path(c);
  if (symbol == "pause") {
    cairo_rectangle(c, cx - s * 0.75, cy - s, s * 0.5, 2 * s);
    cairo_rectangle(c, cx + s * 0.25, cy - s, s * 0.5, 2 * s);
  } else if (symbol == "play") {
    cairo_move_to(c, cx - s * 0.6, cy - s);
    cairo_line_to(c, cx + s, cy);
    cairo_line_to(c, cx - s * 0.6, cy + s);
    cairo_close_path(c);
  } else if (symbol == "flag") {
    cairo_rectangle(c, cx - s * 0.8, cy - s, s * 0.18, 2.1 * s);
    cairo_move_to(c, cx - s * 0.62, cy - s);
    cairo_curve_to(c, cx, cy - s * 1.3, cx + s * 0.3, cy - s * 0.5, cx + s, cy - s * 0.8);
    cairo_line_to(c, cx + s, cy + s * 0.1);
    cairo_curve_to(c, cx + s * 0.3, cy + s * 0.3, cx, cy - s * 0.4, cx - s * 0.62, cy - s * 0.05);
    cairo_close_path(c);
  } else {
    cairo_move_to(c, cx - s, cy - s * 0.35);
    cairo_line_to(c, cx - s * 0.45, cy - s * 0.35);
    cairo_line_to(c, cx + s * 0.2, cy - s);
    cairo_line_to(c, cx + s * 0.2, cy + s);
    cairo_line_to(c, cx - s * 0.45, cy + s * 0.35);
    cairo_line_to(c, cx - s, cy + s * 0.35);
    cairo_close_path(c);
  }
  cairo_set_source_rgba(c, 1, 0.97, 0.88, 1);
  cairo_fill_preserve(c);
  setColour(c, palette::darkWood);
  cairo_set_line_width(c, w * 0.02);
  cairo_stroke(c);
  if (symbol == "sound") {
    for (int wave = 1; wave <= 2; ++wave) {
      cairo_new_path(c);
      cairo_arc(c, cx + s * 0.2, cy, s * (0.5 + 0.35 * wave), -0.8, 0.8);
      cairo_set_source_rgba(c, 1, 0.97, 0.88, 1);
      cairo_set_line_width(c, w * 0.045);
      cairo_stroke(c);
    }
  }
}

// A pillowed button with lettering, lit (gold on leaf) or unlit (pale on dark wood).
void paintLabelledControl(Canvas& canvas, const Picture& picture) {
  const double w = canvas.width(), h = canvas.height();
  const bool lit = picture.params["lit"].flag();
  const ButtonOptions options{.face = lit ? shade::leaf() : shade::wood(), .radius = h * 0.3, .lip = h * 0.1};
  const Box box{w * 0.03, h * 0.04, w * 0.94, h * 0.9};
  button(canvas, box, options);
  const Box face = buttonFace(box, options);
  lettering(canvas, labelOf(picture), face.cx(), face.cy(),
            {.size = face.h * 0.72,
             .top = lit ? rgb(0xfff6c0) : rgb(0xd8d0c0),
             .bottom = lit ? palette::gold : rgb(0xa09888),
             .outlineWidth = h * 0.07,
             .maxWidth = face.w * 0.9});
}

// The next-wave arrow: a golden chevron pointing right.
void paintArrow(Canvas& canvas, const Picture&) {
  cairo_t* c = canvas.context();
  const double w = canvas.width(), h = canvas.height();
  glow(canvas, w / 2, h / 2, w * 0.48, rgb(0xffd878, 0.45));
  cairo_new_path(c);
  cairo_move_to(c, w * 0.18, h * 0.36);
  cairo_line_to(c, w * 0.52, h * 0.36);
  cairo_line_to(c, w * 0.52, h * 0.16);
  cairo_line_to(c, w * 0.88, h * 0.5);
  cairo_line_to(c, w * 0.52, h * 0.84);
  cairo_line_to(c, w * 0.52, h * 0.64);
  cairo_line_to(c, w * 0.18, h * 0.64);
  cairo_close_path(c);
  shadePath(canvas, {w * 0.18, h * 0.16, w * 0.7, h * 0.68}, shade::gold());
}

// A treasure chest of wood bound in brass, its lid closed.
void paintChest(Canvas& canvas, const Picture&) {
  cairo_t* c = canvas.context();
  const double w = canvas.width(), h = canvas.height();
  const Box body{w * 0.1, h * 0.42, w * 0.8, h * 0.5};
  dropShadow(canvas, body, w * 0.05, h * 0.03);
  shadedBox(canvas, body, w * 0.04, shade::wood());
  cairo_new_path(c);
  cairo_move_to(c, w * 0.1, h * 0.45);
  cairo_curve_to(c, w * 0.1, h * 0.05, w * 0.9, h * 0.05, w * 0.9, h * 0.45);
  cairo_close_path(c);
  shadePath(canvas, {w * 0.1, h * 0.1, w * 0.8, h * 0.35}, shade::wood());
  for (const double x : {0.22, 0.72})
    shadedBox(canvas, {w * x, h * 0.16, w * 0.07, h * 0.76}, w * 0.01, shade::brass());
  shadedBox(canvas, {w * 0.43, h * 0.38, w * 0.14, h * 0.18}, w * 0.02, shade::gold());
}

// A dark translucent plate that counters and labels stand on.
void paintHudPlate(Canvas& canvas, const Picture&) {
  cairo_t* c = canvas.context();
  const double w = canvas.width(), h = canvas.height();
  roundedBox(canvas, {w * 0.02, h * 0.08, w * 0.96, h * 0.84}, h * 0.42);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgba(fill, 0, 0.1, 0.16, 0.24, 0.85);
  cairo_pattern_add_color_stop_rgba(fill, 1, 0.04, 0.06, 0.1, 0.85);
  cairo_set_source(c, fill);
  cairo_fill_preserve(c);
  cairo_pattern_destroy(fill);
  setColour(c, palette::brass.withAlpha(0.9));
  cairo_set_line_width(c, std::max(2.0, h * 0.06));
  cairo_stroke(c);
}

// The frame behind each face icon.
void paintFaceFrame(Canvas& canvas, const Picture&) {
  const double w = canvas.width();
  panel(canvas, {w * 0.02, w * 0.02, w * 0.96, w * 0.96},
        {.radius = w * 0.1, .frame = w * 0.05, .field = shade::teal(), .rivets = false});
}

void paintGaugeFrame(Canvas& canvas, const Picture&) {
  const double w = canvas.width(), h = canvas.height();
  shadedBox(canvas, {1, 1, w - 2, h - 2}, h * 0.45,
            Shade{rgb(0x1a1010), rgb(0x0a0606), palette::darkBrass, std::max(2.0, h * 0.15), 0});
}

void paintGaugeFill(Canvas& canvas, const Picture& picture) {
  const double w = canvas.width(), h = canvas.height();
  const Colour hue = hexParam(picture, "hue", 0x5ad06a);
  shadedBox(canvas, {2, 2, w - 4, h - 4}, h * 0.4,
            Shade{hue.lighter(0.35), hue.lighter(-0.25), hue.lighter(-0.5), 1, 0.4});
}

// The skill-ready mark over a face: a ring of light with a star.
void paintSkillReady(Canvas& canvas, const Picture&) {
  cairo_t* c = canvas.context();
  const double w = canvas.width();
  glow(canvas, w / 2, w / 2, w * 0.5, rgb(0xfff0a0, 0.55));
  cairo_new_path(c);
  cairo_arc(c, w / 2, w / 2, w * 0.43, 0, kTau);
  cairo_set_source_rgba(c, 1, 0.9, 0.45, 0.95);
  cairo_set_line_width(c, w * 0.045);
  cairo_stroke(c);
  starPath(canvas, w * 0.8, w * 0.2, w * 0.13, w * 0.05, 4);
  cairo_set_source_rgba(c, 1, 1, 0.85, 1);
  cairo_fill(c);
}

void paintRing(Canvas& canvas, const Picture&) {
  cairo_t* c = canvas.context();
  const double w = canvas.width();
  cairo_arc(c, w / 2, w / 2, w * 0.42, 0, kTau);
  cairo_set_source_rgba(c, 1, 0.92, 0.6, 0.9);
  cairo_set_line_width(c, w * 0.08);
  cairo_stroke(c);
}

void paintCracks(Canvas& canvas, const Picture&) {
  cairo_t* c = canvas.context();
  const double w = canvas.width(), h = canvas.height();
  Random random(5);
  cairo_set_source_rgba(c, 0.15, 0.1, 0.05, 0.85);
  cairo_set_line_width(c, w * 0.02);
  for (int arm = 0; arm < 7; ++arm) {
    double x = w / 2, y = h / 2, angle = arm * kTau / 7 + random.real(-0.3, 0.3);
    cairo_move_to(c, x, y);
    for (int step = 0; step < 4; ++step) {
      angle += random.real(-0.5, 0.5);
      x += std::cos(angle) * w * 0.11;
      y += std::sin(angle) * h * 0.11;
      cairo_line_to(c, x, y);
    }
    cairo_stroke(c);
  }
}

// A state's mark: the frame-th picture of a short loop. Buffs rise in green with an arrow, debuffs fall in red,
// wards turn around the unit and the rest carry a glyph on a glowing disc.
void paintStateMark(Canvas& canvas, const Picture& picture) {
  cairo_t* c = canvas.context();
  const double w = canvas.width(), h = canvas.height();
  const std::string name = picture.params[picture.params["stateKey"].text("")].text("");
  const std::string frameText = picture.params[picture.params["frameKey"].text("")].text("");
  const int frame = frameText.empty() ? 0 : std::stoi(frameText);
  const int frames = std::max(1, static_cast<int>(picture.params["frames"].integer(1)));
  const double t = static_cast<double>(frame) / frames;
  const double pulse = 0.5 + 0.5 * std::sin(t * kTau);
  const bool up = name.ends_with("plus"), down = name.ends_with("minus");
  const std::string look = picture.params["look"].text("glyph");
  if (up || down) {
    const Colour colour = up ? rgb(0x60e070) : rgb(0xf05a4a);
    glow(canvas, w / 2, h / 2, w * (0.38 + 0.08 * pulse), colour.withAlpha(0.5));
    const double shift = (up ? -1 : 1) * h * 0.08 * (t - 0.5);
    cairo_new_path(c);
    const double dir = up ? -1 : 1;
    cairo_move_to(c, w * 0.5, h * 0.5 + dir * h * 0.36 + shift);
    cairo_line_to(c, w * 0.82, h * 0.5 + shift);
    cairo_line_to(c, w * 0.62, h * 0.5 + shift);
    cairo_line_to(c, w * 0.62, h * 0.5 - dir * h * 0.3 + shift);
    cairo_line_to(c, w * 0.38, h * 0.5 - dir * h * 0.3 + shift);
    cairo_line_to(c, w * 0.38, h * 0.5 + shift);
    cairo_line_to(c, w * 0.18, h * 0.5 + shift);
    cairo_close_path(c);
    shadePath(canvas, {w * 0.18, h * 0.14, w * 0.64, h * 0.72},
              Shade{colour.lighter(0.4), colour.lighter(-0.3), rgb(0x1a1010), w * 0.03, 0.3});
    return;
  }
  const Colour colour = hexParam(picture, "hue", 0xa0c8ff);
  if (look == "ward") {
    // A turning ring of light around the unit.
    for (int i = 0; i < 3; ++i) {
      cairo_new_path(c);
      const double from = t * kTau + i * kTau / 3;
      cairo_arc(c, w / 2, h / 2, w * 0.42, from, from + 1.3);
      setColour(c, colour.withAlpha(0.55 + 0.3 * pulse));
      cairo_set_line_width(c, w * 0.06);
      cairo_stroke(c);
    }
    glow(canvas, w / 2, h / 2, w * 0.45, colour.withAlpha(0.25));
    return;
  }
  if (look == "flame") {
    for (int i = 0; i < 5; ++i) {
      const double x = w * (0.2 + 0.15 * i), lift = std::sin(t * kTau + i) * h * 0.05;
      cairo_new_path(c);
      cairo_move_to(c, x - w * 0.08, h * 0.85);
      cairo_curve_to(c, x - w * 0.1, h * 0.55, x, h * 0.45 + lift, x, h * 0.25 + lift);
      cairo_curve_to(c, x + w * 0.02, h * 0.5, x + w * 0.1, h * 0.6, x + w * 0.08, h * 0.85);
      cairo_close_path(c);
      setColour(c, rgb(0xff7a20, 0.75));
      cairo_fill(c);
    }
    return;
  }
  if (look == "ice") {
    roundedBox(canvas, {w * 0.12, h * 0.08, w * 0.76, h * 0.84}, w * 0.08);
    cairo_set_source_rgba(c, 0.7, 0.88, 1, 0.45 + 0.1 * pulse);
    cairo_fill_preserve(c);
    cairo_set_source_rgba(c, 0.9, 0.97, 1, 0.9);
    cairo_set_line_width(c, w * 0.03);
    cairo_stroke(c);
    return;
  }
  if (look == "stars") {
    for (int i = 0; i < 3; ++i) {
      const double a = t * kTau + i * kTau / 3;
      starPath(canvas, w / 2 + std::cos(a) * w * 0.32, h / 2 + std::sin(a) * h * 0.14, w * 0.14, w * 0.06, 5);
      cairo_set_source_rgba(c, 1, 0.9, 0.3, 1);
      cairo_fill(c);
    }
    return;
  }
  glow(canvas, w / 2, h / 2, w * (0.4 + 0.06 * pulse), colour.withAlpha(0.55));
  cairo_new_path(c);
  cairo_arc(c, w / 2, h / 2, w * 0.3, 0, kTau);
  // A sign is often of the state's own hue (a drop on blue, a spark on gold), so the disc under one is that hue
  // darkened, and the sign stands out of it.
  const std::optional<Mark> mark = markNamed(picture.params["mark"].text(""));
  const double lift = mark ? -0.45 : 0;
  shadePath(canvas, {w * 0.2, h * 0.2, w * 0.6, h * 0.6},
            Shade{colour.lighter(0.3 + lift), colour.lighter(-0.4 + lift * 0.6), rgb(0x10101a), w * 0.03, 0.3});
  if (mark) drawMark(canvas, *mark, w / 2, h / 2, h * 0.5);
}

// A field to fight on: the sky and the far country above, the ground where the units stand between 180 and 320 of
// the canvas's 480 points, and a darker strip below it under the face bar.
// A ring of coloured light on the ground under a unit, telling its side: a soft glow inside a bright rim.
void paintSideRing(Canvas& canvas, const Picture& picture) {
  cairo_t* c = canvas.context();
  const double w = canvas.width(), h = canvas.height();
  const Colour hue = hexParam(picture, "hue", 0x4ac8ff);
  cairo_save(c);
  cairo_translate(c, w / 2, h / 2);
  cairo_scale(c, 1, h / w);
  cairo_pattern_t* inner = cairo_pattern_create_radial(0, 0, 0, 0, 0, w / 2);
  // A filled disc as well as a rim, so that a side reads at a glance in a crowd of figures.
  cairo_pattern_add_color_stop_rgba(inner, 0, hue.r, hue.g, hue.b, 0.3);
  cairo_pattern_add_color_stop_rgba(inner, 0.75, hue.r, hue.g, hue.b, 0.55);
  cairo_pattern_add_color_stop_rgba(inner, 1, hue.r, hue.g, hue.b, 0);
  cairo_arc(c, 0, 0, w / 2, 0, kTau);
  cairo_set_source(c, inner);
  cairo_fill(c);
  cairo_pattern_destroy(inner);
  cairo_restore(c);
  for (int pass = 0; pass < 2; ++pass) {
    cairo_save(c);
    cairo_translate(c, w / 2, h / 2);
    cairo_scale(c, 1, h / w);
    cairo_arc(c, 0, 0, w * 0.4, 0, kTau);
    cairo_restore(c);
    if (pass == 0) {
      setColour(c, hue.lighter(-0.5).withAlpha(0.9));
      cairo_set_line_width(c, h * 0.16);
    } else {
      setColour(c, hue.lighter(0.35));
      cairo_set_line_width(c, h * 0.07);
    }
    cairo_stroke(c);
  }
}

constexpr std::array kPainters{
    PainterEntry{"roundControl", paintRoundControl},
    PainterEntry{"labelledControl", paintLabelledControl},
    PainterEntry{"battleArrow", paintArrow},
    PainterEntry{"chest", paintChest},
    PainterEntry{"hudPlate", paintHudPlate},
    PainterEntry{"faceFrame", paintFaceFrame},
    PainterEntry{"gaugeFrame", paintGaugeFrame},
    PainterEntry{"gaugeFill", paintGaugeFill},
    PainterEntry{"skillReady", paintSkillReady},
    PainterEntry{"ring", paintRing},
    PainterEntry{"cracks", paintCracks},
    PainterEntry{"stateMark", paintStateMark},
    PainterEntry{"sideRing", paintSideRing},
};

}  // namespace

std::span<const PainterEntry> battlePainters() { return kPainters; }

}  // namespace hm::assets
