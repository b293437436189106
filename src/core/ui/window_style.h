// How a framed panel looks: its colour or picture and the frame's style. Popups and lists take it as an option, so it
// stands apart from the code that draws the panels (windows.h).
#pragma once

#include <string>

#include "platform/display.h"

namespace hm {

struct WindowOptions {
  Color color{0, 0, 0, 200};
  // Names the frame pictures image/ui/window/{line,corner,edge}_<style>.png: "1", "2", "green", "blue" ...
  std::string style = "1";
  // A picture stretched over the panel in place of the colour.
  std::string image;
};

}  // namespace hm
