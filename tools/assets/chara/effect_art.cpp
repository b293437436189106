// The pictures of the motions' skill effects, drawn by what their stems name in the colours of the element of the
// folder they lie in. A charge gathers as a hollow aura and a magic circle lies flat on the ground, so that neither
// hides the caster it stands on; blows, bolts, walls and bursts are drawn to be placed where they land.
#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

#include "assets/chara/chara_art.h"
#include "assets/chara/pen.h"
#include "assets/chara/script_art.h"

namespace hm::assets {
namespace {

constexpr double kPi = std::numbers::pi;

enum class Kind {
  aura,
  circle,
  heal,
  barrier,
  slash,
  pillar,
  bolt,
  whirl,
  cloud,
  rocks,
  burst,
  beam,
  shards,
  water,
  figure,
  notes,
  cards,
  hearts,
  leaves,
  spark,
  streak,
  flame,
  meteor
};

struct KindOf {
  std::string_view word;
  Kind kind;
};

// The first word a stem contains decides; the order puts the longer words before those they contain.
constexpr KindOf kWords[] = {
    {"darkfiring", Kind::burst},  {"firing", Kind::flame},    {"firebreath", Kind::streak},
    {"charge", Kind::aura},       {"circle", Kind::circle},   {"seal", Kind::circle},
    {"heal", Kind::heal},         {"regain", Kind::heal},     {"encourage", Kind::heal},
    {"enc", Kind::heal},          {"holylight", Kind::heal},  {"shield", Kind::barrier},
    {"barrier", Kind::barrier},   {"firewall", Kind::pillar}, {"pillar", Kind::pillar},
    {"firestart", Kind::circle},  {"wall", Kind::pillar},     {"quake", Kind::rocks},
    {"slash", Kind::slash},       {"sonic", Kind::slash},     {"windshear", Kind::slash},
    {"claw", Kind::slash},        {"lightning", Kind::bolt},  {"thunder", Kind::bolt},
    {"tornade", Kind::whirl},     {"updraft", Kind::whirl},   {"contraction", Kind::barrier},
    {"darkcrawl", Kind::whirl},   {"turn", Kind::whirl},      {"mist", Kind::cloud},
    {"smoke", Kind::cloud},       {"powder", Kind::cloud},    {"poison", Kind::cloud},
    {"breath", Kind::cloud},      {"pheromone", Kind::cloud}, {"meteo", Kind::meteor},
    {"rock", Kind::rocks},        {"down", Kind::rocks},      {"beam", Kind::beam},
    {"frozen", Kind::shards},     {"ice", Kind::shards},      {"water", Kind::water},
    {"rain", Kind::water},        {"shower", Kind::water},    {"shadow", Kind::figure},
    {"afterimage", Kind::figure}, {"afimage", Kind::figure},  {"emit", Kind::aura},
    {"ref", Kind::spark},         {"orchestra", Kind::notes}, {"note", Kind::notes},
    {"card", Kind::cards},        {"heart", Kind::hearts},    {"rose", Kind::hearts},
    {"plant", Kind::leaves},      {"seed", Kind::leaves},     {"ivy", Kind::leaves},
    {"kira", Kind::spark},        {"light", Kind::spark},     {"spark", Kind::spark},
    {"speedup", Kind::spark},     {"guard", Kind::barrier},   {"invincible", Kind::barrier},
    {"summon", Kind::circle},     {"round", Kind::circle},    {"prestige", Kind::aura},
    {"stam", Kind::heal},         {"tsunami", Kind::water},   {"soil", Kind::rocks},
    {"smk", Kind::cloud},         {"rinpun", Kind::cloud},    {"puppet", Kind::figure},
    {"taiin", Kind::cloud},       {"counter", Kind::slash},   {"attack", Kind::slash},
    {"emission", Kind::aura},
};

Kind kindOf(std::string_view stem) {
  std::string name(stem.substr(stem.rfind('/') == std::string_view::npos ? 0 : stem.rfind('/') + 1));
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return std::tolower(ch); });
  for (const KindOf& word : kWords) {
    if (name.find(word.word) != std::string::npos) return word.kind;
  }
  return Kind::burst;
}

// A charge: light gathering up a hollow column from a ring on the ground, motes rising, the middle left clear.
void aura(Pen& p, Colour colour, double t) {
  const double swell = 0.8 + 0.2 * std::sin(t * 2 * kPi);
  p.ellipse(0.5, 0.9, 0.48 * swell, 0.08).stroke(colour.lighter(0.4).withAlpha(0.9), p.unit() * 0.06);
  p.ellipse(0.5, 0.9, 0.36 * swell, 0.06).stroke(colour.withAlpha(0.6), p.unit() * 0.04);
  for (const int side : {-1, 1}) {
    cairo_t* c = p.canvas().context();
    cairo_pattern_t* rise = cairo_pattern_create_linear(0, p.y(0.9), 0, p.y(0.1));
    cairo_pattern_add_color_stop_rgba(rise, 0, colour.r, colour.g, colour.b, 0.75);
    cairo_pattern_add_color_stop_rgba(rise, 1, colour.r, colour.g, colour.b, 0);
    p.move(0.5 + side * 0.48 * swell, 0.9).curve(0.5 + side * 0.5, 0.6, 0.5 + side * 0.42, 0.3, 0.5 + side * 0.3, 0.1);
    p.line(0.5 + side * 0.22, 0.12)
        .curve(0.5 + side * 0.34, 0.3, 0.5 + side * 0.4, 0.6, 0.5 + side * 0.38 * swell, 0.9);
    p.close();
    cairo_set_source(c, rise);
    cairo_fill(c);
    cairo_pattern_destroy(rise);
  }
  for (int mote = 0; mote < 6; ++mote) {
    const double x = 0.12 + 0.76 * std::fmod(mote * 0.37 + 0.1, 1.0);
    const double y = 0.9 - std::fmod(t + mote * 0.17, 1.0) * 0.8;
    if (std::abs(x - 0.5) < 0.18) continue;  // The caster stands in the middle.
    p.ellipse(x, y, 0.04, 0.03).flat(colour.lighter(0.6).withAlpha(0.9));
  }
}

// A magic circle seen lying on the ground: two rings, runes between them, a star within.
void circle(Pen& p, Colour colour, double t) {
  const Colour line = colour.lighter(0.3).withAlpha(0.9);
  p.ellipse(0.5, 0.5, 0.48, 0.44).stroke(line, p.unit() * 0.08);
  p.ellipse(0.5, 0.5, 0.36, 0.32).stroke(line.withAlpha(0.7), p.unit() * 0.05);
  for (int rune = 0; rune < 8; ++rune) {
    const double a = rune * kPi / 4 + t * kPi;
    p.ellipse(0.5 + std::cos(a) * 0.42, 0.5 + std::sin(a) * 0.38, 0.025, 0.08).flat(colour.lighter(0.6));
  }
  cairo_new_sub_path(p.canvas().context());
  for (int corner = 0; corner <= 5; ++corner) {
    const double a = t * kPi + corner * 4 * kPi / 5;
    p.line(0.5 + std::cos(a) * 0.34, 0.5 + std::sin(a) * 0.3);
  }
  p.stroke(line.withAlpha(0.6), p.unit() * 0.04);
}

// Healing: crosses and glints drifting up, a soft glow at the feet.
void heal(Pen& p, Colour colour, double t) {
  p.glowAt(0.5, 0.85, 0.5, colour.withAlpha(0.4));
  for (int spark = 0; spark < 6; ++spark) {
    const double x = 0.12 + 0.76 * std::fmod(spark * 0.41 + 0.05, 1.0);
    if (std::abs(x - 0.5) < 0.12) continue;
    const double y = 0.9 - std::fmod(t + spark * 0.23, 1.0) * 0.8, s = 0.05 + 0.02 * (spark % 2);
    p.roundRect(x - s * 0.35, y - s, s * 0.7, s * 2, 0.01).fill(colour.lighter(0.5), 0.6);
    p.roundRect(x - s, y - s * 0.35, s * 2, s * 0.7, 0.01).fill(colour.lighter(0.5), 0.6);
  }
}

// A barrier: a clear dome over the caster, bright only at its rim.
void barrier(Pen& p, Colour colour, double t) {
  const double pulse = 0.85 + 0.15 * std::sin(t * 2 * kPi);
  p.move(0.02, 0.98).curve(0.0, 0.2, 1.0, 0.2, 0.98, 0.98).close().flat(colour.withAlpha(0.15 * pulse));
  p.move(0.02, 0.98)
      .curve(0.0, 0.2, 1.0, 0.2, 0.98, 0.98)
      .stroke(colour.lighter(0.4).withAlpha(0.9 * pulse), p.unit() * 0.06);
  for (double x : {0.3, 0.7}) p.move(x, 0.45).line(x, 0.95).stroke(colour.lighter(0.5).withAlpha(0.3), p.unit() * 0.03);
  p.ellipse(0.5, 0.97, 0.48, 0.03).flat(colour.withAlpha(0.5));
}

void shards(Pen& p, Colour colour, double t) {
  for (int shard = 0; shard < 5; ++shard) {
    const double x = 0.15 + shard * 0.17, tall = 0.45 + 0.4 * std::abs(std::sin(shard * 2.3 + t * 3));
    p.polygon({{x - 0.08, 0.98}, {x + 0.02, 0.98 - tall}, {x + 0.09, 0.98}})
        .fill(colour.lighter(0.4).withAlpha(0.9), 1);
    p.move(x, 0.95).line(x + 0.02, 1.0 - tall + 0.1).stroke(rgb(0xffffff, 0.7), p.unit() * 0.03);
  }
}

void water(Pen& p, Colour colour, double t) {
  for (int drop = 0; drop < 6; ++drop) {
    const double x = 0.15 + drop * 0.14, y = 0.2 + std::fmod(t + drop * 0.31, 1.0) * 0.6;
    p.move(x, y - 0.12)
        .curve(x + 0.08, y, x + 0.06, y + 0.08, x, y + 0.08)
        .curve(x - 0.06, y + 0.08, x - 0.08, y, x, y - 0.12);
    p.close().fill(colour.lighter(0.3).withAlpha(0.85), 0.8);
  }
  p.ellipse(0.5, 0.92, 0.45, 0.06).flat(colour.withAlpha(0.5));
}

// A whirlwind: a funnel of turning bands.
void whirl(Pen& p, Colour colour, double t) {
  for (int band = 0; band < 6; ++band) {
    const double y = 0.1 + band * 0.16, half = 0.45 - band * 0.06;
    const double shift = 0.05 * std::sin(t * 2 * kPi + band);
    p.ellipse(0.5 + shift, y, half, 0.06).stroke(colour.lighter(0.3).withAlpha(0.85 - band * 0.08), p.unit() * 0.06);
  }
}

void notes(Pen& p, Colour colour, double t) {
  for (int note = 0; note < 3; ++note) {
    const double x = 0.2 + note * 0.28, y = 0.7 - std::fmod(t + note * 0.3, 1.0) * 0.4;
    p.ellipse(x, y, 0.09, 0.07).fill(colour.lighter(0.3), 0.8);
    p.move(x + 0.08, y).line(x + 0.08, y - 0.3).line(x + 0.2, y - 0.24).stroke(colour.lighter(0.3), p.unit() * 0.05);
  }
}

void cards(Pen& p, Colour colour, double t) {
  for (int card = 0; card < 3; ++card) {
    Pen one = p.inner(0.1 + card * 0.25, 0.15 + 0.1 * std::sin(t * 2 * kPi + card), 0.35, 0.6);
    one.roundRect(0, 0, 1, 1, 0.15).fill(rgb(0xfaf4e8), 1);
    one.roundRect(0.12, 0.1, 0.76, 0.8, 0.1).fill(colour, 0.6);
    starPath(p.canvas(), one.x(0.5), one.y(0.5), one.unit() * 0.3, one.unit() * 0.12, 4);
    one.fill(rgb(0xfaf4e8), 0.4);
  }
}

void hearts(Pen& p, Colour colour, double t) {
  for (int heart = 0; heart < 3; ++heart) {
    const double x = 0.22 + heart * 0.28, y = 0.75 - std::fmod(t + heart * 0.33, 1.0) * 0.5, s = 0.12;
    p.move(x, y + s).curve(x - s * 2, y - s * 0.2, x - s * 0.6, y - s * 1.5, x, y - s * 0.4);
    p.curve(x + s * 0.6, y - s * 1.5, x + s * 2, y - s * 0.2, x, y + s).close().fill(colour.lighter(0.2), 0.8);
  }
}

void leaves(Pen& p, Colour, double t) {
  for (int leaf = 0; leaf < 5; ++leaf) {
    const double a = leaf * 1.3 + t * 4, x = 0.5 + std::cos(a) * 0.32, y = 0.5 + std::sin(a) * 0.3;
    p.move(x - 0.1, y)
        .curve(x - 0.05, y - 0.1, x + 0.1, y - 0.08, x + 0.12, y)
        .curve(x + 0.05, y + 0.08, x - 0.05, y + 0.06, x - 0.1, y);
    p.close().fill(rgb(0x6ab04a), 0.6);
  }
}

// A double or an afterimage: a see-through silhouette with a bright edge, so the one it copies shows through it.
void ghost(Pen& p, Colour colour, double t) {
  const double fade = 0.35 + 0.15 * std::sin(t * 2 * kPi);
  p.ellipse(0.5, 0.2, 0.2, 0.14).flat(colour.withAlpha(fade));
  p.move(0.28, 0.36).line(0.72, 0.36).line(0.85, 0.98).line(0.15, 0.98).close().flat(colour.withAlpha(fade));
  p.ellipse(0.5, 0.2, 0.2, 0.14).stroke(colour.lighter(0.5).withAlpha(0.8), p.unit() * 0.04);
  p.move(0.28, 0.36).line(0.72, 0.36).line(0.85, 0.98).line(0.15, 0.98).close();
  p.stroke(colour.lighter(0.5).withAlpha(0.8), p.unit() * 0.04);
}

// A falling star, heading right: a glowing rock of fire with its tail streaming out behind it, so it reads as a
// meteor whether a timeline flies it or a skill stretches it from the sky to whoever it strikes.
void meteor(Pen& p, Colour colour, double t) {
  const double flicker = 0.9 + 0.1 * std::sin(t * 2 * kPi * 3);
  cairo_t* c = p.canvas().context();
  cairo_pattern_t* trail = cairo_pattern_create_linear(p.x(0), 0, p.x(0.85), 0);
  const Colour tip = colour.lighter(0.3);
  cairo_pattern_add_color_stop_rgba(trail, 0, tip.r, tip.g, tip.b, 0);
  cairo_pattern_add_color_stop_rgba(trail, 0.55, 0.95, 0.45, 0.12, 0.55 * flicker);
  cairo_pattern_add_color_stop_rgba(trail, 1, 1.0, 0.85, 0.4, 0.95);
  p.move(0.0, 0.5).curve(0.35, 0.5 - 0.12 * flicker, 0.6, 0.14, 0.8, 0.16);
  p.line(0.8, 0.84).curve(0.6, 0.86, 0.35, 0.5 + 0.12 * flicker, 0.0, 0.5).close();
  cairo_set_source(c, trail);
  cairo_fill(c);
  cairo_pattern_destroy(trail);
  // Sparks shed along the tail.
  for (int spark = 0; spark < 5; ++spark) {
    const double x = 0.15 + 0.12 * spark + 0.05 * std::fmod(t * 3 + spark * 0.37, 1.0);
    const double y = 0.5 + 0.18 * std::sin(spark * 2.1 + t * 2 * kPi);
    p.ellipse(x, y, 0.012, 0.05).flat(rgb(0xffe8a0, 0.8));
  }
  p.glowAt(0.8, 0.5, 0.55, rgb(0xffa030, 0.7 * flicker));
  // The rock itself: dark, lit gold on its leading side.
  p.ellipse(0.8, 0.5, 0.09, 0.3).fill(rgb(0x5a3a28), 1.2);
  p.ellipse(0.84, 0.46, 0.045, 0.16).flat(rgb(0xffd060, 0.9));
}

skills::Shape scriptShape(Kind kind) {
  switch (kind) {
    case Kind::slash: return skills::Shape::slash;
    case Kind::pillar: return skills::Shape::pillar;
    case Kind::bolt: return skills::Shape::bolt;
    case Kind::cloud: return skills::Shape::cloud;
    case Kind::rocks: return skills::Shape::rock;
    case Kind::beam: return skills::Shape::beam;
    case Kind::spark: return skills::Shape::spark;
    case Kind::streak: return skills::Shape::streak;
    case Kind::flame: return skills::Shape::flame;
    default: return skills::Shape::burst;
  }
}

}  // namespace

std::pair<int, int> effectSize(std::string_view stem) {
  switch (kindOf(stem)) {
    case Kind::aura:
    case Kind::heal: return {56, 76};
    case Kind::circle: return {64, 22};
    case Kind::barrier: return {60, 70};
    case Kind::slash: return {64, 72};
    case Kind::pillar: return {48, 96};
    case Kind::bolt: return {40, 110};
    case Kind::whirl: return {52, 88};
    case Kind::cloud: return {80, 56};
    case Kind::beam: return {160, 40};
    case Kind::streak: return {160, 64};
    case Kind::figure: return {40, 72};
    case Kind::notes:
    case Kind::cards:
    case Kind::hearts:
    case Kind::leaves:
    case Kind::spark: return {48, 48};
    // A blast of fire is shown large, over a whole rank of enemies.
    case Kind::flame: return {128, 128};
    case Kind::meteor: return {128, 48};
    default: return {64, 64};
  }
}

void paintEffect(Canvas& canvas, std::string_view stem, Element element, int frame, int frames) {
  const double t = frames > 1 ? static_cast<double>(frame) / (frames - 1) : 0.5;
  // A heal reads as healing whoever casts it; everything else takes the element of the folder it lies in.
  const Colour colour = elementColour(kindOf(stem) == Kind::heal ? Element::healing : element);
  Pen pen(canvas, {1, 1, canvas.width() - 2.0, canvas.height() - 2.0});
  switch (kindOf(stem)) {
    case Kind::aura: return aura(pen, colour, t);
    case Kind::circle: return circle(pen, colour, t);
    case Kind::heal: return heal(pen, colour, t);
    case Kind::barrier: return barrier(pen, colour, t);
    case Kind::shards: return shards(pen, colour, t);
    case Kind::water: return water(pen, colour, t);
    case Kind::whirl: return whirl(pen, colour, t);
    case Kind::notes: return notes(pen, colour, t);
    case Kind::cards: return cards(pen, colour, t);
    case Kind::hearts: return hearts(pen, colour, t);
    case Kind::leaves: return leaves(pen, colour, t);
    case Kind::figure: return ghost(pen, colour, t);
    case Kind::meteor: return meteor(pen, colour, t);
    default: paintScriptPicture(canvas, scriptShape(kindOf(stem)), colour, frame, frames);
  }
}

}  // namespace hm::assets
