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
// Beasts and slimes.
std::span<const PartShape> creatureShapes();
// Winged pests and the dragon.
std::span<const PartShape> flyerShapes();
// Golems, engines and spider queens.
std::span<const PartShape> constructShapes();
// Bones, threads, plants, a pet centipede, a monster shadow, heroes' wings and what floats at a hero's side.
std::span<const PartShape> companionShapes();

const PartShape* findShape(std::span<const PartShape> shapes, std::string_view name);

// Weapons drawn by the look's weapon for the roles that hold one.
void paintWeapon(Pen& pen, std::string_view weapon, const CharaLook& look);
const PartShape* weaponShape(std::string_view weapon);

// Small pieces several painters share.
Colour steel();
Colour wood();
Colour ivory();  // claws, teeth, bones
// The same look a shade darker, for the far side of a pair of legs or wings.
CharaLook darker(const CharaLook& look);
template <PartPainter paint>
void farSide(Pen& p, const CharaLook& look, const PartFrame& frame) {
  paint(p, darker(look), frame);
}
void eyeAt(Pen& pen, double cx, double cy, double r, Colour iris, bool fierce = false);

}  // namespace hm::assets
