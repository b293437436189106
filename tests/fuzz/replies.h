// The reply readers, in two halves that cannot share a translation unit: the screens' headers and the battle's each
// name a stat table of their own.
#pragma once

#include <string_view>

namespace hm::fuzz {

template <class... Requests>
void parseWithEach(std::string_view reply) {
  (static_cast<void>(Requests::parse(reply)), ...);
}

// Every request of the screens outside the battle and the start-up.
void readAsScreens(std::string_view reply);
// The download's file list and address, and the rows that rebuild the player's own tables.
void readAsStore(std::string_view reply);

}  // namespace hm::fuzz
