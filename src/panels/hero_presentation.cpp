/*
 * Runs a queue of full-screen hero pages over one shared cover. The first call puts up the cover
 * and silences the music; a tap on a finished page closes it, and the close either opens the next
 * queued page or takes the cover down. Whether a presentation is running is read from the cover
 * being live, so the cover has to stay up until the queue is empty.
 */
#include "panels/hero_presentation.h"

#include "core/audio/bgm_player.h"
#include "core/audio/se_player.h"
#include "core/game.h"
#include "core/scene_calls.h"
#include "core/store/masters.h"
#include "core/ui/toolkit_base.h"

namespace hm {

HeroPresentation::HeroPresentation(Game& game, CharaLibrary& cast) : game_(game), cast_(cast) {}

HeroPresentation::~HeroPresentation() {
  page_.reset();
  cover_.remove();
}

void HeroPresentation::stagingHeroes(std::vector<StagingEntry> entries, std::function<void()> done) {
  if (entries.empty()) {
    if (done) done();
    return;
  }
  const bool running = showing();
  for (StagingEntry& entry : entries) queue_.push_back({.entry = entry, .done = {}});
  // Two calls of 2 and 3 entries run their callbacks after the second and the fifth page.
  queue_.back().done = std::move(done);
  if (!running) start();
}

void HeroPresentation::start() {
  // Above the top bar and the footer, which share the layer; popups and stories still open over it.
  Node layer = game_.scenes.layers().front_ui;
  cover_ = game_.kit.display.rect(0, 0, 320, 480);
  cover_.color({10, 10, 10, 150});
  cover_.onTap([](const TapEvent&) { return true; });
  cover_.onTouch([](const TouchEvent&) { return true; });
  layer.insert(cover_);

  hushedVolume_ = game_.bgm.volume;
  game_.bgm.volume = 0;
  game_.bgm.changeVolume(0);
  startChannel_ = game_.sound.play(kStartSound);
  showNext();
}

void HeroPresentation::showNext() {
  Queued next = std::move(queue_.front());
  queue_.pop_front();
  pageDone_ = std::move(next.done);
  Node layer = game_.scenes.layers().front_ui;
  page_ = std::make_unique<PresentationPage>(
      PresentationPage::Parts{
          .kit = game_.kit, .layer = layer, .cast = cast_, .names = heroNames(game_.masters, next.entry.no)},
      next.entry, [this] { tapped(); });
}

void HeroPresentation::tapped() {
  // Any tap brings the music back, even one that comes too early to turn the page.
  if (hushedVolume_) {
    game_.bgm.volume = *hushedVolume_;
    game_.bgm.changeVolume(*hushedVolume_);
  }
  if (!page_ || !page_->ready()) return;
  game_.kit.play(kClickSound);
  page_->close([this] {
    page_.reset();
    // Taken out first, because showNext puts the next entry's callback into the same field.
    std::function<void()> done = std::exchange(pageDone_, {});
    if (queue_.empty()) {
      finish();
    } else {
      showNext();
    }
    // Runs last, with no member touched after it: finish has already taken the cover down, so a
    // callback that stages more heroes then starts a fresh presentation.
    if (done) done();
  });
}

void HeroPresentation::finish() {
  if (startChannel_) game_.sound.fadeOut(*startChannel_, staging::kStartSoundFadeMs);
  startChannel_.reset();
  hushedVolume_.reset();
  cover_.remove();
}

}  // namespace hm
