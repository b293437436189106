// Numbers that name things. Each kind is a type of its own, so passing an item where a hero is meant does not compile.
#pragma once

#include <fmt/core.h>

#include <compare>

namespace hm {

template <class Tag>
struct Id {
  int value = 0;

  constexpr Id() = default;
  constexpr explicit Id(int number) : value(number) {}
  constexpr auto operator<=>(const Id&) const = default;  // NOLINT(modernize-use-nullptr): it misreads a defaulted <=>
};

using HeroId = Id<struct HeroTag>;  // Any character: a hero, an enemy or a boss.
using ItemId = Id<struct ItemTag>;
using TextId = Id<struct TextTag>;

}  // namespace hm

template <class Tag>
struct fmt::formatter<hm::Id<Tag>> : fmt::formatter<int> {
  auto format(hm::Id<Tag> id, format_context& context) const { return formatter<int>::format(id.value, context); }
};
