// The level-up panel: the player's level, stamina, stamina cap and heroes' level cap before and after, springing up
// over the screen. Opening it writes the after values into the player's record and makes the home screen ask again;
// a tap closes it once it has stood long enough to be read.
//
//   makeLevelUpView(game, *result.levelup, {.keepTopBar = true, .lifetime = visit()});
#pragma once

#include <functional>

#include "platform/display.h"
#include "platform/lifetime.h"
#include "rules/grant_records.h"

namespace hm {

struct Game;

struct LevelUpOptions {
  bool keepTopBar = false;  // The caller redraws the top bar itself.
  LifetimeId lifetime = kGameLifetime;
  std::function<void()> onClose;
};

inline constexpr double kLevelUpClosableMs = 1400;

// Into the message layer; gives the panel's group.
Node makeLevelUpView(Game& game, const LevelUp& levelUp, LevelUpOptions options = {});

}  // namespace hm
