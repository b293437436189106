// The two lists the map's buttons open: every chapter open to the player, and the spin-off stories, replayed from
// their rows without read marks.
#pragma once

#include "core/ui/popup.h"
#include "scenes/campaign/map_context.h"

namespace hm {

class ChapterLists {
 public:
  explicit ChapterLists(MapContext& context) : c_(context) {}

  void askChapters();
  void askSpinoffs();
  void chapterSelectView(const std::vector<ChapterEntry>& list);
  void spinoffListView(const std::vector<int>& open);

 private:
  // The popup with its title and close button; the group to fill with rows.
  Node frame(std::string_view title, Color window, double width, double height);
  void replay(int stage);
  void replayFrom(std::vector<int> queue, std::size_t at);

  MapContext& c_;
  Popup list_;
};

}  // namespace hm
