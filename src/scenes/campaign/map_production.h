// The events the server scripts on the map: steps that open nodes, walk the marker, play stories (downloading after
// the first two), and end on the map, at a stage's screen, in a battle or with the map built anew. The server hears
// of an event as it starts; an end on the map, and an end that rebuilds it, wait for its answer, which may grant a
// hero. Some stories open a facility of the home screen, announced at the end.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "panels/hero_presentation.h"
#include "scenes/campaign/map_context.h"

namespace hm {

class MapProductions {
 public:
  explicit MapProductions(MapContext& context);
  ~MapProductions();

  // Runs the event filed for the timing (and the node, for "mapSelect"), else calls `done` at once. `done` runs
  // only when the event ends on the map.
  void playMapProduction(std::string_view timing, int node, std::function<void()> done);
  // Announces the facility a story opens and leaves the home screen its tutorial mark.
  void showUnlockView(int story);

 private:
  struct Run;
  void step(std::size_t index);
  void goOn(std::size_t index) { step(index + 1); }
  void walk(const ProductionStep& step, std::size_t index);
  void story(int no, std::size_t index);
  void endOnMap();
  void clear();
  void report();
  void reported(const std::vector<int>& heroes);
  void whenReported(std::function<void()> then);
  void enterMapAfresh();
  void showTop(bool shown);

  MapContext& c_;
  std::unique_ptr<Run> run_;
  HeroPresentation presentation_;
  // The answer to the last event's report: whether it came, the hero it granted, whether that hero is in the table.
  bool productionSaveState_ = false;
  std::optional<int> grantedHeroNo_;
  bool heroesReloading_ = false;
  std::vector<std::function<void()>> waiting_;
  int pendingUnlockStory_ = 0;
  // Whether the running event keeps the top bar and footer out of sight.
  bool topHidden_ = false;
};

}  // namespace hm
