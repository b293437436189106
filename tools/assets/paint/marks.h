// The game's drawn signs: the small painted shapes that tell a skill's kind, a place on the map, a gate's step or a
// guild's banner at a glance, and the framed medallion they sit in. Each reads by its outline first, so it holds at
// the 30 points the screens show it.
#pragma once

#include <optional>
#include <string_view>

#include "assets/paint/kit.h"

namespace hm::assets {

enum class Mark {
  blade,
  staff,
  flame,
  frost,
  bolt,
  leaf,
  moon,
  shield,  // skills
  house,
  lighthouse,
  tent,
  shrine,
  anchor,
  pine,
  ruin,
  tower,
  island,
  castle,  // places
  skull,
  vortex,
  crown,  // steps
  bell,
  wave,
  rising,
  book,  // banners and hints
  // items and counters
  sword,
  wand,
  buckler,
  coat,
  helmet,
  ring,
  boots,
  amulet,
  lakeSand,
  oil,
  thread,
  scale,
  recipe,
  potion,
  ticket,
  shard,
  grit,
  whetstone,
  ingot,
  jade,
  elixir,
  map,
  riceBall,
  stew,
  purse,
  hammer,
  swords,
  trophy,
  hourglass,
  statue,
  banner,
  hire,
  exchange,
  gem,
  chest,
  star,

  // buildings, tabs and the interface
  compass,
  apple,
  cheese,
  coin,
  hammers,
  flask,
  gi,
  scales,
  alembic,
  letter,
  hand,
  scroll,
  drop,
  rock,
  sparkle,
  gust,
  ban,
  lock,
  quill,
  satchel,
  sun,
  gift,
  lens,
  horn,
  speech,
};

// Null for a name the table does not know, so that a typo fails the check rather than drawing nothing.
std::optional<Mark> markNamed(std::string_view name);

// The sign in its own colours, painted and outlined, filling a square of `size` centred on (cx, cy).
void drawMark(Canvas& canvas, Mark mark, double cx, double cy, double size);

// A brass-rimmed medallion (round, or a rounded square) over a field of `field`, sunk and lit from above: the seat of
// a sign. Returns the open middle left for the sign.
Box medallion(Canvas& canvas, Box box, Colour field, bool round);

}  // namespace hm::assets
