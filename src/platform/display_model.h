// The display tree as plain data: what the tree keeps for each object, and what the renderer, the hit test and the
// driver read. Only display.cpp writes it; everything else goes through the handles of display.h.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/events.h"
#include "platform/geometry.h"

namespace hm {

enum class NodeKind : std::uint8_t { group, image, flipBook, rect, roundedRect, circle, polygon, line, text };

enum class BlendMode : std::uint8_t { normal, add, multiply, screen };

enum class Effect : std::uint8_t {
  none,
  monotone,    // r, g, b, a: the picture in shades of that colour (its luminance times it), `a` the strength
  duotone,     // dark r, g, b, a, then light r, g, b, a: luminance mapped from the dark colour to the light one
  brightness,  // intensity: added to each component
  exposure,    // exposure: the colour times 2 to its power
  sepia,       // intensity
  grayscale,   // none
  desaturate,  // intensity
  polynomial,  // 16 coefficients: for red, green, blue and alpha in turn, c0 + c1 x + c2 x^2 + c3 x^3
};

// Parameters of the fill filters run from 0 to 1, and each can be tweened (see tween.h).
struct FillEffect {
  Effect kind = Effect::none;
  std::array<double, 16> params{};

  bool operator==(const FillEffect&) const = default;
};

enum class TextAlign : std::uint8_t { left, center, right };

struct TextStyle {
  std::string font = "mgenplus-1c-medium";
  double size = 14;  // points; fractions are kept
  // A width above 0 wraps the text in a box of that width; a height above 0 fixes the box's height.
  double boxWidth = 0;
  double boxHeight = 0;
  TextAlign align = TextAlign::left;

  bool operator==(const TextStyle&) const = default;
};

// Where a picture comes from: a path below one of the game's folders (see files.h).
enum class Folder : std::uint8_t { resource, documents, temporary };

struct PicturePath {
  Folder folder = Folder::resource;
  std::string path;
  // A number the display gives each path it shows (the same for the same path), so that the renderer finds the
  // picture's texture without comparing paths every frame; 0 for a path it did not give one. Not part of what the
  // path is.
  std::uint32_t key = 0;

  bool operator==(const PicturePath& other) const { return folder == other.folder && path == other.path; }
  bool operator<(const PicturePath& other) const { return std::tie(folder, path) < std::tie(other.folder, other.path); }
};

struct Mask {
  PicturePath picture;  // empty path: no mask
  double x = 0;         // the mask's centre, in the masked object's own space
  double y = 0;
  double xScale = 1;
  double yScale = 1;
};

using TouchListener = std::function<bool(const TouchEvent&)>;
using TapListener = std::function<bool(const TapEvent&)>;

struct NodeData {
  NodeKind kind = NodeKind::group;
  std::uint32_t generation = 0;  // changes when the slot is freed, so stale handles stop working
  bool live = false;

  // Tree links, as slot numbers; kNoNode when absent. Children are stored bottom first.
  std::uint32_t parent = 0;
  std::vector<std::uint32_t> children;

  // Placement, relative to the parent. x and y are where the anchor point lies.
  double x = 0;
  double y = 0;
  double xScale = 1;
  double yScale = 1;
  double rotation = 0;  // degrees, clockwise
  double alpha = 1;
  double anchorX = 0.5;  // 0 is the left edge, 1 the right
  double anchorY = 0.5;
  // Groups only: the anchor was set, so it places the box of the group's children on (x, y). Unset, the group's origin
  // lies there.
  bool anchorChildren = false;
  bool visible = true;
  // Whether an invisible object (visible false or alpha 0) still takes touches.
  bool hitTestable = false;

  // Size as made, before scaling: a picture's in points (drawn stretched to it), a shape's, a text's as measured or its
  // box. Polygons and lines keep the size of their vertices' box. display_transform.h turns it into a box.
  double width = 0;
  double height = 0;

  Color fill{};  // a shape's colour, a line's too; a picture's or text's tint
  Color stroke{0, 0, 0, 0};
  double strokeWidth = 0;       // a line's thickness
  double cornerRadius = 0;      // roundedRect
  std::vector<Point> vertices;  // polygon (around its centre) and line (from its first point)
  FillEffect effect;
  BlendMode blend = BlendMode::normal;
  Mask mask;

  // image: one picture; flipBook: its pictures in order, `frame` the one shown (from 0).
  std::vector<PicturePath> pictures;
  int frame = 0;

  std::string text;
  TextStyle textStyle;

  TouchListener onTouch;
  TapListener onTap;
};

inline constexpr std::uint32_t kNoNode = 0xffffffff;

// Slot 0 is the stage: the root of everything on the canvas.
struct DisplayModel {
  std::vector<NodeData> nodes;
  std::vector<std::uint32_t> freeSlots;

  static constexpr std::uint32_t kStage = 0;
};

}  // namespace hm
