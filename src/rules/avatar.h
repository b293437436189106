// The player icon of list rows (rankings, opponents, guild members, chat): the avatar in its frame, the VIP frame for
// VIP players, and a level badge in the upper left corner when the row gives a level.
#pragma once

#include <optional>
#include <string>

#include "platform/display.h"

namespace hm {

struct Toolkit;

class Json;

// The player fields of a list row.
struct PlayerCard {
  int mid = 0;
  std::string name;
  int avatar = 0;
  std::optional<int> lv;
  bool vip = false;
};

// A row leniently: `mid` or `id`, numbers as text, `vip` 1 as a number or a text. An avatar of "" or none is 0.
PlayerCard playerCardFrom(const Json& row);

struct AvatarOptions {
  bool mirrored = false;
  // The frame and level badge follow it; none draws the plain frame without a level.
  std::optional<PlayerCard> card;
};

// A new group in `parent`, `size` points wide and centred on its origin. Avatar 0 is the default one.
Node makeAvatar(Toolkit& kit, Node parent, int avatar, double size, const AvatarOptions& options = {});

}  // namespace hm
