/*
 * Checks which web addresses may leave for the system browser and how a page view asks about,
 * loads and closes addresses. The fixture's view gets a launcher that records addresses instead of
 * starting a browser. An address given to open() or follow() goes first to shouldLoad, which logs
 * it in asked; an accepted one is loaded and reported through onEvent. A test compares these logs
 * with what the view shows.
 */
#include "platform/web_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "native_ui_fixture.h"
#include "platform/web_view_browser.h"

namespace hm {
namespace {

TEST(WebAddress, OnlyHttpAndHttpsGoToTheBrowser) {
  const struct {
    std::string_view url;
    bool browsable;
    std::string_view host;
  } cases[] = {
      {"https://news.example.com/list?id=3", true, "news.example.com"},
      {"HTTP://Example.com", true, "Example.com"},
      {"http://user@host.example:8080/a", true, "host.example"},
      {"http://[::1]:8000/x", true, "[::1]"},
      {"file:///etc/passwd", false, ""},
      {"javascript:alert(1)", false, ""},
      {"hmr://close", false, "close"},
      {"httpsfoo://example.com", false, "example.com"},
      {"https://", false, ""},
      {"https://example.com/a b", false, "example.com"},
      {"https://example.com/\n--flag", false, "example.com"},
      {"", false, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isBrowsableUrl(c.url), c.browsable) << c.url;
    EXPECT_EQ(urlHost(c.url), c.host) << c.url;
  }
}

TEST(WebAddress, TheSystemBrowserRefusesOtherSchemesBeforeStartingAnything) {
  // This is the real browser class, so the address must be one that is refused before any program
  // starts.
  SystemBrowser browser;
  const Result<void> opened = browser.open("file:///etc/passwd");
  EXPECT_FALSE(opened);
  EXPECT_NE(opened.error().find("http"), std::string::npos);
}

struct WebViewTest : test::NativeUiFixture, ::testing::Test {
  std::vector<std::string> launched;
  std::vector<std::string> asked;
  std::vector<std::string> events;
  // The empty result means success. The logs are declared above the view, so they exist before it
  // and outlive it.
  WebView view{display, layer, [this](std::string_view url) -> Result<void> {
                 launched.emplace_back(url);
                 return {};
               }};

  WebViewOptions page(std::string url) {
    return {.url = std::move(url),
            .title = "News",
            .texts = {.openInBrowser = "Open in browser", .close = "Close"},
            .shouldLoad =
                [this](const std::string& url) {
                  // Logged before any decision, so asked also holds the refused addresses.
                  asked.push_back(url);
                  // The game's command addresses are handled, not loaded.
                  if (url == "hmr://close") view.close();
                  // rfind with position 0 can match only at the start, so this tests the prefix.
                  return url.rfind("hmr://", 0) != 0;
                },
            .onEvent =
                [this](WebViewEvent event, const std::string& url) {
                  events.push_back((event == WebViewEvent::loaded ? "loaded " : "closed ") + url);
                }};
  }
};

TEST_F(WebViewTest, APageShowsItsTitleAndHostAndOpensInTheBrowser) {
  view.open(page("https://news.example.com/latest"));
  EXPECT_TRUE(find("News"));
  EXPECT_TRUE(find("news.example.com"));
  tap("Open in browser");
  EXPECT_EQ(launched, (std::vector<std::string>{"https://news.example.com/latest"}));
  // Going to the browser leaves the page open and raises no event of its own.
  EXPECT_EQ(events, (std::vector<std::string>{"loaded https://news.example.com/latest"}));
  tap("Close");
  EXPECT_FALSE(view.isOpen());
  EXPECT_EQ(layer.childCount(), 0);
  EXPECT_EQ(events.back(), "closed https://news.example.com/latest");
}

TEST_F(WebViewTest, APageThatIsNotOnTheWebNeverReachesTheBrowser) {
  // No close comes between the pages. Both ways out are checked: the button is absent, and a
  // direct call is refused.
  for (const char* url : {"file:///home/player/.ssh/id_rsa", "javascript:void(0)", "data:text/html,hi"}) {
    view.open(page(url));
    EXPECT_FALSE(find("Open in browser")) << url;
    EXPECT_FALSE(view.openInBrowser()) << url;
  }
  EXPECT_TRUE(launched.empty());
}

TEST_F(WebViewTest, EveryAddressIsAskedAboutAndCommandsAreNotLoaded) {
  view.open(page("https://support.example.com/"));
  view.follow("hmr://home");
  EXPECT_EQ(view.url(), "https://support.example.com/");
  view.follow("https://support.example.com/faq", "FAQ");
  EXPECT_EQ(view.title(), "FAQ");
  EXPECT_TRUE(find("FAQ"));
  // shouldLoad closes the view while follow() is still running. The closed event then carries the
  // last loaded address, not the command.
  view.follow("hmr://close");
  EXPECT_FALSE(view.isOpen());
  EXPECT_EQ(asked, (std::vector<std::string>{"https://support.example.com/", "hmr://home",
                                             "https://support.example.com/faq", "hmr://close"}));
  EXPECT_EQ(events,
            (std::vector<std::string>{"loaded https://support.example.com/", "loaded https://support.example.com/faq",
                                      "closed https://support.example.com/faq"}));
  // A closed view does not even ask, so the count stays at four.
  view.follow("https://support.example.com/after");
  EXPECT_EQ(asked.size(), 4u);
}

}  // namespace
}  // namespace hm
