// Asking the server for the home status, or taking it from the minute-long cache, and the update prompt that a fresh
// status may bring.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/language.h"
#include "core/home_status.h"
#include "core/net/request.h"
#include "platform/lifetime.h"
#include "scenes/home/home_rules.h"

namespace hm {

struct Game;

struct HomeStatusAsk : Request<"home.php", readHomeStatus> {
  int aid = 0;
  std::string device;
  bool versionCheck = false;
  // The status carries the tips, the survey's title and the review prompt, written in this language.
  Language language = Language::ja;
  std::string payload() const;
};

// How long a status is shown again without asking, in server seconds.
inline constexpr std::int64_t kHomeCacheSeconds = 60;

// Draws the cached status at once while it holds, else asks and draws the reply when `visit` is still current. A
// reply is cached whether or not it is drawn; a failure shows a notice and draws nothing.
void requestHomeStatus(Game& game, LifetimeId visit, std::function<void(const HomeStatus&)> draw);

}  // namespace hm
