// The publisher's install report: sent once per device, by builds for Google's store only, to the game server the
// player is on and to no other host. It tells the player nothing, whatever the answer.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace hm {

struct Game;

inline constexpr std::string_view kInstallReportedKey = "publisherReward_install";

// Whether this build and device still owe the report.
bool installReportDue(std::string_view deviceCase, const std::optional<std::string>& reported);

// `done` runs once the server has the report, or at once when none is due.
void publisherRewardsphp(Game& game, std::function<void()> done = {});

}  // namespace hm
