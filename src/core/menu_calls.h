// What a screen asks of the menu around it: to set it up or take it away, the return button, and the top bar's
// values. Most screens need nothing else of the menu, so these stand apart from it (menu.h) and name it only.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/posts.h"
#include "core/top_value.h"

namespace hm {

class Menu;
class Scene;

enum class MenuMode { set, del };
enum class Badge { daily, quest, hero };
inline constexpr std::array kAllBadges{Badge::daily, Badge::quest, Badge::hero};
enum class BackButtonMode { set, title, del };

// The bar and the footer for the scene ("set", with the badges to ask for), or none ("del").
void makeMenu(Menu& menu, Scene& scene, MenuMode mode, const std::vector<Badge>& badges = {});
// The return button: "set" pushes the current screen and leads back along the stack, else to the fallback;
// "title" asks whether to go back to the title; "del" removes it and the stack.
void setupBackKey(Menu& menu, Scene& scene, BackButtonMode mode, Route fallback = routes::mode_home,
                  Post fallbackPost = NoPost{});
// Redraws the bar's values, pulsing those that changed.
void drawTopValue(Menu& menu, std::int64_t money, std::int64_t gem, int stamina, int staminaMax,
                  const std::vector<TopValue>& changed = {});
// Fetches the wallet again, and redraws when asked (pulsing what changed unless quiet).
void setTopValue(Menu& menu, bool redraw, bool quiet);

}  // namespace hm
