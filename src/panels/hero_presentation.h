// The hero presentation: new heroes, heroes risen in rank and heroes turned into soul stones, shown one page each
// over the whole screen, with the music hushed until the first tap. A scene that grants heroes holds one and calls
// `stagingHeroes`; the battle's result, the summons, the daily missions and the campaign map do.
//
//   HeroPresentation presentation_{game(), cast};
//   presentation_.stagingHeroes({{.type = StagingKind::newHero, .no = HeroId(10006)}}, [this] { leave(); });
//
// Destroying it (with the scene) takes the cover and the page away at once.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "panels/presentation_page.h"
#include "panels/staging.h"

namespace hm {

struct Game;

class HeroPresentation {
 public:
  // The figures come from `cast`, which must outlive the presentation.
  HeroPresentation(Game& game, CharaLibrary& cast);
  ~HeroPresentation();
  HeroPresentation(const HeroPresentation&) = delete;
  HeroPresentation& operator=(const HeroPresentation&) = delete;

  // Shows the entries in order and calls `done` once the last page is closed. While a presentation runs, further
  // entries join its end, and their `done` runs after their own last page. An empty list only calls `done`.
  void stagingHeroes(std::vector<StagingEntry> entries, std::function<void()> done = {});

  bool showing() const { return cover_.live(); }
  Node cover() const { return cover_; }
  // The page on screen, for tests.
  PresentationPage* page() { return page_.get(); }

 private:
  struct Queued {
    StagingEntry entry;
    std::function<void()> done;  // set on the last entry of each call
  };

  void start();
  void showNext();
  void tapped();
  void finish();

  Game& game_;
  CharaLibrary& cast_;
  std::deque<Queued> queue_;
  std::function<void()> pageDone_;
  std::unique_ptr<PresentationPage> page_;
  Node cover_;
  std::optional<int> startChannel_;
  // The music volume before it was hushed, until the first tap gives it back.
  std::optional<double> hushedVolume_;
};

}  // namespace hm
