// Buttons, plates, badges and the furniture of the top bar and the footer.
#include <cairo.h>

#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "assets/paint/kit.h"
#include "assets/paint/marks.h"
#include "assets/pictures/painters.h"

namespace hm::assets {
namespace {

Box whole(const Canvas& canvas, double margin) {
  return Box{0, 0, static_cast<double>(canvas.width()), static_cast<double>(canvas.height())}.inset(margin);
}

// A button without words; the screen writes its label in white over the dark face.
void paintButton(Canvas& canvas, const Picture& picture) {
  const double h = canvas.height();
  const ButtonOptions options{
      .face = shadeNamed(picture.params["face"].text("teal")), .radius = h * 0.3, .lip = h * 0.09};
  const Box box = whole(canvas, std::max(2.0, h * 0.04));
  button(canvas, box, options);
  const std::string label = labelOf(picture);
  if (!label.empty()) {
    const Box face = buttonFace(box, options);
    lettering(
        canvas, label, face.cx(), face.cy(),
        {.font = fontFor(picture), .size = face.h * 0.52, .outlineWidth = face.h * 0.07, .maxWidth = face.w * 0.8});
  }
}

// A parchment plate for a line of dark red text, such as a server's name.
void paintPlate(Canvas& canvas, const Picture& picture) {
  const Box box = whole(canvas, 4);
  dropShadow(canvas, box, box.h * 0.3, 5);
  panel(canvas, box, {.radius = box.h * 0.3, .frame = box.h * 0.12, .rivets = false});
  cairo_t* context = canvas.context();
  // Small brass leaves at both ends mark it as something to choose; a plate whose ends hold a button or a face
  // goes without, or the leaves peek out round them.
  if (picture.params.has("leaves") && !picture.params["leaves"].flag()) return;
  for (const double x : {box.x + box.h * 0.45, box.x + box.w - box.h * 0.45}) {
    starPath(canvas, x, box.cy(), box.h * 0.16, box.h * 0.06, 4);
    shadePath(canvas, {x - 10, box.cy() - 10, 20, 20}, shade::brass());
  }
  (void)context;
}

// A dark bar of wood that holds a white heading or values: the top bar.
void paintBar(Canvas& canvas, const Picture& picture) {
  const double w = canvas.width();
  const double h = canvas.height();
  cairo_t* context = canvas.context();
  const bool top = picture.params["edge"].text("bottom") == "bottom";
  const Box body{0, top ? 0.0 : h * 0.12, w, h * 0.88};
  shadedBox(canvas, body, 0, shade::wood());
  cairo_set_line_width(context, 1);
  for (double y = body.y + 5; y < body.y + body.h; y += 6) {
    cairo_set_source_rgba(context, 0, 0, 0, 0.15);
    cairo_move_to(context, 0, y);
    cairo_curve_to(context, w * 0.3, y + 2, w * 0.6, y - 2, w, y + 1);
    cairo_stroke(context);
  }
  // The brass trim on the side that faces the screen.
  const double trimY = top ? body.y + body.h - 4 : body.y - 2;
  shadedBox(canvas, {0, trimY, w, 6}, 0, {rgb(0xfbe39a), rgb(0x9a6b1e), rgb(0x3e2708), 1, 0.5});
  for (double x = 24; x < w; x += 80) {
    cairo_arc(context, x, trimY + 3, 4.5, 0, kTau);
    shadePath(canvas, {x - 5, trimY - 2, 10, 10}, shade::brass());
  }
}

// The footer: wood with a brass rim above, and five hollows for the tabs.
void paintFooter(Canvas& canvas, const Picture& picture) {
  const double w = canvas.width();
  const double h = canvas.height();
  cairo_t* context = canvas.context();
  shadedBox(canvas, {0, 8, w, h - 8}, 0, shade::wood());
  shadedBox(canvas, {0, 2, w, 9}, 0, {rgb(0xfbe39a), rgb(0x9a6b1e), rgb(0x3e2708), 1, 0.5});
  const int tabs = picture.params["tabs"].integer(5);
  const double step = picture.params["step"].number(122);
  const double first = picture.params["first"].number(76);
  for (int tab = 0; tab < tabs; ++tab) {
    const double cx = first + step * tab;
    roundedBox(canvas, {cx - step * 0.44, 16, step * 0.88, h - 22}, 14);
    cairo_set_source_rgba(context, 0, 0, 0, 0.28);
    cairo_fill(context);
  }
}

// A brass ring on its drop shadow around a shaded face, the picture's sign on it.
struct MedallionShape {
  double cx, cy, r;
  double drop;       // how far the shadow falls below
  double face;       // the face's radius, a share of the ring's
  double iconScale;  // the icon's size, a share of the ring's radius
};

void paintBrassMedallion(Canvas& canvas, const Picture& picture, const MedallionShape& m) {
  cairo_t* context = canvas.context();
  const Box ring{m.cx - m.r, m.cy - m.r, 2 * m.r, 2 * m.r};
  cairo_arc(context, m.cx, m.cy + m.drop, m.r, 0, kTau);
  cairo_set_source_rgba(context, 0, 0, 0, 0.4);
  cairo_fill(context);
  cairo_arc(context, m.cx, m.cy, m.r, 0, kTau);
  shadePath(canvas, ring, shade::brass());
  cairo_arc(context, m.cx, m.cy, m.r * m.face, 0, kTau);
  shadePath(canvas, ring, shadeNamed(picture.params["face"].text("teal")));
  if (const std::optional<Mark> mark = markNamed(picture.params["mark"].text(""))) {
    glow(canvas, m.cx, m.cy, m.r * m.face, rgb(0xffe8a0, 0.3));
    drawMark(canvas, *mark, m.cx, m.cy, m.r * m.iconScale);
  }
}

// A tab of the footer: a brass medallion holding the icon. The label is written below it in yellow by the screen.
void paintTab(Canvas& canvas, const Picture& picture) {
  const double w = canvas.width();
  const double r = w * 0.3;
  paintBrassMedallion(canvas, picture, {.cx = w / 2, .cy = r + 6, .r = r, .drop = 3, .face = 0.82, .iconScale = 1.42});
}

// A small brass medallion holding an icon, the size of the picture: a button's emblem beside it.
void paintMedallion(Canvas& canvas, const Picture& picture) {
  const double w = canvas.width();
  const double c = w / 2;
  paintBrassMedallion(canvas, picture, {.cx = c, .cy = c, .r = w / 2 - 3, .drop = 2, .face = 0.8, .iconScale = 1.36});
}

// A dark recess for a value in white, with room at its left end for the "+" button and at its right for the icon.
void paintValueFrame(Canvas& canvas, const Picture& picture) {
  const Box box = whole(canvas, 3);
  shadedBox(canvas, box, box.h / 2, shade::brass());
  shadedBox(canvas, box.inset(3), box.h / 2 - 3, {rgb(0x0d1a22), rgb(0x1f3440), rgb(0x05080c), 1, 0.08});
  (void)picture;
}

// A round button holding a symbol: the close cross, the plus and minus, the back arrow, the "i" of more to read.
void paintRoundButton(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double h = canvas.height();
  const double r = std::min(w, h) / 2 - 3;
  const double cx = w / 2;
  const double cy = h / 2 - 1;
  cairo_arc(context, cx, cy + 2.5, r, 0, kTau);
  cairo_set_source_rgba(context, 0, 0, 0, 0.45);
  cairo_fill(context);
  cairo_arc(context, cx, cy, r, 0, kTau);
  shadePath(canvas, {cx - r, cy - r, 2 * r, 2 * r}, shade::brass());
  const Shade face = shadeNamed(picture.params["face"].text("berry"));
  cairo_arc(context, cx, cy, r * 0.78, 0, kTau);
  shadePath(canvas, {cx - r, cy - r, 2 * r, 2 * r}, face);

  const std::string symbol = picture.params["symbol"].text("cross");
  const double s = r * 0.42;
  cairo_new_path(context);
  if (symbol == "plus") {
    cairo_move_to(context, cx - s, cy);
    cairo_line_to(context, cx + s, cy);
    cairo_move_to(context, cx, cy - s);
    cairo_line_to(context, cx, cy + s);
  } else if (symbol == "minus") {
    cairo_move_to(context, cx - s, cy);
    cairo_line_to(context, cx + s, cy);
  } else if (symbol == "back") {
    cairo_move_to(context, cx + s * 0.3, cy - s);
    cairo_line_to(context, cx - s * 0.7, cy);
    cairo_line_to(context, cx + s * 0.3, cy + s);
    cairo_move_to(context, cx - s * 0.6, cy);
    cairo_line_to(context, cx + s * 1.0, cy);
  } else if (symbol == "info") {
    cairo_move_to(context, cx, cy - s * 1.05);
    cairo_line_to(context, cx, cy - s * 1.0);
    cairo_move_to(context, cx, cy - s * 0.25);
    cairo_line_to(context, cx, cy + s);
  } else {
    cairo_move_to(context, cx - s, cy - s);
    cairo_line_to(context, cx + s, cy + s);
    cairo_move_to(context, cx + s, cy - s);
    cairo_line_to(context, cx - s, cy + s);
  }
  cairo_path_t* path = cairo_copy_path(context);
  cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
  cairo_set_source_rgb(context, 0.16, 0.07, 0.02);
  cairo_set_line_width(context, r * 0.36);
  cairo_stroke(context);
  cairo_append_path(context, path);
  cairo_set_source_rgb(context, 1, 0.97, 0.88);
  cairo_set_line_width(context, r * 0.2);
  cairo_stroke(context);
  cairo_path_destroy(path);
}

// A small red badge: something here waits for the player.
void paintBadge(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double r = w / 2 - 2;
  cairo_arc(context, w / 2, w / 2, r, 0, kTau);
  shadePath(canvas, {0, 0, w, w}, {rgb(0xff7a7a), rgb(0xc01830), rgb(0x3c0610), 2.5, 0.5});
  lettering(canvas, "!", w / 2, w / 2, {.size = w * 0.62, .outlineWidth = 0, .shadow = false});
  (void)picture;
}

// A brass padlock on a dark disc: this place opens later. The disc keeps it readable on any picture it stands on.
void paintPadlock(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double cx = w / 2;
  cairo_arc(context, cx, cx, w / 2 - 2, 0, kTau);
  shadePath(canvas, {0, 0, w, w}, {rgb(0x4a3a5a, 0.92), rgb(0x1c1426, 0.92), rgb(0x0c0810), w * 0.03, 0.25});
  // The shackle: a thick arch, dark under light, so it reads as round metal.
  const double arch = w * 0.17;
  const double archY = w * 0.45;
  cairo_new_path(context);
  cairo_arc(context, cx, archY, arch, std::numbers::pi, 0);
  cairo_set_line_cap(context, CAIRO_LINE_CAP_BUTT);
  cairo_set_source_rgb(context, 0.2, 0.12, 0.03);
  cairo_set_line_width(context, w * 0.11);
  cairo_stroke_preserve(context);
  cairo_set_source_rgb(context, 0.86, 0.86, 0.82);
  cairo_set_line_width(context, w * 0.06);
  cairo_stroke(context);
  // The body, with its keyhole.
  const Box body{cx - w * 0.25, archY, w * 0.5, w * 0.33};
  roundedBox(canvas, body, w * 0.06);
  shadePath(canvas, body, shade::gold());
  cairo_new_path(context);
  cairo_arc(context, cx, body.y + body.h * 0.4, w * 0.05, 0, kTau);
  cairo_move_to(context, cx - w * 0.025, body.y + body.h * 0.45);
  cairo_line_to(context, cx + w * 0.025, body.y + body.h * 0.45);
  cairo_line_to(context, cx + w * 0.035, body.y + body.h * 0.78);
  cairo_line_to(context, cx - w * 0.035, body.y + body.h * 0.78);
  cairo_close_path(context);
  cairo_set_source_rgb(context, 0.2, 0.12, 0.03);
  cairo_fill(context);
  (void)picture;
}

constexpr std::array kPainters{
    PainterEntry{"button", paintButton},
    PainterEntry{"plate", paintPlate},
    PainterEntry{"bar", paintBar},
    PainterEntry{"footer", paintFooter},
    PainterEntry{"tab", paintTab},
    PainterEntry{"medallion", paintMedallion},
    PainterEntry{"valueFrame", paintValueFrame},
    PainterEntry{"roundButton", paintRoundButton},
    PainterEntry{"badge", paintBadge},
    PainterEntry{"padlock", paintPadlock},
};

}  // namespace

std::span<const PainterEntry> buttonPainters() { return kPainters; }

}  // namespace hm::assets
