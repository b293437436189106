// How the native elements look: dark wood panels with a brass edge, parchment lettering, and buttons that look
// pressable. Drawn from the tree's shapes, so they need no pictures.
#pragma once

#include <string_view>

#include "platform/display.h"

namespace hm::native_look {

inline constexpr Color kDim{10, 18, 30, 120};  // the dusk laid over the game while a panel asks something
inline constexpr Color kWood{86, 54, 34};
inline constexpr Color kWoodLight{112, 74, 46};
inline constexpr Color kBrass{201, 164, 86};
inline constexpr Color kBrassDark{128, 96, 44};
inline constexpr Color kParchment{242, 228, 194};
inline constexpr Color kInk{58, 38, 22};
inline constexpr Color kLantern{250, 200, 96};
// Every answer in the game wears the same colours, wherever its button stands: green goes ahead, red holds back.
inline constexpr Color kAccept{44, 104, 34};
inline constexpr Color kAcceptLight{82, 146, 58};
inline constexpr Color kDecline{124, 30, 52};
inline constexpr Color kDeclineLight{170, 60, 82};

inline constexpr std::string_view kFont = "mgenplus-1c-medium";
inline constexpr double kButtonTextSize = 13;

// A layer-wide cover that dims what lies beneath and takes every touch and tap, so the game waits for the panel.
Node cover(Display& display, Node parent, Color color = kDim);

// A wood panel with a brass edge and a thin lighter grain along its top. `box` is in the parent's space.
Node panel(Display& display, Node parent, Bounds box);

enum class ButtonTone { accept, decline };

// A pressable button: brass outline, a two-band gradient face, a highlight along its top, and a shade that shows
// while a finger is on it. The tap listener is the caller's; the button consumes the touches on it.
Node button(Display& display, Node parent, Bounds box, std::string_view label, ButtonTone tone, TapListener onTap);

}  // namespace hm::native_look
