#include "scenes/home/home_status_ask.h"

#include "core/app_events.h"
#include "core/game.h"
#include "core/game_settings.h"
#include "core/navigation.h"
#include "core/net/ask_calls.h"
#include "core/net/payload.h"
#include "core/player_data.h"
#include "core/player_fields.h"
#include "core/session_fields.h"
#include "core/store/key_files.h"
#include "core/ui/toast.h"
#include "core/ui/toolkit_base.h"
#include "platform/platform.h"
#include "scenes/home/home_rules.h"

namespace hm {
namespace {

constexpr std::string_view kVersionCheckKey = "verCheck";

// The store's page for this flavour, when the settings name one, opens once the prompt is closed.
void promptUpdate(Game& g) {
  const std::string flavour = g.settings.values["deviceCase"].text("tester");
  const Json& masters = sessionAppMasters(g) ? *sessionAppMasters(g) : Json();
  const std::string message = masters["updateMessage" + flavour].text("");
  const std::string url = masters["url" + flavour].text("");
  g.platform.alerts.show({.title = g.text(text::versionAlertTitle),
                          .message = message.empty() ? g.text(text::pleaseUpdate) : message,
                          .buttons = {g.text(text::versionAlertButton)},
                          .onAnswer = [&g, url](int) {
                            if (!url.empty()) (void)g.platform.browser.open(url);
                          }});
}

}  // namespace

std::string HomeStatusAsk::payload() const {
  std::string text = hm::payload({{"t", "check"}, {"mid", aid}, {"device", device}});
  if (versionCheck) text += "&vercheck@1";
  return text + "&" + hm::payload({{"lang", languageCode(language)}});
}

void requestHomeStatus(Game& game, LifetimeId visit, std::function<void(const HomeStatus&)> draw) {
  Navigation& nav = game.navigation;
  const std::int64_t now = sessionTimeMaster(game);
  if (nav.homeStateStale) {
    nav.homeCache.reset();
    nav.homeStateStale = false;
  }
  if (nav.homeCache && now < nav.homeCache->until) return draw(nav.homeCache->status);

  const std::optional<std::string> lastCheck = game.keys.dataLoadSys(kVersionCheckKey);
  const bool versionCheck = versionCheckDue(lastCheck, now);
  // Written before the reply, so a lost reply does not make the next visit ask again.
  if (versionCheck) (void)game.keys.dataSaveSys(kVersionCheckKey, std::to_string(now));
  const HomeStatusAsk ask{
      .aid = playerAid(game),
      .device = deviceWord(game.settings.values["deviceCase"].text("tester"), game.platform.device.platformName()),
      .versionCheck = versionCheck,
      .language = game.language.LangMaster};
  // The reply is cached and may prompt for an update even after the visit, so it belongs to the game; it is drawn
  // only while the visit that asked lasts.
  game.asker.ask(
      ask, kGameLifetime,
      [&game, visit, draw = std::move(draw)](HomeStatus status) {
        game.navigation.homeCache.reset(
            new HomeCache{.until = sessionTimeMaster(game) + kHomeCacheSeconds, .status = status});
        if (game.platform.lifetimes.alive(visit)) draw(status);
        if (updateWanted(status.latestVer, game.settings.values["AppVersion"].text("1.0"))) promptUpdate(game);
      },
      [&game](Trouble) { makeNoticeWindow(game.kit, game.text(text::requestFailed)); });
}

}  // namespace hm
