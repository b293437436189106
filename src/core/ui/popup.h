// The popup every screen opens: a dim over the screen, a framed window that grows out of its centre, an optional
// close button that appears once it has grown, and the same shrink when it closes, after which it is removed. A
// confirmation is a popup that asks one question with an OK and a cancel button.
//
//   popup_ = openPopup(kit, layers.popup, {.centre = {160, 230}, .size = {215, 220}, .closeButton = Point{260, 127},
//                                          .lifetime = visit()});
//   drawText(kit, popup_.window(), words).at(160, 200);
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/ui/window_style.h"
#include "platform/display.h"
#include "platform/lifetime.h"

namespace hm {

struct Toolkit;

enum class DimArea {
  canvas,    // the whole screen
  band,      // between the top bar and the footer, which stay usable
  overscan,  // past every edge, so a shaken or letterboxed field stays covered
};

struct PopupOptions {
  Point centre{160, 240};  // the window's, and where it grows from and shrinks back to
  Size size{270, 300};
  // Where it grows from and shrinks back to when that is not its centre.
  std::optional<Point> growFrom;
  // Opaque: a screen's words reading faintly through a window look like a fault, most of all over a busy backdrop.
  WindowOptions window{.color = {24, 30, 44, 255}};
  // A picture at half scale in place of the framed panel, which then takes the taps on it.
  std::string picture;
  Color dim{10, 10, 10, 170};
  DimArea dimArea = DimArea::canvas;
  bool closeOnDim = true;            // a tap on the dim closes it
  bool dimClicks = true;             // with the click sound
  bool closeOnWindow = false;        // and so does one on the window, where nothing on it takes the tap
  std::optional<Point> closeButton;  // the close button's centre on the canvas
  double closeScale = 0.5;
  std::string closePicture = "image/ui/general/close_button.png";
  double ms = 250;  // 0: it stands at once and goes at once, with no motion
  // Runs once it has shrunk and gone.
  std::function<void()> onClosed;
  // Nothing of the popup calls back once this has ended (the screen's visit).
  LifetimeId lifetime = kGameLifetime;
};

// A popup stands until it is closed or its layer goes; its handle is for closing it, and need not be kept.
class Popup {
 public:
  Popup() = default;

  // What grows and shrinks: the window and whatever is drawn into it, in canvas coordinates.
  Node window() const;
  // Its close button once it stands (after the window has grown); empty before and for a popup without one.
  Node closeButton() const;
  // Shrinks and removes it, once; nothing while it closes or when it has gone.
  void close();
  // Removes it at once, without the shrink and without onClosed.
  void remove();
  bool open() const;

 private:
  friend Popup openPopup(Toolkit& kit, Node layer, PopupOptions options);
  struct State;
  static void addCloseButton(const std::shared_ptr<State>& state, Node parent);
  std::shared_ptr<State> state_;
};

// Puts a popup into the layer, above what the layer holds.
Popup openPopup(Toolkit& kit, Node layer, PopupOptions options);

struct ConfirmOptions {
  PopupOptions popup{.size = {250, 150}};
  std::string question;
  std::string okText;
  std::string cancelText;
  // The OK button runs this; the popup stays until the caller closes it (a purchase waits for its reply).
  std::function<void(Popup& popup)> onOk;
  std::optional<Color> questionColor;  // white when not given
  // The answers wear the colours of every yes and no; a screen whose buttons are named elsewhere passes its own.
  std::string okImage = "image/ui/general/button_ok_120x40.png";
  std::string cancelImage = "image/ui/general/button_cancel_120x40.png";
};

// A question over two buttons; cancel, the dim and the back of the window close it.
Popup openConfirm(Toolkit& kit, Node layer, ConfirmOptions options);

}  // namespace hm
