// Toasts: a short line in a small panel above every screen, gone after two seconds or as soon as the next toast shows.
// They take no touches and outlive scene changes.
#pragma once

#include <string_view>

#include "platform/display.h"

namespace hm {

struct Toolkit;

struct ToastOptions {
  double x = 160;
  double y = 240;
  double width = 220;
  double height = 40;
  Color color{0, 0, 0, 200};
};

inline constexpr double kToastShownMs = 1500;
inline constexpr double kToastFadeMs = 500;

void makeNoticeWindow(Toolkit& kit, std::string_view text, const ToastOptions& options = {});

}  // namespace hm
