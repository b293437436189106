// The game's side of the first-frame benchmark: the real program's start, window and loop, stopped after the first
// picture is shown, which it reports on standard output.
#include <cstdio>

#include "app/app.h"
#include "base/file_io.h"

int main() {
  hm::TemporaryFolder data;
  hm::Result<std::unique_ptr<hm::App>> app = hm::App::create({.dataDir = data.path()}, hm::Screen::window);
  if (!app) return 1;
  hm::Result<> played = (*app)->runWindow([] {
    std::puts("presented");
    std::fflush(stdout);
    return false;
  });
  return played ? 0 : 1;
}
