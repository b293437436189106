// Where the generated files lie. Every program sits one folder below the build's root (in bin/, tests/ or bench/), and
// finds the rest from its own place, so a build can be moved as a whole.
#pragma once

#include <string>

namespace hm::install {

// What ships with the game: share/game.
std::string resourceFolder();
// What the local server offers for download: share/server.
std::string downloadFolder();
// The source tree of this build, for the generator and the tests. The game and the server never read it.
std::string sourceFolder();

}  // namespace hm::install
