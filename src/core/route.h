// A screen of the game, named as the driver and the server's links name it ("mode_home"). Each family declares its
// own screens' routes under routes/, so a new screen rebuilds only what leads to its family; routes.cpp alone sees
// them all. The home screen, where every way back ends, is declared here.
#pragma once

#include <compare>
#include <optional>
#include <string_view>

namespace hm {

class Route {
 public:
  // No screen: refused by the scene manager.
  constexpr Route() = default;
  constexpr explicit Route(std::string_view name) : name_(name) {}

  constexpr std::string_view name() const { return name_; }

  friend constexpr bool operator==(Route a, Route b) { return a.name_ == b.name_; }
  friend constexpr std::strong_ordering operator<=>(Route a, Route b) { return a.name_ <=> b.name_; }

 private:
  std::string_view name_;
};

// "mode_home" and back; nothing for a name that is no screen.
constexpr std::string_view routeName(Route route) { return route.name(); }
std::optional<Route> routeNamed(std::string_view name);

namespace routes {
inline constexpr Route mode_home{"mode_home"};
}  // namespace routes

}  // namespace hm
