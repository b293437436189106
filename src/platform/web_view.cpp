/*
 * Shows a page as a panel of its title, host and buttons on the given layer. open() resets the
 * state and hands over to follow(), which asks shouldLoad, stores the address, rebuilds the panel
 * and reports loaded; close() takes the panel down and reports closed. The caller's callbacks may
 * call back into the view, so the state is settled before each event goes out.
 */
#include "platform/web_view.h"

#include <algorithm>

#include "platform/native_ui_look.h"
#include "platform/web_view_browser.h"

namespace hm {

WebView::WebView(Display& display, Node layer, Launcher launch)
    : display_(display), layer_(layer), launch_(std::move(launch)) {}

WebView::~WebView() { root_.remove(); }

void WebView::open(WebViewOptions options) {
  options_ = std::move(options);
  open_ = true;
  // Cleared first, so that an empty url_ after follow() tells open() that the address was refused.
  url_.clear();
  title_.clear();
  follow(options_.url, options_.title);
  // Refused at once: still open, and empty, until the caller closes it.
  if (url_.empty()) redraw();
}

void WebView::follow(const std::string& url, std::string title) {
  if (!open_) return;
  // Copied: the caller may close the view, or open another, from inside its own callback.
  const auto shouldLoad = options_.shouldLoad;
  if (shouldLoad && !shouldLoad(url)) return;
  // shouldLoad may have closed the view, and then nothing must be drawn or reported.
  if (!open_) return;
  url_ = url;
  title_ = std::move(title);
  redraw();
  if (const auto onEvent = options_.onEvent) onEvent(WebViewEvent::loaded, url);
}

void WebView::close() {
  if (!open_) return;
  // Cleared before the event goes out, so that a second close() from the handler returns at once
  // and an open() from it is not undone here.
  open_ = false;
  root_.remove();
  root_ = {};
  const std::string url = url_;
  if (const auto onEvent = options_.onEvent) onEvent(WebViewEvent::closed, url);
}

Result<void> WebView::openInBrowser() {
  if (!isBrowsableUrl(url_)) return Failure{"not a web address: " + url_};
  if (!launch_) return Failure{"no browser to open it in"};
  return launch_(url_);
}

void WebView::redraw() {
  using namespace native_look;
  root_.remove();
  root_ = display_.group();
  layer_.insert(root_);
  cover(display_, root_, {10, 18, 30, 150});

  // The page itself opens outside, so the panel holds only its name, its host and the buttons, sized to them and
  // centred: a full-screen frame would stand mostly empty.
  const double width = kCanvasWidth - 32 - 40;
  const TextStyle titleStyle{.font = std::string(kFont), .size = 16, .boxWidth = width, .align = TextAlign::center};
  const TextStyle hostStyle{.font = std::string(kFont), .size = 11, .boxWidth = width, .align = TextAlign::center};
  Node title = display_.text(title_, titleStyle);
  Node host = display_.text(urlHost(url_), hostStyle);
  const bool browsable = isBrowsableUrl(url_);
  constexpr double kPad = 24;
  // With two buttons this is 38 + 10 + 36 = 84, matching the offsets from yMax below: 104 to 66, a
  // gap of 10, then 56 to 20.
  const double buttonsHeight = browsable ? 38 + 10 + 36 : 36;
  const double height = kPad + title.height() + 12 + host.height() + kPad + buttonsHeight + 20;
  // A panel too tall to centre keeps its top at 40 and grows downwards.
  const double top = std::max(40.0, (kCanvasHeight - height) / 2);
  const Bounds box{16, top, kCanvasWidth - 16, top + height};
  panel(display_, root_, box);
  const double centre = box.centre().x;
  title.color(kLantern).at(centre, box.yMin + kPad + title.height() / 2);
  root_.insert(title);
  host.color(kParchment).at(centre, title.y() + title.height() / 2 + 12 + host.height() / 2);
  root_.insert(host);

  const double buttonWidth = width;
  const double left = centre - buttonWidth / 2;
  if (browsable) {
    button(display_, root_, {left, box.yMax - 104, left + buttonWidth, box.yMax - 66}, options_.texts.openInBrowser,
           ButtonTone::accept, [this](const TapEvent&) {
             (void)openInBrowser();
             return true;
           });
  }
  button(display_, root_, {left, box.yMax - 56, left + buttonWidth, box.yMax - 20}, options_.texts.close,
         ButtonTone::decline, [this](const TapEvent&) {
           close();
           return true;
         });
}

}  // namespace hm
