// The in-game web page. The platform has no embedded browser, so the page is a panel over the game that names the
// page and its host and offers to open it in the system's browser, or to close. Navigation still goes through the
// caller's `shouldLoad`, so the game's in-page command addresses work as they would in a real view.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "platform/display.h"

namespace hm {

enum class WebViewEvent { loaded, closed };

struct WebViewTexts {
  std::string openInBrowser;
  std::string close;
};

struct WebViewOptions {
  std::string url;
  std::string title;  // the caller's name for the page
  WebViewTexts texts;
  // Asked before each address loads, the first included; false keeps the view where it was (the game took the
  // address as a command, and may close the view from here).
  std::function<bool(const std::string& url)> shouldLoad;
  std::function<void(WebViewEvent event, const std::string& url)> onEvent;
};

class WebView {
 public:
  using Launcher = std::function<Result<void>(std::string_view url)>;

  // `launch` opens an address outside the game; a SystemBrowser's open in the game, a recorder in tests.
  WebView(Display& display, Node layer, Launcher launch);
  ~WebView();
  WebView(const WebView&) = delete;
  WebView& operator=(const WebView&) = delete;

  // Replaces any page already open, without a closed event for it.
  void open(WebViewOptions options);
  // A link followed from the page, with its title when the caller knows it.
  void follow(const std::string& url, std::string title = {});
  void close();

  bool isOpen() const { return open_; }
  const std::string& url() const { return url_; }
  const std::string& title() const { return title_; }

  // What the button does: refuses anything but http and https.
  Result<void> openInBrowser();

 private:
  void redraw();

  Display& display_;
  Node layer_;
  Launcher launch_;
  WebViewOptions options_;
  bool open_ = false;
  std::string url_;
  std::string title_;
  Node root_;
};

}  // namespace hm
