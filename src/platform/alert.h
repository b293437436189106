// Alerts drawn in the game window: a title, a message and buttons on a wood panel. Several may be open; the newest
// lies on top and takes the touches. Nothing waits: a button's tap closes its alert and calls back with its number.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/display.h"

namespace hm {

struct AlertOptions {
  std::string title;
  std::string message;
  // Left to right (or top to bottom when there are three or more). None: only the caller can close it.
  std::vector<std::string> buttons;
  // The button's number, from 1. Not called when the caller closes the alert itself.
  std::function<void(int button)> onAnswer;
};

struct AlertId {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const AlertId&) const = default;
};

// What an open alert says, for the driver's `answer` and `state`.
struct AlertTexts {
  std::string title;
  std::string message;
  std::vector<std::string> buttons;
};

class Alerts {
 public:
  // The alerts are drawn in `layer`, which the game keeps above everything else.
  Alerts(Display& display, Node layer);
  ~Alerts();
  Alerts(const Alerts&) = delete;
  Alerts& operator=(const Alerts&) = delete;

  AlertId show(AlertOptions options);

  int openCount() const { return static_cast<int>(open_.size()); }
  bool isOpen(AlertId id) const;
  std::optional<AlertTexts> topmost() const;

  // As if the player tapped button `button` (from 1) of the topmost alert, or of the given one. False when there is
  // no such alert or button.
  bool answer(int button);
  bool answer(AlertId id, int button);

  // Takes the alert away without calling back.
  void close(AlertId id);
  void closeAll();

 private:
  struct Open {
    AlertId id;
    AlertTexts texts;
    std::function<void(int)> onAnswer;
    Node root;
  };
  Node draw(const AlertTexts& texts, AlertId id, bool first);
  Node messageText(const std::string& message, double width);
  bool labelsFitOneLine(const std::vector<std::string>& labels, double width);

  Display& display_;
  Node layer_;
  std::vector<Open> open_;  // oldest first
  std::uint64_t last_ = 0;
};

}  // namespace hm
