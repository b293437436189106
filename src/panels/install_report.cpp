/*
 * Decides from the build's flavour and a key saved on the device whether the report is due, sends
 * it, and saves the key only after the server's "ok". A failed send leaves the key as it was, so
 * the next call tries again.
 */
#include "panels/install_report.h"

#include "core/game.h"
#include "core/game_settings.h"
#include "core/net/ask_calls.h"
#include "core/net/request.h"
#include "core/player_fields.h"
#include "core/store/key_files.h"

namespace hm {
namespace {

constexpr std::string_view kReportingFlavour = "Google";

std::optional<bool> readReported(std::string_view reply) {
  if (reply == "ok") return true;
  return std::nullopt;
}

struct InstallReportAsk : Request<"publisher.php", readReported> {
  int aid = 0;
  std::string payload() const { return hm::payload({{"t", "install"}, {"mid", aid}, {"device", kReportingFlavour}}); }
};

}  // namespace

bool installReportDue(std::string_view deviceCase, const std::optional<std::string>& reported) {
  return deviceCase == kReportingFlavour && reported.value_or("") != "true";
}

void publisherRewardsphp(Game& game, std::function<void()> done) {
  const std::string flavour = game.settings.values["deviceCase"].text("tester");
  // With an aid of 0 nothing is sent and the key stays unsaved, so a later call can still report.
  if (!installReportDue(flavour, game.keys.dataLoadSys(kInstallReportedKey)) || playerAid(game) == 0) {
    if (done) done();
    return;
  }
  // A report lost now is sent again on a later visit home; the player is never told.
  game.asker.ask(
      InstallReportAsk{.aid = playerAid(game)}, kGameLifetime,
      [&game, done = std::move(done)](bool) {
        (void)game.keys.dataSaveSys(kInstallReportedKey, "true");
        // Reached only after a good answer; a failed send does not run `done`.
        if (done) done();
      },
      [](Trouble) {}, {.cover = Cover::none});
}

}  // namespace hm
