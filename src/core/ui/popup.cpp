#include "core/ui/popup.h"

#include "core/ui/announcement.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"
#include "core/ui/windows.h"

namespace hm {

struct Popup::State {
  Toolkit& kit;
  PopupOptions options;
  Node root;
  Node dim;
  Node window;
  Node close;
  bool closing = false;

  State(Toolkit& toolkit, PopupOptions settings) : kit(toolkit), options(std::move(settings)) {}
};

Node Popup::window() const { return state_ ? state_->window : Node{}; }

Node Popup::closeButton() const { return state_ ? state_->close : Node{}; }

bool Popup::open() const { return state_ && state_->root.live() && !state_->closing; }

void Popup::remove() {
  if (!state_) return;
  if (state_->root.live()) state_->root.remove();
  state_->closing = true;
}

void Popup::close() {
  if (!open()) return;
  State& s = *state_;
  s.closing = true;
  const auto gone = [state = state_] {
    if (state->root.live()) state->root.remove();
    if (state->options.onClosed) state->options.onClosed();
  };
  if (s.options.ms <= 0) {
    if (s.kit.lifetimes.alive(s.options.lifetime))
      gone();
    else if (s.root.live())
      s.root.remove();
    return;
  }
  popupWindow(s.kit, s.window, s.dim, s.options.growFrom.value_or(s.options.centre), s.options.ms, PopupMode::close,
              gone, s.options.lifetime);
}

namespace {

// Below the top bar the dim leaves the menus usable; past the edges it covers a field that shakes.
Node makeDim(Toolkit& kit, Node root, const PopupOptions& o) {
  switch (o.dimArea) {
    case DimArea::band: return blocker(kit, root, 0, 35, kCanvasWidth, kCanvasHeight - 90, o.dim);
    case DimArea::overscan: return blocker(kit, root, -50, -50, kCanvasWidth + 100, kCanvasHeight + 100, o.dim);
    case DimArea::canvas: break;
  }
  return blocker(kit, root, 0, 0, kCanvasWidth, kCanvasHeight, o.dim);
}

}  // namespace

void Popup::addCloseButton(const std::shared_ptr<State>& state, Node parent) {
  if (!state->options.closeButton || !parent.live() || state->closing) return;
  Toolkit& kit = state->kit;
  Node close = setImage(kit, state->options.closePicture);
  parent.insert(close);
  close.scale(state->options.closeScale).at(state->options.closeButton->x, state->options.closeButton->y);
  state->close = close;
  push(kit, close,
       [weak = std::weak_ptr<State>(state)] {
         Popup shown;
         shown.state_ = weak.lock();
         shown.close();
       },
       {.lifetime = state->options.lifetime});
}

Popup openPopup(Toolkit& kit, Node layer, PopupOptions options) {
  Popup popup;
  popup.state_ = std::make_shared<Popup::State>(kit, std::move(options));
  Popup::State& s = *popup.state_;
  const PopupOptions& o = s.options;
  s.root = kit.display.group();
  layer.insert(s.root);
  s.dim = makeDim(kit, s.root, o);
  // The dim's listener keeps the popup alive for as long as it stands, so a screen that never closes it itself
  // need not keep its handle.
  s.dim.onTap([state = popup.state_](const TapEvent&) {
    if (!state->options.closeOnDim || !state->kit.lifetimes.alive(state->options.lifetime)) return true;
    Popup shown;
    shown.state_ = state;
    if (shown.open() && state->options.dimClicks) state->kit.play(kClickSound);
    shown.close();
    return true;
  });
  // A popup drawn above the screens (in the game's front layers) with the screen's visit as its lifetime would
  // otherwise outlast it, with every button dead, over the next screen.
  kit.lifetimes.whenClosed(o.lifetime, [weak = std::weak_ptr<Popup::State>(popup.state_)] {
    Popup shown;
    shown.state_ = weak.lock();
    shown.remove();
  });
  s.window = kit.display.group();
  s.root.insert(s.window);
  if (o.picture.empty()) {
    makeGeneralWindow(kit, s.window, o.centre.x, o.centre.y, o.size.width, o.size.height, o.window);
    // The panel is no part of the dim: a tap on it keeps the popup open.
    if (!o.closeOnWindow)
      blocker(kit, s.window, o.centre.x - o.size.width / 2, o.centre.y - o.size.height / 2, o.size.width, o.size.height,
              {0, 0, 0, 1})
          .toBack();
  } else {
    Node panel = setImage(kit, o.picture);
    s.window.insert(panel);
    panel.at(o.centre.x, o.centre.y).scale(0.5);
    if (!o.closeOnWindow) panel.onTap([](const TapEvent&) { return true; });
  }
  if (o.ms <= 0) {
    // Nothing grows, so the close button may stand above whatever is drawn into the window.
    Popup::addCloseButton(popup.state_, s.root);
    return popup;
  }
  popupWindow(
      kit, s.window, s.dim, o.growFrom.value_or(o.centre), o.ms, PopupMode::open,
      [weak = std::weak_ptr<Popup::State>(popup.state_)] {
        if (const auto state = weak.lock()) Popup::addCloseButton(state, state->window);
      },
      o.lifetime);
  return popup;
}

Popup openConfirm(Toolkit& kit, Node layer, ConfirmOptions options) {
  // A question stands on an opaque window: the words of the screen behind must not read through it.
  options.popup.window.color.a = 255;
  Popup popup = openPopup(kit, layer, options.popup);
  const Point centre = options.popup.centre;
  Node window = popup.window();
  drawText(kit, window, options.question,
           {.size = 14,
            .color = options.questionColor.value_or(color::white),
            .outline = Outline::none,
            .boxWidth = options.popup.size.width - 30,
            .align = TextAlign::center})
      .at(centre.x, centre.y - 20);
  const double buttonsY = centre.y + options.popup.size.height / 2 - 30;
  GeneralButton ok =
      makeGeneralButton(kit, window, options.okImage, {centre.x - 60, buttonsY}, options.okText, {.size = 13});
  GeneralButton cancel =
      makeGeneralButton(kit, window, options.cancelImage, {centre.x + 60, buttonsY}, options.cancelText, {.size = 13});
  push(kit, ok.group,
       [popup, onOk = std::move(options.onOk)]() mutable {
         if (onOk && popup.open()) onOk(popup);
       },
       {.lifetime = options.popup.lifetime});
  push(kit, cancel.group, [popup]() mutable { popup.close(); }, {.lifetime = options.popup.lifetime});
  return popup;
}

}  // namespace hm
