// The game's side of the first-frame benchmark: the real program's start, window and loop, stopped after the first
// picture is shown, which it reports on standard output. With a folder given it plays there, as a returning player's
// start does once the local server has made its state; without one, in a fresh folder, as the first start does.
#include <cstdio>
#include <string>

#include "app/app.h"
#include "base/file_io.h"

int main(int argc, char** argv) {
  hm::TemporaryFolder data;
  const std::string folder = argc > 1 ? argv[1] : data.path();
  hm::Result<std::unique_ptr<hm::App>> app = hm::App::create({.dataDir = folder}, hm::Screen::window);
  if (!app) return 1;
  hm::Result<> played = (*app)->runWindow([] {
    std::puts("presented");
    std::fflush(stdout);
    return false;
  });
  return played ? 0 : 1;
}
