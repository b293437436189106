/*
 * Builds Cairo paths and paints them as if lit from above, up to whole panels, buttons and
 * ribbons. Path functions such as roundedBox and starPath leave an outline pending on the canvas's
 * context; shadePath consumes it, laying down gradient, sheen and outline and leaving the path
 * empty. The context is shared state: source, line width and join stay as last set unless saved
 * and restored. Path functions here start a sub-path without clearing what is pending, so
 * leftovers would be painted with the new shape.
 */
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "assets/paint/kit.h"

namespace hm::assets {
namespace {

cairo_t* cr(Canvas& canvas) { return canvas.context(); }

void setColour(cairo_t* context, Colour colour) {
  cairo_set_source_rgba(context, colour.r, colour.g, colour.b, colour.a);
}

void addStop(cairo_pattern_t* pattern, double at, Colour colour) {
  cairo_pattern_add_color_stop_rgba(pattern, at, colour.r, colour.g, colour.b, colour.a);
}

}  // namespace

Colour Colour::lighter(double amount) const {
  const double target = amount > 0 ? 1 : 0;
  const double by = std::min(std::abs(amount), 1.0);
  return {r + (target - r) * by, g + (target - g) * by, b + (target - b) * by, a};
}

namespace shade {
Shade brass() { return {rgb(0xf6d783), rgb(0xa8772a), rgb(0x4a300e), 3, 0.45}; }
Shade wood() { return {rgb(0x6b4026), rgb(0x3a2112), rgb(0x1c0e06), 3, 0.15}; }
Shade parchment() { return {rgb(0xfbf0d4), rgb(0xe4c995), rgb(0x8a6a3a), 2, 0.2}; }
Shade teal() { return {rgb(0x3e9aa6), rgb(0x155563), rgb(0x0a2a31), 3, 0.35}; }
Shade plum() { return {rgb(0x8e4f8f), rgb(0x4a1f4f), rgb(0x240a26), 3, 0.35}; }
Shade berry() { return {rgb(0xd8546a), rgb(0x86203a), rgb(0x3c0b18), 3, 0.35}; }
Shade leaf() { return {rgb(0x86c460), rgb(0x356b24), rgb(0x173010), 3, 0.35}; }
Shade gold() { return {rgb(0xffeaa0), rgb(0xd69a2a), rgb(0x5a3608), 3, 0.5}; }
}  // namespace shade

// A channel of 0.4 gives about 0.53 at the top, 0.28 at the bottom and 0.1 in the outline.
Shade colourShade(Colour colour, double outlineWidth, double highlight) {
  return {colour.lighter(0.22), colour.lighter(-0.3), colour.lighter(-0.75), outlineWidth, highlight};
}

void ellipsePath(Canvas& canvas, double cx, double cy, double rx, double ry) {
  ellipsePath(cr(canvas), cx, cy, rx, ry);
}

// The restore comes before anything is painted, so a later stroke keeps an even width instead of
// being stretched with the radii. Both radii must be non-zero, or the scale puts the context into
// an error state.
void ellipsePath(cairo_t* context, double cx, double cy, double rx, double ry) {
  cairo_save(context);
  cairo_translate(context, cx, cy);
  cairo_scale(context, rx, ry);
  cairo_new_sub_path(context);
  cairo_arc(context, 0, 0, 1, 0, 2 * std::numbers::pi);
  cairo_restore(context);
}

void fillWith(cairo_t* context, Colour colour) {
  cairo_set_source_rgba(context, colour.r, colour.g, colour.b, colour.a);
  cairo_fill(context);
}

void roundedBox(Canvas& canvas, Box box, double radius) {
  cairo_t* context = cr(canvas);
  // A larger radius would make the corner arcs overlap: a box of 40 by 20 asked for 15 gets 10.
  radius = std::min({radius, box.w / 2, box.h / 2});
  const double pi = std::numbers::pi;
  cairo_new_sub_path(context);
  // Cairo joins one arc's end to the next one's start with a line, which supplies the straight
  // sides.
  cairo_arc(context, box.x + box.w - radius, box.y + radius, radius, -pi / 2, 0);
  cairo_arc(context, box.x + box.w - radius, box.y + box.h - radius, radius, 0, pi / 2);
  cairo_arc(context, box.x + radius, box.y + box.h - radius, radius, pi / 2, pi);
  cairo_arc(context, box.x + radius, box.y + radius, radius, pi, 3 * pi / 2);
  cairo_close_path(context);
}

void starPath(Canvas& canvas, double cx, double cy, double outer, double inner, int points, double turn) {
  cairo_t* context = cr(canvas);
  cairo_new_sub_path(context);
  for (int corner = 0; corner < points * 2; ++corner) {
    // Five points make ten corners 36 degrees apart, starting straight up at -90 when turn is 0,
    // then -54 on the inner radius.
    const double angle = turn - std::numbers::pi / 2 + corner * std::numbers::pi / points;
    const double radius = corner % 2 == 0 ? outer : inner;
    cairo_line_to(context, cx + radius * std::cos(angle), cy + radius * std::sin(angle));
  }
  cairo_close_path(context);
}

// The sizes are full extents, so the path reaches half of each from the centre; its widest line
// lies 0.18 of the height above it.
void gemPath(Canvas& canvas, double cx, double cy, double w, double h) {
  cairo_t* context = cr(canvas);
  cairo_new_sub_path(context);
  cairo_move_to(context, cx - w * 0.3, cy - h * 0.5);
  cairo_line_to(context, cx + w * 0.3, cy - h * 0.5);
  cairo_line_to(context, cx + w * 0.5, cy - h * 0.18);
  cairo_line_to(context, cx, cy + h * 0.5);
  cairo_line_to(context, cx - w * 0.5, cy - h * 0.18);
  cairo_close_path(context);
}

// Consumes the current path. The box places the gradient and the sheen but does not shape the
// outline, so it should match the path's extent.
void shadePath(Canvas& canvas, Box box, const Shade& shade) {
  cairo_t* context = cr(canvas);
  // The clip below uses up the path and cairo_restore does not bring it back, so the outline needs
  // this copy.
  cairo_path_t* path = cairo_copy_path(context);

  cairo_pattern_t* fill = cairo_pattern_create_linear(0, box.y, 0, box.y + box.h);
  addStop(fill, 0, shade.top);
  addStop(fill, 1, shade.bottom);
  cairo_set_source(context, fill);
  cairo_fill_preserve(context);
  cairo_pattern_destroy(fill);

  if (shade.highlight > 0) {
    // The light comes from above: a pale sheen over the upper part, fading before the middle.
    cairo_save(context);
    cairo_clip(context);
    cairo_pattern_t* sheen = cairo_pattern_create_linear(0, box.y, 0, box.y + box.h * 0.55);
    addStop(sheen, 0, rgb(0xffffff, shade.highlight));
    addStop(sheen, 1, rgb(0xffffff, 0));
    cairo_set_source(context, sheen);
    cairo_rectangle(context, box.x, box.y, box.w, box.h * 0.55);
    cairo_fill(context);
    cairo_pattern_destroy(sheen);
    cairo_restore(context);
    cairo_new_path(context);
    cairo_append_path(context, path);
  }

  // Half the stroke falls outside the path: a width of 3 reaches 1.5 beyond the shape.
  if (shade.outlineWidth > 0) {
    setColour(context, shade.outline);
    cairo_set_line_width(context, shade.outlineWidth);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(context);
  }
  // With no outline to stroke, the filled path would still be pending and would join the next
  // shape.
  cairo_new_path(context);
  cairo_path_destroy(path);
}

void shadedBox(Canvas& canvas, Box box, double radius, const Shade& shade) {
  roundedBox(canvas, box, radius);
  shadePath(canvas, box, shade);
}

void glow(Canvas& canvas, double cx, double cy, double radius, Colour colour) {
  cairo_t* context = cr(canvas);
  cairo_pattern_t* light = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  addStop(light, 0, colour);
  addStop(light, 0.35, colour.withAlpha(colour.a * 0.45));
  addStop(light, 1, colour.withAlpha(0));
  cairo_set_source(context, light);
  cairo_arc(context, cx, cy, radius, 0, 2 * std::numbers::pi);
  cairo_fill(context);
  cairo_pattern_destroy(light);
}

void clipToAvatarDisc(Canvas& canvas) {
  cairo_t* context = cr(canvas);
  const double w = canvas.width();
  cairo_new_path(context);
  cairo_arc(context, w / 2, canvas.height() / 2, w * kAvatarDisc, 0, 2 * std::numbers::pi);
  // Narrows any clip already set and outlasts this call, so a caller who must draw outside the
  // disc again saves before and restores after.
  cairo_clip(context);
}

void dropShadow(Canvas& canvas, Box box, double radius, double offset, double alpha) {
  // Stacked widening boxes of falling strength stand in for a blur.
  cairo_t* context = cr(canvas);
  constexpr int kSteps = 6;
  for (int step = kSteps; step >= 1; --step) {
    // With an offset of 12 the boxes grow by 6 down to 1 on each side, and each is lowered by 12.
    const double spread = offset * step / kSteps;
    roundedBox(canvas, {box.x - spread / 2, box.y + offset - spread / 2, box.w + spread, box.h + spread},
               radius + spread / 2);
    // Six coats at a sixth of alpha overlap to less than alpha: at 0.6 they reach about 0.47.
    setColour(context, rgb(0x000000, alpha / kSteps));
    cairo_fill(context);
  }
}

// Painted from the outside in, each layer covering the middle of the last; the rivets come at the
// end because they sit on the frame.
void panel(Canvas& canvas, Box box, const PanelOptions& options) {
  cairo_t* context = cr(canvas);
  shadedBox(canvas, box, options.radius, shade::brass());
  const Box woodBox = box.inset(3);
  shadedBox(canvas, woodBox, options.radius - 2, shade::wood());
  // Grain: faint lines along the wood.
  cairo_save(context);
  roundedBox(canvas, woodBox, options.radius - 2);
  cairo_clip(context);
  cairo_set_line_width(context, 1);
  for (double y = woodBox.y + 4; y < woodBox.y + woodBox.h; y += 7) {
    setColour(context, rgb(0x000000, 0.12));
    cairo_move_to(context, woodBox.x, y);
    cairo_curve_to(context, woodBox.x + woodBox.w * 0.3, y + 2, woodBox.x + woodBox.w * 0.7, y - 2,
                   woodBox.x + woodBox.w, y + 1);
    cairo_stroke(context);
  }
  cairo_restore(context);

  const Box field = box.inset(options.frame);
  // A radius of 18 with a frame of 14 gives 8; a frame much wider than the radius falls back to 2.
  const double fieldRadius = std::max(2.0, options.radius - options.frame + 4);
  shadedBox(canvas, field.inset(-2), fieldRadius + 2, {rgb(0xe7c46a), rgb(0x8b6420), rgb(0x3a250a), 1.5, 0.4});
  shadedBox(canvas, field, fieldRadius, options.field);
  // The page darkens towards its rim, as old paper does.
  cairo_save(context);
  roundedBox(canvas, field, fieldRadius);
  cairo_clip(context);
  // On a square field of 100 the reach is 70, so full darkness falls about at the corners, 71 from
  // the centre, and the middle stays clear out to 31.
  const double reach = std::max(field.w, field.h) * 0.7;
  cairo_pattern_t* vignette =
      cairo_pattern_create_radial(field.cx(), field.cy(), reach * 0.45, field.cx(), field.cy(), reach);
  addStop(vignette, 0, rgb(0x6b4a1c, 0));
  addStop(vignette, 1, rgb(0x6b4a1c, 0.28));
  cairo_set_source(context, vignette);
  cairo_paint(context);
  cairo_pattern_destroy(vignette);
  cairo_restore(context);

  if (options.rivets && box.w > 60 && box.h > 60) {
    const double at = options.frame / 2 + 1.5;
    for (const auto& [x, y] : {std::pair{box.x + at, box.y + at},
                               {box.x + box.w - at, box.y + at},
                               {box.x + at, box.y + box.h - at},
                               {box.x + box.w - at, box.y + box.h - at}}) {
      cairo_arc(context, x, y, options.frame * 0.32, 0, 2 * std::numbers::pi);
      shadePath(canvas, {x - 4, y - 4, 8, 8}, {rgb(0xfff0b8), rgb(0x9a6b1e), rgb(0x3a250a), 1, 0.5});
    }
  }
}

// A box of 120 by 40 with a lip of 4 gives a face of 114 by 30, set in by 3 from the left and the
// top.
Box buttonFace(Box box, const ButtonOptions& options) {
  return {box.x + 3, box.y + 3, box.w - 6, box.h - 6 - options.lip};
}

// The lip and the brass rim are equally tall and set apart by options.lip, so both fit the box and
// the lip shows along the bottom.
void button(Canvas& canvas, Box box, const ButtonOptions& options) {
  cairo_t* context = cr(canvas);
  const Box face = buttonFace(box, options);
  // The lip: the darker side of the button, seen below its face.
  shadedBox(canvas, {box.x, box.y + options.lip, box.w, box.h - options.lip}, options.radius,
            {options.face.bottom.lighter(-0.45), options.face.bottom.lighter(-0.65), options.face.outline, 3, 0});
  shadedBox(canvas, {box.x, box.y, box.w, box.h - options.lip}, options.radius, shade::brass());
  Shade faceShade = options.face;
  faceShade.outlineWidth = 1.5;
  faceShade.outline = options.face.outline.withAlpha(0.8);
  shadedBox(canvas, face, options.radius - 3, faceShade);
  // A glint on the upper rim.
  cairo_set_line_width(context, 2);
  setColour(context, rgb(0xffffff, 0.55));
  cairo_move_to(context, face.x + options.radius, face.y + 3);
  cairo_line_to(context, face.x + face.w - options.radius, face.y + 3);
  cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(context);
}

void ribbon(Canvas& canvas, Box box, const Shade& shade) {
  cairo_t* context = cr(canvas);
  const double tail = box.h * 0.9;
  const double drop = box.h * 0.25;
  const Shade back{shade.bottom.lighter(-0.35), shade.bottom.lighter(-0.55), shade.outline, shade.outlineWidth, 0};
  for (const int side : {-1, 1}) {
    const double edge = side < 0 ? box.x : box.x + box.w;
    // For a height of 40 the tails run 21.6 inwards and the band starts at 16.2, so the band hides
    // their inner ends and leaves the notch, 12.6 deep, in view.
    const double inner = edge - side * tail * 0.6;
    const double outer = edge + side * 0;
    cairo_new_path(context);
    cairo_move_to(context, inner, box.y + drop);
    cairo_line_to(context, outer, box.y + drop);
    cairo_line_to(context, outer - side * tail * 0.35, box.y + drop + box.h * 0.5);
    cairo_line_to(context, outer, box.y + drop + box.h);
    cairo_line_to(context, inner, box.y + drop + box.h);
    cairo_close_path(context);
    // The tails hang a quarter of the height below the box and the band bows above it, so the
    // ribbon needs room around its box.
    shadePath(canvas, {box.x, box.y + drop, box.w, box.h}, back);
  }
  const Box band{box.x + tail * 0.45, box.y, box.w - tail * 0.9, box.h};
  cairo_new_path(context);
  cairo_move_to(context, band.x, band.y);
  cairo_curve_to(context, band.x + band.w * 0.3, band.y - drop * 0.6, band.x + band.w * 0.7, band.y - drop * 0.6,
                 band.x + band.w, band.y);
  cairo_line_to(context, band.x + band.w, band.y + band.h);
  cairo_curve_to(context, band.x + band.w * 0.7, band.y + band.h - drop * 0.6, band.x + band.w * 0.3,
                 band.y + band.h - drop * 0.6, band.x, band.y + band.h);
  cairo_close_path(context);
  shadePath(canvas, band, shade);
  // Stitching along both edges.
  cairo_set_line_width(context, 1.5);
  const double dashes[] = {6, 5};
  cairo_set_dash(context, dashes, 2, 0);
  setColour(context, shade.top.lighter(0.5).withAlpha(0.7));
  for (const double at : {band.y + 5, band.y + band.h - 5}) {
    cairo_move_to(context, band.x + 6, at);
    cairo_curve_to(context, band.x + band.w * 0.3, at - drop * 0.6, band.x + band.w * 0.7, at - drop * 0.6,
                   band.x + band.w - 6, at);
    cairo_stroke(context);
  }
  // The dash pattern would otherwise carry into later outlines on this context.
  cairo_set_dash(context, nullptr, 0, 0);
}

}  // namespace hm::assets
