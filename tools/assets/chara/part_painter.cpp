// The shapes of a rig's layers by role. Each picture is centred where the body plan puts the part's image, so limbs
// drawn along their length meet at the joints the plan names.
#include <cairo.h>

#include <cmath>
#include <map>
#include <numbers>

#include "assets/chara/chara_art.h"

namespace hm::assets {
namespace {

constexpr double kPixelsPerUnit = 0.7;

Shade shadeOf(Colour colour, double line = 2) {
  return {colour.lighter(0.22), colour.lighter(-0.3), colour.lighter(-0.75), line, 0.3};
}

void ellipsePath(cairo_t* c, double cx, double cy, double rx, double ry) {
  cairo_save(c);
  cairo_translate(c, cx, cy);
  cairo_scale(c, rx, ry);
  cairo_new_path(c);
  cairo_arc(c, 0, 0, 1, 0, 2 * std::numbers::pi);
  cairo_restore(c);
}

void blob(Canvas& canvas, Box box, Colour colour) {
  ellipsePath(canvas.context(), box.cx(), box.cy(), box.w / 2, box.h / 2);
  shadePath(canvas, box, shadeOf(colour));
}

void capsule(Canvas& canvas, Box box, Colour colour) {
  shadedBox(canvas, box, std::min(box.w, box.h) / 2, shadeOf(colour));
}

// Rig units of each role's picture; the drawing fills it less a margin for the outline.
const std::map<std::string, std::pair<double, double>, std::less<>> kUnits{
    {"head", {74, 78}},      {"hair", {48, 62}},      {"torso", {34, 40}},    {"bust", {28, 18}},
    {"hip", {30, 18}},       {"skirt", {38, 30}},     {"cape", {34, 60}},     {"Larm", {12, 30}},
    {"Rarm", {12, 30}},      {"Lhand", {13, 13}},     {"Rhand", {13, 13}},    {"Lthigh", {14, 32}},
    {"Rthigh", {14, 32}},    {"Lfoot", {18, 34}},     {"Rfoot", {18, 34}},    {"weapon", {14, 60}},
    {"Rweapon", {14, 52}},   {"tail", {36, 16}},      {"wing", {54, 42}},     {"effect", {20, 20}},
    {"mount", {92, 46}},     {"mountHead", {40, 32}}, {"mountJaw", {24, 12}}, {"mountLeg", {14, 32}},
    {"mountFoot", {16, 12}}, {"mountTail", {36, 12}}, {"body", {86, 60}},     {"jaw", {26, 12}},
    {"eye", {12, 12}},       {"Fleg", {16, 34}},      {"Bleg", {16, 34}},     {"arm", {18, 34}},
    {"fist", {20, 20}},
};

void paintWeapon(Canvas& canvas, Box box, const CharaLook& look) {
  cairo_t* c = canvas.context();
  const Colour steel = rgb(0xd8e0e8), grip = look.figure.accent, wood = rgb(0x7a4a22);
  const double cx = box.cx();
  if (look.weapon == "staff") {
    capsule(canvas, {cx - box.w * 0.12, box.y + box.h * 0.15, box.w * 0.24, box.h * 0.85}, wood);
    blob(canvas, {cx - box.w * 0.4, box.y, box.w * 0.8, box.w * 0.8}, look.figure.accent.lighter(0.3));
  } else if (look.weapon == "club") {
    capsule(canvas, {cx - box.w * 0.15, box.y + box.h * 0.5, box.w * 0.3, box.h * 0.5}, wood);
    blob(canvas, {cx - box.w * 0.45, box.y, box.w * 0.9, box.h * 0.6}, wood.lighter(0.15));
  } else if (look.weapon == "fist") {
    blob(canvas, {cx - box.w * 0.45, box.y + box.h * 0.75, box.w * 0.9, box.w * 0.9}, look.figure.accent);
  } else if (look.weapon == "fan") {
    cairo_new_path(c);
    cairo_move_to(c, cx, box.y + box.h);
    cairo_arc(c, cx, box.y + box.h, box.h * 0.55, -std::numbers::pi * 0.8, -std::numbers::pi * 0.2);
    cairo_close_path(c);
    shadePath(canvas, box, shadeOf(look.figure.accent));
  } else if (look.weapon == "whip") {
    cairo_new_path(c);
    cairo_move_to(c, cx, box.y + box.h);
    cairo_curve_to(c, cx + box.w, box.y + box.h * 0.6, cx - box.w, box.y + box.h * 0.3, cx, box.y);
    cairo_set_source_rgb(c, 0.35, 0.2, 0.1);
    cairo_set_line_width(c, 2);
    cairo_stroke(c);
  } else {
    // Swords and daggers: a blade up from the hand, a guard and a grip.
    const double blade = look.weapon == "dagger" ? 0.5 : 0.78;
    cairo_new_path(c);
    cairo_move_to(c, cx - box.w * 0.2, box.y + box.h * 0.8);
    cairo_line_to(c, cx - box.w * 0.2, box.y + box.h * (0.8 - blade) + box.w * 0.3);
    cairo_line_to(c, cx, box.y + box.h * (0.8 - blade));
    cairo_line_to(c, cx + box.w * 0.2, box.y + box.h * (0.8 - blade) + box.w * 0.3);
    cairo_line_to(c, cx + box.w * 0.2, box.y + box.h * 0.8);
    cairo_close_path(c);
    shadePath(canvas, box, shadeOf(steel, 1.5));
    capsule(canvas, {box.x, box.y + box.h * 0.78, box.w, box.h * 0.07}, grip);
    capsule(canvas, {cx - box.w * 0.15, box.y + box.h * 0.84, box.w * 0.3, box.h * 0.16}, wood);
  }
}

}  // namespace

std::pair<int, int> partSize(const std::string& role, const CharaLook& look) {
  auto found = kUnits.find(role);
  auto [w, h] = found == kUnits.end() ? std::pair{20.0, 20.0} : found->second;
  // Creatures are heavier than the figure's body parts of the same names.
  if (look.creature && role == "head") std::tie(w, h) = std::pair{44.0, 36.0};
  w *= look.size;
  h *= look.size;
  return {static_cast<int>(std::ceil(w * kPixelsPerUnit)) + 2, static_cast<int>(std::ceil(h * kPixelsPerUnit)) + 2};
}

void paintPart(Canvas& canvas, const std::string& role, const CharaLook& look) {
  const Box box = Box{0, 0, static_cast<double>(canvas.width()), static_cast<double>(canvas.height())}.inset(1.5);
  const Figure& f = look.figure;
  const Colour trousers = f.cloak.lighter(-0.45);
  if (role == "head" && !look.creature) {
    Figure head = f;
    paintHead(canvas, box.cx(), box.cy() + box.h * 0.08, box.w * 0.33, head);
  } else if (role == "hair") {
    blob(canvas, box, f.hair);
  } else if (role == "torso") {
    shadedBox(canvas, box, box.w * 0.3, shadeOf(f.cloak));
    capsule(canvas, {box.x + box.w * 0.1, box.y + box.h * 0.7, box.w * 0.8, box.h * 0.14}, f.accent);
  } else if (role == "bust") {
    shadedBox(canvas, box, box.h * 0.4, shadeOf(f.accent));
  } else if (role == "hip") {
    shadedBox(canvas, box, box.h * 0.4, shadeOf(trousers));
  } else if (role == "skirt" || role == "cape") {
    cairo_t* c = canvas.context();
    cairo_new_path(c);
    cairo_move_to(c, box.x + box.w * 0.25, box.y);
    cairo_line_to(c, box.x + box.w * 0.75, box.y);
    cairo_line_to(c, box.x + box.w, box.y + box.h);
    cairo_line_to(c, box.x, box.y + box.h);
    cairo_close_path(c);
    shadePath(canvas, box, shadeOf(role == "cape" ? f.cloak.lighter(-0.25) : f.cloak.lighter(0.1)));
  } else if (role == "Larm" || role == "Rarm") {
    capsule(canvas, box, role == "Larm" ? f.cloak.lighter(0.08) : f.cloak.lighter(-0.12));
  } else if (role == "Lhand" || role == "Rhand") {
    blob(canvas, box, look.weapon == "fist" ? f.accent : f.skin);
  } else if (role == "Lthigh" || role == "Rthigh") {
    capsule(canvas, box, role == "Lthigh" ? trousers.lighter(0.1) : trousers);
  } else if (role == "Lfoot" || role == "Rfoot") {
    capsule(canvas, {box.x + box.w * 0.15, box.y, box.w * 0.6, box.h * 0.8}, trousers.lighter(0.05));
    // The boot's toe points the way the figure faces.
    shadedBox(canvas, {box.x + box.w * 0.1, box.y + box.h * 0.66, box.w * 0.9, box.h * 0.34}, box.h * 0.14,
              shadeOf(rgb(0x4a2c1a)));
  } else if (role == "weapon" || role == "Rweapon") {
    paintWeapon(canvas, box, look);
  } else if (role == "wing") {
    cairo_t* c = canvas.context();
    cairo_new_path(c);
    cairo_move_to(c, box.x + box.w, box.y + box.h);
    cairo_curve_to(c, box.x + box.w * 0.6, box.y, box.x, box.y, box.x, box.y + box.h * 0.3);
    cairo_curve_to(c, box.x + box.w * 0.3, box.y + box.h * 0.5, box.x + box.w * 0.5, box.y + box.h * 0.8, box.x + box.w,
                   box.y + box.h);
    shadePath(canvas, box, shadeOf(look.creature ? look.body.lighter(0.2) : f.accent.lighter(0.4)));
  } else if (role == "effect") {
    glow(canvas, box.cx(), box.cy(), box.w / 2, f.accent.withAlpha(0.5));
  } else if (role == "eye") {
    blob(canvas, box, rgb(0xffffff));
    blob(canvas, box.inset(box.w * 0.25), f.eyes);
  } else if (role == "head" || role == "mountHead") {
    const Colour hide = role == "head" ? look.body : look.body;
    blob(canvas, box, hide);
    blob(canvas, {box.x + box.w * 0.55, box.y + box.h * 0.22, box.w * 0.2, box.h * 0.26}, rgb(0xffffff));
    blob(canvas, {box.x + box.w * 0.6, box.y + box.h * 0.28, box.w * 0.1, box.h * 0.14}, f.eyes);
  } else if (role == "body" || role == "mount") {
    blob(canvas, box, look.body);
    blob(canvas, {box.x + box.w * 0.2, box.y + box.h * 0.5, box.w * 0.6, box.h * 0.4}, look.body.lighter(0.35));
  } else if (role == "fist" || role == "mountFoot") {
    blob(canvas, box, look.body.lighter(-0.2));
  } else {
    // Legs, jaws, tails and arms of creatures and mounts.
    capsule(canvas, box, look.body.lighter(-0.1));
  }
}

}  // namespace hm::assets
