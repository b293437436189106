// Where the player is and how they got there: the main screen's key, the back stack, and the marks that screens leave
// for one another.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/visit.h"

namespace hm {

struct HomeCache;

// Frees the home screen's cache where its definition is seen (home_status.h), so that holding one needs only its name.
struct HomeCacheDeleter {
  void operator()(HomeCache* cache) const;
};

struct Navigation {
  // The key of the current main screen ("home", "hero" ...). Empty is a key of its own, which a battle and the way to
  // the title leave: the footer makes only a case never set "home", so that after a battle its home tab still goes.
  std::optional<std::string> buttonCase;
  // The screens the player came through, newest first; none when there is no way back. Screens may write into an
  // entry's post to change what a screen gets when it is returned to.
  std::optional<std::vector<Visit>> backStack;
  // The most recently accepted scene change.
  std::optional<Visit> lastVisit;
  bool backKeyActive = false;
  bool touchEff = true;
  // The home screen keeps what it last asked the server about itself; a newly opened facility makes that stale, and
  // the home screen asks again on its next visit and clears this.
  bool homeStateStale = true;
  // The home screen's status as the server last gave it, for a minute of server time.
  std::unique_ptr<HomeCache, HomeCacheDeleter> homeCache;
  // Where the home map was scrolled when the player last left it for a facility; the title puts it back.
  double homeScroll = -80;
  // The exchange facility is open, so the inventory offers to exchange soul stones; only the title closes it again.
  bool openExShop = false;
};

}  // namespace hm
