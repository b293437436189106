// The signs of items and counters, and the gear's own. Equipment takes its grade's finish (wood, iron, silver,
// lake-light steel) so that a wooden sword and a silver one are told apart before the frame's colour is; the
// materials and the counters, drawn beside this file, keep colours of their own.
#include "assets/paint/item_marks.h"

#include <cairo.h>

#include <initializer_list>
#include <utility>

#include "assets/paint/item_pen.h"

namespace hm::assets {

// Draws the sign of an item or counter, its shapes given as fractions of the square it fills.
// drawItemMark lays a pen over that square and calls items::draw, which takes the finish for the
// tier and passes it to the painter of the gear in question; materials and counters are drawn
// without it. The gear painters work from back to front, building a path on the pen and then
// painting, inking or stroking it, so the order of their steps decides what covers what. A sign
// that items::draw does not know makes it return false, and drawItemMark then hands it to
// drawMark.
Finish finishOf(int tier) {
  switch (tier) {
    case 1: return {rgb(0xc8925a), rgb(0x7a5030), rgb(0xe0d0a4), rgb(0x8ad07a)};
    case 3: return {rgb(0xf2f6fc), palette::brass, rgb(0xb02a3a), rgb(0x4aa0f0)};
    // The only finish with a fifth value set; items::draw reads f.lit to add the glow behind and
    // the glint on top.
    case 4: return {rgb(0x8edcff), palette::gold, rgb(0xf0faff), rgb(0xe8508a), true};
    // Serves tier 2 and also any number outside 1 to 4, so an unexpected tier still gets a
    // complete set of colours.
    default: return {rgb(0x9aa4b0), rgb(0x5a606a), rgb(0x4a6a9a), rgb(0xd84a3a)};
  }
}

void sparkle(MarkPen& p, double u, double v, double r) {
  // starPath works in canvas units, so the position goes through X and Y and the radii are scaled
  // by the pen's size. An inner radius of a quarter gives four thin points.
  starPath(p.canvas, p.X(u), p.Y(v), p.s * r, p.s * r * 0.25, 4);
  p.ink(rgb(0xffffff, 0.95));
}

void gemAt(MarkPen& p, double u, double v, double r, Colour colour) {
  p.disc(u, v, r);
  p.paint(colour, 0.6);
  // The glint sits up and to the left. Its far edge is about 0.8 r from the centre, so it stays
  // inside the stone at any radius.
  p.disc(u - r * 0.35, v - r * 0.35, r * 0.3);
  p.ink(rgb(0xffffff, 0.8));
}

void swordAt(MarkPen& p, const Finish& f, double angle, bool jewel) {
  {
    // The sword is described upright and turned while its path is built. Each Turn ends with its
    // block, before the paint call, so every part needs a Turn of its own with the same angle.
    Turn t(p, angle);
    p.poly({{0.5, 0.02}, {0.585, 0.13}, {0.585, 0.62}, {0.415, 0.62}, {0.415, 0.13}});
  }
  p.paint(f.metal, 0.5);
  {
    Turn t(p, angle);
    p.move(0.5, 0.14).line(0.5, 0.58);
  }
  p.stroke(f.metal.lighter(-0.4).withAlpha(0.7), 0.025);
  {
    Turn t(p, angle);
    p.rect(0.25, 0.62, 0.5, 0.085);
  }
  p.paint(f.trim, 0.5);
  {
    Turn t(p, angle);
    p.rect(0.445, 0.705, 0.11, 0.17);
  }
  p.paint(kTimber);
  {
    Turn t(p, angle);
    p.disc(0.5, 0.91, 0.065);
  }
  // The pommel is the one part that changes with `jewel`: a stone in the gem colour, or plain
  // trim.
  p.paint(jewel ? f.gem : f.trim, 0.5);
}

namespace {

// An eighth of a full turn lays the sword along the diagonal, and the jewel appears from tier 3.
void sword(MarkPen& p, const Finish& f, int tier) { swordAt(p, f, kTau / 8, tier >= 3); }

void wand(MarkPen& p, const Finish& f, int tier) {
  p.poly({{0.22, 0.95}, {0.14, 0.88}, {0.58, 0.42}, {0.66, 0.49}});
  p.paint(tier == 1 ? kTimber : f.trim);
  // Laid down before the hoop and the stone, so that it shines from behind them.
  if (tier >= 3) glow(p.canvas, p.X(0.68), p.Y(0.32), p.s * 0.32, f.gem.lighter(0.5).withAlpha(0.7));
  // With the even-odd rule, two discs about one centre fill only the ring between them, here 0.07
  // wide, and whatever lies behind shows through the hole.
  cairo_set_fill_rule(p.c(), CAIRO_FILL_RULE_EVEN_ODD);
  p.disc(0.68, 0.32, 0.22).disc(0.68, 0.32, 0.15);
  p.paint(f.metal, 0.5);
  // The rule stays on the context until it is changed, so it is put back before the stone is
  // painted.
  cairo_set_fill_rule(p.c(), CAIRO_FILL_RULE_WINDING);
  gemAt(p, 0.68, 0.32, 0.12, f.gem);
  p.poly({{0.68, 0.02}, {0.73, 0.11}, {0.63, 0.11}});
  p.paint(f.metal);
}

void buckler(MarkPen& p, const Finish& f, int tier) {
  p.disc(0.5, 0.52, 0.45);
  p.paint(f.trim, 0.45);
  // A smaller disc over the first leaves a rim of trim 0.09 wide.
  p.disc(0.5, 0.52, 0.36);
  p.paint(f.metal, 0.4);
  if (tier == 1) {
    // Planks of the wooden shield.
    p.move(0.38, 0.18).line(0.38, 0.86).move(0.62, 0.18).line(0.62, 0.86);
    p.stroke(rgb(0x5a3a1e, 0.7), 0.025);
  } else {
    // Both bars go into one path and are painted as one cross. This relies on the winding rule:
    // under even-odd the square where they meet would be left empty.
    p.rect(0.44, 0.16, 0.12, 0.72).rect(0.14, 0.46, 0.72, 0.12);
    p.paint(f.trim, 0.4);
  }
  // The eight studs are gathered into one path and inked together after the loop.
  for (const auto& [u, v] : std::initializer_list<std::pair<double, double>>{
           {0.5, 0.1}, {0.5, 0.94}, {0.08, 0.52}, {0.92, 0.52}, {0.2, 0.22}, {0.8, 0.22}, {0.2, 0.82}, {0.8, 0.82}})
    p.disc(u, v, 0.03);
  p.ink(f.trim.lighter(0.5));
  if (tier >= 3)
    gemAt(p, 0.5, 0.52, 0.12, f.gem);
  else {
    p.disc(0.5, 0.52, 0.11);
    p.paint(f.trim.lighter(0.2), 0.6);
  }
}

void coat(MarkPen& p, const Finish& f, int tier) {
  p.poly({{0.36, 0.1},
          {0.64, 0.1},
          {0.72, 0.2},
          {0.92, 0.86},
          {0.66, 0.94},
          {0.5, 0.88},
          {0.34, 0.94},
          {0.08, 0.86},
          {0.28, 0.2}});
  p.paint(f.cloth, 0.35);
  // The dark wedge reads as the open front of the coat. The collar and the clasp come later and
  // cover its upper end.
  p.poly({{0.5, 0.28}, {0.6, 0.88}, {0.5, 0.84}, {0.4, 0.88}});
  p.ink(f.cloth.lighter(-0.45));
  p.move(0.1, 0.84).line(0.34, 0.92).move(0.66, 0.92).line(0.9, 0.84);
  p.stroke(f.trim, 0.045);
  p.poly({{0.28, 0.2}, {0.36, 0.06}, {0.5, 0.2}, {0.64, 0.06}, {0.72, 0.2}, {0.5, 0.32}});
  p.paint(tier == 1 ? rgb(0xa07a4a) : f.trim, 0.5);
  if (tier >= 3)
    gemAt(p, 0.5, 0.3, 0.07, f.gem);
  else {
    p.disc(0.5, 0.3, 0.06);
    p.paint(f.metal);
  }
}

void helmet(MarkPen& p, const Finish& f, int tier) {
  // The plume is painted before the dome, which then covers its root.
  if (tier >= 3) {
    p.move(0.5, 0.16).curve(0.58, 0.06, 0.84, 0.02, 0.96, 0.18).curve(0.82, 0.12, 0.68, 0.16, 0.58, 0.24).close();
    p.paint(f.cloth, 0.4);
  }
  p.move(0.14, 0.74).curve(0.12, 0.26, 0.34, 0.12, 0.5, 0.12).curve(0.66, 0.12, 0.88, 0.26, 0.86, 0.74).close();
  p.paint(f.metal, 0.5);
  p.rect(0.455, 0.12, 0.09, 0.5);
  p.paint(f.trim, 0.4);
  p.rect(0.22, 0.48, 0.2, 0.07).rect(0.58, 0.48, 0.2, 0.07);
  p.ink(rgb(0x1a1420, 0.85));
  p.rect(0.1, 0.7, 0.8, 0.12);
  p.paint(f.trim, 0.4);
  p.poly({{0.44, 0.6}, {0.56, 0.6}, {0.54, 0.9}, {0.46, 0.9}});
  p.paint(f.trim, 0.4);
  // Unlike the other gear, where the stone starts at tier 3, the helmet keeps it for tier 4.
  if (tier == 4) gemAt(p, 0.5, 0.76, 0.06, f.gem);
}

// The tier is not used here, since the finish already carries its colours; every ring has a stone
// and a sparkle.
void ring(MarkPen& p, const Finish& f, int) {
  cairo_set_fill_rule(p.c(), CAIRO_FILL_RULE_EVEN_ODD);
  ellipsePath(p.canvas, p.X(0.5), p.Y(0.64), p.s * 0.36, p.s * 0.3);
  // The inner oval sits 0.02 lower than the outer one, so under the even-odd rule the band is 0.12
  // thick at the top, below the setting, and 0.08 at the bottom.
  ellipsePath(p.canvas, p.X(0.5), p.Y(0.66), p.s * 0.25, p.s * 0.2);
  p.paint(f.metal, 0.55);
  cairo_set_fill_rule(p.c(), CAIRO_FILL_RULE_WINDING);
  p.poly({{0.36, 0.4}, {0.64, 0.4}, {0.58, 0.3}, {0.42, 0.3}});
  p.paint(f.trim, 0.5);
  gemPath(p.canvas, p.X(0.5), p.Y(0.2), p.s * 0.36, p.s * 0.28);
  p.paint(f.gem, 0.6);
  sparkle(p, 0.62, 0.12, 0.07);
}

void boots(MarkPen& p, const Finish& f, int tier) {
  p.move(0.28, 0.08).line(0.64, 0.08).line(0.64, 0.56).curve(0.8, 0.6, 0.92, 0.68, 0.92, 0.82).line(0.92, 0.9);
  p.line(0.24, 0.9).line(0.26, 0.6).close();
  // Tier 1 takes a brown of its own in place of the finish's metal, and its cuff below is
  // timber-coloured instead of trim.
  p.paint(tier == 1 ? rgb(0xa87a4a) : f.metal, 0.45);
  // The sole goes over the leg, whose lower edge at 0.9 falls inside this strip from 0.84 to 0.93.
  p.rect(0.22, 0.84, 0.74, 0.09);
  p.paint(rgb(0x3a2416), 0.2);
  p.rect(0.24, 0.06, 0.44, 0.13);
  p.paint(tier == 1 ? kTimber : f.trim, 0.45);
  p.rect(0.27, 0.44, 0.38, 0.07);
  p.paint(f.trim, 0.4);
  if (tier >= 3) gemAt(p, 0.46, 0.125, 0.05, f.gem);
}

void amulet(MarkPen& p, const Finish& f, int) {
  p.move(0.2, 0.04).curve(0.18, 0.34, 0.34, 0.44, 0.5, 0.44).curve(0.66, 0.44, 0.82, 0.34, 0.8, 0.04);
  // The cord is stroked first, so the beads and the pendant lie over it; the pendant starts at
  // 0.36 and hides the lowest part of the cord at 0.44.
  p.stroke(rgb(0x3a2416), 0.045);
  for (const auto& [u, v] : std::initializer_list<std::pair<double, double>>{
           {0.2, 0.14}, {0.23, 0.27}, {0.32, 0.38}, {0.68, 0.38}, {0.77, 0.27}, {0.8, 0.14}})
    p.disc(u, v, 0.055);
  p.paint(f.trim, 0.5);
  p.move(0.5, 0.36).curve(0.78, 0.5, 0.82, 0.86, 0.5, 0.97).curve(0.18, 0.86, 0.22, 0.5, 0.5, 0.36).close();
  p.paint(f.metal, 0.5);
  gemAt(p, 0.5, 0.72, 0.13, f.gem);
}
}  // namespace

namespace items {

bool draw(MarkPen& p, Mark mark, int tier) {
  const Finish f = finishOf(tier);
  // Has to name the same marks as the gear cases in the switch below. A gear mark left out here
  // would still be drawn, but without the glow and the glint at tier 4.
  const bool gear = mark == Mark::sword || mark == Mark::wand || mark == Mark::buckler || mark == Mark::coat ||
                    mark == Mark::helmet || mark == Mark::ring || mark == Mark::boots || mark == Mark::amulet;
  // Before the switch, so that the light stays behind the item.
  if (gear && f.lit) glow(p.canvas, p.X(0.5), p.Y(0.5), p.s * 0.5, rgb(0xc8f4ff, 0.55));
  switch (mark) {
    case Mark::sword: sword(p, f, tier); break;
    case Mark::wand: wand(p, f, tier); break;
    case Mark::buckler: buckler(p, f, tier); break;
    case Mark::coat: coat(p, f, tier); break;
    case Mark::helmet: helmet(p, f, tier); break;
    case Mark::ring: ring(p, f, tier); break;
    case Mark::boots: boots(p, f, tier); break;
    case Mark::amulet: amulet(p, f, tier); break;
    case Mark::lakeSand: materials::lakeSand(p); break;
    case Mark::oil: materials::oil(p); break;
    case Mark::thread: materials::thread(p); break;
    case Mark::scale: materials::scale(p); break;
    case Mark::recipe: materials::recipe(p); break;
    // Potions and shards are given the tier itself, not the finish, unlike the other materials,
    // which take no tier at all.
    case Mark::potion: materials::potion(p, tier); break;
    case Mark::ticket: materials::ticket(p); break;
    case Mark::shard: materials::shard(p, tier); break;
    case Mark::grit: materials::grit(p); break;
    case Mark::whetstone: materials::whetstone(p); break;
    case Mark::ingot: materials::ingot(p); break;
    case Mark::jade: materials::jade(p); break;
    case Mark::elixir: materials::elixir(p); break;
    case Mark::map: counters::map(p); break;
    case Mark::riceBall: counters::riceBall(p); break;
    case Mark::stew: counters::stew(p); break;
    case Mark::purse: counters::purse(p); break;
    case Mark::hammer: counters::hammer(p); break;
    case Mark::swords: counters::swords(p); break;
    case Mark::trophy: counters::trophy(p); break;
    case Mark::hourglass: counters::hourglass(p); break;
    case Mark::statue: counters::statue(p); break;
    case Mark::banner: counters::banner(p); break;
    case Mark::hire: counters::hire(p); break;
    case Mark::exchange: counters::exchange(p); break;
    case Mark::gem: counters::gem(p); break;
    case Mark::chest: counters::chest(p); break;
    case Mark::star: counters::star(p); break;
    default: return false;  // the other signs are drawMark's
  }
  // Lake-light gear catches a glint, on top of everything.
  if (gear && f.lit) sparkle(p, 0.84, 0.14, 0.1);
  return true;
}

}  // namespace items

void drawItemMark(Canvas& canvas, Mark mark, double cx, double cy, double size, int tier) {
  cairo_t* c = canvas.context();
  cairo_save(c);
  cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
  // The path is not part of what cairo_save keeps, so one left by the caller has to be dropped
  // here or it would join the first shape.
  cairo_new_path(c);
  // The pen starts at the top left corner of the square: a mark of size 64 centred on x = 100
  // begins at x = 68.
  MarkPen p{canvas, cx - size / 2, cy - size / 2, size};
  const bool drawn = items::draw(p, mark, tier);
  // Restored before the fallback, so drawMark starts from the caller's own line join and fill
  // rule. It is not given the tier.
  cairo_restore(c);
  if (!drawn) drawMark(canvas, mark, cx, cy, size);
}

}  // namespace hm::assets
