/*
 * Writes a number of seconds as a countdown or as one rounded-down unit, and runs a ticker that
 * keeps such a text up to date. Each tick compares the moment with the server's clock, calls
 * onZero when nothing is left, then redraws from freshly read values. The repeating timer shares
 * ownership of the State, so ticking goes on after the Ticker handle is dropped, until stop is
 * called or the lifetime ends.
 */
#include "core/ui/countdown.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include <fmt/core.h>

#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"
#include "platform/tween.h"
#include "text/ids.h"

namespace hm {

namespace {
constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kMinute = 60;
}  // namespace

// Takes out the days, then the hours, and writes what remains as minutes and seconds: 93784 is 1
// day, 2 hours, 3 minutes and 4 seconds. Fractions are dropped, and zero or less gives "00:00".
std::string makeCountDown(const Toolkit& kit, double seconds) {
  std::int64_t left = seconds > 0 ? static_cast<std::int64_t>(std::floor(seconds)) : 0;
  std::string text;
  if (left >= kDay) {
    text += fmt::format("{}{}", left / kDay, kit.lookup(text::daysSuffix));
    left %= kDay;
  }
  if (left >= kHour) {
    text += fmt::format("{:02}:", left / kHour);
    left %= kHour;
  }
  text += fmt::format("{:02}:{:02}", left / kMinute, left % kMinute);
  return text;
}

// Rounds down to the chosen unit: 7199 seconds read as 1 hour, 59 seconds as 59 seconds.
std::string makeCountDownB(const Toolkit& kit, double seconds) {
  const std::int64_t whole = seconds > 0 ? static_cast<std::int64_t>(std::floor(seconds)) : 0;
  if (whole >= kDay) return fmt::format("{}{}", whole / kDay, kit.lookup(text::daysSuffix));
  if (whole >= kHour) return fmt::format("{}{}", whole / kHour, kit.lookup(text::hoursSuffix));
  if (whole >= kMinute) return fmt::format("{}{}", whole / kMinute, kit.lookup(text::minutesSuffix));
  return fmt::format("{}{}", whole, kit.lookup(text::secondsSuffix));
}

}  // namespace hm

namespace hm {

struct Ticker::State {
  Toolkit& kit;
  // A reference to the caller's clock, which must outlive the State, timer callback included.
  const std::int64_t& now;
  TickerOptions options;
  Node text;
  TweenId timer;
  bool running = true;
  bool armed = true;  // onZero has not run for this moment

  State(Toolkit& toolkit, const std::int64_t& clock, TickerOptions settings)
      : kit(toolkit), now(clock), options(std::move(settings)) {}

  void tick() {
    // Checked here as well as by the timer, because tick can also be called by hand.
    if (!running || !kit.lifetimes.alive(options.lifetime)) return;
    // Without a moment nothing is ever left, so onZero runs at the first tick.
    const std::int64_t moment = options.moment ? options.moment() : now;
    const std::int64_t left = std::max<std::int64_t>(moment - now, 0);
    // Time left means the moment has moved ahead, so onZero may run again. With the moment at 100
    // it runs at 100 and not at 101; moved to 200, it runs once more at 200.
    if (left > 0) armed = true;
    // The callback may stop the ticker or move the moment; the text then shows what it left.
    if (left == 0 && (armed || options.repeatAtZero)) {
      // Cleared before the call, so a tick made from inside onZero does not run it again unless
      // repeatAtZero is set.
      armed = false;
      if (options.onZero) options.onZero();
      if (!running) return;
    }
    redraw();
  }

  void redraw() {
    if (!options.parent.live()) {
      text = {};
      return;
    }
    // Read again because onZero may just have moved it.
    const std::int64_t moment = options.moment ? options.moment() : now;
    const std::int64_t left = std::max<std::int64_t>(moment - now, 0);
    const std::string words = options.words ? options.words(left) : makeCountDown(kit, static_cast<double>(left));
    if (words.empty()) {
      // The next words that are not empty draw a new text, which then joins the parent's children
      // afresh.
      text.remove();
      text = {};
      return;
    }
    if (text.live()) {
      // The text keeps its place among its parent's children: drawn afresh each second it would come up over
      // whatever opened above it since. A drawn text is a group of its outline's copies.
      for (int i = 0; i < text.childCount(); ++i) text.child(i).text(words);
    } else {
      text = drawText(kit, options.parent, words, options.style);
    }
    // The text is placed by its centre, so an edge at 300 and a width of 40 put it at 280; worked
    // out at each redraw because the width changes with the words.
    const double x = options.rightAligned ? options.at.x - text.contentBounds().width() / 2 : options.at.x;
    text.at(x, options.at.y);
  }
};

Node Ticker::text() const { return state_ && state_->text.live() ? state_->text : Node{}; }

void Ticker::tick() {
  if (state_) state_->tick();
}

void Ticker::stop() {
  if (!state_ || !state_->running) return;
  state_->running = false;
  state_->kit.tweens.cancel(state_->timer);
  state_->timer = {};
}

bool Ticker::running() const {
  return state_ && state_->running && state_->kit.lifetimes.alive(state_->options.lifetime);
}

Ticker makeTicker(Toolkit& kit, const std::int64_t& now, TickerOptions options) {
  Ticker ticker;
  ticker.state_ = std::make_shared<Ticker::State>(kit, now, std::move(options));
  Ticker::State& s = *ticker.state_;
  s.timer = kit.tweens.every(
      s.options.ms, [state = ticker.state_] { state->tick(); }, 0, s.options.lifetime);
  // Runs before the caller has the Ticker, so onZero may be called while makeTicker is still under
  // way.
  s.tick();
  return ticker;
}

}  // namespace hm
