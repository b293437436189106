// The shapes of a rig's layers. Each picture is centred where the body plan puts the part's image, so limbs drawn
// along their length meet at the joints the plan names. A layer is drawn by the shape its sheet names, else by its
// role; a creature's head, body and limbs take the creature's kind.
#include <cairo.h>

#include <cmath>
#include <numbers>

#include "assets/chara/part_shapes.h"

namespace hm::assets {
namespace {

constexpr double kPixelsPerUnit = 0.7;

Colour trousers(const CharaLook& look) { return look.figure.cloak.lighter(-0.45); }

void head(Pen& p, const CharaLook& look, const PartFrame&) {
  const Box& box = p.box();
  paintHead(p.canvas(), box.cx(), box.cy() + box.h * 0.08, box.w * 0.33, look.figure);
}

// A lock of hair hanging from its root: full at the top, tapering to a point, with a strand or two. Where the head
// lies under it the lock leaves it free, so that a lock drawn in front of the head frames the face and its headgear.
void hair(Pen& p, const CharaLook& look, const PartFrame& frame) {
  const Colour colour = look.figure.hair;
  cairo_t* c = p.canvas().context();
  cairo_save(c);
  if (frame.face) {
    const PartDrawing::Ellipse& face = *frame.face;
    cairo_rectangle(c, 0, 0, p.canvas().width(), p.canvas().height());
    // The head draws its own fringe and headgear: the lock shows only around it.
    p.ellipse(face.cx, face.cy, face.rx * 0.96, face.ry * 0.96);
    cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(c);
  }
  p.move(0.5, 0.02).curve(0.98, 0.02, 1.0, 0.5, 0.72, 0.98).curve(0.6, 0.8, 0.4, 0.8, 0.28, 0.98);
  p.curve(0.0, 0.5, 0.02, 0.02, 0.5, 0.02).close().fill(colour);
  p.move(0.5, 0.15).curve(0.62, 0.45, 0.6, 0.7, 0.5, 0.85).stroke(colour.lighter(0.3), p.unit() * 0.06);
  p.move(0.32, 0.25).curve(0.3, 0.5, 0.34, 0.7, 0.38, 0.8).stroke(colour.lighter(-0.35), p.unit() * 0.05);
  cairo_restore(c);
  if (frame.face && frame.headgearOnTop) {
    const PartDrawing::Ellipse& head = *frame.face;
    paintHeadgear(p.canvas(), p.x(head.cx), p.y(head.cy), head.rx * p.box().w, look.figure);
  }
}

// A hat or crown that is a layer of its own: the figure's headgear where the head lies, and nothing else.
void headgear(Pen& p, const CharaLook& look, const PartFrame& frame) {
  if (!frame.face) return;
  const PartDrawing::Ellipse& head = *frame.face;
  paintHeadgear(p.canvas(), p.x(head.cx), p.y(head.cy), head.rx * p.box().w, look.figure);
}

// A leg for a figure with no feet of its own: the trouser leg down to a boot on the ground.
void leg(Pen& p, const CharaLook& look, const PartFrame&) {
  p.roundRect(0.1, 0.0, 0.8, 0.85, 0.4).fill(trousers(look));
  p.roundRect(0.05, 0.8, 0.95, 0.2, 0.08).fill(rgb(0x4a2c1a));
}

// A hand whose picture stands far ahead of it (the upper left corner is the hand), cracking a whip forward.
void whipHand(Pen& p, const CharaLook& look, const PartFrame&) {
  p.move(0.04, 0.12).line(0.1, 0.02).stroke(rgb(0x5a3418), p.unit() * 0.1);
  p.move(0.1, 0.02).curve(0.45, -0.05, 0.7, 0.3, 0.97, 0.85).stroke(rgb(0x5a3418), p.unit() * 0.05);
  p.move(0.1, 0.02).curve(0.45, -0.05, 0.7, 0.3, 0.97, 0.85).stroke(rgb(0x8a5a30), p.unit() * 0.02);
  const double r = 0.07 * p.unit();
  p.ellipse(0.04, 0.12, r / p.box().w, r / p.box().h).fill(look.figure.skin);
}

// A bow of ribbon with two tails, in the trim colour: in the hair, at the neck or on the back.
void ribbon(Pen& p, const CharaLook& look, const PartFrame&) {
  const Colour silk = look.figure.accent;
  p.polygon({{0.45, 0.45}, {0.3, 1.0}, {0.42, 0.92}, {0.5, 1.0}}).fill(silk.lighter(-0.2), 1);
  p.polygon({{0.55, 0.45}, {0.7, 1.0}, {0.58, 0.92}, {0.5, 1.0}}).fill(silk.lighter(-0.2), 1);
  p.move(0.5, 0.4).curve(0.3, 0.0, 0.0, 0.05, 0.05, 0.4).curve(0.1, 0.7, 0.35, 0.6, 0.5, 0.4).close().fill(silk, 1);
  p.move(0.5, 0.4).curve(0.7, 0.0, 1.0, 0.05, 0.95, 0.4).curve(0.9, 0.7, 0.65, 0.6, 0.5, 0.4).close().fill(silk, 1);
  p.ellipse(0.5, 0.4, 0.1, 0.08).fill(silk.lighter(-0.3), 1);
}

void earring(Pen& p, const CharaLook& look, const PartFrame&) {
  p.ellipse(0.5, 0.55, 0.3, 0.3).stroke(look.figure.accent.lighter(0.2), p.unit() * 0.16);
}

// A neckerchief tied at the throat, its point hanging down the chest.
void scarf(Pen& p, const CharaLook& look, const PartFrame&) {
  p.move(0.0, 0.1).curve(0.3, 0.35, 0.7, 0.35, 1.0, 0.1).line(0.6, 1.0).line(0.4, 1.0).close().fill(look.figure.accent);
  p.ellipse(0.5, 0.28, 0.14, 0.12).fill(look.figure.accent.lighter(-0.25), 1);
}

// A sprig of grass held in the mouth.
void sprig(Pen& p, const CharaLook&, const PartFrame&) {
  p.move(0.0, 0.6).curve(0.4, 0.5, 0.7, 0.3, 1.0, 0.0).stroke(rgb(0x4f8a3c), p.unit() * 0.18);
  p.move(0.5, 0.42).curve(0.6, 0.2, 0.75, 0.15, 0.85, 0.2).stroke(rgb(0x6ab04a), p.unit() * 0.14);
}

void torso(Pen& p, const CharaLook& look, const PartFrame&) {
  const Figure& f = look.figure;
  p.roundRect(0, 0, 1, 1, 0.3).fill(f.cloak);
  // A collar cut at the neck and a belt with its buckle.
  p.move(0.3, 0.0).line(0.5, 0.3).line(0.7, 0.0).stroke(f.accent, p.unit() * 0.09);
  p.roundRect(0.08, 0.7, 0.84, 0.14, 0.07).fill(f.accent, 1);
  p.roundRect(0.43, 0.69, 0.16, 0.16, 0.04).fill(f.accent.lighter(0.4), 1);
}

void bust(Pen& p, const CharaLook& look, const PartFrame&) { p.roundRect(0, 0, 1, 1, 0.4).fill(look.figure.accent); }

void hip(Pen& p, const CharaLook& look, const PartFrame&) { p.roundRect(0, 0, 1, 1, 0.4).fill(trousers(look)); }

// A skirt or a cape: narrow where it hangs, flaring below, with a hem in the trim colour.
void drape(Pen& p, Colour colour, Colour hem) {
  p.move(0.25, 0).line(0.75, 0).curve(0.85, 0.4, 0.95, 0.7, 1.0, 1.0).line(0, 1.0).curve(0.05, 0.7, 0.15, 0.4, 0.25, 0);
  p.close().fill(colour);
  p.move(0.02, 0.94).line(0.98, 0.94).stroke(hem, p.unit() * 0.08);
}

void skirt(Pen& p, const CharaLook& look, const PartFrame&) {
  drape(p, look.figure.cloak.lighter(0.1), look.figure.accent);
}

void cape(Pen& p, const CharaLook& look, const PartFrame&) {
  drape(p, look.figure.cloak.lighter(-0.25), look.figure.accent.lighter(-0.2));
}

// A sleeve from the shoulder down, with a cuff at the wrist.
void arm(Pen& p, Colour sleeve, Colour cuff) {
  p.roundRect(0, 0, 1, 1, 0.5).fill(sleeve);
  p.roundRect(0.05, 0.78, 0.9, 0.14, 0.07).fill(cuff, 1);
}

void leftArm(Pen& p, const CharaLook& look, const PartFrame&) {
  arm(p, look.figure.cloak.lighter(0.08), look.figure.accent);
}

void rightArm(Pen& p, const CharaLook& look, const PartFrame&) {
  arm(p, look.figure.cloak.lighter(-0.12), look.figure.accent.lighter(-0.2));
}

void hand(Pen& p, const CharaLook& look, const PartFrame&) {
  const bool gauntlet = look.weapon == "fist" || look.weapon == "claw";
  p.ellipse(0.5, 0.5, 0.5, 0.5).fill(gauntlet ? look.figure.accent : look.figure.skin);
}

void thigh(Pen& p, Colour colour) { p.roundRect(0, 0, 1, 1, 0.5).fill(colour); }
void leftThigh(Pen& p, const CharaLook& look, const PartFrame&) { thigh(p, trousers(look).lighter(0.1)); }
void rightThigh(Pen& p, const CharaLook& look, const PartFrame&) { thigh(p, trousers(look)); }

void foot(Pen& p, const CharaLook& look, const PartFrame&) {
  p.roundRect(0.15, 0, 0.6, 0.8, 0.3).fill(trousers(look).lighter(0.05));
  // The boot's toe points the way the figure faces.
  p.roundRect(0.1, 0.66, 0.9, 0.34, 0.14).fill(rgb(0x4a2c1a));
  p.move(0.18, 0.7).line(0.7, 0.7).stroke(look.figure.accent.withAlpha(0.8), p.unit() * 0.06);
}

void weapon(Pen& p, const CharaLook& look, const PartFrame&) { paintWeapon(p, look.weapon, look); }

// A tail: thick at the root (left), curling up to a tip, in the hide colour.
void tail(Pen& p, const CharaLook& look, const PartFrame&) {
  p.move(1.0, 0.35).curve(0.6, 0.2, 0.3, 0.9, 0.05, 0.25).curve(0.02, 0.1, 0.12, 0.05, 0.15, 0.2);
  p.curve(0.3, 0.65, 0.6, 0.65, 1.0, 0.75).close().fill(look.creature ? look.body : look.body.lighter(0.05));
}

// A feathered wing spreading up and back from the shoulder (right, low).
void featherWing(Pen& p, const CharaLook& look, const PartFrame& frame) {
  const Colour colour = look.creature ? look.body.lighter(0.2) : look.figure.accent.lighter(0.4);
  const double lift = 0.12 * std::sin(frame.phase() * 2 * std::numbers::pi);
  p.move(1.0, 1.0).curve(0.6, 0.0 + lift, 0.0, 0.0 + lift, 0.0, 0.3 + lift);
  for (int feather = 0; feather < 4; ++feather) {
    const double x = 0.1 + feather * 0.22;
    p.curve(x + 0.02, 0.55 + lift, x + 0.12, 0.5 + lift * 0.5, x + 0.16, 0.62 - feather * 0.02);
  }
  p.line(1.0, 1.0).close().fill(colour);
  p.move(0.95, 0.95)
      .curve(0.6, 0.3 + lift, 0.3, 0.2 + lift, 0.08, 0.3 + lift)
      .stroke(colour.lighter(0.4), p.unit() * 0.05);
}

void effect(Pen& p, const CharaLook& look, const PartFrame&) {
  p.glowAt(0.5, 0.5, 0.5, elementColour(look.element).withAlpha(0.6));
  p.glowAt(0.5, 0.5, 0.2, rgb(0xffffff, 0.5));
}

// A rider's beast: a horse (the look's kind "horse"), or a shaggy beast with a pale belly, in the hide colour.
void mount(Pen& p, const CharaLook& look, const PartFrame&) {
  if (look.kind == "horse") {
    p.move(0.05, 0.5).curve(0.05, 0.1, 0.4, 0.12, 0.6, 0.15).curve(0.85, 0.1, 1.0, 0.3, 0.98, 0.55);
    p.curve(0.95, 0.85, 0.7, 0.9, 0.5, 0.85).curve(0.3, 0.9, 0.08, 0.85, 0.05, 0.5).close().fill(look.body);
    p.move(0.3, 0.2).curve(0.5, 0.35, 0.55, 0.6, 0.4, 0.85).stroke(look.figure.accent, p.unit() * 0.12);
    p.roundRect(0.25, 0.15, 0.35, 0.3, 0.08).fill(look.figure.cloak, 1);
    return;
  }
  p.ellipse(0.5, 0.5, 0.5, 0.48).fill(look.body);
  p.ellipse(0.5, 0.72, 0.32, 0.2).flat(look.body.lighter(0.35));
  // Tufts of shaggy fur along the back.
  for (int tuft = 0; tuft < 6; ++tuft) {
    const double x = 0.12 + tuft * 0.15;
    p.polygon({{x, 0.18}, {x + 0.06, 0.0}, {x + 0.13, 0.16}}).fill(look.body.lighter(-0.2), 1);
  }
}

void mountHead(Pen& p, const CharaLook& look, const PartFrame&) {
  if (look.kind == "horse") {
    // A long head down to the muzzle, an ear and a mane along the neck.
    p.move(0.05, 0.9).curve(0.1, 0.3, 0.4, 0.0, 0.6, 0.1).curve(0.85, 0.2, 1.0, 0.55, 0.98, 0.75);
    p.curve(0.95, 0.9, 0.75, 0.95, 0.6, 0.8).curve(0.45, 0.7, 0.3, 0.9, 0.3, 1.0).close().fill(look.body);
    p.polygon({{0.45, 0.12}, {0.5, -0.05}, {0.6, 0.12}}).fill(look.body.lighter(-0.1));
    p.move(0.4, 0.05).curve(0.2, 0.2, 0.1, 0.5, 0.05, 0.9).stroke(look.figure.hair, p.unit() * 0.16);
    eyeAt(p, 0.62, 0.35, 0.08, look.figure.eyes);
    p.ellipse(0.92, 0.7, 0.03, 0.04).flat(rgb(0x2a1a10));
    return;
  }
  p.move(0.05, 0.2).curve(0.4, -0.05, 0.8, 0.1, 0.98, 0.55).curve(1.0, 0.8, 0.8, 0.95, 0.55, 0.9);
  p.curve(0.3, 0.85, 0.0, 0.7, 0.05, 0.2).close().fill(look.body);
  p.polygon({{0.2, 0.2}, {0.28, -0.02}, {0.4, 0.15}}).fill(look.body.lighter(-0.1));
  eyeAt(p, 0.55, 0.38, 0.11, look.figure.eyes);
  p.ellipse(0.9, 0.62, 0.04, 0.05).flat(rgb(0x2a1a10));
}

void limb(Pen& p, const CharaLook& look, const PartFrame&) {
  p.roundRect(0, 0, 1, 1, 0.5).fill(look.body.lighter(-0.1));
}
void hoof(Pen& p, const CharaLook& look, const PartFrame&) {
  p.roundRect(0, 0, 1, 1, 0.3).fill(look.body.lighter(-0.45));
}

const PartShape kFigure[] = {
    {"head", 74, 78, head},
    {"hair", 48, 62, hair},
    {"torso", 34, 40, torso},
    {"bust", 28, 18, bust},
    {"hip", 30, 18, hip},
    {"skirt", 38, 30, skirt},
    {"cape", 34, 60, cape},
    {"Larm", 12, 30, leftArm},
    {"Rarm", 12, 30, rightArm},
    {"Lhand", 13, 13, hand},
    {"Rhand", 13, 13, hand},
    {"Lthigh", 14, 32, leftThigh},
    {"Rthigh", 14, 32, rightThigh},
    {"Lfoot", 18, 34, foot},
    {"Rfoot", 18, 34, foot},
    {"weapon", 14, 60, weapon},
    {"Rweapon", 14, 52, weapon},
    {"tail", 36, 16, tail},
    {"wing", 54, 42, featherWing},
    {"featherWing", 54, 42, featherWing},
    {"effect", 20, 20, effect},
    {"mount", 92, 46, mount},
    {"mountHead", 40, 32, mountHead},
    {"mountJaw", 24, 12, limb},
    {"mountLeg", 14, 32, limb},
    {"mountFoot", 16, 12, hoof},
    {"mountTail", 36, 12, tail},
    {"headgear", 70, 80, headgear},
    {"leg", 16, 60, leg},
    {"sprig", 20, 12, sprig},
    {"whipHand", 168, 90, whipHand},
    {"ribbon", 22, 20, ribbon},
    {"earring", 8, 8, earring},
    {"scarf", 26, 22, scarf},
};

// The roles of the creature plans, drawn by the creature shapes unless a sheet names another.
constexpr std::pair<std::string_view, std::string_view> kCreatureRoles[] = {
    {"head", "beastHead"}, {"body", "beastBody"}, {"jaw", "beastJaw"},   {"eye", "eye"},        {"Fleg", "foreLeg"},
    {"Bleg", "hindLeg"},   {"arm", "golemArm"},   {"fist", "golemFist"}, {"tail", "beastTail"}, {"wing", "insectWing"},
};

const PartShape* shapeFor(std::string_view name, const CharaLook& look) {
  if (look.creature) {
    for (const auto& [role, shape] : kCreatureRoles) {
      if (role == name) name = shape;
    }
  }
  for (auto shapes : {std::span<const PartShape>(kFigure), creatureShapes(), flyerShapes(), constructShapes(),
                      companionShapes(), weaponShapes()}) {
    if (const PartShape* found = findShape(shapes, name)) return found;
  }
  return nullptr;
}

}  // namespace

const PartShape* findShape(std::span<const PartShape> shapes, std::string_view name) {
  for (const PartShape& shape : shapes) {
    if (shape.name == name) return &shape;
  }
  return nullptr;
}

Colour steel() { return rgb(0xd8e0e8); }
Colour wood() { return rgb(0x7a4a22); }
Colour ivory() { return rgb(0xf0e6d0); }

CharaLook darker(const CharaLook& look) {
  CharaLook far = look;
  far.body = look.body.lighter(-0.3);
  far.figure.accent = look.figure.accent.lighter(-0.3);
  return far;
}

void eyeAt(Pen& pen, double cx, double cy, double r, Colour iris, bool fierce) {
  const double rx = r * pen.unit() / pen.box().w, ry = r * pen.unit() / pen.box().h;
  pen.ellipse(cx, cy, rx, ry * (fierce ? 0.7 : 1)).fill(rgb(0xffffff), 0.8);
  pen.ellipse(cx + rx * 0.25, cy, rx * 0.6, ry * (fierce ? 0.6 : 0.8)).flat(iris);
  pen.ellipse(cx + rx * 0.3, cy, rx * (fierce ? 0.15 : 0.3), ry * (fierce ? 0.55 : 0.4)).flat(rgb(0x100808));
  pen.ellipse(cx + rx * 0.05, cy - ry * 0.3, rx * 0.2, ry * 0.2).flat(rgb(0xffffff, 0.9));
}

bool knownShape(std::string_view shape) {
  CharaLook creature;
  creature.creature = true;
  return shapeFor(shape, CharaLook{}) || shapeFor(shape, creature);
}

std::pair<int, int> partSize(std::string_view name, const CharaLook& look,
                             std::optional<std::pair<double, double>> extent) {
  const PartShape* shape = shapeFor(name, look);
  auto [w, h] = extent ? *extent : shape ? std::pair{shape->width, shape->height} : std::pair{20.0, 20.0};
  // A held weapon keeps the holding role's length and takes the weapon's own breadth: an axe's head is wider than
  // a dagger's blade, and both grips stay in the hand.
  if (!extent && (name == "weapon" || name == "Rweapon")) {
    if (const PartShape* held = weaponShape(look.weapon)) w = held->width;
  }
  w *= look.size;
  h *= look.size;
  return {static_cast<int>(std::ceil(w * kPixelsPerUnit)) + 2, static_cast<int>(std::ceil(h * kPixelsPerUnit)) + 2};
}

void paintPart(Canvas& canvas, std::string_view name, const CharaLook& look, const PartDrawing& drawing) {
  const Box box = Box{0, 0, static_cast<double>(canvas.width()), static_cast<double>(canvas.height())}.inset(1.5);
  Pen pen(canvas, box);
  const PartFrame frame{.variant = drawing.variant,
                        .variants = std::max(1, drawing.variants),
                        .face = drawing.face,
                        .headgearOnTop = drawing.headgearOnTop};
  if (const PartShape* shape = shapeFor(name, look)) shape->paint(pen, look, frame);
}

}  // namespace hm::assets
