/*
 * Opens web pages inside the game and listens for the addresses that are commands. The support and
 * survey functions each build an address from the server's settings and hand it to the common
 * opener. That opener checks every address the view is about to load: ordinary ones go ahead,
 * while commands are held back and acted on by the game.
 */
#include "panels/web_pages.h"

#include "core/game.h"
#include "core/navigation.h"
#include "core/net/wire_form.h"
#include "core/player_fields.h"
#include "core/scene.h"
#include "core/scene_calls.h"
#include "core/session.h"
#include "core/ui/toast.h"
#include "core/ui/toolkit_base.h"
#include "platform/platform.h"
#include "text/ids.h"

namespace hm {

// The match is exact, so "game:home/" or "Game:close" counts as an ordinary page.
PageCommand pageCommand(std::string_view url) {
  if (url == "game:close") return PageCommand::close;
  if (url == "game:home") return PageCommand::home;
  return PageCommand::none;
}

std::string supportAddress(std::string_view base, std::int64_t time) {
  return std::string(base) + "?" + std::to_string(time);
}

std::string surveyAddress(std::string_view base, int aid, std::string_view udid) {
  // A settings address may already carry a query: "page" with account 7 becomes
  // "page?mid=7&uuid=...", and "page?x=1" becomes "page?x=1&mid=7&uuid=...". The device id is
  // escaped so that its characters cannot break up the query.
  const char joint = base.find('?') == std::string_view::npos ? '?' : '&';
  return std::string(base) + joint + "mid=" + std::to_string(aid) + "&uuid=" + escape(udid);
}

void webViewFunc(Scene& scene, const std::string& url, const std::string& title) {
  if (url.empty()) return;
  Game& g = scene.game();
  WebView& view = g.platform.webView;
  view.open({.url = url,
             .title = title,
             .texts = {.openInBrowser = g.text(text::openInBrowser), .close = g.text(text::close)},
             .shouldLoad = [&g](const std::string& address) {
               switch (pageCommand(address)) {
                 case PageCommand::none: return true;
                 case PageCommand::close: break;
                 case PageCommand::home:
                   // The back stack is emptied before the change of view, so going back from home
                   // does not return to the screens before the page.
                   g.navigation.backStack.reset();
                   g.scenes.setView(routes::mode_home, NoPost{});
                   break;
               }
               // Closed once the view has finished with this address.
               g.kit.tweens.after(0, [&g] { g.platform.webView.close(); });
               // False keeps the view from trying to load the command as a page.
               return false;
             }});
}

void supportFunc(Scene& scene) {
  Game& g = scene.game();
  // Before the settings have arrived the button does nothing, without a notice.
  if (!g.session.appMasters) return;
  const std::string base = (*g.session.appMasters)["supurl"].text("");
  // A server without a support desk leaves the address empty; the button still answers.
  if (base.empty()) return makeNoticeWindow(g.kit, g.text(text::pageAbsent));
  webViewFunc(scene, supportAddress(base, g.session.timeMaster), g.text(text::menuSupport));
}

void minienqueteFunc(Scene& scene) {
  Game& g = scene.game();
  if (!g.session.appMasters) return;
  const std::string base = (*g.session.appMasters)["menqurl"].text("");
  if (base.empty()) return makeNoticeWindow(g.kit, g.text(text::pageAbsent));
  // Without a device id the survey stays shut, as its address could not be completed. This comes
  // after the address check, so a missing survey is still announced.
  if (g.session.udid.empty()) return;
  webViewFunc(scene, surveyAddress(base, playerAid(g), g.session.udid), g.text(text::surveyTitle));
}

}  // namespace hm
