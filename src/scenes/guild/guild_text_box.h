// The entry field that holds what the player types into the guild's forms: a framed parchment slot sunk into its
// window, faint words saying what goes in while it is empty. A tap opens a one-line field over it with its value
// and the keyboard; each edit becomes the value; Enter closes the field and the box shows the value.
#pragma once

#include <memory>
#include <string>

#include "core/game.h"
#include "platform/display.h"
#include "platform/lifetime.h"

namespace hm {

struct TextBoxOptions {
  // The box's centre and size on the canvas.
  double x = 160;
  double y = 240;
  double width = 200;
  double height = 24;
  bool wraps = false;  // a box two lines high wraps its value
  LifetimeId lifetime = kGameLifetime;
  std::string text;         // what it holds when it opens
  std::string placeholder;  // shown faintly while it holds nothing
  double fontSize = 11;
};

class GuildTextBox {
 public:
  GuildTextBox() = default;
  static GuildTextBox make(Game& game, Node parent, TextBoxOptions options);

  const std::string& value() const;
  // Closes the field, if one is open, and shows the value.
  void close();

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace hm
