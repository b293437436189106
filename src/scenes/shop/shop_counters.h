// The shop's counters as one table: which script each speaks to, what it is titled, what pays there and where its
// return button falls back to. The post names a counter; a name the table lacks opens the ordinary shop.
#pragma once

#include <string_view>

#include "core/route.h"
#include "text/ids.h"

namespace hm {

struct ShopCounter {
  std::string_view post;  // the post's word; empty for the ordinary shop
  std::string_view script;
  std::string_view type;  // sent as `type@` where a script serves two counters; empty otherwise
  TextId title;
  Route fallback;  // the return button's screen when the back stack is empty
};

const ShopCounter& counterFor(std::string_view post);

// The name of a counter's currency as the player reads it; gold for a word the game does not know.
TextId currencyName(std::string_view currency);
// The coin or gem drawn beside a price in that currency; empty for a word the game does not know.
std::string_view currencyIcon(std::string_view currency);

}  // namespace hm
