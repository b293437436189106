// The home map's facilities, each a small building that looks like what it does, standing on its patch of turf with
// its sign: the adventurers' map tower, the post house, the summoning chest, the arena, the market stall and the rest.
// Some come in frames (a glowing spire, a swirling gate, sparkling chests) for the map to play.
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "assets/paint/kit.h"
#include "assets/paint/marks.h"
#include "assets/pictures/painters.h"

namespace hm::assets {
namespace {

// Builds one shade from a single base colour: a top 0.15 lighter, a bottom 0.3 darker, and a
// near-black brown that stays the same whatever the hue. Roofs, doors, stripes and bands go
// through it as well as walls, so a change here alters the look of nearly the whole map.
Shade wall(unsigned hex) {
  const Colour c = rgb(hex);
  return {c.lighter(0.15), c.lighter(-0.3), rgb(0x1a0e08), 2.5, 0.25};
}

// The turf under every building.
void turf(Canvas& canvas, double w, double h) {
  // The soft shadow goes down first, slightly lower and wider than the grass, so that a dark edge
  // is left showing round the turf.
  cairo_t* context = canvas.context();
  ellipsePath(context, w / 2, h * 0.86, w * 0.44, h * 0.1);
  fillWith(context, rgb(0x0a1a10, 0.45));
  ellipsePath(context, w / 2, h * 0.84, w * 0.4, h * 0.08);
  shadePath(canvas, {0, h * 0.76, w, h * 0.16}, {rgb(0x8ac070), rgb(0x3a6a30), rgb(0x12280e), 2, 0.3});
}

// A triangle on the top edge of `body`, with its point `rise` pixels above the middle. The height
// of `body` is never read, so a caller with no real box can pass a token one. No new path is begun
// here: anything left in the context's path would be painted along with the roof.
void gable(Canvas& canvas, Box body, double rise, double overhang, unsigned hex) {
  cairo_t* context = canvas.context();
  cairo_move_to(context, body.x - overhang, body.y);
  cairo_line_to(context, body.cx(), body.y - rise);
  cairo_line_to(context, body.x + body.w + overhang, body.y);
  cairo_close_path(context);
  shadePath(canvas, {body.x, body.y - rise, body.w, rise}, wall(hex));
}

// The glow reaches 1.6 sizes from the centre and is painted before the pane, so it spills onto the
// wall without veiling the pane. The pane is a little taller than wide and hangs lower than `cy`:
// with size 20 it runs from 10 above to 12 below.
void window(Canvas& canvas, double cx, double cy, double size) {
  glow(canvas, cx, cy, size * 1.6, rgb(0xffc860, 0.5));
  shadedBox(canvas, {cx - size / 2, cy - size / 2, size, size * 1.1}, size * 0.25,
            {palette::lantern, rgb(0xe09030), rgb(0x2a1408), 1.5, 0.2});
}

// `bottom` is the threshold and the height follows from the width: straight sides as high as the
// door is wide, then a half circle. A width of 20 gives sides of 20 and an arch of 10, so 30 in
// all.
void door(Canvas& canvas, double cx, double bottom, double width) {
  cairo_t* context = canvas.context();
  cairo_move_to(context, cx - width / 2, bottom);
  cairo_line_to(context, cx - width / 2, bottom - width);
  // Cairo raises an end angle that is smaller than the start by a full turn, so pi to 0 runs over
  // the top (y grows downwards) and ends at the right-hand side.
  cairo_arc(context, cx, bottom - width, width / 2, std::numbers::pi, 0);
  cairo_line_to(context, cx + width / 2, bottom);
  cairo_close_path(context);
  shadePath(canvas, {cx - width / 2, bottom - width * 1.5, width, width * 1.5}, wall(0x3a2010));
}

// A sign in the gable or over a roof: a painted medallion of brass round the mark, so that it stands off the
// building it names.
void signboard(Canvas& canvas, Mark mark, double cx, double cy, double size) {
  glow(canvas, cx, cy, size * 0.9, rgb(0xffd878, 0.35));
  // The mark is centred and sized by the box that the medallion hands back, not by `size`, so it
  // follows the medallion's own layout.
  const Box middle = medallion(canvas, {cx - size / 2, cy - size / 2, size, size}, rgb(0x24505e), true);
  drawMark(canvas, mark, middle.cx(), middle.cy(), middle.w * 0.96);
}

// A house: walls, a gabled roof, windows, a door and its sign.
void house(Canvas& canvas, Box body, unsigned walls, unsigned roof, std::optional<Mark> sign, double rise = 0.6) {
  // Painted from back to front: the roof covers the top edge of the walls, and the sign comes last
  // because it may hang over both roof and wall.
  shadedBox(canvas, body, 4, wall(walls));
  gable(canvas, body, body.h * rise, body.w * 0.08, roof);
  window(canvas, body.x + body.w * 0.22, body.y + body.h * 0.35, body.w * 0.14);
  window(canvas, body.x + body.w * 0.78, body.y + body.h * 0.35, body.w * 0.14);
  door(canvas, body.cx(), body.y + body.h, body.w * 0.22);
  // The sign sits two fifths of the way up the gable. With walls 100 high and a rise of 0.6 the
  // peak is 60 above the walls and the sign's centre 24 above them.
  if (sign) signboard(canvas, *sign, body.cx(), body.y - body.h * rise * 0.4, body.w * 0.4);
}

// Unlike the `rise` of a house, which is a share of its height, `spire` is in pixels. The roof
// juts out by 15 percent of the width on both sides.
void tower(Canvas& canvas, Box body, unsigned walls, unsigned roof, double spire) {
  cairo_t* context = canvas.context();
  shadedBox(canvas, body, 3, wall(walls));
  cairo_move_to(context, body.x - body.w * 0.15, body.y);
  cairo_line_to(context, body.cx(), body.y - spire);
  cairo_line_to(context, body.x + body.w * 1.15, body.y);
  cairo_close_path(context);
  shadePath(canvas, {body.x, body.y - spire, body.w, spire}, wall(roof));
  for (double y = body.y + body.h * 0.2; y < body.y + body.h * 0.7; y += body.h * 0.25)
    window(canvas, body.cx(), y, body.w * 0.22);
}

// Lid and body can be painted apart, so that an opening chest can be put together from two
// pictures. Both are laid out from the box of the whole closed chest, even when just one of them
// is wanted.
void chest(Canvas& canvas, Box box, unsigned wood, unsigned band, bool lid, bool body) {
  cairo_t* context = canvas.context();
  const Box lower{box.x, box.y + box.h * 0.4, box.w, box.h * 0.6};
  // The two parts overlap by 2 percent of the height so that no gap shows between them: in a box
  // 100 high the body starts at 40 and the lid ends at 42.
  const Box upper{box.x, box.y, box.w, box.h * 0.42};
  if (body) {
    shadedBox(canvas, lower, 6, wall(wood));
    for (const double x : {0.18, 0.82}) {
      // Bands and lock plate have fixed pixel sizes and do not grow with the chest; only their
      // places do.
      cairo_rectangle(context, lower.x + lower.w * x - 5, lower.y, 10, lower.h);
      shadePath(canvas, lower, wall(band));
    }
    shadedBox(canvas, {lower.cx() - 12, lower.y + 4, 24, 26}, 5, wall(band));
    cairo_arc(context, lower.cx(), lower.y + 16, 4, 0, kTau);
    fillWith(context, rgb(0x1a0e08));
  }
  if (lid) {
    cairo_move_to(context, upper.x, upper.y + upper.h);
    // The control points are the upper corners of the box, and such a curve climbs three quarters
    // of the way to them. A lid box 40 high therefore has its crown 10 below the top of the box.
    cairo_curve_to(context, upper.x, upper.y, upper.x + upper.w, upper.y, upper.x + upper.w, upper.y + upper.h);
    cairo_close_path(context);
    shadePath(canvas, upper, wall(wood));
    for (const double x : {0.18, 0.82}) {
      cairo_rectangle(context, upper.x + upper.w * x - 5, upper.y + upper.h * 0.2, 10, upper.h * 0.8);
      shadePath(canvas, upper, wall(band));
    }
  }
}

// Stars that climb from 0.7 to 0.15 of the height while they swell and fade. Nothing is random:
// the same phase gives the same picture, and a phase one whole cycle later does too, so the frames
// loop.
void sparkles(Canvas& canvas, double w, double h, double phase, unsigned hex, int count) {
  for (int i = 0; i < count; ++i) {
    // Spreads the stars evenly over the cycle and wraps them: with five stars at phase 0.5, star 3
    // is at 0.5 + 0.6 = 1.1, which becomes 0.1, near the start of its climb.
    const double t = std::fmod(phase + i / static_cast<double>(count), 1.0);
    // Multiples of 0.618 scatter the columns without a visible pattern: the first three stand at
    // about 0.2, 0.57 and 0.34 of the width. The column depends on the index alone, so a star
    // rises straight up.
    const double x = w * (0.2 + 0.6 * std::fmod(i * 0.618, 1.0));
    const double y = h * (0.7 - 0.55 * t);
    const double size = 6 + 8 * std::sin(t * std::numbers::pi);
    glow(canvas, x, y, size * 1.6, rgb(hex, 0.6 * std::sin(t * std::numbers::pi)));
    starPath(canvas, x, y, size, size * 0.25, 4);
    // The opacity is zero at both ends of the climb, which hides the jump from the top back to the
    // bottom.
    cairo_set_source_rgba(canvas.context(), 1, 1, 0.9, std::sin(t * std::numbers::pi));
    cairo_fill(canvas.context());
  }
}

// The grand form starts higher, is wider and gains two flanking towers; the rest of the drawing is
// shared and follows from `top` and `rx`.
void colosseum(Canvas& canvas, double w, double h, unsigned stone, bool grand) {
  cairo_t* context = canvas.context();
  const double cx = w / 2;
  const double top = h * (grand ? 0.3 : 0.38);
  const double bottom = h * 0.8;
  const double rx = w * (grand ? 0.42 : 0.38);
  cairo_move_to(context, cx - rx, top);
  cairo_line_to(context, cx - rx, bottom);
  cairo_curve_to(context, cx - rx, bottom + h * 0.08, cx + rx, bottom + h * 0.08, cx + rx, bottom);
  cairo_line_to(context, cx + rx, top);
  cairo_close_path(context);
  shadePath(canvas, {cx - rx, top, rx * 2, bottom - top}, wall(stone));
  // The rim is painted after the wall, so that its ellipse hides the wall's straight top edge and
  // gives the building a round mouth.
  ellipsePath(context, cx, top, rx, h * 0.07);
  shadePath(canvas, {cx - rx, top - h * 0.07, rx * 2, h * 0.14}, wall(0x6a4a30));
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < 7; ++i) {
      // Seven steps of 0.283 from -0.85 end at about +0.85, so the row is centred. If the number
      // of arches changes, the step must change with it.
      const double x = cx - rx * 0.85 + i * rx * 0.283;
      const double y = top + h * (0.12 + row * 0.18);
      cairo_rectangle(context, x - 6, y, 12, h * 0.1);
      // A closed rectangle leaves the current point at its first corner, which is just where this
      // arc starts, so the round top joins on without a stray line.
      cairo_arc(context, x, y, 6, std::numbers::pi, 0);
      fillWith(context, row == 0 ? rgb(0x2a1a10) : rgb(0xffc060, 0.85));
    }
  }
  if (grand) {
    // The towers stand centred on the wall's two sides and are painted last, covering its hard
    // edges.
    for (const double x : {cx - rx, cx + rx})
      tower(canvas, {x - 14, top - h * 0.06, 28, h * 0.5}, stone, 0xa8324a, h * 0.16);
  }
}

// Six wedges fan out from the peak to equal parts of the base, `b` first and then in turn with
// `a`. All are shaded against the box of the whole tent, so they read as one cloth.
void tent(Canvas& canvas, double cx, double bottom, double width, double height, unsigned a, unsigned b) {
  cairo_t* context = canvas.context();
  const int stripes = 6;
  for (int i = 0; i < stripes; ++i) {
    // The width is multiplied in before the division, which keeps the sum in floating point; `i /
    // stripes` on its own would be a whole-number division and give 0.
    const double x0 = cx - width / 2 + width * i / stripes;
    const double x1 = cx - width / 2 + width * (i + 1) / stripes;
    cairo_move_to(context, cx, bottom - height);
    cairo_line_to(context, x0, bottom);
    cairo_line_to(context, x1, bottom);
    cairo_close_path(context);
    shadePath(canvas, {cx - width / 2, bottom - height, width, height}, wall(i % 2 ? a : b));
  }
  cairo_move_to(context, cx - width * 0.08, bottom);
  cairo_line_to(context, cx, bottom - height * 0.4);
  cairo_line_to(context, cx + width * 0.08, bottom);
  fillWith(context, rgb(0x1a0e08));
}

// The facility named by `kind`; `phase` from 0 to 1 for the frames of those that move.
void paintFacilityBuilding(Canvas& canvas, const Picture& picture) {
  cairo_t* context = canvas.context();
  const double w = canvas.width();
  const double h = canvas.height();
  const std::string kind = picture.params["kind"].text("");
  const int frames = picture.params["frames"].integer(1);
  // Frames count from 1, so frame 3 of 8 has phase 0.25 and the last has 0.875: it stops one step
  // short of the first frame, and the loop does not stutter. The lower bound of 1 keeps a frame
  // count of zero from dividing.
  const double phase = (picture.params["i"].number(1) - 1) / std::max(1, frames);
  // The ground line is the middle of the turf's ellipse. Buildings give their top and take `base`
  // minus that top as their height, so their feet stay on the grass.
  const double base = h * 0.84;
  // The loose chest pieces are parts to be laid over other pictures, so they get no ground. A kind
  // that matches no branch below ends up as bare turf.
  if (kind != "chestSparkle" && kind != "chestLid" && kind != "chestBody") turf(canvas, w, h);
  if (kind == "campaign") {
    tower(canvas, {w * 0.36, h * 0.3, w * 0.28, base - h * 0.3}, 0x8a8098, 0x3a5a8a, h * 0.2);
    shadedBox(canvas, {w * 0.14, h * 0.52, w * 0.3, h * 0.22}, 4,
              {palette::parchment, palette::oldParchment, palette::ink, 2, 0.3});
    drawMark(canvas, Mark::map, w * 0.29, h * 0.63, h * 0.24);
    drawMark(canvas, Mark::compass, w * 0.74, h * 0.66, h * 0.2);
  } else if (kind == "mail") {
    house(canvas, {w * 0.22, h * 0.42, w * 0.56, base - h * 0.42}, 0xe8d8b8, 0xb83a3a, Mark::letter);
    shadedBox(canvas, {w * 0.8, h * 0.58, w * 0.1, h * 0.16}, 3, wall(0xc83a3a));
  } else if (kind == "chest" || kind == "exchest") {
    const bool ex = kind == "exchest";
    glow(canvas, w / 2, h * 0.55, w * 0.45, rgb(ex ? 0xd090ff : 0xffe08a, 0.5));
    chest(canvas, {w * 0.2, h * 0.3, w * 0.6, h * 0.5}, ex ? 0x5a2d7e : 0x8a4a20, ex ? 0xf2c14e : 0xc89b3c, true, true);
    if (ex) drawMark(canvas, Mark::gem, w / 2, h * 0.22, h * 0.22);
    // A still picture, with one frame, gets no sparkles.
    if (frames > 1) sparkles(canvas, w, h, phase, ex ? 0xd0a0ff : 0xffe08a, 5);
  } else if (kind == "chestBody") {
    // The box starts above the canvas on purpose. The body begins 40 percent down it, at -0.6 +
    // 0.4 * 1.5 = 0 of the height, so it fills the picture from the top edge to 0.9.
    chest(canvas, {w * 0.05, -h * 0.6, w * 0.9, h * 1.5}, 0x8a4a20, 0xc89b3c, false, true);
  } else if (kind == "chestLid") {
    glow(canvas, w / 2, h * 0.6, w * 0.4, rgb(0xffe08a, 0.6));
    // Here the box runs far below the canvas: the lid is 0.42 * 2.1 = 0.88 of the height, from 0.1
    // to about 0.98, and so fills the picture.
    chest(canvas, {w * 0.05, h * 0.1, w * 0.9, h * 2.1}, 0x8a4a20, 0xc89b3c, true, false);
  } else if (kind == "chestSparkle") {
    sparkles(canvas, w, h, phase, 0xffe08a, 6);
  } else if (kind == "arena") {
    colosseum(canvas, w, h, 0xc8a878, false);
    signboard(canvas, Mark::swords, w / 2, h * 0.18, h * 0.32);
  } else if (kind == "grandarena") {
    colosseum(canvas, w, h, 0xe0c890, true);
    signboard(canvas, Mark::crown, w / 2, h * 0.14, h * 0.26);
  } else if (kind == "shop") {
    shadedBox(canvas, {w * 0.18, h * 0.45, w * 0.64, base - h * 0.45}, 4, wall(0x8a5a30));
    // The awning's six stripes run from 0.12 to 0.88 of the width, past the walls on both sides,
    // and hang down over the top of the walls.
    for (int i = 0; i < 6; ++i) {
      cairo_move_to(context, w * (0.12 + i * 0.127), h * 0.36);
      cairo_line_to(context, w * (0.12 + (i + 1) * 0.127), h * 0.36);
      cairo_line_to(context, w * (0.12 + (i + 1) * 0.127), h * 0.5);
      cairo_line_to(context, w * (0.12 + i * 0.127), h * 0.5);
      cairo_close_path(context);
      shadePath(canvas, {0, h * 0.36, w, h * 0.14}, wall(i % 2 ? 0xf3e2bd : 0x2a8a7a));
    }
    drawMark(canvas, Mark::apple, w * 0.32, h * 0.62, h * 0.15);
    drawMark(canvas, Mark::cheese, w * 0.5, h * 0.63, h * 0.15);
    drawMark(canvas, Mark::coin, w * 0.68, h * 0.62, h * 0.14);
    signboard(canvas, Mark::purse, w * 0.5, h * 0.2, h * 0.32);
  } else if (kind == "guild") {
    house(canvas, {w * 0.16, h * 0.4, w * 0.68, base - h * 0.4}, 0x7a6a5a, 0x2a4a7a, Mark::shield, 0.7);
  } else if (kind == "rank") {
    // Centre, top and colour of the three steps, the highest in the middle. They are 0.24 wide and
    // stand 0.23 apart, so neighbours overlap slightly and leave no gap.
    for (const auto& [x, top, hex] :
         {std::tuple{0.5, 0.42, 0xf2c14e}, std::tuple{0.27, 0.54, 0xc0c8d8}, std::tuple{0.73, 0.62, 0xc87a3a}}) {
      shadedBox(canvas, {w * (x - 0.12), h * top, w * 0.24, base - h * top}, 3, wall(static_cast<unsigned>(hex)));
    }
    drawMark(canvas, Mark::trophy, w * 0.5, h * 0.28, h * 0.24);
  } else if (kind == "trial") {
    // Swings between 0 and 1 and is back at its starting value after a whole cycle. The light sits
    // at 0.08 of the height, just above the spire's tip at 0.28 - 0.18 = 0.1.
    const double pulse = 0.5 + 0.5 * std::sin(phase * kTau);
    tower(canvas, {w * 0.36, h * 0.28, w * 0.28, base - h * 0.28}, 0x9aa0b8, 0x4a3a7a, h * 0.18);
    glow(canvas, w / 2, h * 0.08, w * (0.12 + 0.06 * pulse), rgb(0xb0d8ff, 0.5 + 0.4 * pulse));
    cairo_arc(context, w / 2, h * 0.08, w * 0.04, 0, kTau);
    fillWith(context, rgb(0xe8f4ff));
  } else if (kind == "expedition") {
    // The rear tent stands a little higher than the front one, which is painted over it; the fire
    // comes last, in front of both.
    tent(canvas, w * 0.36, base - h * 0.02, w * 0.4, h * 0.42, 0x6a8a3a, 0x4a6a2a);
    tent(canvas, w * 0.66, base, w * 0.34, h * 0.34, 0xb08a50, 0x8a6a3a);
    glow(canvas, w * 0.52, base - h * 0.04, w * 0.1, rgb(0xff9040, 0.8));
    drawMark(canvas, Mark::flame, w * 0.52, base - h * 0.07, h * 0.13);
  } else if (kind == "rareshop") {
    tent(canvas, w / 2, base, w * 0.7, h * 0.6, 0xc83a5a, 0xf3e2bd);
    drawMark(canvas, Mark::star, w / 2, base - h * 0.63, h * 0.2);
  } else if (kind == "eqimp") {
    // The chimney goes first so that the roof hides its foot. The house is given no sign of its
    // own because a larger one is hung at the peak further down.
    shadedBox(canvas, {w * 0.6, h * 0.2, w * 0.1, h * 0.3}, 2, wall(0x5a4a4a));
    house(canvas, {w * 0.18, h * 0.44, w * 0.6, base - h * 0.44}, 0x6a5a50, 0x3a2a2a, std::nullopt, 0.4);
    glow(canvas, w * 0.48, base - h * 0.1, w * 0.16, rgb(0xff7a30, 0.7));
    signboard(canvas, Mark::hammers, w * 0.48, h * 0.28, h * 0.3);
  } else if (kind == "timerift") {
    const Box arch{w * 0.26, h * 0.22, w * 0.48, base - h * 0.22};
    cairo_move_to(context, arch.x, arch.y + arch.h);
    cairo_line_to(context, arch.x, arch.y + arch.w / 2);
    cairo_arc(context, arch.cx(), arch.y + arch.w / 2, arch.w / 2, std::numbers::pi, 0);
    cairo_line_to(context, arch.x + arch.w, arch.y + arch.h);
    cairo_close_path(context);
    shadePath(canvas, arch, wall(0x7a7890));
    const double rx = arch.w * 0.34;
    ellipsePath(context, arch.cx(), arch.y + arch.h * 0.55, rx, arch.h * 0.36);
    shadePath(canvas, arch, {rgb(0xd0a0ff), rgb(0x3a1a6a), rgb(0x1a0a2a), 2, 0.2});
    // Three arcs of 2 radians, a third of a turn apart, leave narrow gaps between them. They make
    // one full turn per cycle, so the last frame leads back into the first.
    for (int i = 0; i < 3; ++i) {
      const double turn = phase * kTau + i * kTau / 3;
      cairo_save(context);
      cairo_translate(context, arch.cx(), arch.y + arch.h * 0.55);
      cairo_scale(context, 1, arch.h * 0.36 / rx);
      cairo_arc(context, 0, 0, rx * 0.6, turn, turn + 2);
      // The scale flattens or stretches the circle into the gate's ellipse. It is undone before
      // the stroke, since otherwise the pen would be distorted too and the line uneven; the path
      // keeps its shape.
      cairo_restore(context);
      cairo_set_line_width(context, 3);
      cairo_set_source_rgba(context, 1, 0.9, 1, 0.8);
      cairo_stroke(context);
    }
  } else if (kind == "potion") {
    cairo_move_to(context, w * 0.1, base);
    cairo_curve_to(context, w * 0.15, h * 0.2, w * 0.85, h * 0.2, w * 0.9, base);
    cairo_close_path(context);
    shadePath(canvas, {0, h * 0.25, w, base - h * 0.25}, wall(0x6a6a7a));
    ellipsePath(context, w / 2, base - h * 0.16, w * 0.18, h * 0.18);
    fillWith(context, rgb(0x0a0a14));
    glow(canvas, w / 2, base - h * 0.14, w * 0.16, rgb(0x60ff90, 0.5));
    drawMark(canvas, Mark::flask, w / 2, base - h * 0.17, h * 0.22);
  } else if (kind == "challenge") {
    house(canvas, {w * 0.16, h * 0.44, w * 0.56, base - h * 0.44}, 0xd8c8a0, 0x5a2a2a, std::nullopt, 0.45);
    cairo_rectangle(context, w * 0.8, h * 0.5, w * 0.03, base - h * 0.5);
    fillWith(context, palette::darkWood);
    const double sway = std::sin(phase * kTau) * w * 0.02;
    // Largest ring first, as the smaller ones are painted on top of it. The sway moves the target
    // alone, while its post stays put.
    for (const auto& [r, hex] : {std::pair{0.1, 0xf3e2bd}, std::pair{0.07, 0xc83a3a}, std::pair{0.03, 0xf3e2bd}}) {
      cairo_arc(context, w * 0.815 + sway, h * 0.46, w * r, 0, kTau);
      shadePath(canvas, {w * 0.7, h * 0.36, w * 0.2, h * 0.2}, wall(static_cast<unsigned>(hex)));
    }
    signboard(canvas, Mark::gi, w * 0.44, h * 0.26, h * 0.3);
  } else if (kind == "exchange") {
    shadedBox(canvas, {w * 0.2, h * 0.48, w * 0.6, base - h * 0.48}, 4, wall(0x4a6a8a));
    // The roof needs only the top edge of the walls, hence the height of 1.
    gable(canvas, {w * 0.2, h * 0.48, w * 0.6, 1}, h * 0.16, w * 0.05, 0x2a3a5a);
    signboard(canvas, Mark::scales, w / 2, h * 0.62, h * 0.32);
  } else if (kind == "compound") {
    // A low dome: the unlock popup shows this picture with its top near the window's frame, and a tall one pokes
    // over it.
    shadedBox(canvas, {w * 0.22, h * 0.48, w * 0.56, base - h * 0.48}, 4, wall(0x5a7a6a));
    cairo_save(context);
    cairo_translate(context, w / 2, h * 0.48);
    // Squeezes a half circle as wide as the walls to 0.24 of the picture's height, so the dome's
    // top lies at 0.24 whatever the picture's proportions.
    cairo_scale(context, 1, h * 0.24 / (w * 0.28));
    cairo_arc(context, 0, 0, w * 0.28, std::numbers::pi, 0);
    cairo_restore(context);
    // Draws the flat base between the arc's two ends, where the dome rests on the walls.
    cairo_close_path(context);
    shadePath(canvas, {w * 0.22, h * 0.24, w * 0.56, h * 0.24}, wall(0x2a8a7a));
    glow(canvas, w / 2, h * 0.37, w * 0.13, rgb(0xa0ffd0, 0.6));
    signboard(canvas, Mark::alembic, w / 2, h * 0.63, h * 0.3);
  }
}

// One entry serves all the facilities; the picture's `kind` picks among them, so a new building
// needs a branch above and no new entry here.
constexpr std::array kPainters{PainterEntry{"facilityBuilding", paintFacilityBuilding}};

}  // namespace

// The table has static storage, so the returned span stays valid for the whole run.
std::span<const PainterEntry> homeBuildingPainters() { return kPainters; }

}  // namespace hm::assets
