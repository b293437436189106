// The characters' pictures: every layer of each rig drawn from the character's look (assets/characters.json) and
// the shape or role its sheet gives the layer, the pictures its skill effects name, its thumbnail and its
// illustration. All go to the local server's download folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/catalogue.h"
#include "assets/jobs.h"
#include "assets/paint/figure.h"
#include "base/result.h"

namespace hm::assets {

enum class Element { fire, ice, lightning, healing, dark };

struct CharaLook {
  Figure figure;
  // sword, dagger, greatsword, katana, spear, axe, hammer, club, mace, staff, wand, scythe, whip, fan, fist, claw,
  // bow, crossbow, book, orb, shield, chakram, mic, umbrella, broom, ladle, cannon, lamp, syringe
  std::string weapon = "sword";
  Element element = Element::fire;
  Colour body = rgb(0x7a6a5a);  // a creature's hide, a rider's beast
  bool creature = false;
  // Which sort of creature the family's shapes take: "wolf", "boar", "bat", "wasp", "lava" and the like.
  std::string kind;
  double size = 1;  // how much larger than the plan the parts are drawn
};

CharaLook lookFromJson(const Json& params);
Colour elementColour(Element element);

// Whether the generator draws layers of this shape: a role of the body plans, or a shape a sheet names.
bool knownShape(std::string_view shape);
// How one picture of a layer is drawn beside its shape: which of the images its keys switch between, and where the
// face lies under it, in fractions of the picture, for hair that must frame the face rather than cover it.
struct PartDrawing {
  int variant = 0;
  int variants = 1;
  struct Ellipse {
    double cx, cy, rx, ry;
  };
  std::optional<Ellipse> face;
  // Hair drawn in front of the head carries the headgear over it again, so that a hat or a halo is not hidden.
  bool headgearOnTop = false;
};
// One layer picture of the shape, filling the canvas.
void paintPart(Canvas& canvas, std::string_view shape, const CharaLook& look, const PartDrawing& drawing = {});
// The size the shape's picture is drawn at, in pixels (rig units times 0.7); `extent` in rig units replaces the
// shape's own, for a part the sheet sizes itself.
std::pair<int, int> partSize(std::string_view shape, const CharaLook& look,
                             std::optional<std::pair<double, double>> extent = std::nullopt);

// One frame of an effect picture, `frame` of `frames`, drawn by what its stem names ("charge", "slash", "heal" ...)
// in the colours of the element.
void paintEffect(Canvas& canvas, std::string_view stem, Element element, int frame, int frames);
// The size an effect picture is drawn at, in pixels.
std::pair<int, int> effectSize(std::string_view stem);

Result<std::vector<Job>> characterJobs(const SourceFolders& sources);

}  // namespace hm::assets
