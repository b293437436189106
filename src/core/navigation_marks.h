// The two marks that most screens leave and nothing else of the navigation: the footer's key of the main screen, and
// word to the home screen that what it showed is stale. A screen that only sets these includes this and not the
// navigation itself, so a change to the back stack or the home cache rebuilds only the screens that read them.
#pragma once

#include <string>

namespace hm {

struct Navigation;

// The key of the current main screen ("hero", "crusade" ...); a main screen sets its own on entry and empties it
// when it goes.
void setButtonCase(Navigation& navigation, std::string key);
// Something the home screen shows has changed on the server, so its next visit asks again.
void markHomeStale(Navigation& navigation);

}  // namespace hm
