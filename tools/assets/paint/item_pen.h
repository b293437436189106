// What the item and counter signs share: an item's finish by its grade, a pen turned about a point, and the glints,
// set stones and swords that several of them carry.
#pragma once

#include <cairo.h>

#include "assets/paint/mark_pen.h"

namespace hm::assets {

// What an item of a grade is made of: the body's metal (or wood), the trim, the cloth and the stone set in it.
struct Finish {
  Colour metal, trim, cloth, gem;
  bool lit = false;  // lake-light gear glows
};

Finish finishOf(int tier);

inline constexpr Colour kGlass = rgb(0xe4f2f6, 0.9);
inline constexpr Colour kGold = palette::gold;

// Draws in a frame turned about (u, v); paint after it ends, so the light still falls from above.
class Turn {
 public:
  Turn(MarkPen& p, double angle, double u = 0.5, double v = 0.5) : p_(p) {
    cairo_save(p.c());
    cairo_translate(p.c(), p.X(u), p.Y(v));
    cairo_rotate(p.c(), angle);
    cairo_translate(p.c(), -p.X(u), -p.Y(v));
  }
  ~Turn() { cairo_restore(p_.c()); }
  Turn(const Turn&) = delete;
  Turn& operator=(const Turn&) = delete;

 private:
  MarkPen& p_;
};

// A four-pointed glint of radius r.
void sparkle(MarkPen& p, double u, double v, double r);
// A round stone with its highlight.
void gemAt(MarkPen& p, double u, double v, double r, Colour colour);
// A sword laid at `angle` across the square; `jewel` sets the grade's stone in its pommel.
void swordAt(MarkPen& p, const Finish& f, double angle, bool jewel);

// What gear is made from and what is drunk or spent: each in colours of its own, a potion and a shard by grade.
namespace materials {
void lakeSand(MarkPen& p);
void oil(MarkPen& p);
void thread(MarkPen& p);
void scale(MarkPen& p);
void recipe(MarkPen& p);
void potion(MarkPen& p, int tier);
void ticket(MarkPen& p);
void shard(MarkPen& p, int tier);
void grit(MarkPen& p);
void whetstone(MarkPen& p);
void ingot(MarkPen& p);
void jade(MarkPen& p);
void elixir(MarkPen& p);
}  // namespace materials

// The missions', quests' and coins' signs.
namespace counters {
void map(MarkPen& p);
void riceBall(MarkPen& p);
void stew(MarkPen& p);
void purse(MarkPen& p);
void hammer(MarkPen& p);
void swords(MarkPen& p);
void trophy(MarkPen& p);
void hourglass(MarkPen& p);
void statue(MarkPen& p);
void banner(MarkPen& p);
void hire(MarkPen& p);
void exchange(MarkPen& p);
void gem(MarkPen& p);
void chest(MarkPen& p);
void star(MarkPen& p);
}  // namespace counters

}  // namespace hm::assets
