// The modal message box: pages of text over a dim cover, turned by a touch anywhere but on its buttons, closed after
// the last. One box at a time; a call while one is open is dropped. A box whose layer was emptied counts as closed.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/lifetime.h"

namespace hm {

struct Toolkit;

struct MessageButton {
  std::string image;
  std::optional<std::string> localised;  // the language tag to load ("tw"), none for the plain picture
  double x = 160;
  double y = 100;
  double scale = 0.5;
  // Closes the box, then runs. Without it the picture is only shown.
  std::function<void()> tapFunc;
};

struct MessagePage {
  std::string text;
  std::vector<MessageButton> souceImage;  // the page's image buttons
  // Where the page's text goes instead of the centre; page 1's moves the window too.
  std::optional<Point> position;
};

struct MessageOptions {
  // Shown once per device: closed once, never again.
  std::string onceKey;
  std::function<void()> onClose;
  double textWidth = 0;  // wraps the texts; 0 breaks lines only where the text does
  std::optional<Size> size;
  // onClose and the buttons' handlers never run once it has ended.
  LifetimeId lifetime = kGameLifetime;
};

// 290 x 175, taller for texts of many lines; a long text stays at 255 however many lines it has.
Size messageWindowSize(const std::string& firstPage);

// The box goes into layer (the scene's message layer). Gives whether it opened.
bool makeMessage(Toolkit& kit, Node layer, std::vector<MessagePage> pages, MessageOptions options = {});

// A yes / no confirmation: yes does the action, no only closes.
std::vector<MessagePage> confirmPage(std::string text, std::function<void()> onYes);

}  // namespace hm
