// The dragon-soul slot at either end of the battle's face bar, in layers that the battle stacks at one place and
// scale: a brass medallion with a ribbon tail, its dark field, a gold ring and the lantern light the soul sits in,
// the tail's empty sockets, and one gem per level. The medallion stands towards the slot's outer end, where the
// soul's picture goes; the battle mirrors every layer but the soul for the right-hand slot.
#include <cairo.h>

#include <array>

#include "assets/paint/kit.h"
#include "assets/pictures/painters.h"

namespace hm::assets {
namespace {

// In widths of the picture (its height is 0.72 of its width): the medallion's middle and radius, and the tail.
constexpr double kMedallionX = 0.36, kMedallionY = 0.36, kMedallionR = 0.26;
constexpr double kTailLeft = 0.5, kTailRight = 0.98, kTailY = 0.36, kTailHalf = 0.085;
constexpr double kSocketX = 0.64, kSocketGap = 0.075, kSocketR = 0.028;

void medallionPath(cairo_t* c, double w, double grow) {
  cairo_new_sub_path(c);
  cairo_arc(c, w * kMedallionX, w * kMedallionY, w * (kMedallionR + grow), 0, kTau);
}

void tailPath(Canvas& canvas, double w, double grow) {
  roundedBox(canvas,
             {w * (kTailLeft - grow), w * (kTailY - kTailHalf - grow), w * (kTailRight - kTailLeft + 2 * grow),
              w * 2 * (kTailHalf + grow)},
             w * (kTailHalf + grow) * 0.8);
}

void paintSoulSlot(Canvas& canvas, const Picture& picture) {
  cairo_t* c = canvas.context();
  const double w = canvas.width(), h = canvas.height();
  const std::string part = picture.params["part"].text("frame");
  const Box whole{0, 0, w, h};
  if (part == "frame") {
    // The brass silhouette with its shadow on the field below.
    cairo_save(c);
    cairo_translate(c, 0, w * 0.012);
    tailPath(canvas, w, 0.025);
    medallionPath(c, w, 0.035);
    fillWith(c, rgb(0x000000, 0.4));
    cairo_restore(c);
    tailPath(canvas, w, 0.02);
    shadePath(canvas, whole, shade::brass());
    medallionPath(c, w, 0.03);
    shadePath(canvas, whole, shade::brass());
  } else if (part == "base") {
    tailPath(canvas, w, -0.015);
    shadePath(canvas, whole, shade::wood());
    medallionPath(c, w, -0.02);
    shadePath(canvas, whole, Shade{palette::teal, palette::night, palette::darkWood, w * 0.01, 0.25});
  } else if (part == "ring") {
    medallionPath(c, w, -0.035);
    cairo_set_source_rgba(c, palette::gold.r, palette::gold.g, palette::gold.b, 0.95);
    cairo_set_line_width(c, w * 0.014);
    cairo_stroke(c);
  } else if (part == "light") {
    glow(canvas, w * kMedallionX, w * kMedallionY, w * (kMedallionR - 0.04), palette::lantern.withAlpha(0.55));
  } else if (part == "tail") {
    // The tail's sockets for the level gems, dark in the wood.
    for (int socket = 0; socket < 5; ++socket) {
      cairo_new_path(c);
      cairo_arc(c, w * (kSocketX + socket * kSocketGap), w * kTailY, w * kSocketR, 0, kTau);
      fillWith(c, palette::darkWood);
    }
  } else if (part == "mark") {
    const int n = static_cast<int>(picture.params["n"].number(1));
    const double x = w * (kSocketX + (n - 1) * kSocketGap), y = w * kTailY;
    glow(canvas, x, y, w * kSocketR * 2.2, palette::lantern.withAlpha(0.6));
    gemPath(canvas, x, y, w * kSocketR * 1.9, w * kSocketR * 2.3);
    shadePath(canvas, {x - w * kSocketR, y - w * kSocketR, 2 * w * kSocketR, 2 * w * kSocketR}, shade::gold());
  }
}

constexpr std::array kPainters{PainterEntry{"soulSlot", paintSoulSlot}};

}  // namespace

std::span<const PainterEntry> soulSlotPainters() { return kPainters; }

}  // namespace hm::assets
