/*
 * Draws panels and title bars from a background and a few frame pictures that are turned or
 * mirrored into place, and moves popups in and out. Each panel is a group of its own inside the
 * parent, while its parts are placed in the parent's coordinates around (x, y). popupWindow lays a
 * blocker over everything for the length of the motion and removes it when the group's tween
 * completes.
 */
#include "core/ui/windows.h"

#include "core/ui/motion_loops.h"
#include "core/ui/pictures.h"
#include "core/ui/toolkit_base.h"
#include "platform/easing.h"
#include "platform/lifetime.h"

namespace hm {
namespace {

// How far a corner piece's centre sits inside the panel's edges; it depends on the style's corner
// picture.
double cornerInset(const std::string& style) {
  for (const char* wide : {"1", "green", "blue", "purple", "orange"}) {
    if (style == wide) return 13;
  }
  return 9;
}

Node background(Toolkit& kit, Node group, double x, double y, double width, double height,
                const WindowOptions& options) {
  if (options.image.empty()) {
    // A rect is placed by its top-left corner, a picture by its centre, hence the two ways of
    // using x and y.
    Node fill = kit.display.rect(x - width / 2, y - height / 2, width, height);
    fill.color(options.color);
    group.insert(fill);
    return fill;
  }
  Node picture = setImage(kit, options.image);
  picture.size(width, height).at(x, y);
  group.insert(picture);
  return picture;
}

}  // namespace

Node blocker(Toolkit& kit, Node parent, double left, double top, double width, double height, Color color) {
  Node cover = kit.display.rect(left, top, width, height);
  cover.color(color);
  cover.onTouch([](const TouchEvent&) { return true; });
  cover.onTap([](const TapEvent&) { return true; });
  parent.insert(cover);
  return cover;
}

Node makeGeneralWindow(Toolkit& kit, Node parent, double x, double y, double width, double height,
                       const WindowOptions& options) {
  Node group = kit.display.group();
  parent.insert(group);
  background(kit, group, x, y, width, height, options);
  const std::string line = "image/ui/window/line_" + options.style + ".png";
  const std::string corner = "image/ui/window/corner_" + options.style + ".png";
  struct Side {
    double x, y, length, rotation;
  };
  for (Side side : {Side{x, y - height / 2, width, 0}, Side{x + width / 2, y, height, 90},
                    Side{x, y + height / 2, width, 180}, Side{x - width / 2, y, height, 270}}) {
    Node edge = setImage(kit, line);
    // One line picture serves all four sides, stretched by the side's length and turned. A 220 x
    // 40 panel at (160, 240) gets its top edge at (160, 220) and its right edge at (270, 240).
    edge.scale(side.length, 0.5).rotation(side.rotation).at(side.x, side.y);
    group.insert(edge);
  }
  const double inset = cornerInset(options.style);
  struct Corner {
    double x, y, rotation;
  };
  const double left = x - width / 2 + inset;
  const double right = x + width / 2 - inset;
  const double top = y - height / 2 + inset;
  const double bottom = y + height / 2 - inset;
  for (Corner place :
       {Corner{left, top, 0}, Corner{right, top, 90}, Corner{right, bottom, 180}, Corner{left, bottom, 270}}) {
    // Corners go in after the edges, so they cover the lines where they meet.
    Node piece = setImage(kit, corner);
    piece.scale(0.5).rotation(place.rotation).at(place.x, place.y);
    group.insert(piece);
  }
  return group;
}

Node makeTitleWindow(Toolkit& kit, Node parent, double x, double y, double width, const WindowOptions& options) {
  constexpr double kHeight = 25;
  Node group = kit.display.group();
  parent.insert(group);
  background(kit, group, x, y, width, kHeight, options);
  const std::string line = "image/ui/window/line_" + options.style + ".png";
  const std::string edge = "image/ui/window/edge_" + options.style + ".png";
  group.insert(setImage(kit, line).scale(width, 0.5).at(x, y - kHeight / 2));
  // The negative scale mirrors the top line into the bottom one, as it does the left end into the
  // right one below.
  group.insert(setImage(kit, line).scale(width, -0.5).at(x, y + kHeight / 2));
  group.insert(setImage(kit, edge).scale(0.5).at(x - width / 2, y));
  group.insert(setImage(kit, edge).scale(-0.5, 0.5).at(x + width / 2, y));
  return group;
}

void popupWindow(Toolkit& kit, Node group, Node dim, Point from, double ms, PopupMode mode,
                 std::function<void()> onDone, LifetimeId lifetime) {
  // With no group nothing moves, and onDone is not called either.
  if (!group) return;
  // The blocker goes when the motion ends whatever becomes of the screen, or it would lock the game.
  Node guard = blocker(kit, kit.top(), 0, 0, kCanvasWidth, kCanvasHeight, {0, 0, 0, 1});
  if (mode == PopupMode::open) {
    group.at(from.x, from.y).alpha(0).scale(0.1);
    kit.tweens.to(group, {.x = 0, .y = 0, .xScale = 1, .yScale = 1, .alpha = 1},
                  {.time = ms, .easing = Easing::outBack, .onComplete = [&kit, guard, onDone, lifetime] {
                     // The lifetime guards only onDone; the blocker is removed even when the
                     // screen has gone.
                     del(guard);
                     if (onDone && kit.lifetimes.alive(lifetime)) onDone();
                   }});
    dim.alpha(0.1);
    kit.tweens.to(dim, {.alpha = 1}, {.time = 0.8 * ms});
    return;
  }
  // Read before the tweens start, since they change these very values.
  struct Was {
    double x, y, xScale, yScale, alpha, dimAlpha;
  } was{group.x(), group.y(), group.xScale(), group.yScale(), group.alpha(), dim.alpha()};
  kit.tweens.to(group, {.x = from.x, .y = from.y, .xScale = 0.1, .yScale = 0.1, .alpha = 0},
                {.time = ms, .easing = Easing::inBack, .onComplete = [&kit, guard, group, dim, was, onDone, lifetime] {
                   del(guard);
                   // onDone runs while the group is still shrunk and clear. The lines after it
                   // restore its size and alpha, so a caller who wants it gone must hide or remove
                   // it in onDone.
                   if (onDone && kit.lifetimes.alive(lifetime)) onDone();
                   // Captures are const inside the lambda, so the calls go through copies of the
                   // handles.
                   Node(group).at(was.x, was.y).scale(was.xScale, was.yScale).alpha(was.alpha);
                   Node(dim).alpha(was.dimAlpha);
                 }});
  kit.tweens.to(dim, {.alpha = 0}, {.time = 0.8 * ms});
}

}  // namespace hm
