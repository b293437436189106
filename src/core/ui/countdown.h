// Durations as the player reads them: a running countdown ("1<day>02:03:04", "05:06"), and one unit alone. And the
// ticker: a text that counts down each second to a moment of the server's clock and calls back when it comes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/ui/text_style.h"
#include "platform/display.h"
#include "platform/lifetime.h"

namespace hm {

struct Toolkit;

std::string makeCountDown(const Toolkit& kit, double seconds);
// The largest unit that fits, the rest dropped: "3<hours>".
std::string makeCountDownB(const Toolkit& kit, double seconds);

struct TickerOptions {
  Node parent;
  Point at;                   // the text's centre, or its right edge with rightAligned
  bool rightAligned = false;  // so that a growing text keeps its place at the edge
  TextOptions style;
  // The moment counted to, in the server's seconds; read at each tick, so it may move.
  std::function<std::int64_t()> moment;
  // What the text says for the seconds left, never below 0; an empty text shows nothing. makeCountDown when unset.
  std::function<std::string(std::int64_t left)> words;
  // Runs at the first tick at or past the moment, and again once the moment has moved ahead and come again.
  std::function<void()> onZero;
  // With it set, onZero runs at every tick past the moment (to ask again until an answer moves it).
  bool repeatAtZero = false;
  double ms = 1000;
  // The timer ends with this (the screen's visit); the text lies in the parent and goes with it.
  LifetimeId lifetime = kGameLifetime;
};

class Ticker {
 public:
  Ticker() = default;

  // The text as last drawn, empty while it shows nothing.
  Node text() const;
  // Redraws and checks the moment now, as a tick of the timer would; nothing once stopped.
  void tick();
  // Stops the timer; the text stays as it was last drawn.
  void stop();
  bool running() const;

 private:
  friend Ticker makeTicker(Toolkit& kit, const std::int64_t& now, TickerOptions options);
  struct State;
  std::shared_ptr<State> state_;
};

// Starts ticking at once: the text is drawn and the moment checked before the first second has passed. `now` is the
// server's clock (Session::timeMaster), read at each tick.
Ticker makeTicker(Toolkit& kit, const std::int64_t& now, TickerOptions options);

}  // namespace hm
