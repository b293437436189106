// The shapes a rig layer can be drawn as, for the painters of figures, weapons and creatures. A layer's sheet names
// its shape, or else its role stands for one; each shape has the size its picture is drawn at, in rig units, and a
// painter that fills that picture.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "assets/chara/chara_art.h"
#include "assets/chara/pen.h"

namespace hm::assets {

// Which image of a layer is being drawn: a flip-book's frames (a wing's beat) differ by it.
struct PartFrame {
  int variant = 0;
  int variants = 1;
  std::optional<PartDrawing::Ellipse> face;  // where the face lies under a lock of hair
  bool headgearOnTop = false;
  // Where in its run the frame stands, 0 to 1.
  double phase() const { return variants > 1 ? static_cast<double>(variant) / variants : 0; }
};

using PartPainter = void (*)(Pen& pen, const CharaLook& look, const PartFrame& frame);

struct PartShape {
  std::string_view name;
  double width, height;  // rig units before the look's size
  PartPainter paint;
};

std::span<const PartShape> weaponShapes();
// Beasts, winged pests, slimes and the dragon.
std::span<const PartShape> creatureShapes();
// Golems, engines, spiders, bones, plants, shadows and the other things that hang on a rig.
std::span<const PartShape> constructShapes();

const PartShape* findShape(std::span<const PartShape> shapes, std::string_view name);

// Weapons drawn by the look's weapon for the roles that hold one.
void paintWeapon(Pen& pen, std::string_view weapon, const CharaLook& look);
const PartShape* weaponShape(std::string_view weapon);

// Small pieces several painters share.
Colour steel();
Colour wood();
void eyeAt(Pen& pen, double cx, double cy, double r, Colour iris, bool fierce = false);

}  // namespace hm::assets
